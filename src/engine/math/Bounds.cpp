/*
 * Tests boxes and rectangles for overlap axis by axis, and grows or transforms boxes. Two shapes
 * meet only if their ranges meet on every axis.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Rotation.h"

namespace engine {

// Touching counts: 0..1 and 1..2 intersect.
bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    Include(other.min);
    Include(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis)
        size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
    return Around(TransformPoint(matrix, Center()), size);
}

// Strict, unlike Bounds::Intersects: rectangles that share only an edge do not overlap.
bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
}

}  // namespace engine
