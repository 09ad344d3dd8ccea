/*
 * Connects the shop's buttons to the showroom's cart. An item button reads from the preferences
 * whether it is bought, whereas an upgrade button reads the level shown on its Zelk_UI_Upgrade and
 * derives the price from it. Clicks hand a copy of the item to the manager, which decides whether
 * it enters or leaves the cart.
 */
#include "driving_modes/garage/Pelto_UI_ShopItems.h"

#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_MainMenuManager.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "vehicle_control/customization/Zelk_UI_Customization.h"

#include <charconv>

using namespace engine;

namespace {

void SetShown(Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(ui::Label* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

// Presses arrive through the listener rather than the button, so a disabled or hidden button has
// to be ruled out here.
bool Clickable(const ui::Button* button) {
    return button && button->IsInteractable() && button->Owner().ActiveInHierarchy();
}

}  // namespace

// A customization item.

void Pelto_UI_PurchaseItem::OnCreate() {
    button = Owner().Get<ui::Button>();
    CheckPurchase();
}

bool Pelto_UI_PurchaseItem::CheckPurchase() {
    isPurchased = Preferences::Has(item.saveKey);
    SetShown(pricePanel, !isPurchased);
    SetText(priceText, isPurchased ? "" : Format("${0:F0}", item.price));
    return isPurchased;
}

void Pelto_UI_PurchaseItem::OnPointerClick(const ui::PointerEvent&) {
    if (!Clickable(button) || !Owner().ActiveInHierarchy())
        return;
    CheckPurchase();
    if (Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance())
        garage->CheckItemPurchased(item);
}

// An upgrade.

Zelk_UI_Upgrade* Pelto_UI_PurchaseUpgrade::Button() {
    // Looked up on first need, because the manager also refreshes inactive upgrades, which may not
    // have been created yet.
    if (!button)
        button = Owner().Get<Zelk_UI_Upgrade>();
    return button;
}

void Pelto_UI_PurchaseUpgrade::OnCreate() {
    Button();
    CheckPurchase();
    // Kept apart from item.price, which every accepted click overwrites; computing from that would
    // make the price compound from click to click.
    defaultPrice = item.price;
    SetText(priceText, "$" + std::to_string(defaultPrice));
}

int Pelto_UI_PurchaseUpgrade::UpgradeLevel() const {
    if (!button || !button->levelText)
        return 0;
    const std::string& text = button->levelText->Text();
    // Stays 0 when the text does not begin with a number; parsing stops at the first other
    // character, so "3/5" gives 3.
    int level = 0;
    std::from_chars(text.data(), text.data() + text.size(), level);
    return level;
}

int Pelto_UI_PurchaseUpgrade::PriceAt(int defaultPrice, int level) {
    // Rises by a quarter of the default price per level: 1000 costs 250 at level 0 and 750 at
    // level 2, and stops at 1500 from level 5 on.
    return int(float(defaultPrice) * 1.5f * Clamp01(float(level + 1) / 6));
}

int Pelto_UI_PurchaseUpgrade::UpgradePrice() const {
    return PriceAt(defaultPrice, UpgradeLevel());
}

// Runs every frame through OnFrame, so tag and isUpgraded follow the level text. At maximumLevel
// the tag disappears and OnPointerClick ignores further clicks.
bool Pelto_UI_PurchaseUpgrade::CheckPurchase() {
    if (!Button())
        return false;
    const int level = UpgradeLevel();
    isUpgraded = level >= maximumLevel;
    SetShown(pricePanel, level < maximumLevel);
    SetText(priceText, level < maximumLevel ? Format("${0:F0}", UpgradePrice()) : "");
    return isUpgraded;
}

void Pelto_UI_PurchaseUpgrade::RefreshAsEnabled() {
    Zelk_UI_Upgrade* upgrade = Button();
    if (!upgrade)
        return;
    CheckPurchase();
    upgrade->OnEnable();
}

void Pelto_UI_PurchaseUpgrade::OnPointerClick() {
    Zelk_UI_Upgrade* upgrade = Button();
    if (!upgrade || !upgrade->IsActiveAndEnabled() || !Owner().ActiveInHierarchy() || isUpgraded)
        return;
    // The price is fixed at the moment of the click; the cart's copy keeps it even if the level
    // changes later.
    item.price = PriceAt(defaultPrice, UpgradeLevel());
    if (Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance())
        garage->CheckUpgradePurchased(item);
}

void Pelto_UI_PurchaseUpgrade::Refresh() {
    Button();
}

// Taking out of the cart.

void Pelto_UI_RemoveItem::OnCreate() {
    button = Owner().Get<ui::Button>();
}

void Pelto_UI_RemoveItem::OnPointerClick(const ui::PointerEvent&) {
    if (!button)
        button = Owner().Get<ui::Button>();
    if (!Clickable(button))
        return;
    // The cart removes by type, so the item set on this button only has to match the category, not
    // the name or price.
    if (Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance())
        garage->RemoveItemFromCart(item);
}

// A cart row.

void Pelto_UI_CartItem::SetItem(const Pelto_CartItem& newItem) {
    item = newItem;
    SetText(itemNameText, item.itemName);
    SetText(priceText, Format("$ {0:F0}", item.price));
}

// Back to the main page.

void Pelto_UI_CustomizationBackButton::OnClick() {
    Pelto_MainMenuManager* garage = Pelto_MainMenuManager::Instance();
    // A missing manager counts as an empty cart, so the player can still get back to the main
    // page.
    if (garage && !garage->itemsInCart.empty()) {
        Pelto_UI_Informer::Tell("You've left items in your cart, please clear or purchase the items!");
        return;
    }
    if (Pelto_UI_MainMenuManager* screen = Pelto_UI_MainMenuManager::Instance()) {
        screen->OpenPanel(mainMenuPanel);
        screen->SetPanelTitleText("Main Menu");
    }
}
