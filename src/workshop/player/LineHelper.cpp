#include "workshop/player/LineHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/player/PlayerData.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace Tavrin::Characters {
namespace {

constexpr int Steps = 64;  ///< along the line, looking for where it leaves the detail's picture

/// Where the way from `from`, inside `box`, to `to` leaves the box; `to` itself when it lies inside.
Vec3 WayOut(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    float share = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] > 0)
            share = std::min(share, (box.max[axis] - from[axis]) / way[axis]);
        else if (way[axis] < 0)
            share = std::min(share, (box.min[axis] - from[axis]) / way[axis]);
    }
    return from + std::max(share, 0.f) * way;
}

/// The corners of the boxes of the detail's meshes, turned with them, which hug it closer than one box around all.
std::vector<Vec3> CornersOf(const Object& detail) {
    std::vector<Vec3> corners;
    for (const MeshRenderer* renderer : detail.GetAllInChildren<MeshRenderer>()) {
        const Bounds local = renderer->LocalBounds();
        for (int corner = 0; corner < 8; ++corner)
            corners.push_back(renderer->Owner().PointToWorld({corner & 1 ? local.max.x : local.min.x,
                                                              corner & 2 ? local.max.y : local.min.y,
                                                              corner & 4 ? local.max.z : local.min.z}));
    }
    return corners;
}

/// The first point of the way from `from` to `to` that the camera sees clear of the picture of those corners: the line
/// is drawn over everything, so even the stretch behind the detail would cross it. `to` itself when the detail hides
/// all of the way.
Vec3 OutOfSight(const Camera& camera, std::span<const Vec3> corners, Vec3 from, Vec3 to) {
    Rect picture{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec3& corner : corners) {
        const Vec3 seen = camera.WorldToViewport(corner);
        if (seen.z <= 0)
            continue;  // behind the eye, it is seen nowhere: the other corners stand for the detail
        picture.min = glm::min(picture.min, Vec2(seen));
        picture.max = glm::max(picture.max, Vec2(seen));
    }
    for (int step = 0; step <= Steps; ++step) {
        const Vec3 point = from + (to - from) * (static_cast<float>(step) / Steps);
        const Vec3 seen = camera.WorldToViewport(point);
        if (seen.z <= 0 || !picture.Contains(Vec2(seen)))
            return point;
    }
    return to;
}

}  // namespace

void LineHelper::Setup(PlayerData& playerData) {
    _playerData = playerData;
    Hide();
}

void LineHelper::Show(Object* target) {
    if (!target)
        throw std::invalid_argument("TargetTransform cannot be a null");
    const Car::DetachedDetailView* held = _playerData->HoldedDetail().Value();
    if (!held)
        throw std::invalid_argument("TakenDetail cannot be a null");
    _startTransform = held->VisualCenter;
    _held = held->Owner();
    _targetTransform = target;
    _lineRenderer->SetEnabled(true);
    FollowEnds();
}

void LineHelper::Hide() {
    _lineRenderer->SetEnabled(false);
}

void LineHelper::FollowEnds() {
    if (!_lineRenderer->Enabled() || !_startTransform || !_targetTransform)
        return;
    const Vec3 start = _startTransform->Position();
    const Vec3 end = _targetTransform->Position();
    const std::vector<Vec3> corners = _held ? CornersOf(*_held) : std::vector<Vec3>();
    Bounds box = Bounds::Around(start);
    for (const Vec3& corner : corners)
        box.Include(corner);
    const Vec3 edge = WayOut(box, start, end);
    const Camera* camera = Camera::Main();
    _lineRenderer->positions.assign({camera ? OutOfSight(*camera, corners, edge, end) : edge, end});
}

}  // namespace Tavrin::Characters
