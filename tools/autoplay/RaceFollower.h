#pragma once

#include "autoplay/Player.h"

class Pelto_MissionObjective_Race;

namespace autoplay {

/// Starts the town's first race from a fixed seed, so that every run of it goes the same way, and answers it once the
/// countdown is over. The player must be in a car.
Pelto_MissionObjective_Race& StartFirstRace(Player& player);

/// Keeps the player's car a few metres behind the leading racer and just above the road, so that every frame shows the
/// race as a follower sees it, whoever is driving it.
void FollowLeader(const Pelto_MissionObjective_Race& race);

}  // namespace autoplay
