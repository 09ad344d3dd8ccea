#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace engine::ui {

/// A picture for an Image: a texture or an icon. Pass it by value; a default one is none.
struct Sprite {
    std::shared_ptr<Texture> texture;
    float border = 0;   ///< texels at each edge that keep their size, one to a unit, while the middle stretches
    char32_t icon = 0;  ///< a character of the icon font
    bool distanceField = false;  ///< the texture's alpha is a signed distance with the edge at a half

    /// An icon of the icon font, by its name there: "steering". An unknown name throws.
    static Sprite Icon(std::string_view name);

    explicit operator bool() const { return texture || icon != 0; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine::ui
