#pragma once

#include "content/models/car/BodyStyle.h"

/// What lies under and between a car's outer panels, in car space.
namespace Tavrin::Models::Chassis {

/// Floors, bulkheads and wheel wells.
engine::Shape Structure(const BodyStyle& style);
/// Axles, springs, brakes and hubs, which show when a wheel is off.
engine::Shape RunningGear(const BodyStyle& style);
/// What stays in the saloon's engine bay when every detail is out.
engine::Shape EngineBayEquipment();
/// What the saloon's trunk holds when it is empty: its carpet, a toolbox and a fire extinguisher.
engine::Shape TrunkEquipment();

}  // namespace Tavrin::Models::Chassis
