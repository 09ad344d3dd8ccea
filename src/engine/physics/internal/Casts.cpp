#include "engine/physics/internal/Casts.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace engine::physics {
namespace {

constexpr double Contact = 1e-6;       ///< metres; nearer than this is touching
constexpr double LeastClosing = 1e-4;  ///< a cast that nears a surface more slowly than this runs along it
constexpr int MostAdvances = 32;
/// How far, as a share of a triangle's doubled area, a ray may pass outside its edges and still hit it: rays that meet
/// an edge between two triangles exactly then hit one of them.
constexpr double EdgeTolerance = 1e-4;
constexpr double WellWithin = 1e-3;  ///< metres; far more than rounding can move where a ray leaves a box

/// The part of a segment that lies within a box.
struct Passage {
    double enter = 0;
    double leave = 0;
    int enterAxis = -1;  ///< -1 when it starts inside
};

std::optional<Passage> PassThrough(const Segment& segment, const Extent& box) {
    Passage passage{.leave = segment.length};
    for (int axis = 0; axis < 3; ++axis) {
        const double origin = segment.origin[axis];
        const double slope = segment.direction[axis];
        if (slope == 0) {
            if (origin < box.min[axis] || origin > box.max[axis])
                return {};
            continue;
        }
        const double enter = ((slope > 0 ? box.min : box.max)[axis] - origin) / slope;
        const double leave = ((slope > 0 ? box.max : box.min)[axis] - origin) / slope;
        if (enter >= passage.enter) {
            passage.enter = enter;
            passage.enterAxis = axis;
        }
        passage.leave = std::min(passage.leave, leave);
        if (passage.enter > passage.leave)
            return {};
    }
    return passage;
}

/// Bullet's own rays are centimetres off on a large box.
std::optional<Touch> CastAtBox(const Segment& ray, const btBoxShape& box) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const auto passage = PassThrough(ray, {-half, half});
    if (!passage || passage->enterAxis < 0)
        return {};
    Touch touch{.distance = passage->enter};
    touch.normal[passage->enterAxis] = ray.direction[passage->enterAxis] > 0 ? -1 : 1;
    return touch;
}

struct NearestTriangle : btTriangleRaycastCallback {
    explicit NearestTriangle(const Segment& ray)
        : btTriangleRaycastCallback(ray.origin, ray.At(ray.length), kF_FilterBackfaces), length(ray.length) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        touch = Touch{.distance = fraction * length, .normal = normal};
        return fraction;
    }

    double length;
    std::optional<Touch> touch;
};

/// Whether the ray from `from` to `to` meets the front of the triangle nearer than `nearest`, a share of its length,
/// which it then shortens to the hit. The same sums as a ray against the whole shape, in the same order, so that the
/// hit is the same to the last bit.
bool HitsTriangle(const btVector3& from, const btVector3& to, const Triangles::Plane& plane,
                  const std::array<btVector3, 3>& corners, double& nearest) {
    const double start = plane.normal.dot(from) - plane.offset;
    const double end = plane.normal.dot(to) - plane.offset;
    if (start * end >= 0 || start <= 0)
        return false;
    const double fraction = start / (start - end);
    if (!(fraction < nearest))
        return false;
    btVector3 point;
    point.setInterpolate3(from, to, fraction);
    const btVector3 first = corners[0] - point;
    const btVector3 second = corners[1] - point;
    if (!(first.cross(second).dot(plane.normal) >= plane.tolerance))
        return false;
    const btVector3 third = corners[2] - point;
    if (!(second.cross(third).dot(plane.normal) >= plane.tolerance) ||
        !(third.cross(first).dot(plane.normal) >= plane.tolerance))
        return false;
    nearest = fraction;
    return true;
}

/// The bounds to which a ray against the shape is cut off.
Extent ClipBounds(const btCollisionShape& triangles) {
    return Solid{triangles, btTransform::getIdentity()}.Bounds().Grown(1);
}

/// The ray cut off where it leaves those bounds; none when it misses them. One that lies well within them is what the
/// cut would leave whole, and is kept without working it out.
std::optional<Segment> ClippedTo(Segment ray, const Extent& bounds) {
    if (bounds.Grown(-WellWithin).Contains(Extent{ray.origin, ray.origin}.Swept(ray.direction * ray.length)))
        return ray;
    const auto passage = PassThrough(ray, bounds);
    if (!passage)
        return {};
    ray.length = passage->leave;
    return ray;
}

std::optional<Touch> CastAtTriangles(const Segment& whole, const btCollisionShape& triangles) {
    const auto ray = ClippedTo(whole, ClipBounds(triangles));
    if (!ray)
        return {};
    NearestTriangle nearest(*ray);
    if (triangles.getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
        static_cast<const btHeightfieldTerrainShape&>(triangles).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    } else {
        auto& mesh = static_cast<btBvhTriangleMeshShape&>(const_cast<btCollisionShape&>(triangles));
        mesh.performRaycast(&nearest, nearest.m_from, nearest.m_to);
    }
    return nearest.touch;
}

/// A ray in the target's own axes, and the touch that it finds brought back to the world's.
template <class Cast>
std::optional<Touch> CastInShapeAxes(const Segment& ray, const Solid& target, const Cast& cast) {
    const Segment local{target.pose.invXform(ray.origin), ray.direction * target.pose.getBasis(), ray.length};
    auto touch = cast(local);
    if (touch) {
        touch->point = ray.At(touch->distance);
        touch->normal = target.pose.getBasis() * touch->normal;
    }
    return touch;
}

/// Between two convex solids. None when their cores, the shapes without their rounding, overlap.
std::optional<Touch> Gap(const Solid& probe, const Solid& target) {
    const auto& first = static_cast<const btConvexShape&>(probe.geometry);
    const auto& second = static_cast<const btConvexShape&>(target.geometry);
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(&first, probe.pose, &second, target.pose, Up, cores) || cores.distance < 1e-9)
        return {};
    const btVector3 normal = (cores.witnesses[0] - cores.witnesses[1]) / cores.distance;
    return Touch{cores.distance - first.getMargin() - second.getMargin(),
                 cores.witnesses[1] + normal * second.getMargin(), normal};
}

/// Advances, again and again, up to the plane that separates the two. `gap` is the one at the start.
std::optional<Touch> SweepAtConvex(Solid probe, const btVector3& direction, double length, const Solid& target,
                                   std::optional<Touch> gap) {
    const btVector3 start = probe.pose.getOrigin();
    std::optional<Touch> reached;
    double travelled = 0;
    for (int advance = 0; advance < MostAdvances; ++advance) {
        if (advance > 0)
            gap = Gap(probe, target);
        if (!gap)
            break;
        const double closing = -direction.dot(gap->normal);
        if (closing < LeastClosing)
            return {};
        travelled += std::max(gap->distance, 0.0) / closing;
        if (travelled > length)
            return {};
        reached = Touch{travelled, gap->point, gap->normal};
        if (gap->distance < Contact)
            break;
        probe.pose.setOrigin(start + direction * travelled);
    }
    return reached;
}

/// Whether the target is a box and the probe's bounds, seen in the box's axes, lie within its core. Then their cores
/// overlap deeply, and that is quicker to see than to find by GJK; a car in a trigger zone is the common case.
bool LiesWithinBox(const Solid& probe, const Solid& target) {
    if (target.geometry.getShapeType() != BOX_SHAPE_PROXYTYPE)
        return false;
    const btVector3 core = static_cast<const btBoxShape&>(target.geometry).getHalfExtentsWithoutMargin();
    return Extent{-core, core}.Contains(Solid{probe.geometry, target.pose.inverseTimes(probe.pose)}.Bounds());
}

/// Visits a convex solid itself, or each triangle of a concave one that may lie within the box.
template <class Visit>
void ForEachPiece(const Solid& solid, const Extent& within, Visit visit) {
    if (solid.geometry.isConvex())
        return visit(solid);

    struct Pieces : btTriangleCallback {
        Pieces(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(Solid{triangle, pose});
        }
        const btTransform& pose;
        Visit& visit;
    } pieces(solid.pose, visit);

    Extent local;
    btTransformAabb(within.min, within.max, 0, solid.pose.inverse(), local.min, local.max);
    static_cast<const btConcaveShape&>(solid.geometry).processAllTriangles(&pieces, local.min, local.max);
}

}  // namespace

Extent Solid::Bounds() const {
    Extent bounds;
    geometry.getAabb(pose, bounds.min, bounds.max);
    return bounds;
}

bool Crosses(const Segment& segment, const Extent& box) {
    return PassThrough(segment, box).has_value();
}

std::optional<Touch> CastRay(const Segment& ray, const Solid& target) {
    const bool isBox = target.geometry.getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (target.geometry.isConvex() && !isBox) {
        const btSphereShape point(0);
        const Solid probe{point, Translation(ray.origin)};
        // The gap that tells whether the ray starts inside is the first that the sweep needs.
        const auto gap = Gap(probe, target);
        if (!gap || gap->distance < 0)
            return {};
        return SweepAtConvex(probe, ray.direction, ray.length, target, gap);
    }

    return CastInShapeAxes(ray, target, [&](const Segment& local) {
        return isBox ? CastAtBox(local, static_cast<const btBoxShape&>(target.geometry))
                     : CastAtTriangles(local, target.geometry);
    });
}

bool IsTriangleSoup(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == TERRAIN_SHAPE_PROXYTYPE || type == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

void TrianglesWithin(const btCollisionShape& shape, const Extent& box, Triangles& found) {
    struct Gather : btTriangleCallback {
        explicit Gather(Triangles& found) : found(found) {}
        void processTriangle(btVector3* corners, int, int) override {
            found.corners.push_back({corners[0], corners[1], corners[2]});
            const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
            found.planes.push_back({normal, corners[0].dot(normal), normal.length2() * -EdgeTolerance});
            Extent& bounds = found.bounds.emplace_back(Extent{corners[0], corners[0]});
            for (const btVector3& corner : {corners[1], corners[2]}) {
                bounds.min.setMin(corner);
                bounds.max.setMax(corner);
            }
        }
        Triangles& found;
    } gather(found);
    found.shapeBounds = ClipBounds(shape);
    found.bounds.clear();
    found.planes.clear();
    found.corners.clear();
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&gather, box.min, box.max);

    found.runBounds.clear();
    for (std::size_t i = 0; i < found.bounds.size(); ++i)
        if (i % Triangles::RunLength == 0)
            found.runBounds.push_back(found.bounds[i]);
        else
            found.runBounds.back() = found.runBounds.back().Joined(found.bounds[i]);
}

std::optional<Touch> CastRayAmong(const Segment& ray, const Solid& target, const Triangles& near) {
    return CastInShapeAxes(ray, target, [&](const Segment& local) -> std::optional<Touch> {
        const auto clipped = ClippedTo(local, near.shapeBounds);
        if (!clipped)
            return {};
        const btVector3 from = clipped->origin;
        const btVector3 to = clipped->At(clipped->length);
        const Extent way = Extent{from, from}.Swept(clipped->direction * clipped->length);
        double nearest = 1;
        std::optional<std::size_t> hit;
        for (std::size_t run = 0; run < near.runBounds.size(); ++run) {
            if (!near.runBounds[run].Touches(way))
                continue;
            const std::size_t first = run * Triangles::RunLength;
            const std::size_t end = std::min(first + Triangles::RunLength, near.bounds.size());
            for (std::size_t i = first; i < end; ++i)
                if (near.bounds[i].Touches(way) && HitsTriangle(from, to, near.planes[i], near.corners[i], nearest))
                    hit = i;
        }
        if (!hit)
            return {};
        return Touch{.distance = nearest * clipped->length, .normal = near.planes[*hit].normal.normalized()};
    });
}

std::optional<Touch> Sweep(const Solid& probe, const btVector3& direction, double length, const Solid& target) {
    const Extent start = probe.Bounds();
    const btVector3 reach = (start.max - start.min) / 2;
    std::optional<Touch> nearest;
    ForEachPiece(target, start.Swept(direction * length), [&](const Solid& piece) {
        if (!Crosses({start.min + reach, direction, length}, piece.Bounds().Grown(reach)))
            return;
        if (const auto touch = SweepAtConvex(probe, direction, length, piece, Gap(probe, piece))) {
            nearest = touch;
            length = touch->distance;
        }
    });
    return nearest;
}

std::optional<Touch> SweepFromOutside(const Solid& probe, const btVector3& direction, double length,
                                      const Solid& target) {
    if (!target.geometry.isConvex())
        return Overlaps(probe, target) ? std::nullopt : Sweep(probe, direction, length, target);
    // As those two, with the cheap tests first, and the gap that tells of an overlap kept as the sweep's first.
    if (LiesWithinBox(probe, target))
        return {};
    const Extent start = probe.Bounds();
    const btVector3 reach = (start.max - start.min) / 2;
    if (!Crosses({start.min + reach, direction, length}, target.Bounds().Grown(reach)))
        return {};
    const auto gap = Gap(probe, target);
    if (!gap || gap->distance < 0)
        return {};
    return SweepAtConvex(probe, direction, length, target, gap);
}

bool Overlaps(const Solid& probe, const Solid& target) {
    if (LiesWithinBox(probe, target))
        return true;
    bool overlaps = false;
    ForEachPiece(target, probe.Bounds(), [&](const Solid& piece) {
        if (overlaps)
            return;
        const auto gap = Gap(probe, piece);
        overlaps = !gap || gap->distance < 0;
    });
    return overlaps;
}

std::optional<Touch> DeepestOverlap(const Solid& probe, const Solid& target) {
    std::optional<Touch> deepest;
    ForEachPiece(target, probe.Bounds(), [&](const Solid& piece) {
        const auto gap = Gap(probe, piece);
        if (gap && gap->distance < (deepest ? deepest->distance : 0))
            deepest = gap;
    });
    return deepest;
}

}  // namespace engine::physics
