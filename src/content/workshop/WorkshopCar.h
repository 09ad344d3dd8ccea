#pragma once

#include "workshop/car/CarView.h"

namespace Tavrin::Content {

/// The saloon that the player assembles and drives, standing on the ground at that pose. For a scene being built.
Car::CarView& AddWorkshopCar(engine::Pose pose);

}  // namespace Tavrin::Content
