#pragma once

#include "quests/market/MarketMenuView.h"

namespace Tavrin::Content {

/// The quest-target ids of the places that the quests lead to.
namespace QuestPlaces {
inline constexpr const char* Garage = "garage";
inline constexpr const char* Seller = "seller";
}  // namespace QuestPlaces

/// The seller's stall on his lot, the seller himself, and his screen, which talking to him opens.
UI::MarketMenu::MarketMenuView& AddSellersYard();

}  // namespace Tavrin::Content
