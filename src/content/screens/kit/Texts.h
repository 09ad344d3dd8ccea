#pragma once

#include "content/screens/kit/Theme.h"
#include "engine/ui/Label.h"

namespace Tavrin::Kit {

namespace TextAlign = engine::TextAlign;

/// A text as it stands, or the localization key of one.
struct Words {
    Words() = default;
    Words(const char* text) : text(text) {}
    Words(std::string text) : text(std::move(text)) {}

    std::string text;
    bool isKey = false;
};

Words Localized(std::string_view key);

enum class Type {
    Display,  ///< 96: a countdown, the game's name
    Title,    ///< 38: of a window
    Heading,  ///< 28: of a row, on a button
    Body,     ///< 24
    Caption,  ///< 19: small print
    Figure,   ///< 32: a number that changes
};

/// Text wraps, and shrinks by up to a third where its box is too small.
struct TextLook {
    ui::Placement at;
    Type type = Type::Body;
    engine::Vec2 align = TextAlign::Left;
    std::optional<engine::Color> color;  ///< by default snow, and mist for a caption
    float size = 0;                      ///< 0: the type's own
    bool oneLine = false;
    bool overWorld = false;  ///< has no panel behind it, and gets a halo
};

ui::Label& AddText(engine::Object& parent, std::string name, const Words& words, const TextLook& look = {});

}  // namespace Tavrin::Kit
