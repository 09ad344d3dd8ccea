#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size = {}) { return {center - size / 2.f, center + size / 2.f}; }

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;

    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one once it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle along the axes. On the screen `min` is its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
