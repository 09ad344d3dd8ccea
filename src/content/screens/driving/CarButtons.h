#pragma once

#include "gameplay/CarButtonsUIController.h"

namespace Tavrin::Content {

/// The taxi switch, the rescue and the way out of a race, in a row under the car's status while driving.
UI::CarButtons::CarButtonsUIController& AddCarButtons();

}  // namespace Tavrin::Content
