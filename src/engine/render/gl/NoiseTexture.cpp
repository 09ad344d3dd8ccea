/*
 * Builds a 256 by 256 texture from two tiling noises, leaves blue at zero and asks for linear
 * filtering.
 */
#include "engine/render/gl/NoiseTexture.h"

#include "engine/geometry/Textures.h"

namespace engine::gl {

std::shared_ptr<Texture> MakeNoiseTexture() {
    auto noise = Textures::Generate(256, 256, [](Vec2 uv) {
        return Color{Textures::TilingNoise(uv, 5, 4), Textures::TilingNoise(uv, 64, 2, 1), 0};
    });
    noise->filter = Texture::Filter::Linear;
    return noise;
}

}  // namespace engine::gl
