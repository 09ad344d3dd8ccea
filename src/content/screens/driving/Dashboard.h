#pragma once

#include "content/screens/kit/Buttons.h"
#include "vehicle_control/ui/Zelk_UI_DashboardButton.h"

class Zelk_UIManager;

namespace Tavrin::Content {

/// Fills the manager's dashboard: the dial with its readouts and lamps, the gear controls, and the camera and light
/// buttons at the right edge.
void FillDashboard(Zelk_UIManager& manager);

/// A round button that acts on the player's vehicle, with a rim that shows while its state is on.
engine::Object& AddDashboardButton(engine::Object& parent, Zelk_UI_DashboardButton::ButtonType type,
                                   const Kit::IconButtonLook& look);

}  // namespace Tavrin::Content
