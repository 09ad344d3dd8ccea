/*
 * Sells car details and delivers them in boxes to a car's trunk. OnCreate builds the rows from the
 * catalogue, wires the tabs and marks which rows the player can pay for; the MoneyChanged event
 * repeats that marking as the balance moves. A row's purchase calls back into the view, where
 * PurchaseAsync takes the money first, then looks for the trunk and stores a box, and gives the
 * money back on each failure after payment. Init supplies the state machine, through which
 * switching the screen off returns the player to the on-foot state.
 */
#include "quests/market/MarketMenuView.h"

#include "engine/core/Log.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/analytics/FirebaseManager.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "workshop/assembly/CarTrunk.h"
#include "workshop/assembly/FurnitureBoxItem.h"
#include "workshop/car/CarView.h"
#include "workshop/player/states/FPSState.h"

using namespace engine;

namespace Tavrin::UI::MarketMenu {

using Services::RuntimeServices;

std::vector<const MarketProduct*> MarketConfig::GetByCategory(Car::DetailCategory category) const {
    std::vector<const MarketProduct*> products;
    for (const MarketProduct& product : _products) {
        if (product.Detail() && product.Detail()->Category == category)
            products.push_back(&product);
    }
    return products;
}

// MarketItem

void MarketItem::OnCreate() {
    RefreshView();
}

void MarketItem::Setup(Car::DetachedDetailView* detail, int price, std::string title,
                       std::function<void(MarketItem&)> onPurchase) {
    _detail = detail;
    _cachedPrice = price;
    _titleTxt = std::move(title);
    OnPurchase = std::move(onPurchase);
    RefreshView();
}

void MarketItem::RefreshView() {
    // OnCreate gets here before any Setup; a row without a detail keeps its authored look.
    if (!_detail)
        return;
    if (_title)
        _title->SetText(_titleTxt);
    if (_icon)
        _icon->sprite = _detail->Icon();
    // A free detail shows no number: a price of 0 gives an empty label, 250 gives "250".
    if (_price)
        _price->SetText(_cachedPrice > 0 ? std::to_string(_cachedPrice) : std::string());
}

void MarketItem::Purchase() {
    // Checked here as well as on the button, since a row may have no _buyButton to disable.
    if (_isAffordable && OnPurchase)
        OnPurchase(*this);
}

void MarketItem::SetAffordable(bool isAffordable) {
    _isAffordable = isAffordable;
    if (_buyButton)
        _buyButton->interactable = isAffordable;
    if (!_price)
        return;
    // The authored colour is taken once, on the first call, before the label is ever painted red.
    // Read again later, it could be the red itself, and the row would never return to its normal
    // colour.
    if (!std::exchange(_priceColorCached, true))
        _cachedPriceColor = _price->color;
    _price->color = isAffordable ? _cachedPriceColor : Unaffordable;
}

// MarketMenuView

void MarketMenuView::Init(::Infrastructure::StateMachine& stateMachine, Services::StorageService* storageService,
                          Game::IGameplayContext* gameplay) {
    _stateMachine = &stateMachine;
    _storageService = storageService;
    _gameplay = gameplay;
    ResolveTrunk();
    // Lets the cached trunk follow the active car, because PurchaseAsync looks at the cache first.
    if (_gameplay)
        _gameplay->ActiveCarChanged.Add(this, [this] { ResolveTrunk(); });
    SubscribeMoney();
    RefreshAffordability();
}

// Takes a given trunk and subscribes to no context, so after this call alone ResolveTrunk runs
// only if that trunk is missing at a purchase.
void MarketMenuView::Init(::Infrastructure::StateMachine& stateMachine, Car::CarTrunk* carTrunk) {
    _stateMachine = &stateMachine;
    _carTrunk = carTrunk;
    RefreshAffordability();
}

void MarketMenuView::Init(::Infrastructure::StateMachine& stateMachine, Car::CarTrunk* carTrunk,
                          Services::StorageService* storageService) {
    Init(stateMachine, carTrunk);
    _storageService = storageService;
    SubscribeMoney();
    RefreshAffordability();
}

void MarketMenuView::OnCreate() {
    for (const Ref<MarketItem>& item : _items) {
        // Rows placed by hand have no purchase callback of their own, and without one
        // MarketItem::Purchase does nothing.
        if (item)
            item->Setup(item->Detail(), item->Price(), {}, [this](MarketItem& row) { Purchase(row); });
    }
    // The rows must exist before WireTabs, which opens the first tab by filtering them.
    BuildItems();
    WireTabs();
    RefreshAffordability();
}

void MarketMenuView::OnEnable() {
    // Paired with the resume in OnDisable, so that interstitials are held back just while the
    // screen is on.
    Ads::AdsManager::PauseInterstitial();
    // Init may have brought no storage service, or may not have run yet; the published one then
    // serves.
    if (!_storageService)
        _storageService = RuntimeServices::Storage();
    SubscribeMoney();
    RefreshAffordability();
}

void MarketMenuView::OnDisable() {
    Ads::AdsManager::ResumeInterstitial();
    UnsubscribeMoney();
    // Closing the screen hands the player back; a scene that is being torn down has nobody to hand back.
    if (_stateMachine && !DestroyToken().IsCancelled())
        _stateMachine->SetState<Characters::FPSState>();
}

void MarketMenuView::OnDestroy() {
    if (_gameplay)
        _gameplay->ActiveCarChanged.RemoveAll(this);
}

void MarketMenuView::SubscribeMoney() {
    if (_storageService)
        _storageService->MoneyChanged.Add(this, &MarketMenuView::RefreshAffordability);
}

// Takes off just the money handler. ActiveCarChanged stays subscribed until OnDestroy, so the
// trunk is still followed while the screen is closed.
void MarketMenuView::UnsubscribeMoney() {
    if (_storageService)
        _storageService->MoneyChanged.Remove(this, &MarketMenuView::RefreshAffordability);
}

std::vector<MarketItem*> MarketMenuView::Rows() const {
    std::vector<MarketItem*> rows;
    for (const Ref<MarketItem>& item : _spawnedItems.empty() ? _items : _spawnedItems) {
        if (item)
            rows.push_back(item.Get());
    }
    return rows;
}

// Builds successfully at most once, guarded by _isBuilt. Without a catalogue or a container it
// leaves the rows placed by hand in use.
void MarketMenuView::BuildItems() {
    if (_isBuilt || !_config || !_detailContainer)
        return;
    MarketItem* itemTemplate = _itemTemplate ? _itemTemplate.Get() : (_items.empty() ? nullptr : _items[0].Get());
    if (!itemTemplate) {
        Log::Warning("MarketMenuView: no row template is assigned");
        return;
    }
    // Hides the rows placed by hand in favour of the generated ones. One of them may be the
    // template, which is why each copy is switched on explicitly below.
    for (const Ref<MarketItem>& item : _items) {
        if (item)
            item->Owner().SetActive(false);
    }
    for (const Ref<MarketItem>& item : _spawnedItems) {
        if (item)
            item->Owner().Destroy();
    }
    _spawnedItems.clear();
    for (const MarketProduct& product : _config->Products()) {
        if (!product.Detail())
            continue;
        auto& row = itemTemplate->Owner().Instantiate(_detailContainer.Get()).Require<MarketItem>();
        row.Owner().SetActive(true);
        row.Setup(product.Detail(), product.Price(), product.Title(), [this](MarketItem& item) { Purchase(item); });
        _spawnedItems.emplace_back(&row);
    }
    _isBuilt = true;
    RefreshAffordability();
}

void MarketMenuView::WireTabs() {
    if (_tabs.empty())
        return;
    for (const MarketTab& tab : _tabs) {
        if (tab.Button())
            tab.Button()->Clicked.Add(this, [this, category = tab.Category()] { SelectTab(category); });
    }
    // Opens the first tab at once, so the screen doesn't start with all categories mixed.
    SelectTab(_tabs.front().Category());
}

void MarketMenuView::SelectTab(Car::DetailCategory category) {
    for (MarketItem* row : Rows()) {
        // A row without a detail belongs to no category and keeps its visibility.
        if (row->Detail())
            row->Owner().SetActive(row->Detail()->Category == category);
    }
    for (const MarketTab& tab : _tabs) {
        if (tab.SelectedMarker())
            tab.SelectedMarker()->SetActive(tab.Category() == category);
    }
}

void MarketMenuView::RefreshAffordability() {
    // Without a storage service the balance counts as 0, so only rows priced 0 or below stay
    // buyable. With 200 in hand, a price of 200 passes and 201 doesn't.
    const int money = _storageService ? _storageService->GetMoney() : 0;
    for (MarketItem* row : Rows())
        row->SetAffordable(row->Price() <= 0 || money >= row->Price());
}

// Asks the context given to Init first, then the published one, and looks for the trunk on the
// car's own object before its children, inactive ones included. When neither context yields a
// trunk, the earlier _carTrunk is kept and returned.
Car::CarTrunk* MarketMenuView::ResolveTrunk() {
    const auto trunkOf = [](const Game::IGameplayContext* context) -> Car::CarTrunk* {
        const Car::CarView* car = context ? context->ActiveCar() : nullptr;
        if (!car)
            return nullptr;
        if (auto* trunk = car->Owner().Get<Car::CarTrunk>())
            return trunk;
        return car->Owner().GetInChildren<Car::CarTrunk>(Inactive::Include);
    };
    if (Car::CarTrunk* trunk = trunkOf(_gameplay.Get()))
        _carTrunk = trunk;
    else if (Car::CarTrunk* published = trunkOf(RuntimeServices::Gameplay()))
        _carTrunk = published;
    return _carTrunk.Get();
}

void MarketMenuView::Purchase(MarketItem& item) {
    PurchaseAsync(&item);
}

Task<> MarketMenuView::PurchaseAsync(Ref<MarketItem> item) {
    if (!item || !item->Detail())
        co_return;
    const int amount = item->Price();
    const bool paid = amount > 0;
    // Payment comes before the checks on trunk and box, so every exit from here until the box is
    // stored must call refund. A free detail skips this step, even with no storage service at all.
    if (paid && (!_storageService || !_storageService->TrySpendMoney(amount)))
        co_return;
    // Gives back just what was taken. Each path through the purchase calls it at most once, and
    // for a free detail it does nothing.
    const auto refund = [&] {
        if (paid && _storageService)
            _storageService->AddMoney(amount);
    };

    Car::CarTrunk* trunk = _carTrunk ? _carTrunk.Get() : ResolveTrunk();
    if (!trunk) {
        refund();
        co_return;
    }
    if (trunk->IsFull()) {
        Log::Info("Car trunk is full");
        refund();
        co_return;
    }
    if (!_boxTemplate) {
        refund();
        co_return;
    }
    auto& box = _boxTemplate->Owner().Instantiate().Require<Car::FurnitureBoxItem>();
    box.Owner().SetLayerWithChildren(DETAIL_LAYER);
    box.Pack(item->Detail());
    // Storing can fail even after the IsFull check, so its result decides between announcing the
    // sale and undoing it. A box that wasn't stored has no place to go and is destroyed.
    const bool stored = trunk->TryStoreBox(&box);
    if (stored) {
        trunk->OpenTrunk();
        // Published only once the box is in the trunk, so that a failed purchase doesn't count
        // towards a quest.
        Quests::QuestEventBus::Publish(Quests::QuestEvents::DetailPurchased, item->Detail()->ID);
        Analytics::FirebaseManager::LogDetailPurchased(item->Detail()->ID, amount);
    } else {
        box.Owner().Destroy();
        refund();
    }
    RefreshAffordability();
    // Comes last because the message holds this task for MessageSeconds; the rows are already up
    // to date by then.
    if (stored)
        co_await ShowMessage();
}

Task<> MarketMenuView::ShowMessage() {
    if (!_message)
        co_return;
    _message->SetActive(true);
    co_await Seconds(MessageSeconds);
    _message->SetActive(false);
}

}  // namespace Tavrin::UI::MarketMenu
