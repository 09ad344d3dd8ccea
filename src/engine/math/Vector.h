#pragma once

#include "engine/math/Scalar.h"

#include <glm/glm.hpp>

namespace engine {

// Vectors start at zero, matrices at identity. Scale them by floats: `v * 2.f`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// The same vector with no height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
/// Shorter than 1e-5.
inline bool IsZero(Vec3 v) {
    return SquaredLength(v) < 1e-10f;
}

/// A vector shorter than 1e-5 gives zero.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 ClosestOnSegment(Vec3 point, Vec3 start, Vec3 end);
/// Turns and stretches one vector into the other.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 SmoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);

/// Degrees, 0..180. The angle to a zero vector is 0.
float Angle(Vec3 a, Vec3 b);
float Angle(Vec2 a, Vec2 b);
/// Degrees, -180..180. About the up axis a turn to the right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
