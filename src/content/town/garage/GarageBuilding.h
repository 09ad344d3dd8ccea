#pragma once

#include "content/town/Garage.h"

namespace Tavrin::Town {

/// The garage's floor, walls, windows and roof, inside and out, with their colliders.
void AddGarageBuilding(engine::Object& garage);
RollerDoor AddRollerDoor(engine::Object& garage);

}  // namespace Tavrin::Town
