/*
 * Adds the car's gauges to the dashboard and builds the car options window on a canvas of its own,
 * leaving references to both in the Zelk_UIManager. The manager's dashboard has to be set
 * beforehand, as the gauges and the options button are put straight into it. In the window, each
 * dropdown is run by a widget component on its own object, while the switches are dashboard
 * buttons that act on the vehicle. The key bindings are a separate page on the same screen.
 */
#include "content/screens/driving/VehicleOptions.h"

#include "content/screens/driving/Dashboard.h"
#include "content/screens/driving/OptionsPage.h"
#include "content/screens/driving/RebindPage.h"
#include "content/screens/kit/Kit.h"
#include "engine/render/Quality.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle_control/ui/Zelk_OptionWidgets.h"
#include "vehicle_control/ui/Zelk_UIManager.h"

using namespace engine;
using namespace Tavrin::Kit;
using ButtonType = Zelk_UI_DashboardButton::ButtonType;

namespace Tavrin::Content {
namespace {

// Between the mission HUD at 5 and the mission panels at 80: the window covers the first and is
// covered by the second.
constexpr int CanvasOrder = 40;

/// A line of the window whose dropdown is run by one of the option widgets.
template <class Widget, class Choose>
void AddChoice(Object& grid, std::string_view key, std::vector<Words> options, Choose choose) {
    Object& line = AddSetting(grid, std::string(key), Localized(key));
    // The dropdown takes 250 of the 480 that a grid cell is wide, which leaves at most 230 for the
    // caption.
    ui::Dropdown& dropdown =
        AddDropdown(line, std::string(TypeName<Widget>()), {.options = std::move(options), .at = {.size = {250, 0}}});
    // The widget goes on the dropdown's own object, which is what lets the handlers for quality
    // and sound find the dropdown through their owner. `choose` may be a method of the widget or a
    // function that takes it.
    dropdown.Changed.Author(dropdown.Owner().Add<Widget>(), choose);
}

// Follows the order of behaviorTypes, so line n of the dropdown is preset n. The settings resource
// has to be there, and each preset needs a translation under its name in lower case: one called
// Drift would use car_handling_drift.
std::vector<Words> PresetNames() {
    std::vector<Words> names;
    for (const Zelk_Settings::BehaviorType& preset : Resources::Load<Zelk_Settings>("Zelk_Settings")->behaviorTypes)
        names.push_back(Localized("car_handling_" + ToLower(preset.behaviorName)));
    return names;
}

// Lowest first, so that a line's place in the dropdown equals its quality level.
std::vector<Words> QualityNames() {
    std::vector<Words> names;
    for (int level = 0; level < Quality::LevelCount; ++level)
        names.push_back(Localized(QualityKey(level)));
    return names;
}

// Only the texts are passed, without values, so a line is known by its place or its wording. Check
// the widget before changing either.
void AddChoices(Object& grid) {
    AddChoice<Zelk_UI_SetMobileController>(grid, "car_steering",
                                           {Localized("car_steering_buttons"), Localized("car_steering_tilt"),
                                            Localized("car_steering_wheel"), Localized("car_steering_stick")},
                                           &Zelk_UI_SetMobileController::SetMobileController);
    AddChoice<Zelk_UI_SetGearbox>(grid, "car_gearbox",
                                  {Localized("car_gearbox_automatic"), "D N R P", Localized("car_gearbox_manual")},
                                  &Zelk_UI_SetGearbox::GetGearbox);
    AddChoice<Zelk_UI_SetBehaviorType>(grid, "car_handling", PresetNames(), &Zelk_UI_SetBehaviorType::SetBehaviorType);
    // SetQualityLevel and SetAudio take the dropdown as an argument, so a small function fetches
    // it; the other widgets' methods are passed as they are.
    AddChoice<Zelk_UI_SetQuality>(grid, "settings_graphics", QualityNames(), [](Zelk_UI_SetQuality& widget) {
        widget.SetQualityLevel(widget.Owner().Require<ui::Dropdown>());
    });
    AddChoice<Zelk_UI_SetAudio>(
        grid, "settings_sound", {Localized("car_sound_on"), Localized("car_sound_off")},
        [](Zelk_UI_SetAudio& widget) { widget.SetAudio(widget.Owner().Require<ui::Dropdown>()); });
}

void AddSwitches(Object& row) {
    const auto add = [&](ButtonType type, IconButtonLook look) {
        // The look is taken by value, so the tone can be set here once for the whole row.
        look.tone = Tone::Plain;
        AddDashboardButton(row, type, look);
    };
    add(ButtonType::StartEngine, {.icon = "power", .key = "I"});
    add(ButtonType::ABS, {.label = "ABS"});
    add(ButtonType::ESP, {.label = "ESP"});
    add(ButtonType::TCS, {.label = "TCS"});
    add(ButtonType::SteeringHelper, {.icon = "steering"});
    add(ButtonType::TractionHelper, {.icon = "wheel"});
    add(ButtonType::LeftIndicator, {.icon = "arrow-left-bold", .key = "Z"});
    add(ButtonType::HazardLights, {.icon = "hazard", .key = "H"});
    add(ButtonType::RightIndicator, {.icon = "arrow-right-bold", .key = "X"});
    add(ButtonType::TrailAttachDetach, {.icon = "link-off", .key = "U"});
}

void AddGauges(Zelk_UIManager& manager) {
    Object& gauges =
        AddColumn(*manager.dashboard, "Gauges",
                  {.at = Inset(Anchor::TopLeft, {}, {240, 0}), .tone = Tone::Glass, .padding = Vec2(16, 12)});
    manager.gas = AddBar(gauges, "Fuel", {.icon = "gas-station"});
    manager.NOS = AddBar(gauges, "Nitrous", {.color = Palette::Ice, .icon = "fire"});
    Object& revs = AddRow(gauges, "Revs", {.spacing = 6, .align = Vec2(0.5f)});
    // The figure and its unit are separate texts, so the manager can replace the number alone.
    manager.RPMText = AddText(revs, "Reading", "0", {.type = Type::Caption, .oneLine = true});
    AddText(revs, "Unit", "RPM", {.type = Type::Caption, .color = Palette::Mist, .oneLine = true});

    // The recording and replaying marks have the same place at the top and would overlap if shown
    // together. The manager gets their objects, not the images, so it can switch them on and off.
    manager.recording = AddIcon(*manager.dashboard, "Recording", "record",
                                {.at = Inset(Anchor::Top), .size = 56, .color = Palette::Ember})
                            .Owner();
    manager.replaying =
        AddIcon(*manager.dashboard, "Replaying", "play", {.at = Inset(Anchor::Top), .size = 56, .color = Palette::Pine})
            .Owner();
    manager.recording->SetActive(false);
    manager.replaying->SetActive(false);
}

}  // namespace

void AddVehicleOptions(Zelk_UIManager& manager) {
    AddGauges(manager);
    // Moved in from the corner by the width of one button and a gap, because the mission HUD's
    // pause button sits in the corner itself.
    AddDashboardButton(*manager.dashboard, ButtonType::Options,
                       {.icon = "wrench", .at = Inset(Anchor::TopRight, {Metrics::Touch + Metrics::Gap, 0})});

    Object& screen = AddSafeArea(AddCanvas("Vehicle Options", CanvasOrder));
    const Window window =
        AddWindow(screen, "Car Options", {.title = Localized("car_options"), .icon = "wrench", .width = 1100});
    // Closing goes through the manager's own options operation instead of hiding the window
    // directly.
    window.close->Clicked.Author(manager, &Zelk_UIManager::Zelk_InputManager_OnOptions);
    manager.settings = window.root;
    manager.settings->SetActive(false);

    // Two columns of 480 take 960 of the window's 1100, and the rest is left for gaps and padding.
    // The five choices and the keys button added below fill three rows.
    Object& grid = AddGrid(window.body, "Choices", {.cell = {480, Metrics::Touch}, .columns = 2});
    AddChoices(grid);
    AddSwitches(AddRow(window.body, "Switches", {.align = Vec2(0.5f)}));

    // Added to the screen after the options window, not inside it. Its button only shows the page,
    // so the options window stays open underneath and is there again when the page closes.
    manager.rebindInputs = AddRebindPage(screen);
    manager.rebindInputsButton = AddButton(grid, "Keys", {.label = Localized("car_keys"), .icon = "keyboard"});
    manager.rebindInputsButton->Clicked.Author(*manager.rebindInputs, [](Object& page) { page.SetActive(true); });
}

}  // namespace Tavrin::Content
