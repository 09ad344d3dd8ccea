#pragma once

#include "content/vehicles/VehicleBuilder.h"
#include "workshop/assembly/InstalledDetail.h"

namespace Tavrin::Content {

/// Gives the car a slot for each of the saloon's details, with their hinges, screws and axle stands.
std::vector<engine::Ref<Car::InstalledDetail>> AddSaloonSlots(const BuiltVehicle& vehicle);

}  // namespace Tavrin::Content
