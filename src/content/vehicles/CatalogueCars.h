#pragma once

#include "content/models/CarModel.h"
#include "content/vehicles/VehicleBuilder.h"

namespace Tavrin::Content {

inline constexpr std::array CatalogueKinds{Models::CarKind::Saloon, Models::CarKind::Hatchback, Models::CarKind::Coupe};

struct CatalogueCar {
    BuiltVehicle vehicle;
    const Models::CarModel& model;
    /// In car space. It leans in corners, and all that is drawn below it by the car's start can be dented.
    engine::Object& body;
};

/// A player's car with everything: lamps, effects, instruments, a body that dents and leans, panels that come off,
/// calipers, blurred wheels, fuel, nitrous, a recorder, a hitch and camera mounts. Its painted faces, on the body and
/// on the panels, share `model.paint`.
/// `figures` as a VehicleDescription's. Each wheel is drawn on a child of its model, which a fitted wheel can replace.
CatalogueCar BuildCatalogueCar(engine::Object& root, Models::CarKind kind,
                               std::vector<std::string> figures = {"vehicles/saloon.json"});

/// The resource name of that car's template: "Vehicles/Catalogue/Coupe".
std::string CatalogueTemplate(Models::CarKind kind);
void RegisterCatalogueTemplates();

}  // namespace Tavrin::Content
