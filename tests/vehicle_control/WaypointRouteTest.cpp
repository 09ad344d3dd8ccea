/*
 * Checks the two edits a waypoint container can make to its route: smoothing it into a closed
 * curve and lifting its points off the ground. LoadRoute builds the points as children of the
 * container and lets the scene start, so the route is already collected when a test calls an edit.
 */
#include "engine/physics/Colliders.h"
#include "support/EngineTest.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;

namespace {

class WaypointRoute : public EngineTest {
protected:
    /// A route along the given points, collected as the scene starts.
    Zelk_AIWaypointsContainer& LoadRoute(const std::vector<Vec3>& points) {
        Ref<Zelk_AIWaypointsContainer> route;
        LoadScene("Route", [&] {
            Object& floor = Object::Create("Floor");
            floor.SetPosition({0, -0.5f, 0});
            // The floor is 1 thick and centred at -0.5, so the ground is at y = 0 and waypoint
            // heights read as heights above it.
            AddBoxCollider(floor, {200, 1, 200});
            Object& container = Object::Create("Route");
            for (const Vec3& point : points)
                container.AddChild("Waypoint", point).Add<Zelk_Waypoint>();
            // The container is added after its points, which therefore exist by the time it
            // collects them.
            route = container.Add<Zelk_AIWaypointsContainer>();
        });
        RunFrames();
        return *route;
    }

    static std::vector<Vec3> Positions(const Zelk_AIWaypointsContainer& route) {
        std::vector<Vec3> positions;
        for (const Zelk_Waypoint* waypoint : route.waypoints)
            positions.push_back(waypoint->Owner().Position());
        return positions;
    }
};

TEST_F(WaypointRoute, SmoothingMakesAClosedCurveThroughTheOldPoints) {
    const std::vector<Vec3> square{{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}};
    Zelk_AIWaypointsContainer& route = LoadRoute(square);
    route.SmoothWaypoints();

    // Four legs, the closing one included, of five points each make 20, and old corner n sits at
    // index 5n.
    ASSERT_EQ(route.waypoints.size(), 20u);
    for (std::size_t i = 0; i < route.waypoints.size(); ++i)
        EXPECT_EQ(route.waypoints[i]->Owner().Name(), "Zelk_Waypoint_" + std::to_string(i));
    // Were the four old objects left behind, there would be 24 children.
    EXPECT_EQ(route.Owner().Children().size(), 20u) << "the old waypoints are gone";
    const std::vector<Vec3> smooth = Positions(route);
    for (std::size_t corner = 0; corner < square.size(); ++corner)
        EXPECT_LT(Distance(smooth[corner * 5], square[corner]), 1e-4f) << corner;
    // Along the closing leg the curve bulges out beyond the straight line back to the start.
    EXPECT_NEAR(smooth[17].x, -2.4f, 1e-3f);
    // Index 17 is 3 * 5 + 2, two fifths along the leg from (0, 20) back to (0, 0). A Catmull-Rom
    // curve through the corners gives x = 0.5 * (-20 * 0.4 + 20 * 0.16) = -2.4 there, and z =
    // 12.48.
    EXPECT_NEAR(smooth[17].z, 12.48f, 1e-3f);

    // No subdivisions means no new points, while the old ones are still removed, so the route ends
    // up empty.
    route.smoothingSubdivisions = 0;
    route.SmoothWaypoints();
    EXPECT_TRUE(route.waypoints.empty());
    EXPECT_TRUE(route.Owner().Children().empty());
}

TEST_F(WaypointRoute, SnappingLiftsOnlyWaypointsThatSitJustAboveTheGround) {
    Zelk_AIWaypointsContainer& route = LoadRoute({{0, 0.1f, 0}, {5, 0.5f, 0}, {10, -0.1f, 0}});
    route.PlaceWaypointsAboveGround();
    const std::vector<Vec3> snapped = Positions(route);
    EXPECT_NEAR(snapped[0].y, 1, 1e-3f);
    EXPECT_FLOAT_EQ(snapped[1].y, 0.5f) << "the probe is too short to reach the ground";
    EXPECT_NEAR(snapped[2].y, 1, 1e-3f) << "a waypoint a little under the surface comes up too";
    // Only the height changes; the point keeps its place along the route.
    EXPECT_FLOAT_EQ(snapped[2].x, 10);
}

}  // namespace
