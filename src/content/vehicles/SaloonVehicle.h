#pragma once

#include "content/vehicles/VehicleBuilder.h"

namespace Tavrin::Content {

/// The resource name of the finished saloon's template, which has the add-ons of an ordinary player's car.
inline constexpr const char* SaloonTemplate = "Vehicles/Saloon";

/// The saloon's running gear and figures, with its own wheels drawn.
VehicleDescription SaloonDescription();
/// The whole saloon with every detail on, and no add-ons.
BuiltVehicle BuildSaloon(engine::Object& root);
void RegisterSaloonTemplate();

}  // namespace Tavrin::Content
