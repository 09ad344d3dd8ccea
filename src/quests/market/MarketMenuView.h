#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/context/IGameplayContext.h"
#include "foundation/states/StateMachine.h"
#include "workshop/assembly/DetachedDetailView.h"

namespace Tavrin::Services {
class StorageService;
}
namespace Tavrin::Car {
class CarTrunk;
class FurnitureBoxItem;
}  // namespace Tavrin::Car

namespace Tavrin::UI::MarketMenu {

/// One detail for sale.
struct MarketProduct {
    engine::Ref<Car::DetachedDetailView> _detail;  ///< the template of the loose detail
    int _price = 0;
    std::string _title;
    FIELDS(MarketProduct, _detail, _price, _title)

    Car::DetachedDetailView* Detail() const { return _detail.Get(); }
    int Price() const { return _price; }
    const std::string& Title() const { return _title; }
};

/// The seller's catalogue.
class MarketConfig : public engine::Asset {
public:
    std::vector<MarketProduct> _products;

    const std::vector<MarketProduct>& Products() const { return _products; }
    /// In catalogue order, those with a detail of that category.
    std::vector<const MarketProduct*> GetByCategory(Car::DetailCategory category) const;
};

/// A tab of the screen: the details of one category.
struct MarketTab {
    Car::DetailCategory _category = Car::DetailCategory::Engine;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::Object> _selectedMarker;
    FIELDS(MarketTab, _category, _button, _selectedMarker)

    Car::DetailCategory Category() const { return _category; }
    engine::ui::Button* Button() const { return _button.Get(); }
    engine::Object* SelectedMarker() const { return _selectedMarker.Get(); }
};

/// One row of the screen. Its buy button's authored binding calls Purchase.
class MarketItem : public engine::Component {
public:
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<engine::ui::Label> _price;
    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<Car::DetachedDetailView> _detail;
    FIELDS(MarketItem, _title, _price, _buyButton, _icon, _detail)

    static constexpr engine::Color Unaffordable{1, 0, 0, 1};

    void Setup(Car::DetachedDetailView* detail, int price, std::string title,
               std::function<void(MarketItem&)> onPurchase);
    void Purchase();
    void SetAffordable(bool isAffordable);

    Car::DetachedDetailView* Detail() const { return _detail.Get(); }
    int Price() const { return _cachedPrice; }
    bool IsAffordable() const { return _isAffordable; }

private:
    void OnCreate() override;
    void RefreshView();

    int _cachedPrice = 0;
    bool _isAffordable = true;
    engine::Color _cachedPriceColor;
    bool _priceColorCached = false;
    std::string _titleTxt;
    std::function<void(MarketItem&)> OnPurchase;
};

/// The seller's screen: the catalogue under tabs, bought details delivered boxed into the active car's trunk.
class MarketMenuView : public engine::Component {
public:
    static constexpr int DETAIL_LAYER = 31;
    static constexpr float MessageSeconds = 2;

    std::vector<engine::Ref<MarketItem>> _items;  ///< placed by hand; the first is the row template when there is none
    std::shared_ptr<MarketConfig> _config;
    engine::Ref<MarketItem> _itemTemplate;
    engine::Ref<engine::Object> _detailContainer;
    engine::Ref<engine::Object> _message;
    engine::Ref<Car::FurnitureBoxItem> _boxTemplate;
    std::vector<MarketTab> _tabs;
    FIELDS(MarketMenuView, _items, _config, _itemTemplate, _detailContainer, _message, _boxTemplate, _tabs)

    void Init(::Infrastructure::StateMachine& stateMachine, Services::StorageService* storageService,
              Game::IGameplayContext* gameplay);
    void Init(::Infrastructure::StateMachine& stateMachine, Car::CarTrunk* carTrunk);
    void Init(::Infrastructure::StateMachine& stateMachine, Car::CarTrunk* carTrunk,
              Services::StorageService* storageService);

    void Purchase(MarketItem& item);
    void SelectTab(Car::DetailCategory category);

    /// The generated rows when there are any, else those placed by hand.
    std::vector<MarketItem*> Rows() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BuildItems();
    void WireTabs();
    void RefreshAffordability();
    void SubscribeMoney();
    void UnsubscribeMoney();
    Car::CarTrunk* ResolveTrunk();
    engine::Task<> PurchaseAsync(engine::Ref<MarketItem> item);
    engine::Task<> ShowMessage();

    ::Infrastructure::StateMachine* _stateMachine = nullptr;
    engine::Ref<Car::CarTrunk> _carTrunk;
    engine::Ref<Services::StorageService> _storageService;
    engine::Ref<Game::IGameplayContext> _gameplay;
    std::vector<engine::Ref<MarketItem>> _spawnedItems;
    bool _isBuilt = false;
};

}  // namespace Tavrin::UI::MarketMenu
