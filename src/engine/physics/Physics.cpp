#include "engine/physics/Physics.h"

#include "engine/physics/internal/Simulation.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::Physics {
namespace {

using namespace physics;

constexpr float FarthestCast = 1e5f;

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

std::optional<Touch> CastSphere(const Segment& way, float radius, const Solid& target) {
    const btSphereShape sphere(radius);
    const Solid probe{sphere, Translation(way.origin)};
    return Overlaps(probe, target) ? std::nullopt : Sweep(probe, way.direction, way.length, target);
}

/// Reports the hits of a sphere, or of a ray when the radius is 0. `report` answers how far the cast goes on.
template <class Report>
void Cast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter, const Report& report) {
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || IsZero(ray.direction) || !(maxDistance > 0))
        return;
    radius = Max(radius, 0);
    Segment way{ToBullet(ray.origin), ToBullet(ray.direction).normalized(), Min(maxDistance, FarthestCast)};
    const auto along = [&](const FixtureTree& tree, auto visit) { tree.Along(way, ToBullet(Vec3(radius)), visit); };
    Query(filter, along, [&](const Fixture& fixture) {
        const auto touch = radius > 0 ? CastSphere(way, radius, fixture.Placed()) : CastRay(way, fixture.Placed());
        if (!touch)
            return;
        const RaycastHit hit{fixture.Owner(), FromBullet(touch->point), FromBullet(touch->normal),
                             float(touch->distance)};
        way.length = std::min(way.length, double(report(hit)));
    });
}

std::vector<Collider*> Overlap(const Solid& probe, const QueryFilter& filter) {
    std::vector<Collider*> found;
    const auto within = [&](const FixtureTree& tree, auto visit) { tree.Within(probe.Bounds(), visit); };
    Query(filter, within, [&](const Fixture& fixture) {
        if (Overlaps(probe, fixture.Placed()))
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
    return Overlap({btSphereShape(Max(radius, 0)), Translation(ToBullet(center))}, filter);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const QueryFilter& filter) {
    if (!IsFinite(center + halfExtents) || !IsFinite(rotation))
        return {};
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    box.setMargin(0);
    return Overlap({box, ToBullet(Pose{center, rotation})}, filter);
}

}  // namespace engine::Physics
