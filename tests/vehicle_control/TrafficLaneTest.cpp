/*
 * Checks how a traffic lane and its waypoints work out their own data: names, end markers,
 * distances and the speed advised for the next bend. Most tests build the objects in a scene and
 * call the update by hand, then read the fields it filled in. The last one tests the geometry
 * helper with plain vectors.
 */
#include "vehicle_control/TrafficTest.h"

#include "vehicle_control/traffic/Mirn.h"

using namespace engine;

namespace {

using TrafficLane = TrafficTest;

TEST_F(TrafficLane, RefreshingNamesAndMarksItsWaypointsInOrder) {
    // Takes a place among the scene's objects, so the lane's number shows its position there:
    // floor 0, this one 1, lane 2.
    Object::Create("Before");
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}});
    for (Object* child : lane.Owner().Children())
        child->SetName("anything");
    lane.UpdateLane();

    EXPECT_EQ(lane.Name(), "Lane_2") << "after the floor and the object before it";
    ASSERT_EQ(lane.waypoints.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lane.waypoints[i]->Name(), "Waypoint" + ToText(i));
        EXPECT_EQ(lane.waypoints[i]->connectedLane.Get(), &lane);
    }
    EXPECT_TRUE(lane.waypoints[0]->firstWaypoint);
    EXPECT_FALSE(lane.waypoints[1]->firstWaypoint || lane.waypoints[1]->lastWaypoint);
    EXPECT_TRUE(lane.waypoints[2]->lastWaypoint);
}

TEST_F(TrafficLane, BendsLowerTheSpeedOfTheWaypointBeforeThem) {
    struct Case {
        Vec3 next;  ///< from a waypoint at the origin that faces +z
        float desired;
        float distance;
    };
    // The speed falls in proportion to the angle: 80 × (1 - 90 / 180) = 40 for the right angle.
    const Case cases[] = {
        {{0, 0, 20}, 80, 20},  // straight on: the full speed
        {{20, 0, 0}, 40, 20},  // a right angle: half of it
        {{0, 0, -20}, 0, 20},  // back the way it came: none
    };
    for (const Case& each : cases) {
        auto& from = Object::Create("From").Add<Mirn_Waypoint>();
        auto& to = Placed("To", each.next).Add<Mirn_Waypoint>();
        from.nextWaypoint = to;
        from.UpdateWaypoint();
        EXPECT_NEAR(from.desiredSpeedForNextWaypoint, each.desired, 0.01f) << ToText(each.next);
        EXPECT_NEAR(from.distanceToNextWaypoint, each.distance, 0.01f);
    }

    // Without a next waypoint there is no distance or angle to measure, so both are 0 and the
    // target speed stands unreduced.
    auto& last = Object::Create("Last").Add<Mirn_Waypoint>();
    last.UpdateWaypoint();
    EXPECT_EQ(last.distanceToNextWaypoint, 0);
    EXPECT_EQ(last.angleToNextWaypoint, 0);
    EXPECT_EQ(last.desiredSpeedForNextWaypoint, last.targetSpeed);
}

TEST_F(TrafficLane, EachKindOfVehicleIsAllowedByItsOwnFlag) {
    using enum Mirn_VehicleTypes::VehicleType;
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 20}});
    lane.supportedPolice = false;
    lane.supportedBus = false;
    EXPECT_FALSE(Mirn::EqualVehicleType(Police, lane));
    EXPECT_FALSE(Mirn::EqualVehicleType(Bus, lane));
    EXPECT_TRUE(Mirn::EqualVehicleType(Van, lane));
    EXPECT_TRUE(Mirn::EqualVehicleType(Light, lane));
}

// The second argument is a direction of any length, not an end point: from the origin along z the
// answer is z = 7, beyond the 5 given. A direction of zero length yields the line's own point.
TEST(TrafficLine, TheNearestPointLiesOnTheLineAndADegenerateLineIsItsPoint) {
    EXPECT_THAT(Mirn::NearestPointOnLine({0, 0, 0}, {0, 0, 5}, {3, 0, 7}), IsNear(Vec3(0, 0, 7), 1e-4f));
    EXPECT_THAT(Mirn::NearestPointOnLine({1, 0, 1}, {}, {3, 0, 7}), IsNear(Vec3(1, 0, 1), 1e-6f));
}

}  // namespace
