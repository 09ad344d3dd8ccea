#pragma once

#include "content/screens/kit/Theme.h"

class Pelto_UI_Manager;

namespace engine {
class Object;
}

namespace Tavrin::Content {

/// The minimap's square in canvas units, at the top right beside the two buttons there: the top left holds the quest's
/// card.
inline constexpr float MinimapSize = 200;
inline constexpr engine::Vec2 MinimapShift{2 * (Kit::Metrics::Touch + Kit::Metrics::Gap), 0};

/// The minimap: its manager and camera, a plan of the roads that only that camera sees, and its picture in a corner
/// of the HUD while driving.
void AddMinimap(engine::Object& root, Pelto_UI_Manager& hud);

}  // namespace Tavrin::Content
