#pragma once

#include "content/town/Town.h"

class Pelto_GameplayManager;

namespace Tavrin::Content {

/// Whose car the player drives.
enum class PlayerCar {
    Workshop,  ///< the one that the scene holds, with a Pelto_Player on it
    Showroom,  ///< the catalogue's, as chosen in the showroom
};

/// The driving modes of a scene with the town: their controller, the missions with their markers, and the HUD.
Pelto_GameplayManager& AddDrivingModes(PlayerCar car, Town::Hour hour);

}  // namespace Tavrin::Content
