#pragma once

#include "engine/navigation/NavMesh.h"

#include <span>

namespace engine::navigation {

/// Turns the triangles into one Detour tile, which the caller frees with dtFree. Empty when that fails.
std::span<unsigned char> Bake(const NavMesh& source);

}  // namespace engine::navigation
