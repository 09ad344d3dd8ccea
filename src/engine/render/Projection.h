#pragma once

#include "engine/math/Math.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

/// The perspective through a window on the near plane, which need not lie on the axis. glm's own left-handed frustum
/// shifts such a window the wrong way.
inline Mat4 ThroughWindow(const Rect& window, float nearClip, float farClip) {
    Vec2 half = window.Size() / 2.f;
    return Compose({-window.Center() / half, 0}, {}) *
           glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

}  // namespace engine
