/*
 * Builds the window in which a car's looks and handling are changed: a row of tabs above pages of
 * buttons and sliders, one page shown at a time. Each control is a component on its own button or
 * slider, told what it stands for by an index, kind, colour or material, and called directly when
 * it is used. The offer decides which pages exist, and a local list of tabs then links every page
 * and its button to the customizer. The window is handed to the manager and left hidden until it
 * is opened.
 */
#include "content/screens/driving/CustomizationPanel.h"

#include "content/screens/kit/Kit.h"
#include "content/vehicles/ShowroomCars.h"
#include "engine/ui/Slider.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/customization/Zelk_UI_Customization.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_CustomizationManager.h"
#include "vehicle_control/ui/Zelk_TextWidgets.h"
#include "vehicle_control/ui/Zelk_UIManager.h"

using namespace engine;
using namespace Tavrin::Kit;
using SliderClass = Zelk_UI_CustomizationSlider::CustomizationClass;

namespace Tavrin::Content {
namespace {

constexpr int CanvasOrder = 45;
constexpr float PanelWidth = 1120;
constexpr Vec2 Cell{96};

// One slider of the handling page: the setting it drives, the text key that also names its line,
// and the ends of its range.
struct SliderRange {
    SliderClass kind;
    const char* key;
    float min;
    float max;
};

// Front and rear alternate, so in the page's grid of two columns each line pairs the front setting
// with the rear one. A new entry in the wrong place would shift the pairs after it.
constexpr SliderRange Sliders[] = {
    {SliderClass::Cambers_Front, "tune_camber_front", -8, 8},
    {SliderClass::Cambers_Rear, "tune_camber_rear", -8, 8},
    {SliderClass::SuspensionSprings_Front, "tune_spring_front", 15000, 90000},
    {SliderClass::SuspensionSprings_Rear, "tune_spring_rear", 15000, 90000},
    {SliderClass::SuspensionDampers_Front, "tune_damper_front", 1000, 9000},
    {SliderClass::SuspensionDampers_Rear, "tune_damper_rear", 1000, 9000},
    {SliderClass::SuspensionDistances_Front, "tune_travel_front", 0.05f, 0.4f},
    {SliderClass::SuspensionDistances_Rear, "tune_travel_rear", 0.05f, 0.4f},
    {SliderClass::SuspensionTargets_Front, "tune_ride_front", 0, 1},
    {SliderClass::SuspensionTargets_Rear, "tune_ride_rear", 0, 1},
};

void AddHandlingSliders(Object& grid) {
    for (const SliderRange& range : Sliders) {
        Object& line = AddSetting(grid, range.key, Localized(range.key));
        ui::Slider& slider = AddSlider(line, "Slider", {.min = range.min, .max = range.max, .at = {.size = {200, 0}}});
        auto& control = slider.Owner().Add<Zelk_UI_CustomizationSlider>();
        control.customizationClass = range.kind;
        control.sliderValue =
            AddText(line, "Value", "", {.at = {.size = {70, 0}}, .align = TextAlign::Right, .oneLine = true});
        // The control is told which setting it drives and where to print before it is connected,
        // so a change of the slider finds both ready.
        slider.Changed.Author(control, &Zelk_UI_CustomizationSlider::OnSlider);
    }
}

// Makes one column of three channel sliders for one of the car's colours. All three start at 1,
// which together make white.
void AddColorPicker(Object& grid, Zelk_ColorPickerBySliders::ColorType type, std::string_view key) {
    Object& holder = AddColumn(grid, std::string(key), {.spacing = 4});
    auto& picker = holder.Add<Zelk_ColorPickerBySliders>();
    picker.colorType = type;
    AddText(holder, "Caption", Localized(key), {.type = Type::Heading, .oneLine = true});
    // Pointers to members let one loop fill the picker's three separate slider fields; the colour
    // tints the slider of that channel.
    const std::pair<Ref<ui::Slider> Zelk_ColorPickerBySliders::*, Color> channels[] = {
        {&Zelk_ColorPickerBySliders::redSlider, Palette::Ember},
        {&Zelk_ColorPickerBySliders::greenSlider, Palette::Pine},
        {&Zelk_ColorPickerBySliders::blueSlider, Palette::Ice}};
    for (const auto& [slot, color] : channels) {
        ui::Slider& channel = AddSlider(holder, "Channel", {.value = 1, .color = color, .at = {.size = {440, 0}}});
        picker.*slot = channel;
        // Floating keeps the readout out of the layout, just past the slider's right end. It
        // reaches 14 + 52 = 66 beyond it, so the spacing of 90 between the two pickers leaves 24
        // free.
        const ui::Placement beside{
            .anchor = Anchor::Right, .offset = {14, 0}, .size = {52, 0}, .pivot = Vec2(0, 0.5f), .floating = true};
        AddText(channel.Owner(), "Value", "", {.at = beside, .oneLine = true}).Owner().Add<Zelk_UISliderTextReader>();
    }
}

// The type of the control is deduced from the method: passing &Zelk_UI_Wheel::OnClick adds a
// Zelk_UI_Wheel. A method inherited from a base class would deduce the base instead. The control
// is returned so that the caller can set its index or material, which must be done for the button
// to mean anything.
template <class Control>
Control& AddChoiceButton(Object& row, std::string name, const Words& label, void (Control::*press)()) {
    ui::Button& button = AddButton(row, std::move(name), {.label = label, .at = {.size = {0, Cell.y}}});
    Control& control = button.Owner().Add<Control>();
    button.Clicked.Author(control, press);
    return control;
}

// Pages start hidden, so that building several of them in the same body never shows more than the
// one chosen at the end.
Object& AddPage(Object& body, std::string name) {
    Object& page = AddRow(body, std::move(name), {.align = Vec2(0.5f)});
    page.SetActive(false);
    return page;
}

Object& AddPaintPage(Object& body) {
    using Picked = Zelk_UI_Color::PickedColor;
    Object& page = AddPage(body, "Paint Page");
    for (const Picked picked : {Picked::Red, Picked::Orange, Picked::Green, Picked::Blue, Picked::Black, Picked::White,
                                Picked::Cyan, Picked::Magenta, Picked::Pink}) {
        ui::Button& button = AddCard(page, std::string("Paint ") + ToText(picked), {.at = {.size = Cell}});
        auto& paint = button.Owner().Add<Zelk_UI_Color>();
        paint._pickedColor = picked;
        button.Clicked.Author(paint, &Zelk_UI_Color::OnClick);
        // The swatch is 96 - 30 = 66 wide, which leaves the card visible as a frame of 15. Alpha
        // is forced to 1 so that the swatch is opaque whatever alpha the paint itself carries.
        AddShape(button.Owner(), "Swatch", {.size = Cell - 30.f}, Zelk_UI_Color::ColorOf(picked).WithAlpha(1),
                 {.radius = 12});
    }
    return page;
}

Object& AddWheelPage(Object& body) {
    Object& page = AddPage(body, "Wheel Page");
    // The index stored on the control is the position in WheelNames, so the order of that list
    // decides which wheel a button fits. The name serves as the object's name and as the text key
    // too.
    for (int index = 0; index < int(Showroom::WheelNames.size()); ++index)
        AddChoiceButton(page, Showroom::WheelNames[index], Localized(Showroom::WheelNames[index]),
                        &Zelk_UI_Wheel::OnClick)
            .wheelIndex = index;
    // -1 lies outside the list and stands for the stock wheels; the spoiler and siren pages use it
    // in the same way for none.
    AddChoiceButton(page, "Stock Wheels", Localized("tune_stock"), &Zelk_UI_Wheel::OnClick).wheelIndex = -1;
    return page;
}

Object& AddUpgradePage(Object& body) {
    using Class = Zelk_UI_Upgrade::UpgradeClass;
    Object& page = AddPage(body, "Upgrade Page");
    for (const auto& [kind, key] :
         {std::pair{Class::Engine, "upgrade_engine"}, std::pair{Class::Handling, "upgrade_handling"},
          std::pair{Class::Brake, "upgrade_brake"}, std::pair{Class::Speed, "upgrade_speed"}}) {
        // The vertical direction stacks the name above the level. The card is 200 wide instead of
        // a square cell, to hold the name on one line.
        ui::Button& button = AddCard(page, key, {.at = {.size = {200, Cell.y}}, .direction = ui::Direction::Vertical});
        AddText(button.Owner(), "Name", Localized(key),
                {.type = Type::Caption, .align = TextAlign::Center, .oneLine = true});
        auto& upgrade = button.Owner().Add<Zelk_UI_Upgrade>();
        upgrade.upgradeClass = kind;
        // The text is a placeholder; the control keeps the label and can write the level into it.
        upgrade.levelText = AddText(button.Owner(), "Level", "0", {.type = Type::Figure, .align = TextAlign::Center});
        button.Clicked.Author(upgrade, &Zelk_UI_Upgrade::OnClick);
    }
    return page;
}

Object& AddSpoilerPage(Object& body) {
    Object& page = AddPage(body, "Spoiler Page");
    for (int index = 0; index < int(Showroom::SpoilerNames.size()); ++index)
        AddChoiceButton(page, Showroom::SpoilerNames[index], Localized(Showroom::SpoilerNames[index]),
                        &Zelk_UI_Spoiler::OnClick)
            .index = index;
    AddChoiceButton(page, "No Spoiler", Localized("tune_none"), &Zelk_UI_Spoiler::OnClick).index = -1;
    return page;
}

Object& AddSirenPage(Object& body) {
    Object& page = AddPage(body, "Siren Page");
    AddChoiceButton(page, "Light Bar", Localized("tune_light_bar"), &Zelk_UI_Siren::Upgrade).index = 0;
    AddChoiceButton(page, "No Siren", Localized("tune_none"), &Zelk_UI_Siren::Upgrade).index = -1;
    return page;
}

// Two rows: the upper buttons carry a location and the lower ones a material, so neither kind
// knows of the other. The page is a column, which AddPage does not make, and therefore hides
// itself at the end.
Object& AddDecalPage(Object& body) {
    Object& page = AddColumn(body, "Decal Page", {.align = Vec2(0.5f)});
    Object& places = AddRow(page, "Places");
    constexpr std::array PlaceKeys{"decal_front", "decal_back", "decal_left", "decal_right"};
    // The location is the index into PlaceKeys, 0 for the front up to 3 for the right. The bound
    // of the loop must follow the length of that array.
    for (int location = 0; location < 4; ++location)
        AddChoiceButton(places, std::string("Place ") + PlaceKeys[location], Localized(PlaceKeys[location]),
                        &Zelk_UI_DecalSetLocation::Upgrade)
            .location = location;
    Object& stickers = AddRow(page, "Stickers");
    for (const Showroom::Look& look : Showroom::Decals()) {
        auto& decal = AddChoiceButton(stickers, "Sticker " + look.name, Localized(look.name), &Zelk_UI_Decal::Upgrade);
        decal.material = look.material;
    }
    page.SetActive(false);
    return page;
}

// Like the stickers, each button takes its material from the showroom's list, so a new entry there
// gets a button without a change here.
Object& AddNeonPage(Object& body) {
    Object& page = AddPage(body, "Neon Page");
    for (const Showroom::Look& look : Showroom::Neons())
        AddChoiceButton(page, "Neon " + look.name, Localized(look.name), &Zelk_UI_Neon::Upgrade).material =
            look.material;
    return page;
}

// Two cells of 530 make 1060, which fits the panel's width of 1120. The two pickers take 440 + 90
// + 440 = 970, and the last readout brings that to 1036.
Object& AddHandlingPage(Object& body) {
    Object& page = AddColumn(body, "Handling Page", {.align = Vec2(0.5f)});
    AddHandlingSliders(AddGrid(page, "Sliders", {.cell = {530, 60}, .columns = 2}));
    Object& colours = AddRow(page, "Colours", {.spacing = 90});  // room for the channels' readouts
    AddColorPicker(colours, Zelk_ColorPickerBySliders::ColorType::Headlights, "tune_headlights");
    AddColorPicker(colours, Zelk_ColorPickerBySliders::ColorType::WheelSmoke, "tune_smoke");
    page.SetActive(false);
    return page;
}

}  // namespace

void AddCustomizationPanel(Zelk_UIManager& manager, CustomizationOffer offer) {
    Object& screen = AddSafeArea(AddCanvas("Customization Panel", CanvasOrder));
    const Window window = AddWindow(screen, "Customization",
                                    {.title = Localized("showroom_customize"), .icon = "palette", .width = PanelWidth});
    // The window's root is switched off and not the canvas, because the root is also what the
    // manager holds and shows again.
    window.close->Clicked.Author(window.root, [](Object& panel) { panel.SetActive(false); });
    auto& customizer = window.root.Add<Zelk_UI_Customizer>();
    Object& tabs = AddRow(window.body, "Tabs", {.align = Vec2(0.5f)});

    // Ties a page to the two customizer fields that must point at it and at its button. It is
    // needed during building only.
    struct Tab {
        const char* key;
        Object& page;
        Ref<Object> Zelk_UI_Customizer::* slot;
        Ref<ui::Button> Zelk_UI_Customizer::* button;
    };
    std::vector<Tab> list;
    // The page builders run while the list is filled, so the order of these lines is the order of
    // the tabs and of the pages in the body. With HandlingOnly these pages are not built, and
    // their customizer fields are not assigned.
    if (offer == CustomizationOffer::Everything) {
        list.push_back({"custom_paint", AddPaintPage(window.body), &Zelk_UI_Customizer::paints,
                        &Zelk_UI_Customizer::paintsButton});
        list.push_back({"custom_wheels", AddWheelPage(window.body), &Zelk_UI_Customizer::wheels,
                        &Zelk_UI_Customizer::wheelsButton});
        list.push_back({"custom_upgrades", AddUpgradePage(window.body), &Zelk_UI_Customizer::upgrades,
                        &Zelk_UI_Customizer::upgradesButton});
        list.push_back({"custom_spoilers", AddSpoilerPage(window.body), &Zelk_UI_Customizer::spoilers,
                        &Zelk_UI_Customizer::spoilersButton});
        list.push_back({"custom_sirens", AddSirenPage(window.body), &Zelk_UI_Customizer::sirens,
                        &Zelk_UI_Customizer::sirensButton});
        list.push_back({"custom_decals", AddDecalPage(window.body), &Zelk_UI_Customizer::decals,
                        &Zelk_UI_Customizer::decalsButton});
        list.push_back(
            {"custom_neon", AddNeonPage(window.body), &Zelk_UI_Customizer::neons, &Zelk_UI_Customizer::neonsButton});
    }
    // Added for both offers, so the list is never empty and front() below is valid.
    list.push_back({"custom_handling", AddHandlingPage(window.body), &Zelk_UI_Customizer::customization,
                    &Zelk_UI_Customizer::customizationButton});
    for (const Tab& tab : list) {
        ui::Button& button = AddButton(tabs, tab.key, {.label = Localized(tab.key)});
        customizer.*tab.slot = tab.page;
        customizer.*tab.button = button;
        // The handler outlives the list, which is gone when this function returns. It must
        // therefore copy the page's address and not hold on to the tab; the page itself stays in
        // the scene.
        Object* page = &tab.page;
        button.Clicked.Author(customizer, [page](Zelk_UI_Customizer& panel) { panel.OpenCustomizationPanel(page); });
    }
    // The first tab is the one seen on opening: paint when everything is offered, handling
    // otherwise.
    list.front().page.SetActive(true);

    if (offer == CustomizationOffer::Everything) {
        ui::Button& forget = AddButton(window.body, "Delete Customization",
                                       {.label = Localized("tune_delete"), .icon = "delete", .tone = Tone::Danger});
        auto& control = forget.Owner().Add<Zelk_UI_DeleteCustomization>();
        forget.Clicked.Author(control, &Zelk_UI_DeleteCustomization::OnClick);
        AddButton(window.body, "Repair", {.label = Localized("tune_repair"), .icon = "wrench"})
            .Clicked.Author(window.root, [](Object&) {
                // The car is looked up at each press, since the active vehicle may have changed
                // after the panel was built. If the scene manager, the car, its customizer or the
                // customization manager is absent, the press does nothing.
                Zelk_SceneManager* scene = Zelk_SceneManager::Existing();
                Zelk_CarController* car = scene ? scene->activePlayerVehicle.Get() : nullptr;
                Zelk_Customizer* customizer = car ? car->Customizer() : nullptr;
                if (auto* handling = customizer ? customizer->CustomizationManager() : nullptr)
                    handling->Repair();
            });
    }
    manager.customization = window.root;
    // Hidden last, after the pages are wired; the page chosen above stays active inside it and
    // appears as soon as the root is switched on.
    window.root.SetActive(false);
}

}  // namespace Tavrin::Content
