/*
 * Checks one traffic car at a time. Some tests write the car's fields and call a single step of
 * its drive logic by hand; the others let the scene run until the car has backed out, crashed or
 * been righted. Each lays its lane before it adds the car, because adding a car is what first asks
 * for the scene manager.
 */
#include "vehicle_control/TrafficTest.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

using TrafficVehicle = TrafficTest;

TEST_F(TrafficVehicle, PedalsFollowTheSpeedItWantsAndTheGapAhead) {
    struct Case {
        float speed;
        float desired;
        float steer;
        float gap;  ///< share of the sensing distance; 0 is nothing ahead
        float throttle;
        float brake;
    };
    const Case cases[] = {
        {0, 30, 0.5f, 0, 0.9f, 0},     // a standing start: all but the steering's share
        {10, 8, 0, 0, 0, 0},           // too fast, but too slow to brake for it: it rolls
        {40, 30, 0.2f, 0, 0, 1},       // too fast: full brake
        {0, 30, 0, 0.5f, 0.5f, 0.5f},  // something at half the distance
    };
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 200}});
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    for (const Case& each : cases) {
        car.currentSpeed = each.speed;
        car.desiredSpeed = each.desired;
        car.steerInput = each.steer;
        car.raycastDistance = 10;
        // A gap of 0.5 becomes a hit at 5 out of the 10 sensed.
        car.raycastHitDistance = each.gap * 10;
        // Cleared for each row, so that the full brake of the third cannot reach the fourth.
        car.brakeInputRaw = 0;
        car.gearShiftingNow = false;
        car.Throttle();
        car.Brake();
        EXPECT_NEAR(Clamp01(car.throttleInputRaw), each.throttle, 1e-4f) << each.speed << " for " << each.desired;
        EXPECT_NEAR(Clamp01(car.brakeInputRaw), each.brake, 1e-4f) << each.speed << " for " << each.desired;
    }

    // Without a waypoint the car has nowhere to go: no throttle and full brake, whatever the last
    // row left in its speeds.
    car.currentWaypoint = nullptr;
    car.Throttle();
    car.Brake();
    EXPECT_EQ(car.throttleInputRaw, 0);
    EXPECT_EQ(car.brakeInputRaw, 1);
}

TEST_F(TrafficVehicle, EachGearHandsOverAtItsShareOfTheTopSpeed) {
    Mirn_CarController& car = AddCarAt(Point(AddLane({{0, 0, 0}, {0, 0, 200}}), 0));
    car.maximumSpeed = 160;
    const std::vector<float> bands = car.FindTargetSpeed();
    ASSERT_EQ(bands.size(), 6u);
    // The last band ends at 0.8 of the top speed, 160 * 0.8 = 128, and the first at a sixth of
    // that, 21.33.
    EXPECT_NEAR(bands[0], 21.33f, 0.01f);
    EXPECT_NEAR(bands[5], 128, 0.01f);

    // 21 and 22 lie on either side of the first boundary; 128 and 200 show that a speed at or past
    // the last one stays in gear 5 instead of running off the six bands.
    const std::pair<float, int> eligible[] = {{0, 0}, {21, 0}, {22, 1}, {100, 4}, {127, 5}, {128, 5}, {200, 5}};
    for (const auto& [speed, gear] : eligible) {
        car.currentSpeed = speed;
        EXPECT_EQ(car.FindEligibleGear(), gear) << speed << " km/h";
    }
}

TEST_F(TrafficVehicle, TheEngineSpeedClosesOnItsTargetWithTheDriveModelsOwnDamping) {
    Mirn_CarController& car = AddCarAt(Point(AddLane({{0, 0, 0}, {0, 0, 200}}), 0));
    // A frame passes first, so that the values below are set on a car that is already running and
    // only the direct call to Engine() acts on them.
    RunFrames();
    car.minEngineRPM = 800;
    car.maxEngineRPM = 7000;
    car.engineRunning = true;
    car.clutchInput = 1;  // open: the wheels do not pull the engine
    car.throttleInput = 1;
    car.currentEngineRPM = 800;
    car.wantedEngineRPMRaw = 6000;
    car.engineVelocity = 0;
    car.Engine();
    // 6000 + 0.02 s of full fuel less the drag is 6119; one 0.02 s step of the cubic decay from 800 towards it.
    EXPECT_NEAR(car.wantedEngineRPMRaw, 6119, 1e-2f);
    // The figures fit a smoothing time of 0.15 s: x = 2 / 0.15 * 0.02 = 0.267, and the decay 1 /
    // (1 + x + 0.48x² + 0.235x³) is 0.766. The gap of 5319 shrinks to 5319 * 1.267 * 0.766 = 5162,
    // which leaves 957 rpm.
    EXPECT_NEAR(car.currentEngineRPM, 957.26f, 0.1f);
    EXPECT_NEAR(car.engineVelocity, 14489.1f, 1);
}

TEST_F(TrafficVehicle, EverySwitchOnLiftsItAndPaintsItAnew) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 200}});
    Mirn_CarController& car = AddPooledCar();
    const Mirn_CarController::Paint& paint = car.paints.at(0);
    std::vector<Color> colors;
    for (int time = 0; time < 3; ++time) {
        car.Owner().SetPose(Point(lane, 0).Owner().Position(), {});
        car.SetWaypoint(Point(lane, 0));
        car.Owner().SetActive(true);
        // The pose is set back to the waypoint at y = 0 in each round, so the lift must be 0.5
        // every time and must not add up.
        EXPECT_NEAR(car.Owner().Position().y, 0.5f, 1e-4f);
        colors.push_back(paint.meshRenderer->SharedMaterial(paint.materialIndex)->GetColor(paint.colorString));
        RunFrames(2);
        car.Owner().SetActive(false);
    }
    // Only neighbouring rounds are compared; the first colour may come back in the third.
    EXPECT_NE(colors[0], colors[1]);
    EXPECT_NE(colors[1], colors[2]);
}

TEST_F(TrafficVehicle, ACarSwitchedOffWhileBackingOutDrivesAgainWhenSwitchedOn) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    car.timeNeededToTakeover = 0.5f;
    AddWall({0, 0, 12});
    // The wall stands across the lane, so the car gets stuck at it; ignoreInputs turning true
    // marks that it has begun to back out.
    ASSERT_TRUE(RunUntil([&] { return car.ignoreInputs; }, 20));

    car.Owner().SetActive(false);
    car.Owner().SetPose(Point(lane, 0).Owner().Position(), Point(lane, 0).Owner().Rotation());
    car.SetWaypoint(Point(lane, 1));
    car.Owner().SetActive(true);
    // Switching on must clear the unfinished manoeuvre, or the car would go on ignoring its inputs
    // and keep its reversed direction.
    EXPECT_FALSE(car.ignoreInputs);
    EXPECT_EQ(car.direction, 1);
}

TEST_F(TrafficVehicle, AHardKnockCrashesItAndItLeavesAfterItsDelay) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    // With its raycasts off the car does not sense the wall and runs into it instead of braking.
    car.useRaycasts = false;
    car.crashImpact = 3;
    car.disableAfterCrash = 5;
    AddWall({0, 0, 30});
    // Shows that the car was listed to begin with, which gives the empty list at the end its
    // meaning.
    ASSERT_EQ(Mirn_SceneManager::Instance().allVehicles.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return car.crashed; }, 20));
    // The brake is read a frame after the crash flag, once the car has had an update to act on it.
    RunFrames();
    EXPECT_EQ(car.brakeInput, 1);

    // The delay is 5: the car must still be there after 4.5 and gone after 5.5.
    RunFor(4.5f);
    EXPECT_TRUE(car.Owner().ActiveSelf());
    RunFor(1);
    EXPECT_FALSE(car.Owner().ActiveSelf());
    EXPECT_TRUE(Mirn_SceneManager::Instance().allVehicles.empty());
}

TEST_F(TrafficVehicle, ACarOnItsSideIsSetUprightFacingTheWayItDid) {
    Mirn_Lane& lane = AddLane({{0, 0, 0}, {0, 0, 100}});
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    car.checkUpsideDown = true;
    // With no waypoints the car gets no throttle, so nothing but the righting moves it.
    car.currentWaypoint = car.nextWaypoint = nullptr;
    // A roll of 90 degrees brings Up().y to 0, and the heading of 30 is what must survive.
    car.Owner().SetPose({0, 1.5f, 0}, Euler(0, 30, 90));
    // It still lies on its side after 2.5 s and stands again by 3.5 s, so the righting waits
    // before it acts.
    RunFor(2.5f);
    EXPECT_LT(car.Owner().Up().y, 0.5f);
    RunFor(1);
    EXPECT_GT(car.Owner().Up().y, 0.9f);
    EXPECT_NEAR(car.Owner().WorldEuler().y, 30, 3);
}

}  // namespace
