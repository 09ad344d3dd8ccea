#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Car {

/// Marks the trigger beside the driver's door, in which the player can get in.
class CarActivationTrigger : public engine::Component {};

}  // namespace Tavrin::Car
