#pragma once

#include "workshop/hud/FpsHudView.h"
#include "workshop/hud/ScrewDetailIconWidget.h"
#include "workshop/input/UICarTouchInputCustomPanel.h"
#include "workshop/input/UIScrewTouchInput.h"
#include "workshop/input/UITouchInput.h"

namespace Tavrin::Content {

/// The controls of the player's three modes, and the on-foot HUD. The top corners are left to the quests and the money.
struct WorkshopScreens {
    Input::UITouchInput& onFoot;
    Input::UICarTouchInputCustomPanel& driving;  ///< what is added to its object shows only while driving
    Input::UIScrewTouchInput& screwing;
    UI::FpsHudView& hud;
    UI::ScrewDetailIconWidget& screwIcons;
};

/// On one canvas of order 0. Its look zones cover the screen, so other controls go on higher canvases.
WorkshopScreens AddWorkshopScreens(engine::Object& player);

}  // namespace Tavrin::Content
