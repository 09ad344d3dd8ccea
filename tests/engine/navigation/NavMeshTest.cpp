/*
 * Builds flat ground out of rectangles and asks NavMesh for paths and nearest points on it. The
 * fixtures fill the mesh's triangle list through AddArea; the queries are static, so they find
 * that mesh without being handed it. The tests compare the ends, corners and lengths of paths with
 * the known layout, and check that an agent holds on to its path when a later search finds none.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavAgent.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A level rectangle of ground.
void AddArea(NavMesh& mesh, Vec3 center, Vec2 size, float yawDegrees = 0) {
    const Quat turn = Euler(0, yawDegrees, 0);
    const Vec3 right = turn * Axis::Right * size.x / 2.f;
    const Vec3 ahead = turn * Axis::Forward * size.y / 2.f;
    // The two triangles share a diagonal and are wound the same way round, so both face the same
    // side.
    mesh.triangles.insert(mesh.triangles.end(),
                          {center - right - ahead, center - right + ahead, center + right + ahead,
                           center - right - ahead, center + right + ahead, center + right - ahead});
}

/// A grid of 3 x 3 junctions 200 m apart, and an island.
class NavMeshTest : public EngineTest {
protected:
    NavMesh& roads = Object::Create("Roads").Add<NavMesh>([](NavMesh& mesh) {
        for (float line : {-200.f, 0.f, 200.f}) {
            AddArea(mesh, {line, 0, 0}, {16, 416});
            AddArea(mesh, {0, 0, line}, {16, 416}, 90);
        }
        // The island spans z 30 to 50 while the nearest road ends at z 8, so nothing joins them.
        AddArea(mesh, {100, 0, 40}, {20, 20});
    });
};

TEST_F(NavMeshTest, AStraightRoadHasNoCorners) {
    for (float x = -6; x <= 6; x += 1.5f) {
        const auto path = NavMesh::FindPath({x, 0.5f, -190}, {-x, 0.5f, 190});
        // A slanting line needs no bend here: it stays within 6 m of the middle of a road that
        // reaches 8 m to each side.
        ASSERT_EQ(path.size(), 2u) << x;
        EXPECT_THAT(path[0], IsNear(Vec3(x, 0, -190), 0.25f));
        EXPECT_THAT(path[1], IsNear(Vec3(-x, 0, 190), 0.25f));
    }
}

TEST_F(NavMeshTest, ATurnGoesRoundTheInsideOfTheJunction) {
    const auto path = NavMesh::FindPath({0, 0, -100}, {100, 0, 0});
    ASSERT_THAT(path.size(), testing::AnyOf(3u, 4u));
    // The roads' inside corner is at (8, -8), and the path has to pass close to it.
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        EXPECT_THAT(path[i], IsNear(Vec3(7, 0, -7), 3));
}

TEST_F(NavMeshTest, PointsOffTheMeshSnapToItWithinReach) {
    // The road's edge is at x 8, so the point is 22 m away from it: within a reach of 100 but not
    // of 20.
    EXPECT_THAT(NavMesh::NearestPoint({30, 5, -100}, 100).value(), IsNear(Vec3(6.5f, 0, -100), 1));
    EXPECT_FALSE(NavMesh::NearestPoint({30, 5, -100}, 20));
    EXPECT_THAT(NavMesh::FindPath({0, 0, -150}, {30, 0, -100}).back(), IsNear(Vec3(6.5f, 0, -100), 1));
    EXPECT_LT(NavMesh::FindPath({0, 0, -150}, {100, 0, 40}).back().z, 8) << "the island cannot be reached";
}

TEST_F(NavMeshTest, AnAgentPlansFromWhereItIsToldAndKeepsItsLastPath) {
    auto& agent = Object::Create("Agent").Add<NavAgent>();
    EXPECT_FALSE(agent.HasPath());
    agent.SetDestination({0, 0, 50});
    // The path is planned again from here, though the agent's object stays at the origin.
    agent.SetNextPosition({0, 0, 20});
    EXPECT_THAT(agent.Corners().at(0), IsNear(Vec3(0, 0, 20), 0.25f));

    // No ground is near this goal, so the path to z 50 must remain.
    agent.SetDestination({5000, 0, 0});
    EXPECT_THAT(agent.Corners().back(), IsNear(Vec3(0, 0, 50), 0.25f));
    // This takes the mesh away with its object, so roads must not be used afterwards.
    roads.Owner().DestroyNow();
    agent.SetDestination({});
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(NavMesh::NearestPoint({}, 100));
    EXPECT_EQ(agent.Owner().Position(), Vec3());
}

/// Streets 20 m apart, a lattice whose far corner a search reaches only through hundreds of polygons.
class NavMeshLatticeTest : public EngineTest {
protected:
    static constexpr int Streets = 16;
    static constexpr float Spacing = 20;

    NavMesh& streets = Object::Create("Streets").Add<NavMesh>([](NavMesh& mesh) {
        // For 16 streets this is 306 m, from -3 to 303, so the outer streets end flush with the
        // sides of those they meet.
        const float length = Spacing * (Streets - 1) + 6;
        for (int i = 0; i < Streets; ++i) {
            const float line = Spacing * float(i);
            AddArea(mesh, {line, 0, length / 2 - 3}, {6, length});
            AddArea(mesh, {length / 2 - 3, 0, line}, {6, length}, 90);
        }
    });
};

TEST_F(NavMeshLatticeTest, ALongSearchStillReachesTheFarCorner) {
    const float far = Spacing * (Streets - 1);
    for (const Vec3& goal : {Vec3(far, 0, far), Vec3(far, 0, far / 2), Vec3(far / 2, 0, far)}) {
        const auto path = NavMesh::FindPath({0, 0, 0}, goal);
        ASSERT_GE(path.size(), 2u);
        EXPECT_THAT(path.back(), IsNear(goal, 0.25f));
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            length += Distance(Flat(path[i - 1]), Flat(path[i]));
        // For the far corner this allows 630 m, where the way along the middle of the streets is
        // 600.
        EXPECT_LT(length, (goal.x + goal.z) * 1.05f) << "along the streets, without a detour";
    }
}

}  // namespace
