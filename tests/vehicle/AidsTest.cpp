/*
 * Tests what comes between the player's pedals and the wheels, from the shaping of input to the
 * aids and add-ons that step in. A test adds a car, in some cases with extra parts through a
 * callback, then sets the pedals or calls into the car, runs frames and reads the result from the
 * car's parts. Frames have to run in between, since the parts act on their input as the loop
 * updates them.
 */
#include "vehicle/VehicleTest.h"

#include "vehicle/aids/Zelk_AeroDynamics.h"
#include "vehicle/aids/Zelk_FuelTank.h"
#include "vehicle/aids/Zelk_Limiter.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_OtherAddons.h"

using namespace engine;
using Tavrin::Content::BuiltVehicle;

using DrivingAids = VehicleTest;

TEST_F(DrivingAids, DeadzonesAndTheSteeringCurveShapeTheInput) {
    // What lies beyond the deadzone is stretched to the full range with its sign kept: (0.525 -
    // 0.05) / 0.95 = 0.5, and -0.5 gives -0.45 / 0.95 = -0.474. The 0.04 lies inside and becomes
    // 0.
    for (const auto& [raw, shaped] : {std::pair{0.04f, 0.f}, {0.525f, 0.5f}, {1.f, 1.f}, {-0.5f, -0.474f}})
        EXPECT_NEAR(Zelk_Input::ApplyDeadzone(raw, 0.05f), shaped, 0.001);

    AddCar();
    Launch(100);
    pedals->steerInput = 1;
    RunFrames();
    // At this speed full steering is cut to about a fifth. With the override on, the same 1 passes
    // uncut.
    EXPECT_NEAR(car->Inputs()->steerInput, 0.2, 0.01);
    car->Inputs()->overrideExternalInputs = true;
    RunFrames();
    EXPECT_EQ(car->Inputs()->steerInput, 1);
}

TEST_F(DrivingAids, AHandedInRecordDrivesUntilControlChanges) {
    AddCar();
    pedals->brakeInput = 0.5f;
    // The record asks for full throttle and no brake, so the pedal's 0.5 must not reach the car.
    car->Inputs()->OverrideInputs(std::make_shared<Zelk_Inputs>(Zelk_Inputs{.throttleInput = 1}));
    RunFrames(2);
    EXPECT_EQ(car->throttleInput_P, 1);
    EXPECT_EQ(car->brakeInput_P, 0);

    car->externalControl = true;
    RunFrames(2);
    EXPECT_EQ(car->throttleInput_P, 0);
}

TEST_F(DrivingAids, ButtonsActOnlyOnTheCarThatThePlayerDrives) {
    AddCar();
    std::vector<std::string> told;
    Zelk_Events::OnZelkUIInformer.Add(car.Get(), [&](const std::string& text) { told.push_back(text); });
    car->ZelkSettings()->useInputDebugger = true;
    car->Inputs()->SetEnabled(false);
    // Pressed while the input part is disabled. Had it been heard, the list below would hold one
    // more line.
    Zelk_InputSource::OnABS();
    car->Inputs()->SetEnabled(true);

    Zelk_InputSource::OnABS();
    Zelk_InputSource::OnGearShiftedTo(2);
    Zelk_InputSource::OnGearShiftedUp();
    Zelk_InputSource::OnStartEngine();
    // From here on the player does not drive the car, so the last press must not switch ABS back
    // on.
    car->externalControl = true;
    Zelk_InputSource::OnABS();
    // The press during the gear change is reported though the gearbox ignores it.
    EXPECT_THAT(told, testing::ElementsAre("Switched ABS To False", "Shifted To: 2", "Shifted Up", "Killing Engine"));
    RunFor(0.3f);
    EXPECT_EQ(car->currentGear, 2);
    EXPECT_FALSE(car->engineRunning || car->Stability()->ABS);
}

TEST_F(DrivingAids, StabilityControlBrakesTheWheelsOnTheSideOfTheSlide) {
    AddCar();
    for (int step = 0; step < 5; ++step) {
        // Set anew before each frame, so that tyre forces cannot end the sideways slide before the
        // aid has engaged.
        car->Rigid()->SetVelocity({8, 0, 10});
        RunFrames();
    }
    EXPECT_TRUE(car->Stability()->ESPEngaged);
    EXPECT_EQ(Wheel(Place::RearLeft).WheelCollider()->brakeTorque, 0);
    EXPECT_GT(Wheel(Place::RearRight).WheelCollider()->brakeTorque,
              Wheel(Place::FrontRight).WheelCollider()->brakeTorque);
    EXPECT_GT(Wheel(Place::FrontRight).WheelCollider()->brakeTorque, 0);
}

TEST_F(DrivingAids, ACarOnItsRoofIsRightedAfterThreeSeconds) {
    AddCar();
    // Upside down, with a heading of 70 degrees that has to survive the righting.
    Zelk::Transport(car, {0, 1.25f, 0}, Euler(0, 70, 180));
    RunFor(2.9f);
    EXPECT_LT(car->Owner().Up().y, 0);
    RunFor(0.2f);
    EXPECT_THAT(car->Owner().Forward(), IsNear(Euler(0, 70, 0) * Axis::Forward, 0.05f));
    EXPECT_TRUE(RunUntil([&] { return car->IsGrounded(); }, 2));
}

TEST_F(DrivingAids, AnEmptyTankStopsTheEngineAndRefillsNoFurtherThanFull) {
    // At the 25 litres per hour checked below, 0.01 litres last 0.01 / 25 * 3600 = 1.44 seconds.
    // The engine therefore still runs after 1 second and is dead after 1.6.
    AddCar([](const BuiltVehicle& built) { built.AddAddon<Zelk_FuelTank>("Tank").fuelTankCapacity = 0.01f; });
    Zelk_FuelTank& tank = *car->OtherAddonsManager()->FuelTank();
    car->Engine()->OverrideRPM(7000);
    pedals->throttleInput = 1;
    RunFor(1);
    EXPECT_FLOAT_EQ(tank.currentLitersPerHour, 25);
    EXPECT_TRUE(car->engineRunning);
    RunFor(0.6f);
    EXPECT_FALSE(car->engineRunning);
    tank.Refill(100);
    EXPECT_EQ(tank.fuelTankCapacity, 0.01f);
}

TEST_F(DrivingAids, TheLimiterHoldsTheGearsSpeed) {
    AddCar([](const BuiltVehicle& built) { built.AddAddon<Zelk_Limiter>("Limiter").limitSpeedAtGear = {20}; });
    // Only one gear has a limit, and a manual gearbox does not shift up out of it by itself.
    car->Gearbox()->transmissionType = Zelk_Gearbox::TransmissionType::Manual;
    pedals->throttleInput = 1;
    RunFor(5);
    EXPECT_NEAR(car->speed, 20, 2);
}

TEST_F(DrivingAids, NitrousBoostsFromAReserveThatComesBack) {
    AddCar([](const BuiltVehicle& built) { built.AddAddon<Zelk_Nos>("Nitrous"); });
    const Zelk_Nos& nos = *car->OtherAddonsManager()->Nos();
    pedals->nosInput = 1;
    RunFrames(5);
    // Nitrous needs the throttle as well as its own button.
    EXPECT_FALSE(nos.nosInUse);

    pedals->throttleInput = 1;
    RunFor(0.5f);
    EXPECT_GT(car->producedEngineTorque, 300);
    EXPECT_TRUE(RunUntil([&] { return nos.amount == 0; }, 5));
    pedals->Clear();
    // The reserve does not refill at once: it is still empty 1.9 seconds after the release, and
    // about half full after 3.5.
    RunFor(1.9f);
    EXPECT_EQ(nos.amount, 0);
    RunFor(1.6f);
    EXPECT_NEAR(nos.amount, 0.5, 0.02);
}
