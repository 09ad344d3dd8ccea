#pragma once

#include "content/town/Garage.h"
#include "workshop/assembly/DetachedDetailView.h"

// What the game puts into the garage's building.

namespace Tavrin::Content {

/// The warm zone, with the camera that watches the car inside it.
void AddGarageHeating(const Town::Garage& garage);
/// Brings the door to life. It starts open.
void AddRollerDrive(const Town::RollerDoor& door);
/// A loose object for every detail, each in its own place. Those that are on the car are hidden at the start.
std::vector<engine::Ref<Car::DetachedDetailView>> LayOutDetails(engine::Object& container);

}  // namespace Tavrin::Content
