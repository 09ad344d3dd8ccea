/*
 * Runs traffic cars along lanes and watches how they follow, turn off, wait, queue, back out and
 * signal. Most tests put a car on a lane's first waypoint and step the simulation until a
 * condition holds or time runs out, then read the car's inputs and state. Two go without the
 * driving: one calls PassWaypoint repeatedly to count turns, the other calls Raycasts by hand.
 * Several shorten timeNeededToTakeover so that a car wrongly taken for stuck would show it within
 * the test.
 */
#include "vehicle_control/TrafficTest.h"

#include "content/GameLayers.h"
#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle_control/traffic/Mirn_TrafficLight.h"

using namespace engine;

namespace {

using TrafficRoute = TrafficTest;

TEST_F(TrafficRoute, ACarKeepsToItsLaneAndStandsBrakedWhereTheLaneEnds) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 40}, {20, 0, 80}, {20, 0, 120}, {20, 0, 160}});
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    float worst = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 at = car.Owner().Position();
            // Takes the distance to the closest of the four segments, then keeps the largest such
            // distance over the whole run. The condition is evaluated as the run goes on, so a
            // brief swerve counts too.
            float nearest = Infinity;
            for (int i = 0; i + 1 < 5; ++i)
                nearest = Min(nearest, Distance(at, ClosestOnSegment(at, Point(lane, i).Owner().Position(),
                                                                     Point(lane, i + 1).Owner().Position())));
            worst = Max(worst, nearest);
            // The car has no current waypoint once it has passed the last one, which ends the run.
            return !car.currentWaypoint;
        },
        60));
    EXPECT_LT(worst, 2);
    RunFor(3);
    EXPECT_LT(car.currentSpeed, 1);
    EXPECT_EQ(car.brakeInput, 1);
}

TEST_F(TrafficRoute, AboutOneInThreeTakesATurnOffThatItsLaneAllows) {
    Mirn_Lane& main = AddLane({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}});
    Mirn_Lane& side = AddLane({{20, 0, 20}, {40, 0, 20}});
    Point(main, 1).interConnectionWaypoint = Point(side, 0);
    Mirn_CarController& car = AddPooledCar();
    Mirn_SceneManager::Instance();

    const auto turns = [&] {
        int taken = 0;
        // One in three of 600 passes is 200, with a standard deviation of about 11.5. The bounds
        // of 150 and 250 are more than four deviations away, so chance alone will hardly fail the
        // test.
        for (int pass = 0; pass < 600; ++pass) {
            // Both waypoints are put back before each pass, because passing moves the car on to
            // the next pair.
            car.currentWaypoint = Point(main, 0);
            car.nextWaypoint = Point(main, 1);
            car.PassWaypoint();
            taken += car.nextWaypoint.Get() == &Point(side, 0);
        }
        return taken;
    };
    EXPECT_THAT(turns(), testing::AllOf(testing::Gt(150), testing::Lt(250)));
    // The connection is still there, but the side lane no longer admits this kind of car, so not
    // one pass may take it.
    side.supportedLight = false;
    EXPECT_EQ(turns(), 0);
}

TEST_F(TrafficRoute, AWaitingWaypointHoldsTheCarWithoutCountingItAsStuck) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 15}, {0, 0, 100}, {0, 0, 200}});
    Point(lane, 1).wait = 5;
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    // One second is much shorter than the wait of five, so if waiting counted as being stuck, it
    // would show in stoppedTime.
    car.timeNeededToTakeover = 1;
    ASSERT_TRUE(RunUntil([&] { return car.waitingAtWaypoint > 0; }, 20));
    // Still inside the five seconds; the three that follow take it to 7.5, time enough to be
    // moving again.
    RunFor(4.5f);
    EXPECT_TRUE(car.stopNow);
    EXPECT_EQ(car.brakeInput, 1);
    EXPECT_EQ(car.stoppedTime, 0);
    RunFor(3);
    EXPECT_FALSE(car.stopNow);
    EXPECT_GT(car.currentSpeed, 2);
}

TEST_F(TrafficRoute, AQueueAtARedLightStandsForAReasonAndNeverBacksOut) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}, {0, 0, 200}});
    Object& post = Placed("Light", {4, 0, 60});
    auto& light = post.Add<Mirn_TrafficLight>();
    // Keeps the light red for the whole queueing part, so only the test itself ends the phase.
    light.redTimer = 1000;
    Object& stop = post.AddChild("Stop");
    stop.SetPosition({0, 1.2f, 60});
    auto& volume = stop.Add<BoxCollider>();
    volume.SetTrigger(true);
    // Centred 1.2 m up and 2.4 m high, the volume reaches from the ground upwards across the lane.
    volume.SetSize({6, 2.4f, 1});
    light.triggerCollider = volume;

    Mirn_CarController& first = AddCarAt(Point(lane, 0));
    first.timeNeededToTakeover = 1;
    // Gives the first car time to clear the start before the second is placed on the same spot.
    RunFor(6);
    Mirn_CarController& second = AddCarAt(Point(lane, 0));
    second.timeNeededToTakeover = 1;
    RunFor(20);

    for (const Mirn_CarController* car : {&first, &second}) {
        EXPECT_TRUE(car->stoppedForReason);
        EXPECT_FALSE(car->passingObstacle);
        EXPECT_LT(car->currentSpeed, 1);
    }
    EXPECT_LT(first.Owner().Position().z, 60);
    EXPECT_LT(second.Owner().Position().z, first.Owner().Position().z - 3);

    // Setting the timer to the length of the red phase ends that phase without running 1000
    // seconds.
    light.timer = light.redTimer;
    ASSERT_TRUE(RunUntil([&] { return light.lightState == Mirn_TrafficLight::LightState::Green; }));
    ASSERT_TRUE(RunUntil([&] { return first.Owner().Position().z > 65; }, 15));
}

TEST_F(TrafficRoute, ABlockedCarBacksOutOnFullRightLockAndPassesWithItsSideSensors) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    car.timeNeededToTakeover = 3;
    AddWall({0, 0, 15});
    // The car has to get going first; otherwise the next condition, a speed of 2 or less, would be
    // true at the start and the clock would run from the wrong moment.
    ASSERT_TRUE(RunUntil([&] { return car.currentSpeed > 5; }));
    ASSERT_TRUE(RunUntil([&] { return car.currentSpeed <= 2; }));
    const float stoodFrom = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return car.direction == -1; }, 10));
    // A little under the 3 seconds set above, since the car's own count need not begin on the same
    // frame as this one.
    EXPECT_GE(Time::Now() - stoodFrom, 2.9f);
    EXPECT_EQ(car.steerInput, 1);
    EXPECT_EQ(car.throttleInput, 1);
    // The steering input needs a frame to reach the wheel colliders.
    RunFrames();
    for (const Mirn_CarController::Wheel& wheel : car.wheels)
        if (wheel.isSteering)
            EXPECT_NEAR(wheel.wheelCollider->steerAngle, car.steerAngle, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return car.direction == 1; }, 3));
    RunFrames();
    EXPECT_TRUE(car.useSideRaycasts);
}

TEST_F(TrafficRoute, ItSignalsATurnOnlyOnceItIsNearIt) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 80}, {30, 0, 80}, {60, 0, 80}});
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    RunFrames(3);
    EXPECT_FALSE(car.willTurnRight) << "still more than 40 m short of the corner";
    // The corner is 80 m from the start, so the car has to cover about half of that before it may
    // signal.
    ASSERT_TRUE(RunUntil([&] { return car.willTurnRight; }, 20));
    EXPECT_LT(Distance(car.Owner().Position(), Point(lane, 1).Owner().Position()), 40);
    EXPECT_FALSE(car.willTurnLeft);
}

TEST_F(TrafficRoute, TheNearestOfTheThreeRaysSetsTheGapEvenWhenTheyStrikeTheSameBody) {
    Mirn_CarController& car = AddCarAt(Point(AddLane({{0, 0, 0}, {0, 0, 200}}), 0));
    RunFrames(3);
    // A wall at a slant: the left ray, cast first, meets it farther away than the middle one does.
    const Vec3 front = car.Owner().Position() + car.Owner().Forward() * (car.bounds.front + 6);
    Object& wall = Placed("Slanted Wall", front);
    wall.SetLayer(Tavrin::GameLayers::Obstacle);
    wall.SetRotation(Euler(0, 35, 0));
    AddBoxCollider(wall, {8, 3, 1}, {0, 1.5f, 0});
    car.raycastDistanceOrg = car.raycastDistance = 20;
    // Puts the sequence back before its first ray and drops earlier hits, so the first call below
    // casts the left ray and the second the middle one.
    car.raycastOrder = -1;
    car.hit.clear();
    car.raycastedVehicle = nullptr;

    car.Raycasts();
    const float left = car.raycastHitDistance;
    // A left ray that missed would make the comparison below meaningless.
    ASSERT_GT(left, 0);
    car.Raycasts();
    EXPECT_LT(car.raycastHitDistance, left - 0.5f);
}

}  // namespace
