#pragma once

#include "driving_modes/routes/RaceRouteConfig.h"
#include "driving_modes/routes/RaceRouteSegment.h"
#include "driving_modes/routes/RoutePoints.h"

namespace Tavrin::Races::Routes {

/// Generates a route by walking the segment graph. At each step it scores the unused neighbours that join on, and draws
/// one of the best few. The same seed, scene and settings give the same route.
struct RaceRouteGenerator {
    std::shared_ptr<const RaceRouteConfig> _config;
    std::string _startSegmentId = "SEG_Road_01";
    int _segmentCount = 5;
    int _seed = 1;
    bool _retrySeedsOnBuildError = true;
    int _maxSeedAttempts = 50;
    bool _randomizeStartConnector = true;  ///< off: start at the end that is nearer to the hint
    bool _randomizeNextSegment = true;     ///< off: always take the best
    int _randomPickTopK = 2;
    float _maxConnectorStitchDistance = 10;  ///< metres between two segments; 0 is no limit
    float _stitchDistanceWeight = 1;         ///< score per metre; a lower score is better
    float _directionContinuityWeight = 6;    ///< score of a full reversal
    float _intersectionPenalty = 50;
    float _uTurnPenalty = 10;
    float _dedupeDistance = 0.5f;  ///< metres
    FIELDS(RaceRouteGenerator, _config, _startSegmentId, _segmentCount, _seed, _retrySeedsOnBuildError,
           _maxSeedAttempts, _randomizeStartConnector, _randomizeNextSegment, _randomPickTopK,
           _maxConnectorStitchDistance, _stitchDistanceWeight, _directionContinuityWeight, _intersectionPenalty,
           _uTurnPenalty, _dedupeDistance)

    static int NextNineDigitSeed(engine::Random& rng) { return rng.Int(100'000'000, 1'000'000'000); }
    /// Draws as many times as the graph has entries, so it may miss a segment that is in the scene.
    static std::optional<std::string> TryPickRandomStartSegmentId(const RaceRouteConfig* config,
                                                                  const RaceRouteSceneIndex& sceneIndex, int seed);

    /// Tries `_seed`, then further seeds drawn from it. `_seed` becomes the one that succeeded.
    BuiltRoute TryBuildByConnectorsWithSeedSearch(const RaceRouteSceneIndex& sceneIndex, engine::Vec3 hintPos);
    BuiltRoute TryBuildByConnectors(const RaceRouteSceneIndex& sceneIndex, engine::Vec3 hintPos, int seed) const;
    /// Of driving on from `exitPos`, the route's end, through the points of `next`.
    float ScoreCandidate(const Points& existingPoints, engine::Vec3 exitPos, const Points& next) const;

private:
    /// A segment in the direction in which it would be driven.
    struct Candidate {
        std::string id;
        Points points;
        float score = 0;
    };

    std::vector<Candidate> FindCandidates(const RaceRouteSceneIndex& sceneIndex, const Candidate& current,
                                          const Points& route, const std::vector<std::string>& usedIds) const;
    Candidate ChooseCandidate(std::vector<Candidate> candidates, engine::Random& rng) const;
    std::string DeadEndError(const std::string& segmentId) const;
};

}  // namespace Tavrin::Races::Routes
