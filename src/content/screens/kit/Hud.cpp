/*
 * Draws the parts of a heads-up display: chips, gauges, a toast, a spinner, a fade and the markers
 * over the world. A builder mostly answers the piece that its caller goes on to change, such as a
 * label, a fill or a needle, and does no updating itself. The exception is ShownWhileDriving,
 * which checks each frame whether the player has a vehicle. Marker looks are not built in place
 * but registered as templates, and AddMarkerSystem does that before it adds the system.
 */
#include "content/screens/kit/Hud.h"

#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Panels.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;

namespace Tavrin::Kit {
namespace {

/// A child that spans its parent, turned clockwise.
Object& AddTurned(Object& parent, std::string name, float degrees) {
    // Spanning the parent puts the pivot in its middle, so a child anchored to the top travels
    // round the rim: at 90 degrees it stands at three o'clock. The sign is turned because a
    // positive z angle runs anticlockwise.
    Object& object = ui::AddBox(parent, std::move(name));
    object.SetLocalEuler({0, 0, -degrees});
    return object;
}

// Angles are in degrees clockwise from the top, and `from` may be negative. The ring is 16 smaller
// than the face, so it runs 8 inside the rim, where the ticks begin too.
void AddArc(Object& face, std::string name, Color color, float from, float sweep) {
    ui::Image& arc =
        AddShape(face, std::move(name), {.size = {-16, -16}}, color, {.radius = ui::Shape::Round, .hollow = 4});
    arc.fillMode = ui::FillMode::Clockwise;
    arc.fillStart = from;
    arc.fillSweep = sweep;
}

void AddScale(Object& face, const DialLook& look) {
    // Spreads the steps evenly about the top of the dial. With a sweep of 240 and 8 steps, step 0
    // lies at -120, step 4 at 0, step 6 at 60 and step 8 at 120. The number of steps is a divisor
    // and must be above zero.
    const auto angleOf = [&](int step) { return look.sweep * (float(step) / float(look.steps) - 0.5f); };
    AddArc(face, "Scale", Palette::Ice.WithAlpha(0.55f), angleOf(0), angleOf(look.redFrom) - angleOf(0));
    AddArc(face, "Red Line", Palette::Ember, angleOf(look.redFrom), angleOf(look.steps) - angleOf(look.redFrom));
    // Both ends get a tick, so 8 steps make 9 ticks, numbered 0 to 8.
    for (int step = 0; step <= look.steps; ++step) {
        const Color color = step >= look.redFrom ? Palette::Ember : Palette::Snow;
        const float angle = angleOf(step);
        AddShape(AddTurned(face, "Step", angle), "Tick", {.anchor = Anchor::Top, .offset = {0, -8}, .size = {3, 12}},
                 color);
        // The tick is turned with its box, but the number is only moved, so it stays upright. Sine
        // gives x and cosine y because the angle starts at the top. On a dial of 200 the radius is
        // 86 - 18 = 68, which puts step 6, at 60 degrees, near (59, 34).
        const Vec2 place = Vec2(std::sin(Radians(angle)), std::cos(Radians(angle))) * (look.size * 0.43f - 18);
        AddText(face, "Number", ToText(step),
                {.at = {.anchor = Anchor::Center, .offset = place},
                 .type = Type::Figure,
                 .color = color,
                 .size = look.size * 0.075f});
    }
}

ui::Image& AddBeacon(Object& parent, std::string name, float size) {
    return AddShape(parent, std::move(name), {.size = Vec2(size)}, Palette::Amber,
                    {.radius = ui::Shape::Round,
                     .shade = 0.85f,
                     .outlineWidth = size / 14,
                     .outline = Palette::Snow,
                     .shadowBlur = size / 4,
                     .shadow = Palette::Night.WithAlpha(0.55f)});
}

/// A pin that stands on its target, or a disc with an arrow at the rim.
void BuildIndicator(Object& root) {
    root.Add<ui::Box>();
    ui::MarkerView& view = root.Add<ui::MarkerView>();
    Object& pin = ui::AddBox(root, "Pin", {.offset = {0, 30}, .size = {40, 40}});
    AddIcon(pin, "Tip", "menu-down", {.at = {.offset = {0, -24}}, .size = 56, .color = Palette::Amber});
    AddIcon(AddBeacon(pin, "Disc", 40).Owner(), "Mark", "star", {.size = 26, .color = Palette::Night});
    ui::Animator& bob = pin.Add<ui::Animator>();
    bob.offsetY = {{0, 0}, {0.7f, 6}, {1.4f, 0}};
    bob.loop = true;
    view.inView = pin;

    Object& arrow = AddBeacon(root, "Arrow", 46).Owner();
    // Puts the disc where the pin's middle is, so the marker does not jump when one replaces the
    // other.
    arrow.Require<ui::Box>().SetAnchoredPosition({0, 30});
    AddIcon(arrow, "Mark", "navigation", {.at = {.offset = {0, 1}}, .size = 28, .color = Palette::Night});
    // The same object is shown when the target is out of view and serves as the arrow.
    view.outOfView = view.arrow = arrow;

    // The label spans 57 to 83 above the root. The pin's box ends at 30 + 20 = 50 and bobs up by 6
    // to 56, so it stays just below the text.
    view.distance = AddText(root, "Distance", "",
                            {.at = {.offset = {0, 70}, .size = {120, 26}},
                             .type = Type::Figure,
                             .align = TextAlign::Center,
                             .size = 20,
                             .overWorld = true});
}

void BuildDot(Object& root) {
    root.Add<ui::Box>();
    AddBeacon(root, "Dot", 18);
}

}  // namespace

// Put this component on an object other than its target: on the target itself, the first hiding
// would also stop the frames that could show it again. The comparison covers both modes: on foot
// with `whileDriving` false, false equals false and the target shows. The target must be set
// before the first frame.
void ShownWhileDriving::OnFrame() {
    const bool driving = Zelk_SceneManager::Instance().activePlayerVehicle;
    target->SetActive(driving == whileDriving);
}

ui::Label& AddChip(Object& parent, std::string name, const ChipLook& look) {
    const bool large = look.type == Type::Figure || look.type == Type::Title;
    // Figures and titles get 60, captions 38 and the rest 50. Padding and icon follow from the
    // height: at 60 they are 21.6 and 34.8.
    const float height = large ? 60 : look.type == Type::Caption ? 38 : 50;
    Object& chip = AddRow(parent, std::move(name),
                          {.at = Sized(look.at, {0, height}),
                           .tone = look.tone,
                           .padding = Vec2(height * 0.36f, 0),
                           .spacing = 10,
                           .align = TextAlign::Center,
                           .radius = ui::Shape::Round});
    if (!look.icon.empty())
        AddIcon(chip, "Icon", look.icon, {.size = height * 0.58f, .color = look.iconColor});
    // The label has to stay a direct child of the pill, since callers reach the pill as the parent
    // of the label's object.
    return AddText(chip, "Label", look.text, {.type = look.type, .color = InkOn(look.tone), .oneLine = true});
}

ui::Image& AddBar(Object& parent, std::string name, const BarLook& look) {
    Object& row = AddRow(parent, std::move(name), {.at = Sized(look.at, {200, 30}), .spacing = 8});
    if (!look.icon.empty())
        AddIcon(row, "Icon", look.icon, {.size = 28, .color = look.color});
    // The track takes what the icon leaves: of a width of 200, 28 go to the icon and 8 to the
    // spacing, so 164 remain.
    Object& track = ui::AddBox(row, "Track", {.size = {0, 16}, .grow = 1});
    // The track takes a little of the bar's colour, so that an empty gauge still reads as the icon's own.
    ui::Image& well = AddSurface(track, Tone::Well, ui::Shape::Round);
    well.color = Lerp(well.color, look.color, 0.2f).WithAlpha(0.8f);
    well.shape.outline = look.color.WithAlpha(0.4f);

    ui::Image& fill =
        AddShape(track, "Fill", {.size = {-6, -6}}, look.color, {.radius = ui::Shape::Round, .shade = 0.85f});
    fill.fillMode = ui::FillMode::FromLeft;
    fill.SetFill(look.fill);
    return fill;
}

Dial AddDial(Object& parent, std::string name, const DialLook& look) {
    Object& face = ui::AddBox(parent, std::move(name), Sized(look.at, Vec2(look.size)));
    AddSurface(face, Tone::Glass, ui::Shape::Round);
    AddScale(face, look);
    // Starts on step 0 and is added after the scale, so that it is drawn over the ticks. The
    // needle's z angle for a step is sweep / 2 - sweep * step / steps: by default 120 at step 0
    // and 120 - 180 = -60 at step 6.
    Object& needle = AddTurned(face, "Needle", -look.sweep / 2);
    // A pointer along the rim, over the ticks and short of the numbers, which it would otherwise cover in turn.
    AddShape(needle, "Blade", {.anchor = Anchor::Top, .offset = {0, -4}, .size = {6, look.size * 0.11f}},
             Palette::Amber, {.radius = ui::Shape::Round, .shadowBlur = 8, .shadow = Palette::Amber.WithAlpha(0.45f)});
    return {face, needle};
}

Toast AddToast(Object& parent, std::string name, const ui::Placement& at) {
    constexpr float Widest = 700;
    // The root keeps a fixed width and centres the pill, which is as wide as its text. The group
    // and the entrance act on the root, while the animator sits on the label, so a new text can
    // pop without the whole toast entering again.
    Object& root = AddRow(parent, std::move(name), {.at = Sized(at, {Widest, 0}), .align = TextAlign::Center});
    ui::CanvasGroup& group = root.Add<ui::CanvasGroup>();
    AddEntrance(root, {0, 16});

    Object& pill = AddRow(root, "Pill", {.tone = Tone::Glass, .padding = Vec2(28, 14), .radius = 30});
    ui::Label& label = AddText(pill, "Label", "", {.type = Type::Heading, .align = TextAlign::Center, .size = 26});
    ui::Animator& animator = label.Owner().Add<ui::Animator>();
    animator.scale = {{0, 0.9f}, {0.1f, 1.05f}, {0.22f, 1}};
    root.SetActive(false);
    return {root, group, label, animator};
}

ui::Image& AddSpinner(Object& parent, std::string name, const ui::Placement& at) {
    const ui::Shape ring{.radius = ui::Shape::Round, .hollow = 8};
    ui::Image& spinner = AddShape(parent, std::move(name), Sized(at, {80, 80}), Palette::Snow.WithAlpha(0.18f), ring);
    // The open arc is a child of the full ring. Turning the ring carries it round, and the ring
    // itself looks the same at every angle.
    ui::Image& arc = AddShape(spinner.Owner(), "Arc", {}, Palette::Amber, ring);
    arc.fillMode = ui::FillMode::Clockwise;
    arc.SetFill(0.3f);
    return spinner;
}

ui::Animator& AddFade(Object& parent, std::string name) {
    ui::Image& sheet = AddDimmer(parent, std::move(name));
    sheet.color = Palette::Night;
    // The sheet stays in place after it has cleared, so it must let presses through to what lies
    // below.
    sheet.catchesPointer = false;
    // Set within Add, so that the animator is already told not to play when it is first enabled.
    return sheet.Owner().Add<ui::Animator>([](ui::Animator& fade) {
        fade.alpha = {{0.15f, 1}, {0.9f, 0}};
        fade.playOnEnable = false;
    });
}

void RegisterMarkerTemplates() {
    using Settings = ui::MarkerSettings;
    // The indicator stands for all four templates: once it can be loaded, nothing more is
    // registered, so each new marker system may call this again.
    if (Resources::LoadTemplate(Settings::DefaultIndicator))
        return;
    Resources::RegisterTemplate(std::string(Settings::DefaultIndicator), BuildIndicator);
    for (std::string_view name : {Settings::DefaultCompass, Settings::DefaultRadar, Settings::DefaultMinimap})
        Resources::RegisterTemplate(std::string(name), BuildDot);
}

ui::MarkerSystem& AddMarkerSystem(Object& parent) {
    RegisterMarkerTemplates();
    // A target stands under its pin only between the columns of buttons at the sides, which would otherwise cover the
    // pin or be covered by it; beyond them it is marked at the rim, as one off the screen.
    Object& area = ui::AddBox(parent, "Markers", {.anchor = Anchor::Fill, .size = {-440, -230}});
    // A target off the screen is marked along a flat ellipse at the height of the car, between the columns of
    // controls at the sides: clear of them, of the dial at the foot and of the cards and scores along the top.
    constexpr Rect AcrossTheMiddle{{0, 0.5f}, {1, 0.5f}};
    // Stretched from side to side at mid-height, then narrowed by 80. In a parent 1920 wide the
    // area is 1480 and the rim 1400 by 40, so marks run along an ellipse that reaches 700 to each
    // side but only 20 up and down.
    Object& rim = ui::AddBox(area, "Rim", {.anchor = AcrossTheMiddle, .offset = {0, -15}, .size = {-80, 40}});
    ui::MarkerSystem& system = area.Add<ui::MarkerSystem>();
    system.indicatorArea = area.Require<ui::Box>();
    system.rimArea = rim.Require<ui::Box>();
    return system;
}

}  // namespace Tavrin::Kit
