#pragma once

#include "engine/scene/Layers.h"

namespace Tavrin::Extensions {

constexpr bool IsOnLayer(engine::LayerMask mask, int layer) {
    return mask.Contains(layer & 31);
}

/// Degrees. Takes off at most one whole turn, then clamps.
constexpr float ClampAngle(float angle, float min, float max) {
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return engine::Clamp(angle, min, max);
}

}  // namespace Tavrin::Extensions
