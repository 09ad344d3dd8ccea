/*
 * Implements the vector operations that must cope with zero length or limits. Most build on
 * Normalized, which turns a tiny vector into zero instead of dividing by its length, so a missing
 * direction yields no movement or projection rather than NaN.
 */
#include "engine/math/Vector.h"

#include "engine/math/Rotation.h"

namespace engine {

Vec3 Normalized(Vec3 v) {
    return IsZero(v) ? Vec3() : v / Length(v);
}
Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Vec2(ClampLength(Vec3(v, 0), maxLength));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    // A zero direction gives zero, so ProjectOnPlane then returns its vector unchanged.
    return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 span = end - start;
    // Lerp clamps the fraction, which keeps the result between the ends. On a segment from 0 to 4
    // along x, a point at x = 6 gives 24 / 16 = 1.5 and so the end.
    return IsZero(span) ? start : Lerp(start, end, Dot(point - start, span) / SquaredLength(span));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (IsZero(from) || IsZero(to))
        return Lerp(from, to, t);
    // Direction and length are blended apart, so the vector does not shrink midway as it would in
    // a straight Lerp.
    const Quat turn = Slerp(Quat(), FromToRotation(from, to), t);
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The speed limit is applied to the whole vector here; limiting each axis by itself would bend
    // the path.
    const Vec3 goal = MoveTowards(value, target, maxSpeed * Max(smoothTime, 1e-4f));
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = SmoothDamp(value[axis], goal[axis], velocity[axis], smoothTime, deltaTime);
    return value;
}

float Angle(Vec3 a, Vec3 b) {
    return IsZero(a) || IsZero(b) ? 0 : Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}
float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3(a, 0), Vec3(b, 0));
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // From forward to right about up, the cross product points up and the result is +90.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace engine
