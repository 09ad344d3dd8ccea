/*
 * Turns a bare control into a finished button, round button or card. Each dressing function places
 * the control's box, draws a surface on the same object, makes that surface the graphic that
 * answers a press, and, except for a card, adds the contents below it. The header's templates add
 * the control first and dress it afterwards, so a derived class gets the same look. Whether a key
 * hint or a touch-only part shows is decided once, from the input mode at the time of the call.
 */
#include "content/screens/kit/Buttons.h"

#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Panels.h"
#include "engine/core/Application.h"

using namespace engine;

namespace Tavrin::Kit {
namespace {

/// For good, even if the game activates it later.
void Conceal(Object& object) {
    // Zero alpha outlasts a later SetActive(true), which would bring back an object that was
    // merely inactive.
    ui::CanvasGroup& group = object.GetOrAdd<ui::CanvasGroup>();
    group.alpha = 0;
    group.blocksPointers = false;
    // A transparent child would still take up room in a layout, so there it is made inactive as
    // well. If something activates it again, it takes its place but stays invisible.
    if (object.Parent() && object.Parent()->Get<ui::LayoutGroup>())
        object.SetActive(false);
}

}  // namespace

void DressButton(ui::Control& button, const ButtonLook& look) {
    Object& object = button.Owner();
    object.Require<ui::Box>().Place(Sized(look.at, {0, Metrics::Touch}));
    MakeStack(object, ui::Direction::Horizontal,
              {.tone = look.tone, .padding = Vec2(26, 6), .align = TextAlign::Center});
    // The image comes from the stack's tone, so this has to follow MakeStack.
    button.targetGraphic = object.Require<ui::Image>();
    button.pressedScale = 0.97f;

    const Color ink = InkOn(look.tone);
    if (!look.icon.empty())
        AddIcon(object, "Icon", look.icon, {.size = 38, .color = ink});
    AddText(object, "Label", look.label, {.type = Type::Heading, .align = TextAlign::Center, .color = ink});
    if (!look.key.empty())
        AddKeyHint(object, look.key);
}

// Contents scale with the button: at size 100 the icon is 52, the label's box 78 and its letters
// 28. Icon and label both go to the middle, so give one or the other.
void DressIconButton(ui::Control& button, const IconButtonLook& look) {
    Object& object = button.Owner();
    object.Require<ui::Box>().Place(Sized(look.at, Vec2(look.size)));
    button.targetGraphic = AddSurface(object, look.tone, ui::Shape::Round);
    button.pressedScale = 0.92f;

    const Color ink = InkOn(look.tone);
    if (!look.icon.empty())
        AddIcon(object, "Icon", look.icon, {.size = look.size * 0.52f, .color = ink});
    if (!look.label.text.empty())
        AddText(object, "Label", look.label,
                {.at = {.size = Vec2(look.size * 0.78f)},
                 .type = Type::Heading,
                 .align = TextAlign::Center,
                 .color = ink,
                 .size = look.size * 0.28f});
    if (!look.key.empty())
        AddKeyHint(object, look.key, {.anchor = Anchor::Bottom, .offset = {0, -8}});
}

void DressCard(ui::Control& button, const CardLook& look) {
    Object& object = button.Owner();
    object.Require<ui::Box>().Place(Sized(look.at, {}));
    MakeStack(object, look.direction, {.tone = look.tone, .padding = Vec2(20, 16), .spacing = 16});
    button.targetGraphic = object.Require<ui::Image>();
    // Shrinks less than the small buttons because a card is wide: 600 loses 9 here, about as much
    // as the 8 that a round button of 100 loses at 0.92.
    button.pressedScale = 0.985f;
}

Object& AddSelectionMark(Object& button, std::string name) {
    // The rim follows the corners of the button's own image, so dress the button first; without an
    // image the default radius is used. The mark floats, which keeps it from taking a place in the
    // button's row.
    const ui::Image* face = button.Get<ui::Image>();
    const ui::Shape rim{.radius = face ? face->shape.radius : Metrics::Radius, .hollow = 3.5f};
    Object& mark = AddShape(button, std::move(name), {.floating = true}, Palette::Amber, rim).Owner();
    AddShape(mark, "Glow", {}, Palette::Ice.WithAlpha(0.1f), {.radius = rim.radius});
    mark.SetActive(false);
    return mark;
}

Object& AddKeyHint(Object& parent, std::string_view key, const ui::Placement& at) {
    Object& cap =
        AddRow(parent, "Key Hint", {.at = Sized(at, {0, 26}), .padding = Vec2(8, 0), .align = TextAlign::Center});
    ui::Image& face = cap.Add<ui::Image>();
    face.color = Palette::Snow;
    face.shape = {.radius = 7, .shade = 0.8f, .outlineWidth = 1, .outline = Palette::Night.WithAlpha(0.35f)};
    AddText(cap, "Key", std::string(key),
            {.type = Type::Heading, .color = Palette::Slate, .size = 16, .oneLine = true});
    ShowForKeyboardOnly(cap);
    return cap;
}

void ShowForTouchOnly(Object& object) {
    if (!Application::touchInput)
        Conceal(object);
}

void ShowForKeyboardOnly(Object& object) {
    if (Application::touchInput)
        Conceal(object);
}

}  // namespace Tavrin::Kit
