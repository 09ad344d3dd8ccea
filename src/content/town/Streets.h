#pragma once

#include "engine/geometry/Shapes.h"

namespace engine {
class NavMesh;
class Object;
}  // namespace engine

namespace Tavrin::Town {

/// The surfaces and colliders of all roads, junctions and lots, which it also enters in the navigation mesh.
void AddStreets(engine::Object& town, engine::NavMesh& navigation);

/// The marks that a car has left along a smooth path on level ground, fading at both ends.
engine::Shape TyreTracks(const engine::Shapes::Path& path, engine::Color color);
/// Shows any number of TyreTracks.
void AddTyreTracks(engine::Object& parent, engine::Shape tracks);

}  // namespace Tavrin::Town
