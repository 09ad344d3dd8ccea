#pragma once

namespace engine {
class Object;
}

namespace Tavrin::Town {

/// Puts the furniture, the lamps, the fan and the mirror into the garage.
void FurnishGarage(engine::Object& garage);

}  // namespace Tavrin::Town
