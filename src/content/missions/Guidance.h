#pragma once

class Pelto_UI_Manager;

namespace engine {
class Object;
}

namespace Tavrin::Content {

/// The minimap: its manager and camera, a plan of the roads that only that camera sees, and its picture in a corner
/// of the HUD while driving.
void AddMinimap(engine::Object& root, Pelto_UI_Manager& hud);

}  // namespace Tavrin::Content
