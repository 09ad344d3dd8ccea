#pragma once

namespace Tavrin::Content {

/// The main menu, in front of a garage in the snow.
void BuildMainMenuScene();

}  // namespace Tavrin::Content
