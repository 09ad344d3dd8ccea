#pragma once

#include "engine/geometry/Shape.h"

#include <string_view>

namespace Tavrin::Models {

/// Flat stencil capitals and digits, for plates, labels and signs that are merged into a mesh. It is centred, and reads
/// to one who looks along +z. Any other character but '-' and '+' is a space. `weight` is the stroke over the height.
engine::Shape Lettering(std::string_view text, float height, float weight = 0.16f);

}  // namespace Tavrin::Models
