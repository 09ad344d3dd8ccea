#pragma once

#include "content/vehicles/VehicleBuilder.h"

class Zelk_Camera;

namespace Tavrin::Models {
struct CarLayout;
}

namespace Tavrin::Content {

/// The rig that follows the player's vehicle, with a main camera and the player's ears. The scene also gets the
/// post and the cinematic rig that two of its modes use.
Zelk_Camera& AddVehicleCamera(engine::Object& rig);

/// The places on a vehicle for the hood view and the wheel view.
void AddCameraMounts(const BuiltVehicle& vehicle, const Models::CarLayout& layout);

}  // namespace Tavrin::Content
