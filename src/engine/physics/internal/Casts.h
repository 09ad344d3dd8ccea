#pragma once

// Exact tests of a ray or a convex shape against one placed shape.

#include "engine/physics/internal/Bullet.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <array>
#include <optional>
#include <vector>

namespace engine::physics {

/// A shape somewhere in the world.
struct Solid {
    const btCollisionShape& geometry;
    btTransform pose;

    Extent Bounds() const;
};

struct Touch {
    double distance = 0;      ///< along a cast, or between two surfaces (below zero where they overlap)
    btVector3 point = Zero;   ///< on the target
    btVector3 normal = Zero;  ///< away from the target
};

/// Some of the triangles of a mesh or a height field, in its own axes. Their bounds lie apart from their corners, so
/// that a cast runs through as little memory as it can.
struct Triangles {
    /// Triangles come in runs of this many, each with the bounds of the whole run. They come from the shape in an order
    /// that keeps neighbours together, so a cast passes over most runs with one test and keeps the order of the rest.
    static constexpr std::size_t RunLength = 8;

    /// What a ray needs of a triangle's plane, worked out once for all the casts among them.
    struct Plane {
        btVector3 normal;  ///< unnormalised: the cross product of the edges from the first corner
        double offset;     ///< of the first corner along that normal
        double tolerance;  ///< how far a ray may pass outside an edge and still hit, in the normal's measure
    };

    Extent shapeBounds;  ///< of the whole shape, with room to spare
    std::vector<Extent> runBounds;
    std::vector<Extent> bounds;
    std::vector<Plane> planes;
    std::vector<std::array<btVector3, 3>> corners;

    bool empty() const { return bounds.empty(); }
};

/// Whether rays against the shape can be cast among a few of its triangles.
bool IsTriangleSoup(const btCollisionShape& shape);
/// Fills `found` with the triangles of such a shape that may lie within the box, given in the shape's axes.
void TrianglesWithin(const btCollisionShape& shape, const Extent& box, Triangles& found);

/// Whether the segment passes through the box.
bool Crosses(const Segment& segment, const Extent& box);
/// Misses a target in which it starts, and the backs of triangles.
std::optional<Touch> CastRay(const Segment& ray, const Solid& target);
/// As CastRay, against a mesh or height field of which only these triangles lie near the ray.
std::optional<Touch> CastRayAmong(const Segment& ray, const Solid& target, const Triangles& near);

// In these the probe is convex.

/// Moves the probe from its pose. What it already touches stops it only when it heads further in.
std::optional<Touch> Sweep(const Solid& probe, const btVector3& direction, double length, const Solid& target);
/// As Sweep, and none when the probe starts in the target.
std::optional<Touch> SweepFromOutside(const Solid& probe, const btVector3& direction, double length,
                                      const Solid& target);
bool Overlaps(const Solid& probe, const Solid& target);
/// Where a rounded probe is deepest in the target, as long as the target has not reached its core.
std::optional<Touch> DeepestOverlap(const Solid& probe, const Solid& target);

}  // namespace engine::physics
