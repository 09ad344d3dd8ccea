/*
 * Works out the world-to-clip matrix and the six planes of the visible space once, in the
 * constructor, so that the later questions about boxes need only read them.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

View::View(Pose eye, const Mat4& projection, Vec2 pixelSize)
    : _eye(eye), _projection(projection), _pixelSize(pixelSize) {
    Quat turnBack = Inverse(eye.rotation);
    _worldToClip = projection * Compose(turnBack * -eye.position, turnBack);
    Mat4 rows = glm::transpose(_worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has clip x, y and z between -w and w, so its dot product with each of
        // these sums and differences is never negative.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    Vec3 center = bounds.Center();
    Vec3 extents = bounds.Extents();
    // Tests the corner that reaches farthest along the plane's normal: if even that one lies
    // behind, the whole box does.
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        Vec3 normal(plane);
        return Dot(normal, center) + Dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

float View::PixelsPerMetre(float distance) const {
    float atUnitDistance = _projection[1][1] * _pixelSize.y / 2;
    return IsOrthographic() ? atUnitDistance : atUnitDistance / Max(distance, 1e-3f);
}

Rect View::Cover(const Bounds& bounds) const {
    Rect cover{_pixelSize, {}};
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        Vec4 clip = _worldToClip * Vec4(bounds.min + bounds.Size() * side, 1);
        // Dividing by such a w would mirror the corner, so the box counts as covering everything.
        if (clip.w <= 0)
            return {{}, _pixelSize};
        Vec2 pixel = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f) * _pixelSize;
        cover = {glm::min(cover.min, pixel), glm::max(cover.max, pixel)};
    }
    return cover;
}

}  // namespace engine
