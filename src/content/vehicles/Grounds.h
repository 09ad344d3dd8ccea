#pragma once

#include "engine/physics/PhysicsMaterial.h"

#include <array>

namespace Tavrin::Content {

/// What a car can drive on, in the order of the records in assets/vehicles/grounds.json.
enum class Ground { Asphalt, PackedSnow, DeepSnow, Ice, Concrete };
inline constexpr std::array AllGrounds{Ground::Asphalt, Ground::PackedSnow, Ground::DeepSnow, Ground::Ice,
                                       Ground::Concrete};

/// `collider.SetMaterial(GroundMaterial(Ground::Ice));` A collider without one counts as asphalt.
std::shared_ptr<engine::PhysicsMaterial> GroundMaterial(Ground ground);
/// For a terrain's collider. Its splat layers are deep snow, packed snow and ice, in that order.
std::shared_ptr<engine::PhysicsMaterial> TerrainMaterial();

/// Registers the materials above, and the resource "Zelk_GroundMaterials".
void RegisterGrounds();

}  // namespace Tavrin::Content
