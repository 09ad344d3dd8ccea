#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace Tavrin::Town {

/// What stands between the roads: wooden houses by the workshop, the works, the park with its frozen pond and the
/// flats, each with a landmark, and the woods that close the town in.
void AddBlocks(engine::Object& town);

}  // namespace Tavrin::Town
