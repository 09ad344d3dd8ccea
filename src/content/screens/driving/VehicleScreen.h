#pragma once

#include "vehicle_control/ui/Zelk_UIManager.h"

namespace Tavrin::Content {

/// All that the vehicle family shows while the player drives: a zone to drag the camera, the pedals and steering along
/// the bottom corners, the dashboard between them, and a toast. It lies under every other canvas.
Zelk_UIManager& AddVehicleScreen();

/// The driving actions and the replay library, and the link from the cars to the input manager.
void RegisterVehicleControlResources();

}  // namespace Tavrin::Content
