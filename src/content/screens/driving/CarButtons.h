#pragma once

#include "gameplay/CarButtonsUIController.h"

namespace Tavrin::Content {

/// The taxi switch, the rescue and the way out of a race, down the left side while driving.
UI::CarButtons::CarButtonsUIController& AddCarButtons();

}  // namespace Tavrin::Content
