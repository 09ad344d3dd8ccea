/*
 * Builds the seller's place in the world and the market screen that he opens. The catalogue in
 * quests/market.json becomes a config whose products point at loose-detail templates, and the
 * screen holds that config together with the template of the delivery box. The screen is built
 * before the seller, because he keeps a reference to its canvas, and it starts hidden. The stall
 * is modelled about its own origin and then placed from the seller's pose, so moving him moves the
 * stall and the sign too.
 */
#include "content/quests/SellersYard.h"

#include "content/GameLayers.h"
#include "content/models/Person.h"
#include "content/models/Saloon.h"
#include "content/screens/kit/Kit.h"
#include "content/town/Places.h"
#include "content/town/Placing.h"
#include "content/town/props/Signs.h"
#include "content/town/props/Stores.h"
#include "content/workshop/SaloonDetails.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/storage/AssetFiles.h"
#include "foundation/localization/LocalizationService.h"
#include "quests/engine/QuestTarget.h"
#include "workshop/assembly/FurnitureBoxItem.h"
#include "workshop/player/NPCView.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

using UI::MarketMenu::MarketItem;
using UI::MarketMenu::MarketMenuView;

constexpr int ScreenOrder = 40;
constexpr const char* SportCarburettorResource = "Details/Sport Carburettor";

/// A product as the catalogue file names it: a detail id, or the sport carburettor.
struct ProductEntry {
    std::string detail;
    std::string variant;  ///< "sport" for the stronger template under the same id
    std::string title;    ///< a localization key; the detail's id when empty
    int price = 0;
    FIELDS(ProductEntry, detail, variant, title, price)
};

struct Catalogue {
    std::vector<ProductEntry> products;
    // Engine figures for the sport carburettor, which SportCarburettorTemplate writes over those
    // of the loose detail it builds.
    struct Figures {
        float minEngineRPM = 0;
        float maxEngineRPM = 0;
        float maximumTorqueAsNM = 0;
        float peakRPM = 0;
        float maxSpeed = 0;
        FIELDS(Figures, minEngineRPM, maxEngineRPM, maximumTorqueAsNM, peakRPM, maxSpeed)
    } sport;
    FIELDS(Catalogue, products, sport)
};

// Registers the template on the first call and finds it again on later ones. Once it is
// registered, the figures passed in are ignored, so a changed catalogue has no effect while the
// template stays registered.
Car::DetachedDetailView& SportCarburettorTemplate(const Catalogue::Figures& figures) {
    if (!Resources::LoadTemplate(SportCarburettorResource)) {
        // The builder copies the figures, because it can run after the catalogue they came from, a
        // local of ReadCatalogue, is gone.
        Resources::RegisterTemplate(SportCarburettorResource, [figures](Object& root) {
            const auto& detail = Models::Saloon::DetailNamed(Models::Saloon::Ids::Carburettor);
            Car::DetachedDetailView& view = BuildLooseDetail(root, detail, Models::Saloon::SportCarburettor());
            view.minEngineRPM = figures.minEngineRPM;
            view.maxEngineRPM = figures.maxEngineRPM;
            view.maximumTorqueAsNM = figures.maximumTorqueAsNM;
            view.peakRPM = figures.peakRPM;
            view.maxSpeed = figures.maxSpeed;
        });
    }
    return Resources::LoadTemplate(SportCarburettorResource)->Require<Car::DetachedDetailView>();
}

std::shared_ptr<UI::MarketMenu::MarketConfig> ReadCatalogue() {
    const auto catalogue = AssetFiles::Read<Catalogue>("quests/market.json");
    auto config = std::make_shared<UI::MarketMenu::MarketConfig>();
    for (const ProductEntry& entry : catalogue.products) {
        // A "sport" entry takes the sport carburettor's template whatever its detail says; its
        // detail then serves only as the title or the title's fallback.
        Car::DetachedDetailView& detail =
            entry.variant == "sport" ? SportCarburettorTemplate(catalogue.sport) : LooseDetailTemplate(entry.detail);
        // With a title given, the title is the localization key and the detail's id is the
        // fallback text. Without one, the id is shown as it stands.
        const std::string title =
            entry.title.empty() ? entry.detail : Localization::LocaleOr(entry.detail, entry.title);
        // The config keeps a pointer to the template's view, not a copy, so the template must live
        // as long as the config.
        config->_products.push_back({._detail = &detail, ._price = entry.price, ._title = title});
    }
    return config;
}

// The yard

Shape Stall() {
    constexpr float Width = 4.2f;
    constexpr float Depth = 1.6f;
    // The counter's body is 1.05 high and centred at 0.525, so it stands on the ground. Its top,
    // 0.06 thick and centred at 1.08, spans 1.05 to 1.11, which is why the goods on it are placed
    // at 1.11.
    Shape stall = Box({Width, 1.05f, 0.7f}, 0.02f).Move(0, 0.525f, 0.45f).Paint(Models::Palette::Timber.Shaded(0.8f));
    stall += Box({Width + 0.1f, 0.06f, 0.8f}, 0.01f).Move(0, 1.08f, 0.45f).Paint(Models::Palette::Timber);
    for (const float x : {-Width / 2, Width / 2})
        for (const float z : {0.f, Depth})
            stall += Box({0.12f, 2.6f, 0.12f}).Move(x, 1.3f, z).Paint(Models::Palette::Timber.Shaded(0.7f));
    // A sloping roof with its load of snow.
    Shape roof = Box({Width + 0.6f, 0.08f, Depth + 0.9f}).Paint(Models::Palette::Red.Shaded(0.8f));
    // The slab reaches 0.04 above its centre, and the snow, centred at 0.1 and 0.12 thick, begins
    // at that same 0.04. Both join one shape before the turn, so the snow tilts with the roof.
    roof += Box({Width + 0.5f, 0.12f, Depth + 0.8f}, 0.05f).Move(0, 0.1f, 0).Paint(Models::Palette::Snow);
    // Turned before it is moved, so that the roof tilts about its own middle and not about the
    // stall's origin.
    stall += roof.Turn(-12, 0, 0).Move(0, 2.72f, Depth / 2);
    stall += Box({Width, 1.6f, 0.05f}).Move(0, 1.8f, Depth).Paint(Models::Palette::Timber.Shaded(0.6f));
    // Shelves of spares on the back wall, towards the customer.
    for (const float y : {1.45f, 1.95f}) {
        stall += Box({Width - 0.3f, 0.04f, 0.3f}).Move(0, y, Depth - 0.18f).Paint(Models::Palette::Timber);
        // The last argument differs by shelf, 14 and 19 after truncation, and the goods are set
        // 0.02 above the shelf's centre, on its upper face.
        stall += Town::Props::OddsAndEnds(Width - 0.5f, 0.3f, int(y * 10))
                     .Move(-(Width - 0.5f) / 2, y + 0.02f, Depth - 0.2f);
    }
    stall += Town::Props::TyreStack(3).Move(-1.3f, 1.11f, 0.45f);
    stall += Town::Props::Crate({0.5f, 0.4f, 0.5f}).Move(1.4f, 1.11f, 0.45f);
    stall += Town::Props::Crate({0.7f, 0.5f, 0.6f}).Move(2.8f, 0, 0.7f);
    stall += Town::Props::Crate({0.6f, 0.45f, 0.6f}).Turn(0, 20, 0).Move(2.9f, 0.5f, 0.8f);
    stall += Town::Props::TyreStack(5).Move(-2.9f, 0, 0.6f);
    return stall;
}

void AddStall(Object& yard) {
    const Pose seller = Town::Places::Seller();
    // The stall is behind him, open to the customer.
    const Pose stallPose{seller.position - seller.rotation * Vec3(0, 0, 0.4f), seller.rotation * Euler(0, 180, 0)};
    // The half turn points the stall's z axis away from the seller's front, which puts him at z
    // -0.4 in stall space. The counter's top starts at 0.45 - 0.4 = 0.05, so he stands in front of
    // it.
    Object& stall = yard.AddChild("Stall", stallPose.position, stallPose.rotation);
    Town::AddStill(stall, "Stall Model", Stall());
    // One box stands for the counter and the space behind it, from z -0.1 to 1.7 and up to 1.1.
    // The seller's own collider ends at z -0.15 in the same space, so the two do not overlap.
    Town::AddSolid(stall, Bounds::Around({0, 0.55f, 0.8f}, {4.4f, 1.1f, 1.8f}));
    Object& board = stall.AddChild("Name Board", {0, 3.25f, -0.1f});
    Town::AddStill(board, "Board", Town::Props::NameBoard("PARTS", 0.42f, Models::Palette::Timber.Shaded(0.5f)));
    Town::AddLamp(stall, {0, 2.4f, 0.4f}, {.intensity = 1.4f, .range = 9});
    Object& sign = yard.AddChild("Sign", Town::Within(seller, Town::At(-5.5f, 0, -1)).position);
    Town::AddStill(sign, "Pylon", Town::Props::PylonSign(Town::Props::Emblem::Spanner, 0xe07b2a));
}

NPC::NPCView& AddSeller(Object& yard, Object& screen) {
    const Pose pose = Town::Places::Seller();
    Object& seller = yard.AddChild("Seller", pose.position, pose.rotation);
    Models::AddModel(seller, "Model",
                     Models::Person({.coat = {0.3f, 0.34f, 0.22f}, .hat = {0.42f, 0.3f, 0.2f}, .apron = true}));
    // Comes after the model is added, so that the model's objects get the layer as well.
    seller.SetLayerWithChildren(GameLayers::NPC);
    AddBoxCollider(seller, {0.6f, 1.8f, 0.5f}, {0, 0.9f, 0});
    auto& view = seller.Add<NPC::NPCView>();
    view._npcUI = screen;
    auto& target = seller.Add<Quests::QuestTarget>();
    // The same constant goes into the configs of the "buy" quests, which is how they find him.
    target.Id = QuestPlaces::Seller;
    return view;
}

// The screen

MarketItem& AddProductRow(Object& list) {
    ui::Button& card = AddCard(list, "Product", {.tone = Tone::Card});
    Object& row = card.Owner();
    MakeStack(row, ui::Direction::Horizontal, {.tone = Tone::Card, .spacing = Metrics::Margin});
    auto& item = row.Add<MarketItem>();
    item._icon = AddPicture(row, "Icon", {}, {.size = {96, 96}});
    item._title = AddText(row, "Title", "", {.at = {.grow = 1}, .type = Type::Heading});
    Object& price = AddRow(row, "Price", {.spacing = 6});
    AddIcon(price, "Icon", "cash", {.size = 30, .color = Palette::Amber});
    item._price = AddText(price, "Amount", "", {.type = Type::Figure, .oneLine = true});
    item._buyButton = AddButton(row, "Buy", {.label = Localized("button_buy"), .icon = "cart", .tone = Tone::Primary});
    item._buyButton->Clicked.Author(item, &MarketItem::Purchase);
    return item;
}

void AddTabs(MarketMenuView& market, Object& body) {
    Object& tabs = AddRow(body, "Tabs", {.spacing = Metrics::Gap});
    // The order here is the order of the tabs on screen. A key serves both as the button's object
    // name and as its localization key.
    const std::pair<Car::DetailCategory, const char*> categories[] = {
        {Car::DetailCategory::Engine, "category_engine"},
        {Car::DetailCategory::Wheels, "category_wheels"},
        {Car::DetailCategory::Battery, "category_battery"},
        {Car::DetailCategory::Tuning, "category_tuning"}};
    // Four tabs share the width of a window that fits a notched 4:3 screen: with icons, the longer names of the
    // categories would not fit, and with the usual sides they would be set smaller than the rest.
    for (const auto& [category, key] : categories) {
        auto& button = AddButton(tabs, key, {.label = Localized(key), .at = {.grow = 1}});
        button.Owner().Require<ui::LayoutGroup>().padding.x = Metrics::Gap;
        market._tabs.push_back(
            {._category = category, ._button = &button, ._selectedMarker = &AddSelectionMark(button.Owner())});
    }
}

MarketMenuView& AddScreen() {
    Object& canvas = AddCanvas("Market", ScreenOrder);
    Object& screen = AddSafeArea(canvas);
    const Window window =
        AddWindow(screen, "Market", {.title = Localized("market_title"), .icon = "store", .width = 960, .height = 660});
    auto& market = canvas.Add<MarketMenuView>();
    // Closing hides the whole canvas, the same object that AddSeller is given as the seller's
    // screen.
    window.close->Clicked.Author(canvas, [](Object& root) { root.SetActive(false); });

    AddTabs(market, window.body);
    Object& list = AddList(window.body, "Products", {.at = {.grow = 1}});
    FitToList(window, list);
    MarketItem& row = AddProductRow(list);
    // The one authored row starts the list of items, and the list object that holds it is given as
    // the container for the products.
    market._items = {&row};
    market._detailContainer = list;

    const Toast message = AddToast(screen, "Bought", Inset(Anchor::Bottom, {0, 30}));
    message.label.SetText(Localization::LocaleOr("Bought! The box is in your trunk", "market_purchase_success"));
    market._message = message.root;
    market._boxTemplate = DeliveryBoxTemplate();
    market._config = ReadCatalogue();
    // Hidden last, when the tabs, the row, the toast and the config are in place.
    canvas.SetActive(false);
    return market;
}

}  // namespace

MarketMenuView& AddSellersYard() {
    Object& yard = Object::Create("Seller's Yard");
    AddStall(yard);
    MarketMenuView& market = AddScreen();
    AddSeller(yard, market.Owner());
    return market;
}

}  // namespace Tavrin::Content
