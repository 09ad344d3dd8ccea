/*
 * Builds the showroom's interface in code: it creates the objects, hangs controls on them and
 * hands the references to one Pelto_UI_MainMenuManager, which the buttons then call.
 * AddGarageScreen sets the order, because the helpers write into that manager's fields and later
 * ones need pages made by earlier ones. Three pages share one safe area, and the main page is the
 * one left active. Clicks reach the manager, the customizer or a control on the button itself. The
 * small components at the top poll the profile, the garage or the cart rows, or listen for a
 * change of car, to keep names and marks current.
 */
#include "content/screens/GarageScreen.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/kit/TouchControls.h"
#include "content/vehicles/ShowroomCars.h"
#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_ShopItems.h"
#include "driving_modes/ui/Pelto_UI_Drag.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "foundation/localization/LocalizationService.h"
#include "vehicle_control/customization/Zelk_UI_Customization.h"

using namespace engine;
using namespace Tavrin::Kit;
using ItemType = Pelto_CartItem::CartItemType;

namespace Tavrin::Content {
namespace {

constexpr int CanvasOrder = 10;
// Other widths are derived from this one: 400 - 48 = 352 for the buttons in a side panel, 400 - 60
// = 340 for the cart, and 400 - 108 = 292 for the rows inside the cart.
constexpr float SideWidth = 400;
// The side of a square item card. A grid cell adds 8 to its width and 44 to its height, giving 112
// by 148, and the default swatch is 104 - 34 = 70.
constexpr float ItemSize = 104;

// Scene indexes of the places to drive, as the scene list numbers them.
constexpr int WorkshopScene = 1;
constexpr int FreeDriveScene = 4;

/// As the customization pages' way back names it.
constexpr const char* MainTitle = "Main Menu";

// Looks the key up once and returns a plain string, so whatever stores the result, such as a cart
// item or a page heading, keeps the wording of that moment. With no localization service the key
// itself is shown.
std::string Text(std::string_view key) {
    auto* texts = Localization::LocalizationService::Instance();
    return texts ? texts->GetLocale(key) : std::string(key);
}

/// Names the car on show.
class ShownCarName : public Component {
public:
    Ref<ui::Label> label;
    FIELDS(ShownCarName, label)

private:
    // The event is static and can outlive this component, so the subscription lasts only from
    // enable to disable. Enabling does not call Show: the label changes when the event next fires.
    void OnEnable() override { Pelto_Events::OnVehicleChangedMM.Add(this, &ShownCarName::Show); }
    void OnDisable() override { Pelto_Events::OnVehicleChangedMM.RemoveAll(this); }
    void Show() {
        const Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance();
        // With no garage the index is -1, which fails the range check below, and the label keeps
        // its last text. An index equal to the number of kinds fails it too.
        const int index = garage ? garage->selectedVehicleIndex : -1;
        if (label && index >= 0 && index < int(Showroom::Kinds.size()))
            label->SetText(Text(Showroom::NameKey(Showroom::Kinds[index])));
    }
};

/// Marks the place to drive that the profile has chosen.
class ChosenScene : public Component {
public:
    int sceneIndex = 0;
    Ref<Object> mark;
    FIELDS(ChosenScene, sceneIndex, mark)

private:
    // Compares on each frame instead of waiting for an event, so the marks on the place cards
    // follow the profile however the choice was made.
    void OnFrame() override {
        if (mark)
            mark->SetActive(Pelto::GetScene() == sceneIndex);
    }
};

/// Marks the car that the profile drives.
class SelectedCar : public Component {
public:
    Ref<Object> mark;
    FIELDS(SelectedCar, mark)

private:
    // The car must be owned and also be the profile's current one. If the profile drives an owned
    // car 2, browsing to car 3 hides the mark and returning to 2 shows it again.
    void OnFrame() override {
        const Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance();
        if (mark && garage)
            mark->SetActive(Pelto::IsOwnedVehicle(garage->selectedVehicleIndex) &&
                            Pelto::GetVehicle() == garage->selectedVehicleIndex);
    }
};

/// Shows its target only while the cart holds something to clear.
class WhileTheCartHoldsAny : public Component {
public:
    Ref<Object> rows;
    Ref<Object> target;
    FIELDS(WhileTheCartHoldsAny, rows, target)

private:
    // Counts a child of the rows only when it is active itself. The row template also lives there
    // but stays inactive, so an empty cart gives false and hides the target.
    void OnLateFrame() override {
        if (rows && target)
            target->SetActive(std::ranges::any_of(rows->Children(), &Object::ActiveSelf));
    }
};

// The method may be a member function of the manager or a callable that takes the manager by
// reference. The same button is returned, so a caller can wrap its creation and go on to use the
// result.
template <class Method>
ui::Button& OnScreen(ui::Button& button, Pelto_UI_MainMenuManager& screen, Method method) {
    button.Clicked.Author(screen, method);
    return button;
}

// The top bar.

void AddTopBar(Pelto_UI_MainMenuManager& screen, Object& area) {
    // The name and the sum start empty, and the manager gets their labels to fill. The title
    // starts with the main page's heading, which the way back from the drive page sets again.
    screen.playerNameText = AddChip(area, "Player",
                                    {.icon = "account",
                                     .iconColor = Palette::Ice,
                                     .text = "",
                                     .type = Type::Heading,
                                     .at = Inset(Anchor::TopLeft)});
    Object& fund = AddRow(area, "Fund", {.at = Inset(Anchor::TopRight), .tone = Tone::Glass, .padding = Vec2(18, 8)});
    AddText(fund, "Caption", Localized("hud_driver_fund"), {.color = Palette::Mist, .oneLine = true});
    screen.moneyText = AddText(fund, "Sum", "", {.type = Type::Figure, .color = Palette::Amber, .oneLine = true});
    screen.panelTitleText =
        AddText(area, "Title", MainTitle,
                {.at = Inset(Anchor::Top, {0, 6}), .type = Type::Title, .oneLine = true, .overWorld = true});
}

// The main page.

ui::Image& AddStat(Object& column, std::string name, std::string_view icon, Pelto_UI_MainMenuManager& screen,
                   Ref<ui::Image>& upgraded) {
    // Both bars fill the same 250 by 22 box, so they overlap and can be compared by length. The
    // steel bar for the upgraded figure is added first and the amber one for the present figure
    // second.
    Object& line = AddRow(column, name, {.spacing = 10});
    AddIcon(line, "Icon", icon, {.size = 30, .color = Palette::Mist});
    Object& bars = ui::AddBox(line, "Bars", {.size = {250, 22}});
    ui::Image& top = AddBar(bars, "Upgraded", {.color = Palette::Steel, .at = {.anchor = Anchor::Fill}});
    // The parameter is a reference to a field of the manager, so this assignment fills that field
    // directly. The other bar travels back as the return value, and the caller stores it.
    upgraded = top;
    ui::Image& now = AddBar(bars, "Now", {.color = Palette::Amber, .at = {.anchor = Anchor::Fill}});
    (void)screen;
    return now;
}

// This page is left active at the end, unlike the customize and drive pages, which switch
// themselves off. Its column of page buttons comes later, from AddPageButtons, once those pages
// exist.
Object& AddMainPage(Pelto_UI_MainMenuManager& screen, Object& area) {
    Object& page = ui::AddBox(area, "Main Page", {.anchor = Anchor::Fill});

    Object& card = AddColumn(page, "Car Card",
                             {.at = Inset(Anchor::Left, {0, -20}, {SideWidth, 0}),
                              .tone = Tone::Panel,
                              .padding = Vec2(Metrics::Margin),
                              .align = Vec2(0, 1)});
    ui::Label& name = AddText(card, "Name", "", {.type = Type::Title, .oneLine = true});
    card.Add<ShownCarName>().label = name;
    screen.vehicleStats_Engine = AddStat(card, "Engine", "engine", screen, screen.vehicleStats_Engine_Upgraded);
    screen.vehicleStats_Handling = AddStat(card, "Handling", "steering", screen, screen.vehicleStats_Handling_Upgraded);
    screen.vehicleStats_Speed = AddStat(card, "Speed", "speedometer", screen, screen.vehicleStats_Speed_Upgraded);
    screen.vehiclePriceText = AddText(card, "Price", "", {.type = Type::Figure, .color = Palette::Amber});

    ui::Button& select = OnScreen(AddButton(card, "Select",
                                            {.label = Localized("showroom_select"),
                                             .icon = "check",
                                             .tone = Tone::Good,
                                             .at = {.size = {SideWidth - 48, 0}}}),
                                  screen, &Pelto_UI_MainMenuManager::SelectVehicle);
    // The component sits on the card while its mark sits on the select button, so it does not
    // depend on the button it marks being active.
    card.Add<SelectedCar>().mark = AddSelectionMark(select.Owner());
    screen.selectVehicleButton = select.Owner();
    screen.purchaseVehicleButton = OnScreen(AddButton(card, "Buy",
                                                      {.label = Localized("showroom_buy"),
                                                       .icon = "cash",
                                                       .tone = Tone::Primary,
                                                       .at = {.size = {SideWidth - 48, 0}}}),
                                            screen, &Pelto_UI_MainMenuManager::PurchaseVehicle)
                                       .Owner();

    // The wide spacing holds the two arrows 420 apart along the bottom edge and leaves the space
    // between them clear.
    Object& browse = AddRow(page, "Browse", {.at = Inset(Anchor::Bottom), .spacing = 420});
    OnScreen(AddIconButton(browse, "Previous", {.icon = "chevron-left", .key = "Left"}), screen,
             &Pelto_UI_MainMenuManager::PreviousVehicle);
    OnScreen(AddIconButton(browse, "Next", {.icon = "chevron-right", .key = "Right"}), screen,
             &Pelto_UI_MainMenuManager::NextVehicle);
    return page;
}

// Where to drive.

Object& AddDrivePage(Pelto_UI_MainMenuManager& screen, Object& area, Object& mainPage) {
    Object& page = ui::AddBox(area, "Drive Page", {.anchor = Anchor::Fill});
    Object& column = AddColumn(
        page, "Places",
        {.at = Inset(Anchor::Right, {}, {SideWidth, 0}), .tone = Tone::Panel, .padding = Vec2(Metrics::Margin)});
    // Each card stores its scene index twice: in ChosenScene for the mark, and by value in the
    // click handler, which runs long after this lambda has returned. Clicking Workshop calls
    // SelectScene(1), and its mark shows once Pelto::GetScene() gives 1. Choosing a place does not
    // start it; the Start button does.
    const auto addPlace = [&](std::string name, std::string_view key, std::string_view icon, int sceneIndex) {
        ui::Button& card = AddCard(column, name, {.at = {.size = {SideWidth - 48, Metrics::Touch}}});
        AddIcon(card.Owner(), "Icon", icon, {.size = 40, .color = Palette::Ice});
        AddText(card.Owner(), "Label", Localized(key), {.type = Type::Heading, .oneLine = true});
        auto& chosen = card.Owner().Add<ChosenScene>();
        chosen.sceneIndex = sceneIndex;
        chosen.mark = AddSelectionMark(card.Owner());
        card.Clicked.Author(screen, [sceneIndex](Pelto_UI_MainMenuManager& menu) { menu.SelectScene(sceneIndex); });
    };
    addPlace("Workshop", "showroom_workshop", "home", WorkshopScene);
    addPlace("Free Drive", "showroom_free_drive", "road-variant", FreeDriveScene);
    OnScreen(AddButton(column, "Start",
                       {.label = Localized("showroom_start"),
                        .icon = "play",
                        .tone = Tone::Primary,
                        .key = "Enter",
                        .at = {.size = {SideWidth - 48, 0}}}),
             screen, &Pelto_UI_MainMenuManager::StartScene);
    ui::Button& back =
        AddButton(column, "Back",
                  {.label = Localized("showroom_back"), .icon = "arrow-left", .at = {.size = {SideWidth - 48, 0}}});
    // The panel list is read at the click and not here, because AddGarageScreen fills it only
    // after this page is built. The main page must stay first in that list, or this button would
    // open another page.
    back.Clicked.Author(screen, [](Pelto_UI_MainMenuManager& menu) {
        menu.OpenPanel(menu.panels.front());
        menu.SetPanelTitleText(MainTitle);
    });
    (void)mainPage;
    page.SetActive(false);
    return page;
}

// The customization pages.

void AddSwatch(Object& face, Color color, float size = ItemSize - 34) {
    // The alpha is forced to 1, so a colour meant to be translucent on the car still gives a solid
    // patch on the button. Decals and neons pass smaller sizes to leave room for a name on the
    // card.
    AddShape(face, "Swatch", {.size = Vec2(size)}, color.WithAlpha(1), {.radius = 14});
}

// Five columns fit the items panel: 5 cells of 112 and 4 gaps of 8 make 592 of its 620, which
// leaves 14 at each side. Change the cell size, the gap or this count together with the panel's
// width.
constexpr int ItemColumns = 5;

// The grid starts hidden, so a new page built with it stays out of sight until its tab opens it.
Object& AddItemRow(Object& pages, std::string name) {
    Object& row =
        AddGrid(pages, std::move(name),
                {.at = {.anchor = Anchor::Center}, .cell = {ItemSize + 8, ItemSize + 44}, .columns = ItemColumns});
    row.Require<ui::Grid>().spacing.x = 8;
    row.SetActive(false);
    return row;
}

/// A page with fewer items than a full row is as wide as they are, and so stands in the middle of the panel.
void CentreShortRow(Object& items) {
    // Call this once the items are in, since it counts children. Nine paints keep 5 columns and
    // wrap to a second row, while three items would get 3 columns. Pages without a grid, such as
    // the upgrades and the decals, are left as they are.
    if (ui::Grid* grid = items.Get<ui::Grid>())
        grid->columns = std::min(ItemColumns, int(items.Children().size()));
}

// Joins the kind and the name, so the same name in two kinds gives two different keys.
// Key("Paint", "paint_red") gives "Showroom_Paint_paint_red".
std::string Key(std::string_view kind, std::string_view name) {
    return "Showroom_" + std::string(kind) + "_" + std::string(name);
}

/// A button whose vehicle-side control is Control, which acts before the cart hears of the click.
template <class Control, class Setup>
Control& AddLookButton(Object& row, std::string key, Pelto_CartItem item, Setup setUp, bool named = true) {
    Object& cell = AddColumn(row, key + " Cell", {.spacing = 4});
    ui::Button& button = AddCard(cell, key, {.at = {.size = Vec2(ItemSize)}, .direction = ui::Direction::Vertical});
    Control& control = button.Owner().Add<Control>();
    // The caller's setup sets the control's fields and attaches its click handler. It runs before
    // the purchase component is added, which keeps the control ahead of the cart; moving it down
    // would change that order.
    setUp(control, button);
    auto& purchase = button.Owner().Add<Pelto_UI_PurchaseItem>();
    purchase.item = std::move(item);
    ui::Label& price = AddChip(cell, "Price", {.icon = "cash", .text = "", .type = Type::Caption});
    purchase.priceText = price;
    // AddChip returns the label, so the label's parent is taken as the panel. That lets the price
    // be hidden together with its icon.
    purchase.pricePanel = price.Owner().Parent();
    if (named) {
        AddText(button.Owner(), "Name", Localized(key),
                {.type = Type::Caption, .align = TextAlign::Center, .size = 17, .oneLine = true});
    }
    return control;
}

Object& AddPaints(Object& pages) {
    using Picked = Zelk_UI_Color::PickedColor;
    Object& row = AddItemRow(pages, "Paints");
    constexpr std::pair<Picked, const char*> colours[] = {
        {Picked::Red, "paint_red"},   {Picked::Orange, "paint_orange"},   {Picked::Green, "paint_green"},
        {Picked::Blue, "paint_blue"}, {Picked::Black, "paint_black"},     {Picked::White, "paint_white"},
        {Picked::Cyan, "paint_cyan"}, {Picked::Magenta, "paint_magenta"}, {Picked::Pink, "paint_pink"},
    };
    // One key serves three uses: the text to look up, the name of the button and the end of the
    // cart key. The cards carry no name, as the swatch tells the paints apart.
    for (const auto& [picked, key] : colours) {
        auto& paint = AddLookButton<Zelk_UI_Color>(
            row, key, {ItemType::Paint, Key("Paint", key), Text(key), 300},
            [picked](Zelk_UI_Color& paint, ui::Button& button) {
                paint._pickedColor = picked;
                button.Clicked.Author(paint, &Zelk_UI_Color::OnClick);
            },
            false);
        // The swatch asks the control for its colour, so there is no second table of colours to
        // keep in step with the enum.
        AddSwatch(paint.Owner(), Zelk_UI_Color::ColorOf(picked));
    }
    return row;
}

Object& AddWheels(Object& pages) {
    Object& row = AddItemRow(pages, "Wheels");
    // The position in WheelNames becomes the wheel index, while the cart key uses the name.
    // Reordering the names therefore changes which wheel a button fits but not its key.
    for (int index = 0; index < int(Showroom::WheelNames.size()); ++index) {
        const char* key = Showroom::WheelNames[index];
        AddLookButton<Zelk_UI_Wheel>(row, key, {ItemType::Wheel, Key("Wheel", key), Text(key), 500},
                                     [index](Zelk_UI_Wheel& wheel, ui::Button& button) {
                                         wheel.wheelIndex = index;
                                         button.Clicked.Author(wheel, &Zelk_UI_Wheel::OnClick);
                                     });
    }
    return row;
}

Object& AddSpoilers(Object& pages) {
    Object& row = AddItemRow(pages, "Spoilers");
    for (int index = 0; index < int(Showroom::SpoilerNames.size()); ++index) {
        const char* key = Showroom::SpoilerNames[index];
        AddLookButton<Zelk_UI_Spoiler>(row, key, {ItemType::Spoiler, Key("Spoiler", key), Text(key), 800},
                                       [index](Zelk_UI_Spoiler& spoiler, ui::Button& button) {
                                           // As with the wheels, this is the position in the name
                                           // list, so SpoilerNames must keep the order that the
                                           // spoiler control's index expects.
                                           spoiler.index = index;
                                           button.Clicked.Author(spoiler, &Zelk_UI_Spoiler::OnClick);
                                       });
    }
    return row;
}

Object& AddDecals(Object& pages) {
    Object& page = AddColumn(pages, "Decals", {.at = {.anchor = Anchor::Center}});
    Object& places = AddRow(page, "Places");
    // The order gives the location numbers: 0 is the front, 1 the back, 2 the left and 3 the
    // right. The loop below counts to 4, so a change in the number of places must be made in both.
    constexpr std::array PlaceKeys{"decal_front", "decal_back", "decal_left", "decal_right"};
    for (int location = 0; location < 4; ++location) {
        ui::Button& button = AddButton(places, PlaceKeys[location], {.label = Localized(PlaceKeys[location])});
        auto& setter = button.Owner().Add<Zelk_UI_DecalSetLocation>();
        setter.location = location;
        button.Clicked.Author(setter, &Zelk_UI_DecalSetLocation::Upgrade);
    }
    Object& row = AddRow(page, "Stickers");
    for (const Showroom::Look& look : Showroom::Decals()) {
        auto& decal = AddLookButton<Zelk_UI_Decal>(
            row, look.name, {ItemType::Decal, Key("Decal", look.name), Text(look.name), 400},
            [](Zelk_UI_Decal& decal, ui::Button& button) { button.Clicked.Author(decal, &Zelk_UI_Decal::Upgrade); });
        // The material is set after the button is built, which is early enough because the handler
        // runs only on a click.
        decal.material = look.material;
        AddSwatch(decal.Owner(), look.swatch, 50);
        // AddLookButton adds the name before the swatch exists. The card stacks its children
        // vertically, so moving the name to a high index puts it below the swatch.
        decal.Owner().Descendant("Name").SetSiblingIndex(99);
    }
    // This page is a plain column and not an item grid, so it has to hide itself as the grids do.
    page.SetActive(false);
    return page;
}

Object& AddNeons(Object& pages) {
    Object& row = AddItemRow(pages, "Neons");
    for (const Showroom::Look& look : Showroom::Neons()) {
        auto& neon = AddLookButton<Zelk_UI_Neon>(
            row, look.name, {ItemType::Neon, Key("Neon", look.name), Text(look.name), 600},
            [](Zelk_UI_Neon& neon, ui::Button& button) { button.Clicked.Author(neon, &Zelk_UI_Neon::Upgrade); });
        neon.material = look.material;
        AddSwatch(neon.Owner(), look.swatch, 40);
        // The swatch came after the name here too, so the name is moved to the end to stand
        // beneath it.
        neon.Owner().Descendant("Name").SetSiblingIndex(99);
    }
    return row;
}

Object& AddUpgrades(Object& pages) {
    using Class = Zelk_UI_Upgrade::UpgradeClass;
    Object& row = AddRow(pages, "Upgrades", {.at = {.anchor = Anchor::Center}});
    row.SetActive(false);
    // Ties together the two enums that describe one upgrade: the class that the control raises and
    // the item type that the cart records. Both must name the same upgrade within a line.
    struct Upgrade {
        Class kind;
        ItemType item;
        const char* key;
        const char* icon;
    };
    constexpr Upgrade upgrades[] = {{Class::Engine, ItemType::UpgradeEngine, "upgrade_engine", "engine"},
                                    {Class::Handling, ItemType::UpgradeHandling, "upgrade_handling", "steering"},
                                    {Class::Speed, ItemType::UpgradeSpeed, "upgrade_speed", "speedometer"}};
    for (const Upgrade& upgrade : upgrades) {
        Object& cell = AddColumn(row, std::string(upgrade.key) + " Cell", {.spacing = 4});
        ui::Button& button = AddCard(cell, upgrade.key, {.at = {.size = {176, ItemSize}}});
        Object& face = AddColumn(button.Owner(), "Face", {.at = {.grow = 1}, .spacing = 0});
        AddIcon(face, "Icon", upgrade.icon, {.size = 36, .color = Palette::Ice});
        AddText(face, "Name", Localized(upgrade.key),
                {.type = Type::Caption, .align = TextAlign::Center, .oneLine = true});
        Object& level = AddRow(face, "Level", {.spacing = 6, .align = Vec2(0.5f)});
        AddText(level, "Caption", Localized("upgrade_level"), {.type = Type::Caption, .oneLine = true});
        // As high as the caption beside it: the card has no room for a taller line.
        ui::Label& levelText = AddText(level, "Figure", "0", {.type = Type::Heading, .size = 19, .oneLine = true});

        auto& control = button.Owner().Add<Zelk_UI_Upgrade>();
        control.upgradeClass = upgrade.kind;
        control.levelText = levelText;
        // Both handlers are attached by hand here, the cart's first and the control's second,
        // which is the reverse of the order in AddLookButton.
        auto& purchase = button.Owner().Add<Pelto_UI_PurchaseUpgrade>();
        purchase.item = {upgrade.item, Key("Upgrade", upgrade.key), Text(upgrade.key), 1000};
        ui::Label& price = AddChip(cell, "Price", {.icon = "cash", .text = "", .type = Type::Caption});
        purchase.priceText = price;
        purchase.pricePanel = price.Owner().Parent();
        // Priced at the level shown before the upgrade raises it.
        button.Clicked.Author(purchase, &Pelto_UI_PurchaseUpgrade::OnPointerClick);
        button.Clicked.Author(control, &Zelk_UI_Upgrade::OnClick);
    }
    return row;
}

void AddCart(Pelto_UI_MainMenuManager& screen, Object& page) {
    Object& cart = AddColumn(page, "Cart",
                             {.at = Inset(Anchor::TopRight, {0, 84}, {SideWidth - 60, 0}),
                              .tone = Tone::Panel,
                              .padding = Vec2(Metrics::Margin)});
    AddChip(cart, "Title",
            {.icon = "cart", .text = Localized("cart_title"), .type = Type::Heading, .tone = Tone::Card});
    // Keep this column for cart rows alone. An extra child that stayed active, such as a heading,
    // would count as a cart item and keep the clear button on show.
    Object& rows = AddColumn(cart, "Rows", {.spacing = 4});
    Object& row =
        AddRow(rows, "Row", {.at = {.size = {SideWidth - 108, 0}}, .tone = Tone::Card, .padding = Vec2(12, 4)});
    auto& template_ = row.Add<Pelto_UI_CartItem>();
    template_.itemNameText = AddText(row, "Name", "", {.at = {.grow = 1}, .oneLine = true});
    template_.priceText = AddText(row, "Price", "", {.color = Palette::Amber, .oneLine = true});
    // The template stays inactive among the real rows; the manager receives it as the reference
    // for cart items. Left active, it would show as an empty row.
    row.SetActive(false);
    screen.cartPanel = cart;
    screen.cartItemsContent = rows;
    screen.cartItemReference = template_;

    Object& pay = AddRow(cart, "Pay", {.at = {.size = {SideWidth - 108, 0}}});
    screen.purchaseCartButton =
        OnScreen(AddButton(pay, "Purchase",
                           {.label = "",
                            .tone = Tone::Primary,
                            .at = {.size = {SideWidth - 108 - Metrics::Touch - Metrics::Gap, Metrics::Touch}}}),
                 screen, &Pelto_UI_MainMenuManager::PurchaseCart)
            .Owner();
    // Its text brings its own line break: it keeps to those two lines, and shrinks to them rather than wrap again.
    ui::Label& payText = screen.purchaseCartButton->FindChild("Label")->Require<ui::Label>();
    // This is a copy, so the changes take effect only through SetStyle. The minimum is 60 percent
    // of the normal size: text of size 20 could shrink to 12.
    TextStyle payStyle = payText.Style();
    payStyle.wrap = false;
    payStyle.minSize = payStyle.size * 0.6f;
    payText.SetStyle(payStyle);
    screen.purchaseCartButton->SetActive(false);
    ui::Button& clear = OnScreen(AddIconButton(pay, "Clear", {.icon = "delete", .tone = Tone::Danger}), screen,
                                 &Pelto_UI_MainMenuManager::ClearCart);
    // The component goes on the pay row and not on the clear button, so it is not switched off
    // along with its own target.
    auto& shown = pay.Add<WhileTheCartHoldsAny>();
    shown.rows = rows;
    shown.target = clear.Owner();
}

Object& AddCustomizePage(Pelto_UI_MainMenuManager& screen, Object& area, Object& mainPage) {
    Object& page = ui::AddBox(area, "Customize Page", {.anchor = Anchor::Fill});
    auto& customizer = page.Add<Zelk_UI_Customizer>();

    Object& tabs = AddColumn(
        page, "Tabs",
        {.at = Inset(Anchor::TopLeft, {0, 84}), .tone = Tone::Panel, .padding = Vec2(Metrics::Gap), .spacing = 8});
    // Between the tabs and the cart, as wide as a full row of items with a margin, and as tall as the page shown: a
    // single row of wheels or upgrades gets no empty glass above and below it.
    Object& pages =
        AddColumn(page, "Items", {.at = Inset(Anchor::Bottom, {-43, 0}, {620, 0}), .tone = Tone::Glass, .spacing = 0});

    // The two member pointers say which fields of the customizer receive the page and the button,
    // so a single loop can wire the six tabs.
    struct Tab {
        const char* key;
        const char* icon;
        Object& items;
        Ref<Object> Zelk_UI_Customizer::* page;
        Ref<ui::Button> Zelk_UI_Customizer::* button;
    };
    // Filling this table is what builds the pages. A braced list is evaluated from left to right,
    // so the pages are added to the panel in the order of the tabs.
    const Tab list[] = {
        {"custom_paint", "palette", AddPaints(pages), &Zelk_UI_Customizer::paints, &Zelk_UI_Customizer::paintsButton},
        {"custom_wheels", "wheel", AddWheels(pages), &Zelk_UI_Customizer::wheels, &Zelk_UI_Customizer::wheelsButton},
        {"custom_upgrades", "engine", AddUpgrades(pages), &Zelk_UI_Customizer::upgrades,
         &Zelk_UI_Customizer::upgradesButton},
        {"custom_spoilers", "weather-windy", AddSpoilers(pages), &Zelk_UI_Customizer::spoilers,
         &Zelk_UI_Customizer::spoilersButton},
        {"custom_decals", "sticker", AddDecals(pages), &Zelk_UI_Customizer::decals, &Zelk_UI_Customizer::decalsButton},
        {"custom_neon", "lightbulb", AddNeons(pages), &Zelk_UI_Customizer::neons, &Zelk_UI_Customizer::neonsButton},
    };
    for (const Tab& tab : list) {
        ui::Button& button =
            AddButton(tabs, tab.key, {.label = Localized(tab.key), .icon = tab.icon, .at = {.size = {230, 70}}});
        customizer.*tab.page = tab.items;
        customizer.*tab.button = button;
        CentreShortRow(tab.items);
        // The handler keeps a plain pointer to the page object. Capturing the table entry by
        // reference would leave it dangling, as the table ends with this function.
        Object* items = &tab.items;
        button.Clicked.Author(customizer, [items](Zelk_UI_Customizer& panel) { panel.OpenCustomizationPanel(items); });
    }
    // The pages were each built hidden, so the first one, the paints, is switched on to give the
    // panel something to show when it first opens.
    list[0].items.SetActive(true);

    AddCart(screen, page);
    ui::Button& back =
        AddButton(tabs, "Back", {.label = Localized("showroom_back"), .icon = "arrow-left", .at = {.size = {230, 70}}});
    // This way back goes through its own component, which is given the main page directly and does
    // not use the manager's panel list.
    auto& leave = back.Owner().Add<Pelto_UI_CustomizationBackButton>();
    leave.mainMenuPanel = mainPage;
    back.Clicked.Author(leave, &Pelto_UI_CustomizationBackButton::OnClick);
    page.SetActive(false);
    return page;
}

void AddPageButtons(Pelto_UI_MainMenuManager& screen, Object& mainPage, Object& customizePage, Object& drivePage) {
    Object& column = AddColumn(
        mainPage, "Ways",
        {.at = Inset(Anchor::Right, {}, {SideWidth, 0}), .tone = Tone::Panel, .padding = Vec2(Metrics::Margin)});
    const auto addWay = [&](std::string name, std::string_view key, std::string_view icon, Tone tone, Object& page,
                            std::string_view title) {
        ui::Button& button = AddButton(
            column, name, {.label = Localized(key), .icon = icon, .tone = tone, .at = {.size = {SideWidth - 48, 0}}});
        // The page pointer and the looked-up heading are copied into the handler, since the
        // parameters are gone by the time of a click. The heading is thus fixed when the screen is
        // built.
        Object* target = &page;
        std::string heading = Text(title);
        button.Clicked.Author(screen, [target, heading](Pelto_UI_MainMenuManager& menu) {
            menu.OpenPanel(target);
            menu.SetPanelTitleText(heading);
        });
    };
    addWay("Customize", "showroom_customize", "palette", Tone::Plain, customizePage, "showroom_customize");
    addWay("Drive", "showroom_drive", "play", Tone::Primary, drivePage, "showroom_drive");
}

void AddWelcome(Pelto_UI_MainMenuManager& screen, Object& area) {
    // The window has no close button, so OK is the way on that it offers. That handler
    // dereferences the manager's name field, which must therefore be assigned before a click can
    // come.
    const Window window =
        AddWindow(area, "Welcome Panel",
                  {.title = Localized("welcome_title"), .icon = "account", .width = 640, .closeButton = false});
    AddText(window.body, "Ask", Localized("welcome_ask"));
    screen.playerNameInputField = AddTextField(window.body, "Name", {.placeholder = Localized("welcome_name")});
    OnScreen(AddButton(window.body, "OK",
                       {.label = Localized("welcome_ok"), .icon = "check", .tone = Tone::Primary, .key = "Enter"}),
             screen, [](Pelto_UI_MainMenuManager& menu) { menu.SetPlayerName(*menu.playerNameInputField); });
    screen.welcomePanel = window.root;
}

void AddInformer(Object& area) {
    const Toast toast = AddToast(area, "Showroom Toast", Inset(Anchor::Top, {0, 72}));
    // The informer sits on the safe area and holds the toast as its content, so hiding the toast
    // does not deactivate the informer itself.
    auto& informer = area.Add<Pelto_UI_Informer>();
    informer.content = toast.root;
    informer.infoText = toast.label;
    informer.animator = toast.animator;
}

}  // namespace

Pelto_UI_MainMenuManager& AddGarageScreen() {
    Object& canvas = AddCanvas("Showroom Screen", CanvasOrder);
    // The drag zone covers the whole canvas and is added before the safe area, which places it
    // beneath the buttons. Added later, it would lie over them.
    AddTouchZone(canvas, "Orbit Drag", {.anchor = Anchor::Fill}).Add<Pelto_UI_Drag>();
    auto& screen = canvas.Add<Pelto_UI_MainMenuManager>();
    Object& area = AddSafeArea(canvas);

    AddTopBar(screen, area);
    Object& mainPage = AddMainPage(screen, area);
    Object& customizePage = AddCustomizePage(screen, area, mainPage);
    Object& drivePage = AddDrivePage(screen, area, mainPage);
    AddPageButtons(screen, mainPage, customizePage, drivePage);
    // The main page comes first because the drive page's way back opens the front of this list.
    // The list must be filled before the first click.
    screen.panels = {mainPage, customizePage, drivePage};
    AddInformer(area);
    AddWelcome(screen, area);
    return screen;
}

}  // namespace Tavrin::Content
