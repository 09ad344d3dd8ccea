/*
 * Turns a text and a look into a label in a box of its own. The type picks a base style, the look
 * can override its size and colour, and a text over the world has regular letters turned bold and
 * gets a shadow. Words made by Localized carry a key, for which AddText also adds a localization
 * widget.
 */
#include "content/screens/kit/Texts.h"

#include "foundation/localization/LocalizationWidget.h"

using namespace engine;

namespace Tavrin::Kit {
namespace {

constexpr float SmallestShare = 0.66f;

TextStyle StyleOf(Type type) {
    switch (type) {
    case Type::Display:
        return {.size = 96, .typeface = Typeface::Heavy, .tracking = 0.03f, .lineHeight = 1.1f};
    case Type::Title:
        return {.size = 38, .typeface = Typeface::Bold, .tracking = -0.015f, .lineHeight = 1.15f};
    case Type::Heading:
        return {.size = 28, .typeface = Typeface::Bold, .tracking = -0.01f, .lineHeight = 1.15f};
    case Type::Body:
        return {.size = 24};
    case Type::Caption:
        return {.size = 19};
    case Type::Figure:
        return {.size = 32, .typeface = Typeface::Bold, .wrap = false, .evenDigits = true, .tracking = -0.025f};
    }
    return {};
}

}  // namespace

Words Localized(std::string_view key) {
    Words words{std::string(key)};
    words.isKey = true;
    return words;
}

ui::Label& AddText(Object& parent, std::string name, const Words& words, const TextLook& look) {
    TextStyle style = StyleOf(look.type);
    style.size = look.size > 0 ? look.size : style.size;
    // Taken after the override, so the floor follows the real size: 24 may shrink to 15.84.
    style.minSize = style.size * SmallestShare;
    style.align = look.align;
    if (look.overWorld && style.typeface == Typeface::Regular)
        style.typeface = Typeface::Bold;
    // The look can forbid wrapping but not bring it back: a figure stays on one line either way.
    style.wrap = style.wrap && !look.oneLine;

    Object& object = ui::AddBox(parent, std::move(name), look.at);
    ui::Label& label = object.Add<ui::Label>();
    label.SetStyle(style);
    label.SetText(words.text);
    label.color = look.color.value_or(look.type == Type::Caption && !look.overWorld ? Palette::Mist : Palette::Snow);
    label.shadow = look.overWorld ? Palette::Night : Colors::Clear;
    if (words.isKey)
        object.Add<Localization::LocalizationWidget>([&](auto& widget) { widget._key = words.text; });
    return label;
}

}  // namespace Tavrin::Kit
