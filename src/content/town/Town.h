#pragma once

#include "content/town/Garage.h"

namespace Tavrin::Town {

enum class Hour { Dusk, Night };

/// Builds the whole town with its sky, its falling snow, its navigation mesh and the garage, which it answers.
///
/// Grounds and snow banks are on the Default layer, and walls, furniture and all else that is solid on Obstacle. An
/// unseen wall along the banks' crests, on Ignore Raycast, keeps everyone on the roads and lots of the RoadNetwork.
Garage AddTown(Hour hour);

}  // namespace Tavrin::Town
