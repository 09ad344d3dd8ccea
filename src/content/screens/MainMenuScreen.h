#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Content {

/// Fills the template of the main menu: the game's name and three buttons, down the left of the screen.
void BuildMainMenuScreen(engine::Object& root);

}  // namespace Tavrin::Content
