/*
 * Converts between quaternions and degrees, directions or matrices, and blends and compares
 * rotations. Angles are degrees at the interface and radians inside. The builders that take
 * directions fall back on AnyPerpendicular where a cross product vanishes, and on identity where a
 * direction is zero.
 */
#include "engine/math/Rotation.h"

namespace engine {
namespace {

Vec3 AnyPerpendicular(Vec3 unit) {
    // Near the vertical the reference changes from up to back, since a cross product with a nearly
    // parallel axis would vanish.
    return Normalized(Cross(Abs(unit.y) < 0.9f ? Axis::Up : Axis::Back, unit));
}

/// Rounding must not turn an angle of 0 into 359.99997.
float WrapDegrees(float radians) {
    const float degrees = Degrees(radians);
    // -90 becomes 270, while -0.0005 counts as rounding and becomes 0.
    return degrees < -1e-3f ? degrees + 360 : Max(degrees, 0);
}

}  // namespace

Quat Euler(float x, float y, float z) {
    return glm::angleAxis(Radians(y), Axis::Up) * glm::angleAxis(Radians(x), Axis::Right) *
           glm::angleAxis(Radians(z), Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the turned axes. With z applied first, right.y and up.y are the sine and
    // cosine of the roll, both times the cosine of the pitch, which cancels in atan2.
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level < 1e-4f)
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return IsZero(axis) ? Quat() : glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward))
        return {};
    forward = Normalized(forward);
    // `up` need not be square to `forward`: it only picks the side, and the second cross product
    // below derives the true up. When the two are parallel, any side will do.
    Vec3 right = Normalized(Cross(up, forward));
    if (IsZero(right))
        right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Opposite directions have no cross product but still need a half turn, about any
    // perpendicular axis. For equal directions the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), IsZero(axis) ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` when the dot product is
    // negative takes the shorter way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Taking the absolute w folds turns beyond 180 degrees back, so 270 reads as 90.
    return 2 * Degrees(std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), Abs(turn.w)));
}

bool IsFinite(Quat rotation) {
    return std::isfinite(glm::dot(rotation, rotation));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns stretches along the object's own axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
