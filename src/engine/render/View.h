#pragma once

#include "engine/math/Math.h"

#include <array>

namespace engine {

/// A point of view with its projection: where a picture is seen from.
class View {
public:
    View() = default;
    View(Pose eye, const Mat4& projection, Vec2 pixelSize);

    View Resized(Vec2 pixelSize) const { return {_eye, _projection, pixelSize}; }

    Vec3 Position() const { return _eye.position; }
    Vec3 Right() const { return _eye.rotation * Axis::Right; }
    Vec3 Up() const { return _eye.rotation * Axis::Up; }
    Vec3 Forward() const { return _eye.rotation * Axis::Forward; }
    Vec2 PixelSize() const { return _pixelSize; }
    const Mat4& WorldToClip() const { return _worldToClip; }
    bool IsOrthographic() const { return _projection[2][3] == 0; }

    /// Takes a point of clip space to the direction in which it is seen.
    Mat4 ClipToDirection() const { return glm::mat4_cast(_eye.rotation) * glm::inverse(_projection); }

    /// False only when the box is certainly out of sight.
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const { return Distance(Position(), bounds.ClosestPoint(Position())); }
    /// How many pixels a metre covers at that distance.
    float PixelsPerMetre(float distance) const;
    /// The pixels that the box may cover.
    Rect Cover(const Bounds& bounds) const;

private:
    Pose _eye;
    Mat4 _projection;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;
    Vec2 _pixelSize{1};
};

}  // namespace engine
