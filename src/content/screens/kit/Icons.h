#pragma once

#include "content/screens/kit/Theme.h"

namespace Tavrin::Kit {

/// An icon of the icon font ("steering", "wrench", "cart"), or one of our own: "snowflake", "hand", "headlight",
/// "hazard", "handbrake", "door", "wheel". An unknown name throws.
ui::Sprite Icon(std::string_view name);

struct IconLook {
    ui::Placement at;
    float size = 40;
    engine::Color color = Palette::Snow;
};

ui::Image& AddIcon(engine::Object& parent, std::string name, std::string_view icon, const IconLook& look = {});
/// A picture in its own colours and proportions.
ui::Image& AddPicture(engine::Object& parent, std::string name, ui::Sprite sprite, const ui::Placement& at = {});

}  // namespace Tavrin::Kit
