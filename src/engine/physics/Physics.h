#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< that the ray, or the sphere's centre, travelled
};

enum class Triggers { Hit, Ignore };

/// What a query sees: `{.layers = mask, .triggers = Triggers::Ignore}`.
struct QueryFilter {
    LayerMask layers = ~LayerMask::Of(Layers::IgnoreRaycast);
    Triggers triggers = Triggers::Hit;
};

/// The simulation's settings and queries. Queries see the changes made earlier in the frame, and never see wheels.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The layer matrix, which holds for contacts, triggers, wheels and characters. At first all layers collide.
void SetLayersCollide(int first, int second, bool collide);
bool LayersCollide(int first, int second);

// Casts skip the colliders in which they start. The direction may have any length. All-hits results hold one hit for
// each collider and are unsorted.

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, const QueryFilter& filter = {});
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, const QueryFilter& filter = {});
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter = {});
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter = {});

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {LayerMask::All()});
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                  const QueryFilter& filter = {LayerMask::All()});

}  // namespace Physics
}  // namespace engine
