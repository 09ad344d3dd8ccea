#pragma once

class Pelto_UI_Manager;

namespace Tavrin::Content {

/// The driving modes' HUD: the pause button, mission time and progress, the countdown, the toast, the car's bars and
/// scores, and the panels of MissionPanels.h.
Pelto_UI_Manager& AddMissionHud();

}  // namespace Tavrin::Content
