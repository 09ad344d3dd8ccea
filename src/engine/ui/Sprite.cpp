/*
 * Makes a Sprite from an icon's name; a looked-up character of 0 means the name is unknown.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Fonts.h"

namespace engine::ui {

Sprite Sprite::Icon(std::string_view name) {
    const char32_t icon = Fonts::IconNamed(name);
    if (icon == 0)
        throw std::invalid_argument(fmt::format("There is no icon named \"{}\"", name));
    return {.icon = icon};
}

}  // namespace engine::ui
