/*
 * Makes small white sprites in code by asking a function for the opacity of each texel.
 */
#include "engine/render/ListRenderer.h"

namespace engine {

std::shared_ptr<Texture> MakeSpriteTexture(int size, float (*opacityAt)(Vec2 place)) {
    auto texture = std::make_shared<Texture>(size, size);
    texture->wrap = Texture::Wrap::Clamp;
    texture->filter = Texture::Filter::Linear;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->Set(x, y, Colors::White.WithAlpha(opacityAt(Vec2(x, y) / float(size - 1) * 2.f - 1.f)));
    return texture;
}

std::shared_ptr<Texture> SoftDotTexture() {
    static const auto dot = MakeSpriteTexture(32, [](Vec2 place) { return SmoothStep(1, 0, Length(place)); });
    return dot;
}

}  // namespace engine
