#pragma once

#include "engine/math/Math.h"

namespace engine {
class Object;
}

namespace Tavrin::Town {

/// The height of the snow that nobody ploughs: level in the town, and rising into hills all round it.
float SnowHeightAt(engine::Vec3 point);
/// Metres beyond the square of the outer roads; negative inside it.
float DistanceFromTown(engine::Vec3 point);

/// The terrain under and round the town.
void AddLandscape(engine::Object& town);

}  // namespace Tavrin::Town
