/*
 * Builds race routes out of road segments and checks their points, the chain of segment ids and
 * the error texts. The generator starts at a named segment, joins neighbours whose connectors lie
 * close to the exit and merges the points where they meet. The planner walks the same kind of
 * graph without a scene, and the waypoint builder joins segments in a given order. Random choices
 * are switched off in the fixture so that results repeat.
 */
#include "driving_modes/routes/RaceRouteConfig.h"
#include "driving_modes/routes/RaceRouteGenerator.h"
#include "driving_modes/routes/RaceRoutePlanner.h"
#include "driving_modes/routes/RaceRouteSegment.h"
#include "driving_modes/routes/RoutePoints.h"
#include "driving_modes/routes/ZelkWaypointsFromRouteBuilder.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tavrin::Races::Routes;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

using Graph = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Neighbours are one-way: listing B under A lets a route go from A to B, not back. A neighbour
// needs no entry of its own unless the route has to go on from it.
std::shared_ptr<RaceRouteConfig> MakeConfig(const Graph& graph) {
    auto config = std::make_shared<RaceRouteConfig>();
    for (const auto& [id, neighbors] : graph)
        config->_segments.push_back({id, neighbors});
    return config;
}

/// Road segments laid out in an empty scene.
class Routes : public EngineTest {
protected:
    Routes() {
        LoadScene("Routes", [] {});
        generator._randomizeStartConnector = false;
        generator._randomizeNextSegment = false;
        generator._retrySeedsOnBuildError = false;
    }

    /// A segment whose points are its children in that order; all of them connectors unless listed.
    static RaceRouteSegment& AddSegment(const std::string& id, const Points& points,
                                        std::initializer_list<int> connectors = {}) {
        auto& segment = Object::Create(id).Add<RaceRouteSegment>();
        segment._segmentId = id;
        for (int i = 0; i < std::ssize(points); ++i) {
            auto& node = segment.Owner().AddChild(Format("Node {0}", i), points[i]).Add<RaceRouteNode>();
            node._isConnector = connectors.size() == 0 || std::ranges::count(connectors, i) > 0;
        }
        return segment;
    }

    BuiltRoute Build(const Graph& graph, std::string start, int segments, Vec3 hint = {}) {
        // Each call replaces the config, start and count and indexes the scene anew, so segments
        // added since the last call are found. Other generator settings carry over.
        generator._config = MakeConfig(graph);
        generator._startSegmentId = std::move(start);
        generator._segmentCount = segments;
        return generator.TryBuildByConnectorsWithSeedSearch(RaceRouteSceneIndex::Build(true), hint);
    }

    RaceRouteGenerator generator;
};

// A ends at 20 and B's nearer end is 20.3, so B is driven backwards and its 20.3 gives way to A's
// 20. B then leaves at 40, where C begins, and that point also appears once: eight points laid
// become six.
TEST_F(Routes, SegmentsJoinAtTheirNearerEndsAndShareTheirMeetingPoint) {
    AddSegment("A", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    AddSegment("B", {{0, 0, 40}, {0, 0, 30}, {0, 0, 20.3f}});  // laid the other way
    AddSegment("C", {{0, 0, 40}, {0, 0, 50}});
    const BuiltRoute route = Build({{"A", {"B"}}, {"B", {"C"}}}, "A", 3);
    ASSERT_TRUE(route) << route.error;
    EXPECT_EQ(route.chain, "A -> B -> C");
    EXPECT_THAT(route.points, ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(0, 0, 20), Vec3(0, 0, 30), Vec3(0, 0, 40),
                                          Vec3(0, 0, 50)));

    // Started from its far end when the hint lies there.
    EXPECT_EQ(Build({{"A", {}}}, "A", 1, {0, 0, 25}).points.front(), Vec3(0, 0, 20));
}

// Connectors 1 and 4 of A lie at 0 and 15. The points at -5 and 20 outside them are left out,
// while 5 and 10 stay though they are no connectors.
TEST_F(Routes, OnlyThePointsBetweenTheOuterConnectorsAreDriven) {
    AddSegment("A", {{0, 0, -5}, {0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {0, 0, 15}, {0, 0, 20}}, {1, 4});
    AddSegment("B", {{0, 0, 0}, {0, 0, 10}}, {0});  // one connector: both ends count
    EXPECT_THAT(Build({{"A", {}}}, "A", 1).points,
                ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 5), Vec3(0, 0, 10), Vec3(0, 0, 15)));
    EXPECT_THAT(Build({{"B", {}}}, "B", 1).points, ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 10)));
}

TEST_F(Routes, AFailedBuildSaysWhyAndKeepsTheChainSoFar) {
    AddSegment("A", {{0, 0, 0}, {0, 0, 20}});
    AddSegment("Far", {{30, 0, 20}, {40, 0, 20}});
    struct Case {
        Graph graph;
        std::string start;
        int segments;
        std::string error;
        std::string chain;
    };
    // A is left at 20 and Far begins 30 m to the side, beyond the 10 m allowed. The chain is empty
    // when the start is missing or no segment was asked for.
    const Case cases[] = {
        {{{"A", {"Far"}}}, "A", 2, "No neighbor connector within 10m from 'A' exit.", "A"},
        {{{"A", {"A"}}}, "A", 2, "No neighbor connector within 10m from 'A' exit.", "A"},  // never itself
        {{{"A", {}}}, "A", 2, "Segment 'A' has no neighbors in config.", "A"},
        {{{"A", {}}}, "Gone", 2, "Start segment 'Gone' not found in scene", ""},
        {{{"A", {}}}, "A", 0, "Too few waypoint points (need 2+)", ""},
    };
    for (const Case& c : cases) {
        const BuiltRoute route = Build(c.graph, c.start, c.segments);
        EXPECT_EQ(route.error, c.error) << c.start << " " << c.segments;
        EXPECT_EQ(route.chain, c.chain) << c.error;
    }

    generator._maxConnectorStitchDistance = 10.25f;
    EXPECT_EQ(Build({{"A", {"Far"}}}, "A", 2).error, "No neighbor connector within 10.25m from 'A' exit.");
}

TEST_F(Routes, FurtherSeedsAreNamedWhenAllFail) {
    AddSegment("A", {{0, 0, 0}, {0, 0, 20}});
    generator._retrySeedsOnBuildError = true;
    generator._maxSeedAttempts = 3;
    const BuiltRoute route = Build({{"A", {}}}, "A", 2);
    EXPECT_THAT(route.error, StartsWith("Segment 'A' has no neighbors in config. Tried 3 seed(s): "));
    EXPECT_EQ(std::ranges::count(route.error, ','), 2);
    EXPECT_EQ(generator._seed, 1) << "only a seed that succeeds is kept";
}

TEST_F(Routes, ACandidateIsScoredByItsGapItsTurnAndItsCrossing) {
    struct Case {
        const char* what;
        Points next;
        float score;
    };
    const Points straight{{0, 0, 0}, {0, 0, 10}};
    // The road so far runs along +z and ends at (0, 0, 10). A gap costs its length, a right angle
    // 3 and a half turn 6, with 10 more for going back: 2 m and a half turn make 18.
    const Case cases[] = {
        {"straight on", {{0, 0, 10}, {0, 0, 20}}, 0},
        {"right angle after 2 m", {{2, 0, 10}, {12, 0, 10}}, 2 + 3},
        {"back after 2 m", {{0, 0, 12}, {0, 0, 2}}, 2 + 6 + 10},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(generator.ScoreCandidate(straight, straight.back(), c.next), c.score, 1e-4f) << c.what;

    // Up, right and back down: only the edges before the last two are crossed at a cost.
    const Points hook{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {10, 0, 20}, {10, 0, 10}};
    // Passes x = 0 at z = 6, on the hook's first edge, which is charged.
    const Points acrossTheStart{{10, 0, 8}, {-5, 0, 5}};
    // Passes z = 20 at x = 6, on the top edge. That is one of the last two, so the crossing is
    // free.
    const Points acrossTheTop{{8, 0, 10}, {5, 0, 25}};
    const auto score = [&](const Points& next) { return generator.ScoreCandidate(hook, hook.back(), next); };
    const float crossingStart = score(acrossTheStart);
    const float crossingTop = score(acrossTheTop);
    // Scoring the same candidates again without the penalty cancels gap and turn and leaves the
    // crossing alone. Both earlier scores must be taken before this.
    generator._intersectionPenalty = 0;
    EXPECT_NEAR(crossingStart - score(acrossTheStart), 50, 1e-4f);
    EXPECT_NEAR(crossingTop, score(acrossTheTop), 1e-4f);
}

// Consecutive edges of a route share an end, which is why the second case doesn't count. In the
// third, an end of one edge lies in the middle of the other and does. The last pair is parallel.
TEST(RouteEdges, CrossOnlyWhereTheyDoNotShareAnEnd) {
    EXPECT_TRUE(SegmentsIntersect2D({-1, 0}, {1, 0}, {0, -1}, {0, 1}, 0.02f));
    EXPECT_FALSE(SegmentsIntersect2D({0, 0}, {1, 0}, {1, 0}, {1, 1}, 0.02f));
    EXPECT_TRUE(SegmentsIntersect2D({0, 0}, {2, 0}, {1, 0}, {1, 1}, 0.02f)) << "a touch counts";
    EXPECT_FALSE(SegmentsIntersect2D({0, 0}, {1, 0}, {0, 1}, {1, 1}, 0.02f));
}

// From A the sole way leads to B and from B back to A, so the five steps alternate. Lone has no
// entry in the config and ends the chain after itself, which still counts as success. A start of
// one space is refused as empty.
TEST(RoutePlanner, WalksTheGraphComingBackOnlyWhenThereIsNoOtherWay) {
    const auto config = MakeConfig({{"A", {"B"}}, {"B", {"A"}}, {"C", {"A", "D"}}, {"D", {"C"}}});
    std::vector<std::string> chain;
    std::string error;
    ASSERT_TRUE(RaceRoutePlanner::TryBuildSegmentChain(config.get(), "A", 5, 7, chain, error));
    EXPECT_THAT(chain, ElementsAre("A", "B", "A", "B", "A"));
    ASSERT_TRUE(RaceRoutePlanner::TryBuildSegmentChain(config.get(), "Lone", 5, 7, chain, error));
    EXPECT_THAT(chain, ElementsAre("Lone"));

    EXPECT_FALSE(RaceRoutePlanner::TryBuildSegmentChain(nullptr, "A", 5, 7, chain, error));
    EXPECT_EQ(error, "Config is null");
    EXPECT_FALSE(RaceRoutePlanner::TryBuildSegmentChain(config.get(), " ", 5, 7, chain, error));
    EXPECT_EQ(error, "StartSegmentId is empty");
    EXPECT_FALSE(RaceRoutePlanner::TryBuildSegmentChain(config.get(), "A", 0, 7, chain, error));
    EXPECT_EQ(error, "SegmentCount must be > 0");
}

// The hint sets the direction of the first segment: from -3 the end at 0 is nearer, from 12 the
// end at 10. The next is entered at its nearer end, so Second, laid from 30 to 11, is driven from
// 11.
TEST_F(Routes, AGivenOrderIsDrivenEachWayThatFitsBest) {
    auto& first = AddSegment("First", {{0, 0, 0}, {0, 0, 10}});
    auto& second = AddSegment("Second", {{0, 0, 30}, {0, 0, 11}});
    const auto build = [](ZelkWaypointsFromRouteBuilder::Segments segments, Vec3 hint) {
        return ZelkWaypointsFromRouteBuilder::TryBuildWaypoints(segments, hint, 0.5f);
    };
    EXPECT_THAT(build({first, second}, {0, 0, -3}).points,
                ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(0, 0, 11), Vec3(0, 0, 30)));
    EXPECT_THAT(build({first}, {0, 0, 12}).points, ElementsAre(Vec3(0, 0, 10), Vec3(0, 0, 0)));
    EXPECT_THAT(build({first}, {0, 0, 5}).points, ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 10))) << "a tie goes forward";
    EXPECT_EQ(build({}, {}).error, "No segments");
    EXPECT_EQ(build({AddSegment("Point", {{5, 0, 5}})}, {}).error, "Too few waypoint points (need 2+)");
}

}  // namespace
