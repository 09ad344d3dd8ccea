#include "autoplay/TownRoute.h"

#include "content/town/RoadNetwork.h"

using namespace engine;
using namespace Tavrin::Town;

namespace autoplay {
namespace {

using Path = std::vector<Vec3>;

constexpr float TurningRoundCost = 120;  ///< metres of driving that it is worth
constexpr float PointSpacing = 10;
constexpr float BehindGarage = 25;  ///< a building on a lot may reach that far beyond it

/// Where a place meets the roads, and the way from there to the place.
struct Access {
    int road = 0;
    float distance = 0;
    const Lot* lot = nullptr;
    Path approach;
};

/// Part of a road, in the direction of travel.
struct Stretch {
    int road = 0;
    float from = 0;
    float to = 0;
};

std::optional<Access> AccessThroughLot(Vec3 place) {
    for (const Lot& lot : Lots()) {
        const Pose mouth = lot.PoseAt(0, 0);
        const Vec3 local = Inverse(mouth.rotation) * (place - mouth.position);
        if (local.z <= 0 || local.z > lot.spur + lot.size.y + BehindGarage || Abs(local.x) > lot.size.x / 2)
            continue;
        const Vec3 inside = lot.PoseAt(0, Min(lot.spur + 4, local.z / 2)).position;
        return Access{lot.road, lot.distance, &lot, {inside, place}};
    }
    return std::nullopt;
}

Access AccessTo(Vec3 place) {
    Access nearest{.approach = {place}};
    float nearestGap = Infinity;
    for (int road = 0; road < std::ssize(Roads()); ++road) {
        for (float distance = 0; distance <= JunctionSpacing; ++distance) {
            if (const float gap = Distance(Roads()[road].PointAt(distance), place); gap < nearestGap) {
                nearestGap = gap;
                nearest.road = road;
                nearest.distance = distance;
            }
        }
    }
    return nearestGap > RoadWidth / 2 ? AccessThroughLot(place).value_or(nearest) : nearest;
}

/// Tries every way that uses no road twice; the town is small enough for that.
class Search {
public:
    Search(const Access& origin, Vec3 heading, const Access& goal) : _goal(goal) {
        const float along = Dot(Roads()[origin.road].PoseAt(origin.distance).rotation * Axis::Forward, heading);
        for (const float end : {0.f, JunctionSpacing}) {
            const bool turnsRound = !origin.lot && along * (end - JunctionSpacing / 2) < 0;
            Enter({origin.road, origin.distance, end}, turnsRound ? TurningRoundCost : 0);
        }
    }

    const std::vector<Stretch>& Best() const { return _best; }

private:
    void Enter(Stretch stretch, float cost) {
        const bool holdsGoal =
            stretch.road == _goal.road && (_goal.distance - stretch.from) * (stretch.to - _goal.distance) >= 0;
        if (holdsGoal)
            stretch.to = _goal.distance;
        cost += Abs(stretch.to - stretch.from);
        if (cost >= _bestCost)
            return;

        _way.push_back(stretch);
        if (holdsGoal) {
            _best = _way;
            _bestCost = cost;
        } else {
            Branch(stretch.to == 0 ? Roads()[stretch.road].from : Roads()[stretch.road].to, cost);
        }
        _way.pop_back();
    }

    void Branch(int junction, float cost) {
        for (const int road : Junctions()[junction].roads) {
            const float entry = Roads()[road].from == junction ? 0 : JunctionSpacing;
            if (std::ranges::count(_way, road, &Stretch::road) == 0)
                Enter({road, entry, JunctionSpacing - entry}, cost);
        }
    }

    const Access& _goal;
    std::vector<Stretch> _way;
    std::vector<Stretch> _best;
    float _bestCost = Infinity;
};

/// Leaves out the middles of junctions, where the lanes of two roads would overshoot each other.
void AppendLane(Path& path, const Stretch& stretch) {
    const float direction = Sign(stretch.to - stretch.from);
    const int pieces = std::max(CeilToInt(Abs(stretch.to - stretch.from) / PointSpacing), 1);
    for (int piece = 0; piece <= pieces; ++piece) {
        const float distance = Lerp(stretch.from, stretch.to, float(piece) / float(pieces));
        if (distance >= RoadWidth / 2 && distance <= JunctionSpacing - RoadWidth / 2)
            path.push_back(Roads()[stretch.road].PointAt(distance, direction * LaneOffset));
    }
}

}  // namespace

Path TownRoute(Pose start, Vec3 destination) {
    const Access origin = AccessTo(Flat(start.position));
    const Access goal = AccessTo(Flat(destination));
    if (origin.lot && origin.lot == goal.lot)
        return {start.position, destination};

    Path path;
    if (origin.lot)
        path.assign(origin.approach.rbegin(), origin.approach.rend());
    const Search search(origin, start.rotation * Axis::Forward, goal);
    for (const Stretch& stretch : search.Best())
        AppendLane(path, stretch);
    // On a road the last piece of lane gives way to a slant towards the place.
    for (int i = 0; i < 2 && !goal.lot && path.size() > 1; ++i)
        path.pop_back();
    if (path.empty())
        path.push_back(start.position);
    path.insert(path.end(), goal.approach.begin(), goal.approach.end());
    return path;
}

}  // namespace autoplay
