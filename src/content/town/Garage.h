#pragma once

#include "engine/math/Math.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

namespace Tavrin::Town {

/// What a GarageRollerDoor moves. The door is built shut.
struct RollerDoor {
    static constexpr engine::Vec2 OpenUvOffset{0, -0.46f};
    static constexpr engine::Vec3 OpenBlockerOffset{0, 3, 0};

    engine::Object& root;
    engine::MeshRenderer& leaf;
    engine::Object& drum;  ///< turns about its x
    engine::Object& blocker;
};

struct Garage {
    engine::Object& root;
    RollerDoor door;
};

/// The building of GarageLayout, with its furniture, lamps and colliders.
Garage AddGarage();

}  // namespace Tavrin::Town
