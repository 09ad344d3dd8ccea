/*
 * Builds what the player sees and presses of the touch controls: a clear zone, a joystick, pedals
 * and a steering wheel. Shapes and icons are added as children of the control's box, and no code
 * here reads input or moves anything. The joystick and the wheel pass their placement through
 * Sized and then PivotedAtCenter, in that order, because the second needs the anchor and the size
 * that the first fills in.
 */
#include "content/screens/kit/TouchControls.h"

#include "content/screens/kit/Icons.h"

using namespace engine;

namespace Tavrin::Kit {
namespace {

/// The same rectangle.
ui::Placement PivotedAtCenter(ui::Placement at) {
    // Has to come before the pivot is changed, since it uses the old one. A 200 square pivoted at
    // its bottom right corner moves by (0.5 - 1) * 200 = -100 across and (0.5 - 0) * 200 = 100 up.
    at.offset += (0.5f - at.pivot.value_or(at.anchor->Center())) * at.size;
    at.pivot = Vec2(0.5f);
    return at;
}

}  // namespace

Object& AddTouchZone(Object& parent, std::string name, const ui::Placement& at) {
    ui::Image& zone = AddShape(parent, std::move(name), at, Colors::Clear, {});
    zone.catchesPointer = true;
    return zone.Owner();
}

Joystick AddJoystick(Object& parent, std::string name, const ui::Placement& at) {
    Object& pad = ui::AddBox(parent, std::move(name), PivotedAtCenter(Sized(at, {200, 200})));
    ui::Image& face = AddSurface(pad, Tone::Glass, ui::Shape::Round);
    face.color.a = 0.4f;
    face.shape.outline.a = 0.8f;
    face.catchesPointer = true;
    for (const auto& [icon, side] : {std::pair{"menu-up", Anchor::Top},
                                     {"menu-down", Anchor::Bottom},
                                     {"menu-left", Anchor::Left},
                                     {"menu-right", Anchor::Right}})
        AddIcon(pad, "Arrow", icon, {.at = {.anchor = side}, .size = 44, .color = Palette::Snow.WithAlpha(0.7f)});

    const ui::Shape knob{
        .radius = ui::Shape::Round, .shade = 0.8f, .shadowBlur = 14, .shadow = Palette::Night.WithAlpha(0.45f)};
    Object& handle = AddShape(pad, "Knob", {.size = {84, 84}}, Palette::Snow.WithAlpha(0.9f), knob).Owner();
    return {pad.Require<ui::Box>(), handle.Require<ui::Box>()};
}

ui::Button& AddPedal(Object& parent, std::string name, const PedalLook& look) {
    Object& pedal = ui::AddBox(parent, std::move(name), Sized(look.at, {120, 180}));
    ui::Button& button = pedal.Add<ui::Button>();
    button.targetGraphic = AddSurface(pedal, Tone::Glass, 28);
    button.pressedScale = 0.92f;

    if (!look.icon.empty()) {
        AddIcon(pedal, "Icon", look.icon, {.size = 76, .color = look.color});
        return button;
    }
    // Anchors with equal lower and upper heights make flat ribs: 52% of the pedal's width, and 9
    // high.
    for (float height : {0.23f, 0.41f, 0.59f, 0.77f})
        AddShape(pedal, "Rib", {.anchor = Rect{{0.24f, height}, {0.76f, height}}, .size = {0, 9}},
                 look.color.WithAlpha(0.85f));
    return button;
}

Object& AddSteeringWheel(Object& parent, std::string name, const ui::Placement& at) {
    constexpr float Size = 280;
    constexpr float Rim = 30;
    Object& wheel = ui::AddBox(parent, std::move(name), PivotedAtCenter(Sized(at, Vec2(Size))));
    ui::Image& rim = AddSurface(wheel, Tone::Glass, ui::Shape::Round);
    rim.shape.hollow = Rim;
    rim.shape.shade = 1;
    rim.catchesPointer = true;
    wheel.Add<ui::CanvasGroup>();
    wheel.Add<ui::EventTrigger>();

    // The rim is 30 thick on both sides, so at the default size the negative size brings this
    // circle to 280 - 60 = 220, the rim's inner edge.
    AddShape(wheel, "Inner Edge", {.size = Vec2(-2 * Rim)}, rim.shape.outline.WithAlpha(0.4f),
             {.radius = ui::Shape::Round, .hollow = 1.5f});
    const Color spoke = rim.color;
    AddShape(wheel, "Spokes", {.size = {-2 * Rim, 26}}, spoke, {.radius = 4});
    AddShape(wheel, "Lower Spoke", {.anchor = Rect{{0.5f, 0}, {0.5f, 0.5f}}, .size = {26, -2 * Rim}}, spoke,
             {.radius = 4});
    // Lies from 3 to 27 below the top, in the middle of the 30 unit rim.
    AddShape(wheel, "Top Mark", {.anchor = Anchor::Top, .offset = {0, -3}, .size = {12, Rim - 6}}, Palette::Amber,
             {.radius = 3});
    Object& hub = ui::AddBox(wheel, "Hub", {.size = {92, 92}});
    AddSurface(hub, Tone::Plain, ui::Shape::Round);
    AddIcon(hub, "Badge", "snowflake", {.size = 48});
    return wheel;
}

}  // namespace Tavrin::Kit
