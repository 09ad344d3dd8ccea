/*
 * Fills the manager's dashboard with a rev counter, two pods of warning lamps, gear controls and a
 * row of buttons. Each widget is stored in a field of the manager, which can then drive it, except
 * the buttons of the last row, which work through their own component. The dashboard object must
 * exist before any of this runs.
 */
#include "content/screens/driving/Dashboard.h"

#include "content/screens/kit/Kit.h"
#include "vehicle_control/ui/Zelk_UIManager.h"
#include "vehicle_control/ui/Zelk_UI_DashboardSlider.h"

using namespace engine;
using namespace Tavrin::Kit;
using ButtonType = Zelk_UI_DashboardButton::ButtonType;

namespace Tavrin::Content {
namespace {

// Eight steps over 240 degrees give 30 degrees a step. At 1000 rpm a step, the dial ends at 8000
// and its red part begins at 6000.
constexpr DialLook RevCounter{
    .size = 176, .steps = 8, .redFrom = 6, .sweep = 240, .at = {.anchor = Anchor::Bottom, .offset = {0, 8}}};
constexpr float RpmPerStep = 1000;
constexpr float PodWidth = 128;

// The box is a quarter taller than the text, so a size of 38 gets a height of 47.5.
ui::Label& AddReadout(Object& face, std::string name, float y, float size, Type type) {
    return AddText(face, std::move(name), "0",
                   {.at = {.offset = {0, y}, .size = {96, size * 1.25f}},
                    .type = type,
                    .align = TextAlign::Center,
                    .size = size,
                    .oneLine = true});
}

void AddRevCounter(Zelk_UIManager& manager) {
    const Dial dial = AddDial(*manager.dashboard, "Rev Counter", RevCounter);
    // Degrees of needle for one rpm: -240 / (8 * 1000) = -0.03, so 3000 rpm turns it by -90. It is
    // derived from the dial's look, so needle and scale stay in step when that changes.
    manager.speedometer = {.needle = dial.needle,
                           .multiplierRotation = -RevCounter.sweep / (RevCounter.steps * RpmPerStep)};
    manager.speedText = AddReadout(dial.face, "Speed", 4, 38, Type::Figure);
    manager.speedUnitText = AddReadout(dial.face, "Speed Unit", -30, 13, Type::Caption);
    manager.gearText = AddReadout(dial.face, "Gear", -58, 28, Type::Figure);
    manager.gearText->color = Palette::Amber;
}

/// A row of three tell-tales beside the dial.
Object& AddLampPod(Object& dashboard, std::string name, float side) {
    // Half of both widths plus half the gap of 12: (176 + 128 + 12) / 2 = 158 from the middle.
    // This leaves 6 between dial and pod, and the sign of side picks left or right.
    const Vec2 offset{side * (RevCounter.size + PodWidth + 12) / 2, 16};
    return AddRow(dashboard, std::move(name),
                  {.at = {.anchor = Anchor::Bottom, .offset = offset, .size = {PodWidth, 44}},
                   .tone = Tone::Glass,
                   .padding = Vec2(8, 4),
                   .spacing = 8,
                   .align = Vec2(0.5f)});
}

void AddLamps(Zelk_UIManager& manager) {
    // A faint black is the unlit look that the lamps start with. Three icons of 30, two gaps of 8
    // and the padding take 122 of the pod's 128.
    const auto lamp = [](Object& pod, const char* name, const char* icon) -> ui::Image& {
        return AddIcon(pod, name, icon, {.size = 30, .color = Colors::Black.WithAlpha(0.2f)});
    };
    Object& signals = AddLampPod(*manager.dashboard, "Signal Lamps", -1);
    manager.left = lamp(signals, "Left Lamp", "arrow-left-bold");
    manager.headlights = lamp(signals, "Headlight Lamp", "headlight");
    manager.right = lamp(signals, "Right Lamp", "arrow-right-bold");

    Object& aids = AddLampPod(*manager.dashboard, "Aid Lamps", 1);
    manager.ABS = lamp(aids, "ABS Lamp", "handbrake");
    manager.ESP = lamp(aids, "ESP Lamp", "steering");
    manager.TCS = lamp(aids, "TCS Lamp", "snowflake");
}

void AddGearControls(Zelk_UIManager& manager) {
    const auto at = [](float x) { return Inset(Anchor::BottomLeft, {x, 290}); };
    manager.gearDown =
        AddDashboardButton(*manager.dashboard, ButtonType::GearDown, {.icon = "minus", .key = "V", .at = at(0)});
    manager.gearUp =
        AddDashboardButton(*manager.dashboard, ButtonType::GearUp, {.icon = "plus", .key = "R", .at = at(102)});

    // The selector starts at the same corner as the gear buttons, so the two are alternatives and
    // should not be shown together.
    manager.dnrp = AddColumn(*manager.dashboard, "Selector",
                             {.at = at(0), .tone = Tone::Glass, .padding = Vec2(12, 4), .spacing = 0});
    Object& letters = AddRow(*manager.dnrp, "Letters", {.at = {.size = {280, 30}}, .spacing = 0});
    for (const char* position : {"D", "N", "R", "P"})
        AddText(letters, position, position,
                {.at = {.size = {70, 30}}, .type = Type::Heading, .align = TextAlign::Center, .size = 22});
    // Whole numbers from 0 to 3 give four stops, one for each letter from D to P. Reordering the
    // letters would change what a stop appears to mean.
    AddSlider(*manager.dnrp, "Lever", {.max = 3, .wholeNumbers = true, .at = {.size = {260, 0}}})
        .Owner()
        .Add<Zelk_UI_DashboardSlider>();

    // All three start hidden, which leaves the choice between buttons and selector to whoever
    // shows them.
    for (Object* control : {manager.gearDown, manager.gearUp, manager.dnrp})
        control->SetActive(false);
}

}  // namespace

// The object is named after its type, and other screens find it by that name. The selection mark
// becomes the image for the switched-on state.
Object& AddDashboardButton(Object& parent, ButtonType type, const IconButtonLook& look) {
    Object& object = AddIconButton(parent, ToText(type), look).Owner();
    auto& button = object.Add<Zelk_UI_DashboardButton>();
    button.buttonType = type;
    button.imageOn = AddSelectionMark(object);
    return object;
}

void FillDashboard(Zelk_UIManager& manager) {
    AddRevCounter(manager);
    AddLamps(manager);
    AddGearControls(manager);

    // The row's name matters: the workshop's driving panel looks it up to put its own camera
    // button here.
    Object& buttons = AddRow(*manager.dashboard, "Vehicle Buttons", {.at = Inset(Anchor::BottomRight, {0, 322})});
    AddDashboardButton(buttons, ButtonType::Headlights, {.icon = "headlight", .key = "L"});
    AddDashboardButton(buttons, ButtonType::ChangeCamera, {.icon = "video", .key = "C"});
}

}  // namespace Tavrin::Content
