#pragma once

#include "vehicle/core/Zelk_Fwd.h"

/// The running game's own copies of the settings assets, made on first request. Each is none when its asset is missing.
namespace Zelk_RuntimeSettings {

Zelk_Settings* ZelkSettingsInstance();
Zelk_GroundMaterials* ZelkGroundMaterialsInstance();
Zelk_ChangableWheels* ZelkChangableWheelsInstance();
/// Drops the copies, and all that was changed in them.
void Clear();

}  // namespace Zelk_RuntimeSettings
