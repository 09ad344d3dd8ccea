/*
 * Describes one purchasable item as a plain value, which buttons, cart and cart rows each hold as
 * their own copy.
 */
#pragma once

#include "engine/core/Fields.h"

/// A priced item of the showroom's cart.
struct Pelto_CartItem {
    enum class CartItemType { Paint, Wheel, Spoiler, Decal, Neon, UpgradeEngine, UpgradeHandling, UpgradeSpeed };

    CartItemType itemType = CartItemType::Paint;
    std::string saveKey;  ///< the preference that marks it bought
    std::string itemName;
    int price = 0;
    FIELDS(Pelto_CartItem, itemType, saveKey, itemName, price)

    Pelto_CartItem() = default;
    Pelto_CartItem(CartItemType itemType, std::string saveKey, std::string itemName, int price)
        : itemType(itemType), saveKey(std::move(saveKey)), itemName(std::move(itemName)), price(price) {}

    // Compares all four fields, so the same upgrade at two prices counts as two different items.
    bool operator==(const Pelto_CartItem&) const = default;
};
