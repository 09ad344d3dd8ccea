#pragma once

#include "engine/geometry/Texture.h"

namespace engine::gl {

/// The shaders' tiling noise: billows in red, for clouds and patches of frost, and a fine grain in green.
std::shared_ptr<Texture> MakeNoiseTexture();

}  // namespace engine::gl
