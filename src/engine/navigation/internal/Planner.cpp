#include "engine/navigation/internal/Planner.h"

#include "engine/navigation/internal/Baker.h"

#include <array>
#include <cfloat>

namespace engine::navigation {
namespace {

constexpr int MostSearchNodes = 8192;
constexpr int QuickSearchNodes = 256;
constexpr int MostPolygons = 1024;
constexpr int MostCorners = 128;
constexpr float NearSnap = 3;        ///< metres; tried first, since most points are on the mesh
constexpr float CloseReach = 0.25f;  ///< metres across; the wider search's reach up and down stays
constexpr float ReachSlack = 0.01f;  ///< metres, for the rounding of the search's distances
constexpr float PathSnap = 50;       ///< metres; how far from the mesh a path's ends may be
constexpr float LeastTurn = 1;       ///< degrees
constexpr float LeastLeg = 0.05f;    ///< metres

}  // namespace

std::unique_ptr<Planner> Planner::Build(const NavMesh& source) {
    const std::span<unsigned char> data = Bake(source);
    if (data.empty())
        return nullptr;
    auto planner = std::make_unique<Planner>();
    if (dtStatusFailed(planner->_mesh.init(data.data(), int(data.size()), DT_TILE_FREE_DATA))) {
        dtFree(data.data());
        return nullptr;
    }
    const bool ready = dtStatusSucceed(planner->_query.init(&planner->_mesh, MostSearchNodes)) &&
                       dtStatusSucceed(planner->_quickQuery.init(&planner->_mesh, QuickSearchNodes));
    return ready ? std::move(planner) : nullptr;
}

std::optional<Planner::Place> Planner::Snap(Vec3 position, float maxDistance) const {
    if (!IsFinite(position))
        return {};
    if (const auto place = SnapClose(position, maxDistance))
        return place;
    for (float distance : {Min(NearSnap, maxDistance), Min(maxDistance, FLT_MAX)}) {
        const Vec3 reach(distance);
        Place place;
        _query.findNearestPoly(&position.x, &reach.x, &_filter, &place.polygon, &place.point.x);
        if (place.polygon && Distance(position, place.point) <= distance)
            return place;
    }
    return {};
}

/// Most points lie on the mesh or just above it, and so does the polygon nearest to them. Whatever is nearer than
/// the polygon that a search finds is within the search's reach, so when that polygon is within the reach of a close
/// search, by the search's own measure, the wider search would answer the same, at far more cost. None otherwise, and
/// the wider search must decide.
std::optional<Planner::Place> Planner::SnapClose(Vec3 position, float maxDistance) const {
    const float distance = Min(NearSnap, maxDistance);
    if (distance < CloseReach)
        return {};
    const Vec3 reach(CloseReach, distance, CloseReach);
    Place place;
    bool over = false;
    _query.findNearestPoly(&position.x, &reach.x, &_filter, &place.polygon, &place.point.x, &over);
    if (!place.polygon)
        return {};
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    _mesh.getTileAndPolyByRefUnsafe(place.polygon, &tile, &polygon);
    // A polygon right under the point counts as touching it up to climbing height.
    const Vec3 offset = position - place.point;
    const float gap = over ? Max(std::abs(offset.y) - tile->header->walkableClimb, 0) : Length(offset);
    if (gap + ReachSlack > CloseReach || Length(offset) > distance)
        return {};
    return place;
}

std::optional<Vec3> Planner::NearestPoint(Vec3 position, float maxDistance) const {
    const auto place = Snap(position, maxDistance);
    return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> Planner::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Snap(from, PathSnap);
    const auto end = Snap(to, PathSnap);
    if (!start || !end)
        return {};
    return KeepRealCorners(FollowPolygons(*start, *end));
}

std::vector<Vec3> Planner::FollowPolygons(const Place& start, const Place& end) const {
    std::array<dtPolyRef, MostPolygons> polygons;
    int count = 0;
    for (const dtNavMeshQuery* query : {&_quickQuery, &_query}) {
        const dtStatus status = query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &_filter,
                                                polygons.data(), &count, MostPolygons);
        if (!dtStatusDetail(status, DT_OUT_OF_NODES))
            break;
    }
    if (count == 0)
        return {};
    Vec3 reached = end.point;
    if (polygons[count - 1] != end.polygon)
        _query.closestPointOnPoly(polygons[count - 1], &end.point.x, &reached.x, nullptr);

    std::array<Vec3, MostCorners> corners;
    int cornerCount = 0;
    _query.findStraightPath(&start.point.x, &reached.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                            &cornerCount, MostCorners);
    return {corners.begin(), corners.begin() + cornerCount};
}

bool Planner::IsInSight(Vec3 from, Vec3 to) const {
    // Corners lie on the mesh's rim, so the line is drawn in a little from both.
    const Vec3 inset = Normalized(to - from) * LeastLeg;
    const auto start = Snap(from + inset, NearSnap);
    to -= inset;
    dtRaycastHit hit{};
    return start && dtStatusSucceed(_query.raycast(start->polygon, &start->point.x, &to.x, &_filter, 0, &hit)) &&
           hit.t >= 1;
}

/// Drivers slow down for every corner, so none may remain that is nearly straight or that the way does not need.
std::vector<Vec3> Planner::KeepRealCorners(const std::vector<Vec3>& path) const {
    if (path.empty())
        return {};
    std::vector<Vec3> corners{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec3 in = Flat(path[i] - corners.back());
        const Vec3 out = Flat(path[i + 1] - path[i]);
        const bool turns = Length(in) > LeastLeg && Length(out) > LeastLeg && Angle(in, out) > LeastTurn;
        if (turns && !IsInSight(corners.back(), path[i + 1]))
            corners.push_back(path[i]);
    }
    corners.push_back(path.back());
    return corners;
}

}  // namespace engine::navigation
