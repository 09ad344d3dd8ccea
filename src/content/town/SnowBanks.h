#pragma once

#include "engine/geometry/Contours.h"

namespace engine {
class Object;
}

namespace Tavrin::Town {

inline constexpr float BankWidth = 4;

/// The edge of all ploughed ground, as closed loops: one round each block and one round the town. The ploughed side is
/// on the right.
const std::vector<engine::Shapes::Path>& Kerbs();
/// Metres from a point to the nearest road, junction or lot, roughly; 0 on one.
float DistanceToPloughed(engine::Vec3 point);

/// The banks that the plough has left along every kerb, and the unseen wall in them that nothing gets over.
void AddSnowBanks(engine::Object& town);

}  // namespace Tavrin::Town
