#pragma once

#include "engine/core/Ref.h"
#include "foundation/infrastructure/ReactiveProperty.h"

namespace Tavrin::Car {

/// What the car's body tells the rest of the game.
class CarData : public engine::Tracked {
public:
    ReactiveProperty<float> Velocity;  ///< m/s, set every frame
};

}  // namespace Tavrin::Car
