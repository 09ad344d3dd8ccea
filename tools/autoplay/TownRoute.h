#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace autoplay {

/// The shortest way through the town, in the right-hand lane, for a car at `start`. It leaves and enters lots by their
/// mouths, and turns round only where that saves a good stretch.
std::vector<engine::Vec3> TownRoute(engine::Pose start, engine::Vec3 destination);

}  // namespace autoplay
