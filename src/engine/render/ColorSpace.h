#pragma once

#include "engine/math/Math.h"

namespace engine {

inline Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Color ToColor(Vec4 vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

/// The amount of light behind a colour. Like the shaders, this takes a gamma of 2; what exceeds 1 is a plain factor.
inline Vec3 ToLight(Color color) {
    Vec3 channels = glm::max(Vec3(ToVector(color)), 0.f);
    return channels * channels / Max(1, Max(channels.x, Max(channels.y, channels.z)));
}

}  // namespace engine
