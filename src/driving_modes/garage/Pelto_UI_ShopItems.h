#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "driving_modes/garage/Pelto_CartItem.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

class Zelk_UI_Upgrade;

/// The price tag and cart handling of one customization item.
class Pelto_UI_PurchaseItem : public APelto_Component, public engine::ui::IPressListener {
public:
    Pelto_CartItem item;
    engine::Ref<engine::Object> pricePanel;
    engine::Ref<engine::ui::Label> priceText;
    FIELDS(Pelto_UI_PurchaseItem, item, pricePanel, priceText)

    engine::Ref<engine::ui::Button> button;
    bool isPurchased = false;

    bool CheckPurchase();
    /// As when it is enabled.
    void Refresh() { CheckPurchase(); }
    void OnPointerClick(const engine::ui::PointerEvent& eventData) override;

private:
    void OnCreate() override;
    void OnEnable() override { CheckPurchase(); }
};

/// The price tag and cart handling of one upgrade, whose price grows with the level shown on its upgrade button.
class Pelto_UI_PurchaseUpgrade : public APelto_Component {
public:
    Pelto_CartItem item;
    int maximumLevel = 5;
    engine::Ref<engine::Object> pricePanel;
    engine::Ref<engine::ui::Label> priceText;
    FIELDS(Pelto_UI_PurchaseUpgrade, item, maximumLevel, pricePanel, priceText)

    int defaultPrice = 0;
    engine::Ref<Zelk_UI_Upgrade> button;
    bool isUpgraded = false;

    int UpgradeLevel() const;
    int UpgradePrice() const;
    static int PriceAt(int defaultPrice, int level);
    bool CheckPurchase();
    /// As when it is enabled.
    void RefreshAsEnabled();
    void OnPointerClick();
    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override { RefreshAsEnabled(); }
    void OnFrame() override { isUpgraded = CheckPurchase(); }
    Zelk_UI_Upgrade* Button();
};

/// Takes an item out of the cart.
class Pelto_UI_RemoveItem : public APelto_Component, public engine::ui::IPressListener {
public:
    Pelto_CartItem item;
    FIELDS(Pelto_UI_RemoveItem, item)

    engine::Ref<engine::ui::Button> button;

    void OnPointerClick(const engine::ui::PointerEvent& eventData) override;

private:
    void OnCreate() override;
};

/// A row of the cart list.
class Pelto_UI_CartItem : public APelto_Component {
public:
    Pelto_CartItem item;
    engine::Ref<engine::ui::Label> itemNameText;
    engine::Ref<engine::ui::Label> priceText;
    FIELDS(Pelto_UI_CartItem, item, itemNameText, priceText)

    void SetItem(const Pelto_CartItem& newItem);
};

/// Leads back to the showroom's main page, once the cart is empty.
class Pelto_UI_CustomizationBackButton : public APelto_Component {
public:
    engine::Ref<engine::Object> mainMenuPanel;
    FIELDS(Pelto_UI_CustomizationBackButton, mainMenuPanel)

    void OnClick();
};
