#pragma once

#include "content/screens/kit/Texts.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

// Each button is also a template over its class, for those derived from the engine's: `AddButton<BaseButton>(...)`.

namespace Tavrin::Kit {

struct ButtonLook {
    Words label;
    std::string_view icon;
    Tone tone = Tone::Plain;
    std::string_view key;  ///< the name of its key, shown in keyboard mode; it binds nothing
    ui::Placement at;      ///< by default a thumb high, and as wide as its label or its column
};

struct IconButtonLook {
    std::string_view icon;
    Tone tone = Tone::Glass;
    std::string_view key;
    float size = Metrics::Touch;
    ui::Placement at;
    Words label;  ///< a few letters in place of an icon: "ABS"
};

struct CardLook {
    ui::Placement at;
    ui::Direction direction = ui::Direction::Horizontal;
    Tone tone = Tone::Card;
};

void DressButton(ui::Control& button, const ButtonLook& look);
void DressIconButton(ui::Control& button, const IconButtonLook& look);
void DressCard(ui::Control& button, const CardLook& look);

/// Its text is the child "Label", which is the first label below it.
template <class Button = ui::Button>
Button& AddButton(engine::Object& parent, std::string name, const ButtonLook& look) {
    Button& button = ui::AddBox(parent, std::move(name)).template Add<Button>();
    DressButton(button, look);
    return button;
}

/// A round one. Its picture is the direct child "Icon".
template <class Button = ui::Button>
Button& AddIconButton(engine::Object& parent, std::string name, const IconButtonLook& look) {
    Button& button = ui::AddBox(parent, std::move(name)).template Add<Button>();
    DressIconButton(button, look);
    return button;
}

/// A row or column that can be pressed as a whole. Fill its object.
template <class Button = ui::Button>
Button& AddCard(engine::Object& parent, std::string name, const CardLook& look = {}) {
    Button& button = ui::AddBox(parent, std::move(name)).template Add<Button>();
    DressCard(button, look);
    return button;
}

/// An amber rim on a button or card, hidden at first: show it on the chosen tab, or while a switch is on.
engine::Object& AddSelectionMark(engine::Object& button, std::string name = "Selected");

/// A key cap that shows in keyboard mode only.
engine::Object& AddKeyHint(engine::Object& parent, std::string_view key, const ui::Placement& at = {});
/// Hides an object in keyboard mode.
void ShowForTouchOnly(engine::Object& object);
/// Hides an object in touch mode.
void ShowForKeyboardOnly(engine::Object& object);

}  // namespace Tavrin::Kit
