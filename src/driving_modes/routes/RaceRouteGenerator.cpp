/*
 * Builds a race route by chaining segments end to end. Each step turns the unused neighbours of
 * the last segment so that they start at its exit, scores them and picks one, until the wanted
 * count is reached or no neighbour fits. One Random, made from the seed, serves a whole build, so
 * the order of its draws is part of the result. The seed search repeats the build with other seeds
 * and keeps the first that succeeds.
 */
#include "driving_modes/routes/RaceRouteGenerator.h"

using namespace engine;

namespace Tavrin::Races::Routes {
namespace {

constexpr float UTurnCosine = -0.25f;
constexpr float ShortestStep = 0.01f;  ///< a shorter one has no direction

// Compares squared lengths, which order the same way as the lengths. On a tie the points keep
// their direction.
bool EndsNearer(const Points& points, Vec3 position) {
    return SquaredLength(points.back() - position) < SquaredLength(points.front() - position);
}

}  // namespace

std::optional<std::string> RaceRouteGenerator::TryPickRandomStartSegmentId(const RaceRouteConfig* config,
                                                                           const RaceRouteSceneIndex& sceneIndex,
                                                                           int seed) {
    const int count = config ? int(config->Segments().size()) : 0;
    Random rng(seed);
    // Draws with replacement: an entry can come up twice while another is never drawn. A missing
    // or empty config makes no draw.
    for (int draw = 0; draw < count; ++draw) {
        const std::string& id = config->Segments()[rng.Int(0, count)].Id();
        if (sceneIndex.contains(id))
            return id;
    }
    return std::nullopt;
}

BuiltRoute RaceRouteGenerator::TryBuildByConnectorsWithSeedSearch(const RaceRouteSceneIndex& sceneIndex, Vec3 hintPos) {
    BuiltRoute route = TryBuildByConnectors(sceneIndex, hintPos, _seed);
    if (route || !_retrySeedsOnBuildError)
        return route;

    // The further seeds come from _seed itself, so the same start value repeats the same search.
    Random seeds(_seed);
    std::vector<std::string> tried;
    for (int attempt = 0; attempt < std::max(_maxSeedAttempts, 1); ++attempt) {
        const int seed = NextNineDigitSeed(seeds);
        // Already tried above. The skip still uses up an attempt.
        if (seed == _seed)
            continue;
        tried.push_back(ToText(seed));
        route = TryBuildByConnectors(sceneIndex, hintPos, seed);
        if (route) {
            _seed = seed;
            return route;
        }
    }
    // The error kept is that of the last seed tried, followed by the list of all the further ones.
    if (!tried.empty())
        route.error = Format("{0} Tried {1} seed(s): {2}", route.error, tried.size(), Join(tried, ", "));
    return route;
}

BuiltRoute RaceRouteGenerator::TryBuildByConnectors(const RaceRouteSceneIndex& sceneIndex, Vec3 hintPos,
                                                    int seed) const {
    RaceRouteSegment* start = sceneIndex.Find(_startSegmentId);
    if (!start)
        return {.error = "Start segment '" + _startSegmentId + "' not found in scene"};
    const std::optional<Points> startPoints = PointsBetweenConnectors(start);
    if (!startPoints)
        return {.error = "Segment '" + _startSegmentId + "' has no nodes"};

    Random rng(seed);
    Candidate current{_startSegmentId, *startPoints};
    // A draw is spent here only with a random start. Otherwise the points are turned so that the
    // route begins at the end nearer to the hint.
    if (_randomizeStartConnector ? rng.Int(0, 2) != 0 : EndsNearer(current.points, hintPos))
        std::ranges::reverse(current.points);

    BuiltRoute route;
    std::vector<std::string> ids;
    while (std::ssize(ids) < _segmentCount) {
        ids.push_back(current.id);
        // Updated at each step, so a route that ends early still tells how far it came.
        route.chain = Join(ids, " -> ");
        AppendPoints(route.points, current.points, _dedupeDistance);
        // Leaves before looking for neighbours, as the last segment needs none.
        if (std::ssize(ids) == _segmentCount)
            break;

        std::vector<Candidate> candidates = FindCandidates(sceneIndex, current, route.points, ids);
        if (candidates.empty()) {
            route.error = DeadEndError(current.id);
            return route;
        }
        current = ChooseCandidate(std::move(candidates), rng);
    }
    // Reached only with the full count, or at once when the wanted count is 0 or less.
    route.RequireLength();
    return route;
}

std::vector<RaceRouteGenerator::Candidate>
RaceRouteGenerator::FindCandidates(const RaceRouteSceneIndex& sceneIndex, const Candidate& current, const Points& route,
                                   const std::vector<std::string>& usedIds) const {
    std::vector<Candidate> candidates;
    if (!_config)
        return candidates;
    const Vec3 exitPos = current.points.back();
    const float limit = _maxConnectorStitchDistance > 0 ? _maxConnectorStitchDistance : Infinity;
    for (const std::string& id : _config->GetNeighbors(current.id)) {
        std::optional<Points> points = PointsBetweenConnectors(sceneIndex.Find(id));
        // Skips neighbours without points in the scene and segments already driven, so no segment
        // appears twice in a route.
        if (!points || std::ranges::count(usedIds, id) > 0)
            continue;
        // Turned before the distance check, which then measures the gap from the exit to the
        // nearer end.
        if (EndsNearer(*points, exitPos))
            std::ranges::reverse(*points);
        if (Distance(points->front(), exitPos) <= limit)
            candidates.push_back({id, *points, ScoreCandidate(route, exitPos, *points)});
    }
    return candidates;
}

// Needs at least two points in next, for its first step.
float RaceRouteGenerator::ScoreCandidate(const Points& existingPoints, Vec3 exitPos, const Points& next) const {
    float score = Distance(exitPos, next.front()) * _stitchDistanceWeight;

    // A route of a single point has no direction; the zero vector then skips the turn score below.
    const Vec3 arriving = existingPoints.size() > 1 ? existingPoints.back() - existingPoints.end()[-2] : Vec3();
    const Vec3 leaving = next[1] - next[0];
    if (Length(arriving) > ShortestStep && Length(leaving) > ShortestStep) {
        const float cosine = Dot(Normalized(arriving), Normalized(leaving));
        // Maps the cosine 1 to 0, 0 to half the weight and -1 to all of it. With the defaults a
        // right angle costs 3 and a full reversal 6 + 10 = 16, so a right turn after a 2 m gap
        // scores 2 + 3 = 5.
        score += _directionContinuityWeight * (1 - InverseLerp(-1, 1, cosine));
        if (cosine < UTurnCosine)
            score += _uTurnPenalty;
    }

    // Begins at the exit, so the stitch between the two segments is tested for crossings too.
    Points continuation{exitPos};
    AppendPoints(continuation, next, _dedupeDistance);
    if (_intersectionPenalty > 0 && WouldSelfIntersect(existingPoints, continuation))
        score += _intersectionPenalty;
    return score;
}

RaceRouteGenerator::Candidate RaceRouteGenerator::ChooseCandidate(std::vector<Candidate> candidates,
                                                                  Random& rng) const {
    // Stable, so equal scores keep the order of the config and a seed gives the same pick.
    std::ranges::stable_sort(candidates, {}, &Candidate::score);
    const int count = int(candidates.size());
    // No draw is spent when there is nothing to choose.
    if (count == 1 || !_randomizeNextSegment)
        return candidates.front();
    // The upper bound is exclusive: a top 2 draws index 0 or 1. The clamp keeps it between 1 and
    // the number of candidates.
    return candidates[rng.Int(0, ClampInt(_randomPickTopK, 1, count))];
}

std::string RaceRouteGenerator::DeadEndError(const std::string& segmentId) const {
    if (!_config || _config->GetNeighbors(segmentId).empty())
        return "Segment '" + segmentId + "' has no neighbors in config.";
    return Format("No neighbor connector within {0:0.##}m from '{1}' exit.", _maxConnectorStitchDistance, segmentId);
}

}  // namespace Tavrin::Races::Routes
