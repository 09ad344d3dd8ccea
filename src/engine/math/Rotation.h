#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Starts at identity. `a * b` applies b first; `q * v` turns a vector.
using Quat = glm::quat;

/// Degrees, applied z, then x, then y. Positive pitch (x) looks down, positive yaw (y) turns right.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Looking along zero gives identity.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

// Both take the short way and clamp t.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Degrees, 0..180.
float Angle(Quat a, Quat b);
bool IsFinite(Quat rotation);

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace engine
