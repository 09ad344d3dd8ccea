#pragma once

#include "driving_modes/ui/Pelto_UI_Manager.h"

namespace Tavrin::Content {

/// In the top right corner.
void AddPauseButton(Pelto_UI_Manager& hud, engine::Object& screen);
/// What the HUD lays over the whole game: the pause, arrest, wreck and loading panels. Add the pause button first, so
/// that a key which they share resumes when the game is paused.
void AddMissionPanels(Pelto_UI_Manager& hud);

}  // namespace Tavrin::Content
