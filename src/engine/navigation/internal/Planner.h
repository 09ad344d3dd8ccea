#pragma once

#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine::navigation {

/// Answers queries on the polygons that were baked from a NavMesh.
class Planner {
public:
    /// None when the triangles leave no room for an agent.
    static std::unique_ptr<Planner> Build(const NavMesh& source);

    std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance) const;
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    std::optional<Place> Snap(Vec3 position, float maxDistance) const;
    std::optional<Place> SnapClose(Vec3 position, float maxDistance) const;
    std::vector<Vec3> FollowPolygons(const Place& start, const Place& end) const;
    bool IsInSight(Vec3 from, Vec3 to) const;
    std::vector<Vec3> KeepRealCorners(const std::vector<Vec3>& path) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    /// Searches with few nodes first: a search starts by clearing its whole node table, which for the big one costs
    /// more than the few polygons that a driver's path crosses. It answers just as the big one unless it runs out of
    /// nodes, and then the big one searches again.
    dtNavMeshQuery _quickQuery;
    dtQueryFilter _filter;
};

}  // namespace engine::navigation
