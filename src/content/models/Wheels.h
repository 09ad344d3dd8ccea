#pragma once

#include "content/models/Model.h"

namespace Tavrin::Models {

enum class WheelStyle { Hubcap, Steel, FiveSpoke, Rally, Wire };
inline constexpr int WheelStyleCount = 5;

struct WheelLook {
    WheelStyle style = WheelStyle::Hubcap;
    float radius = 0.32f;
    float width = 0.19f;
    bool cheap = false;  ///< few faces and one material, for cars seen from afar
};

/// Centred, spinning about x and facing +x, as on a car's right side. Mirror it in x for the left.
engine::Shape WheelShape(WheelLook look);
/// In the space of a right wheel, behind its spokes.
engine::Shape CaliperShape(float wheelRadius = 0.32f);

}  // namespace Tavrin::Models
