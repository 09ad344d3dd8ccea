#pragma once

#include "content/town/Town.h"

namespace engine {
class Object;
}  // namespace engine

namespace Tavrin::Town {

/// What stands between the roads: wooden houses by the workshop, the works, the park with its frozen pond and the
/// flats, each with a landmark, the woods that close the town in, and at night the lamps along the roads.
void AddBlocks(engine::Object& town, Hour hour);

}  // namespace Tavrin::Town
