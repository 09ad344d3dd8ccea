#pragma once

#include "content/vehicles/VehicleBuilder.h"

namespace Tavrin::Content {

/// Makes `root` an uncoupled firewood trailer. Call it on a template, or while a scene is being built.
Zelk_TrailerController& BuildTrailer(engine::Object& root);

/// Lets a vehicle couple to a trailer by backing `hitch`, a point in its own space, into the drawbar.
void AddHitch(const BuiltVehicle& vehicle, engine::Vec3 hitch);

}  // namespace Tavrin::Content
