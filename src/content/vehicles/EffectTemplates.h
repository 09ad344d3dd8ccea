#pragma once

#include "content/vehicles/Grounds.h"
#include "vehicle/core/Zelk_GroundMaterials.h"

/// The templates of a vehicle's sparks, steam, sprays, marks and blur. Their figures are in vehicles/effects/.
namespace Tavrin::Content {

void RegisterEffectTemplates();

void FillEffects(Zelk_Settings& settings);
/// The marks, the spray and the sound of one ground.
void FillEffects(Zelk_GroundMaterials::GroundMaterialFrictions& record, Ground ground);

}  // namespace Tavrin::Content
