#pragma once

#include "content/models/Saloon.h"
#include "foundation/storage/CarStateConfig.h"
#include "workshop/assembly/CarMetaData.h"
#include "workshop/assembly/DetailViewBase.h"

namespace Tavrin::Car {
class FurnitureBoxItem;
}

// The saloon's details as the game knows them: the tree, and what lies loose.

namespace Tavrin::Content {

/// The one id of the car: in the tree, the metadata, the view and the quest events.
inline constexpr const char* SaloonId = "Saloon";

/// Registers the templates below. Once, at start.
void RegisterSaloonDetails();

/// The tree of a new game.
std::shared_ptr<Car::CarStateConfig> SaloonStateConfig();
std::shared_ptr<Car::CarMetaData> SaloonMetaData();

/// An unknown id throws.
Car::DetachedDetailView& LooseDetailTemplate(std::string_view id);
/// An empty box, for a bought detail.
Car::FurnitureBoxItem& DeliveryBoxTemplate();
/// Makes `root` a loose detail for that slot. A variant for the market has a model, and figures, of its own.
Car::DetachedDetailView& BuildLooseDetail(engine::Object& root, const Models::Saloon::Detail& detail,
                                          const Models::Model& model);

/// Gives a slot or a loose detail its id, category and centre.
void Identify(Car::DetailViewBase& view, const Models::Saloon::Detail& detail);

}  // namespace Tavrin::Content
