#include "engine/physics/Physics.h"

#include "engine/physics/internal/Simulation.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::Physics {
namespace {

using namespace physics;

constexpr float FarthestCast = 1e5f;
/// Metres between the bounds of two shapes that no rounding in the exact tests could close.
constexpr double ClearlyApart = 1e-3;

bool IsLayer(int layer) {
    return layer >= 0 && layer < Layers::Count;
}

/// Runs a search on each tree that the filter asks for, with a visitor that sees the filter's layers.
template <class Search, class Visit>
void Query(const QueryFilter& filter, const Search& search, const Visit& visit) {
    Simulation& simulation = Simulation::Get();
    simulation.Refresh();
    const auto filtered = [&](const Fixture& fixture) {
        if (filter.layers.Contains(fixture.Layer()))
            visit(fixture);
    };
    search(simulation.scenery, filtered);
    search(simulation.carriedSolids, filtered);
    if (filter.triggers == Triggers::Hit)
        search(simulation.triggers, filtered);
}

/// Reports the hits of a sphere, or of a ray when the radius is 0. `report` answers how far the cast goes on.
template <class Report>
void Cast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter, const Report& report) {
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || IsZero(ray.direction) || !(maxDistance > 0))
        return;
    radius = Max(radius, 0);
    Segment way{ToBullet(ray.origin), ToBullet(ray.direction).normalized(), Min(maxDistance, FarthestCast)};
    const auto along = [&](const FixtureTree& tree, auto visit) { tree.Along(way, ToBullet(Vec3(radius)), visit); };
    const btSphereShape sphere(radius);
    const Solid probe{sphere, Translation(way.origin)};
    Query(filter, along, [&](const Fixture& fixture) {
        const auto touch = radius > 0 ? SweepFromOutside(probe, way.direction, way.length, fixture.Placed())
                                      : CastRay(way, fixture.Placed());
        if (!touch)
            return;
        const RaycastHit hit{fixture.Owner(), FromBullet(touch->point), FromBullet(touch->normal),
                             float(touch->distance)};
        way.length = std::min(way.length, double(report(hit)));
    });
}

/// Whether the box lies wholly within the sphere, with room to spare.
bool WithinSphere(const Extent& box, const btVector3& centre, double radius) {
    const double inner = radius - ClearlyApart;
    if (inner <= 0)
        return false;
    double farthest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const double reach = std::max(centre[axis] - box.min[axis], box.max[axis] - centre[axis]);
        farthest += reach * reach;
    }
    return farthest < inner * inner;
}

/// `within` tells of a convex fixture that lies wholly inside the probe, which then overlaps it without a closer look.
template <class Within>
std::vector<Collider*> Overlap(const Solid& probe, const QueryFilter& filter, const Within& within) {
    std::vector<Collider*> found;
    const Extent bounds = probe.Bounds();
    const Extent near = bounds.Grown(ClearlyApart);
    const auto search = [&](const FixtureTree& tree, auto visit) { tree.Within(bounds, visit); };
    Query(filter, search, [&](const Fixture& fixture) {
        // The tree's bounds have room to spare for moving fixtures; those clearly apart from the probe's own bounds
        // cannot touch it.
        if (!fixture.Bounds().Touches(near))
            return;
        if ((fixture.Geometry().isConvex() && within(fixture.Bounds())) || Overlaps(probe, fixture.Placed()))
            found.push_back(&fixture.Owner());
    });
    return found;
}

}  // namespace

void SetLayersCollide(int first, int second, bool collide) {
    if (!IsLayer(first) || !IsLayer(second) || LayersCollide(first, second) == collide)
        return;
    Simulation& simulation = Simulation::Get();
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& ignored = simulation.ignoredLayers[layer];
        ignored = collide ? ignored & ~LayerMask::Of(other) : ignored | LayerMask::Of(other);
    }
    for (Fixture* fixture : simulation.carried)
        fixture->Note(Fixture::Regrouped);
}

bool LayersCollide(int first, int second) {
    return !IsLayer(first) || !Simulation::Get().ignoredLayers[first].Contains(second);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return SphereCast(ray, 0, maxDistance, filter);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return SphereCastAll(ray, 0, maxDistance, filter);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter) {
    std::optional<RaycastHit> nearest;
    Cast(ray, radius, maxDistance, filter, [&](const RaycastHit& hit) {
        nearest = hit;
        return hit.distance;
    });
    return nearest;
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter) {
    std::vector<RaycastHit> hits;
    Cast(ray, radius, maxDistance, filter, [&](const RaycastHit& hit) {
        hits.push_back(hit);
        return maxDistance;
    });
    return hits;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    if (!IsFinite(center))
        return {};
    const btVector3 centre = ToBullet(center);
    const btSphereShape sphere(Max(radius, 0));
    return Overlap({sphere, Translation(centre)}, filter,
                   [&](const Extent& bounds) { return WithinSphere(bounds, centre, sphere.getRadius()); });
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const QueryFilter& filter) {
    if (!IsFinite(center + halfExtents) || !IsFinite(rotation))
        return {};
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    box.setMargin(0);
    return Overlap({box, ToBullet(Pose{center, rotation})}, filter, [](const Extent&) { return false; });
}

}  // namespace engine::Physics
