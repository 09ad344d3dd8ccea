#include "content/screens/driving/CarButtons.h"

#include "content/screens/kit/Kit.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

constexpr int CanvasOrder = 6;    ///< over the mission HUD, under its panels
constexpr float StripDrop = 404;  ///< below the car's status

ui::Toggle& AddTaxiSwitch(Object& strip) {
    Object& row = AddRow(strip, "Taxi", {.tone = Tone::Glass, .padding = Vec2(12, 6), .spacing = 8});
    AddIcon(row, "Icon", "taxi", {.size = 30, .color = Palette::Amber});
    AddText(row, "Caption", Localized("car_taxi_mode"), {.type = Type::Body, .oneLine = true});
    // The whole row switches, so that it shows and hides as one.
    auto& toggle = row.Add<ui::Toggle>();
    toggle.onMark = AddSwitchFace(ui::AddBox(row, "Switch"));
    return toggle;
}

}  // namespace

UI::CarButtons::CarButtonsUIController& AddCarButtons() {
    Object& canvas = AddCanvas("Car Buttons", CanvasOrder);
    auto& buttons = canvas.Add<UI::CarButtons::CarButtonsUIController>();
    Object& screen = AddSafeArea(canvas);
    Object& strip = AddRow(screen, "Strip", {.at = Inset(Anchor::TopLeft, {0, StripDrop}), .spacing = 10});
    // The car is in use from the first step of climbing in, but the strip waits until the player holds the wheel:
    // during the climb it would lie over the walking stick.
    screen.Add<ShownWhileDriving>().target = strip;

    ui::Toggle& taxi = AddTaxiSwitch(strip);
    buttons._taxiModeToggle = taxi;
    ui::Button& rescue = AddButton(strip, "Rescue", {.label = Localized("car_rescue"), .icon = "truck"});
    buttons._teleportButton = rescue;
    ui::Button& leave = AddButton(strip, "Leave Race", {.label = Localized("car_leave_race"), .icon = "exit-to-app"});
    buttons._leaveRaceButton = leave;

    // Hidden until the controller knows whether the player drives.
    taxi.Owner().SetActive(false);
    rescue.Owner().SetActive(false);
    leave.Owner().SetActive(false);
    return buttons;
}

}  // namespace Tavrin::Content
