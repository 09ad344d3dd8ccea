/*
 * Runs whole cars and checks how torque and speed pass from the engine through clutch, gearbox and
 * differential to the wheels. Tests either write to the shared `pedals` or override the value of
 * one part, then run frames and read the result. The same default figures return throughout: 200
 * Nm at 4000 rpm, a first gear of 4.35 and a final drive of 4.269. Input has to be written before
 * the frames that should use it.
 */
#include "vehicle/VehicleTest.h"

using namespace engine;
using Tavrin::Content::BuiltVehicle;
using testing::FloatNear;
using testing::Pointwise;
using GearState = Zelk_Gearbox::GearState;

// The accessors dereference parts of the current car, so AddCar comes first. Differential() is the
// first in the car's list.
class Drivetrain : public VehicleTest {
protected:
    Zelk_Engine& Motor() { return *car->Engine(); }
    Zelk_Gearbox& Gearbox() { return *car->Gearbox(); }
    Zelk_Differential& Differential() { return *car->Differentials().front(); }

    /// The torque of one step at full fuel, with the revs held.
    float TorqueAt(float rpm) {
        Motor().OverrideRPM(rpm);
        Motor().fuelInput = 1;
        RunFrames();
        return Motor().producedTorqueAsNM;
    }
};

// The final drive is inversely proportional to the top speed: halving 240 to 120 doubles 4.269 to
// 8.538. A gear's speed follows its ratio, so first gear reaches 240 * 0.85 / 4.35 = 46.9 km/h.
TEST_F(Drivetrain, TheTopSpeedFigureSetsTheFinalDriveAndTheGearsSpeeds) {
    AddCar();
    EXPECT_NEAR(Differential().finalDriveRatio, 4.269, 0.001);
    EXPECT_THAT(Gearbox().TargetSpeeds(), Pointwise(FloatNear(0.05f), {46.9f, 81.6f, 122.9f, 165.9f, 204.f, 240.f}));

    Motor().maximumSpeed = 120;
    RunFrames(2);
    EXPECT_NEAR(car->maximumSpeed, 120, 0.01);
    // A top speed of zero can't give a ratio, so the last one is kept. RetrieveMaximumSpeed then
    // works back from that ratio to 120.
    Motor().maximumSpeed = 0;
    RunFrames(2);
    EXPECT_NEAR(Differential().finalDriveRatio, 8.538, 0.002);
    Motor().RetrieveMaximumSpeed();
    EXPECT_NEAR(Motor().maximumSpeed, 120, 0.01);
}

TEST_F(Drivetrain, WithoutWheelsOrDifferentialNothingTurnsIntoNaN) {
    AddCar();
    // With no wheel left to take a radius or speed from, the update must keep the old final drive
    // instead of dividing by nothing.
    for (Zelk_WheelCollider* wheel : car->AllWheelColliders())
        wheel->WheelCollider()->SetEnabled(false);
    Motor().UpdateMaximumSpeed();
    EXPECT_NEAR(Differential().finalDriveRatio, 4.269, 0.001);

    pedals->throttleInput = 1;
    // The wheels stay off in both rounds, and the second also loses the differential. Full
    // throttle keeps the engine producing torque, so the figures are worked out under load.
    for (const bool differential : {true, false}) {
        Differential().Owner().SetActive(differential);
        RunFor(2);
        for (const float figure :
             {car->speed, car->maximumSpeed, car->wheelRPM2Speed, car->engineRPM, car->differentialRatio,
              car->targetWheelSpeedForCurrentGear, car->producedDifferentialTorque})
            EXPECT_TRUE(std::isfinite(figure));
    }
}

TEST_F(Drivetrain, TorqueFollowsTheCurveAndItsFactors) {
    AddCar();
    EXPECT_NEAR(TorqueAt(750), 140, 0.01);
    EXPECT_NEAR(TorqueAt(7000), 170, 0.01);
    // A multiplier of 10 gives 360, which is 1.8 times the plain 200 and not 2000, so the factor
    // is limited. It lasts for one step: the next reading is back at 200.
    Motor().SetTorqueMultiplier(10);
    EXPECT_NEAR(TorqueAt(4000), 360, 0.01);
    EXPECT_NEAR(TorqueAt(4000), 200, 0.01);

    // The gain depends on the revs. It is a tenth at 4000 rpm and nothing at 7000.
    Motor().enableVVT = true;
    EXPECT_NEAR(TorqueAt(4000), 220, 0.01);
    EXPECT_NEAR(TorqueAt(7000), 170, 0.01);
    Motor().simulateEngineTemperature = true;
    // An engine no warmer than the air around it gives 85 percent of its torque.
    Motor().engineTemperature = Motor().ambientTemperature;
    EXPECT_NEAR(TorqueAt(7000), 170 * 0.85, 0.1);
}

TEST_F(Drivetrain, TheTurboSpoolsUpAndBlowsOffOnALift) {
    AddCar([](const BuiltVehicle& built) { built.car.Engine()->turboCharged = true; });
    // The revs and the fuel stay as set here during the second that follows, which gives the turbo
    // time to build up its full extra quarter: 170 * 1.25 = 212.5.
    TorqueAt(7000);
    RunFor(1);
    EXPECT_NEAR(Motor().producedTorqueAsNM, 170 * 1.25, 0.01);
    Motor().fuelInput = 0;
    // The blow-off is a signal of a single frame, so it is read after exactly one and must be gone
    // after the next.
    RunFrames();
    EXPECT_TRUE(Motor().turboBlowOut);
    RunFrames();
    EXPECT_FALSE(Motor().turboBlowOut);
}

TEST_F(Drivetrain, TheEngineIdlesBouncesOffItsLimiterAndCranksForASecond) {
    // With the clutch held down the engine runs free of the wheels, so these revs are its own.
    AddCar([](const BuiltVehicle& built) { built.car.Clutch()->forceToPressClutch = true; });
    RunFor(3);
    EXPECT_NEAR(Motor().engineRPM, 750, 80);

    pedals->throttleInput = 1;
    EXPECT_TRUE(RunUntil([&] { return Motor().cutFuel; }, 3));
    EXPECT_NEAR(Motor().engineRPM, 7000, 100);
    // The throttle is still pressed here, and the revs must fall to zero all the same.
    Motor().StopEngine();
    RunFor(2);
    EXPECT_NEAR(Motor().engineRPM, 0, 1);

    Motor().StartEngine();
    // 0.9 s is just short of the cranking time and the 0.2 s added below goes just past it.
    RunFor(0.9f);
    EXPECT_TRUE(car->engineStarting && !car->engineRunning);
    RunFor(0.2f);
    EXPECT_TRUE(car->engineRunning && !car->engineStarting);
}

// A position of 1 is fully pressed and 0 fully engaged. The row with `clutchInput` pressed still
// expects 0, so the player's clutch pedal has no say here, while the handbrake opens the clutch
// even at 30 km/h.
TEST_F(Drivetrain, TheClutchFindsItsOwnPosition) {
    const struct {
        Zelk_Inputs pressed;
        float rpm, speed, position;
    } cases[] = {
        {{}, 750, 0, 1},
        {{.throttleInput = 1}, 1000, 0, 0.25f},
        {{.throttleInput = 1}, 3000, 0, 0},
        {{.clutchInput = 1}, 3000, 30, 0},
        {{.handbrakeInput = 1}, 3000, 30, 1},
    };
    AddCar();
    Gearbox().forceToNGear = true;
    for (const auto& each : cases) {
        *pedals = each.pressed;
        Motor().OverrideRPM(each.rpm);
        // Three launches make 75 frames, enough for the clutch to arrive at its position, which is
        // then compared closely.
        for (int times = 0; times < 3; ++times)
            Launch(each.speed);
        EXPECT_FLOAT_EQ(car->Clutch()->clutchInput, each.position) << &each - cases;
    }
}

TEST_F(Drivetrain, ReverseIsTheFirstGearTurnedRoundAndNeedsALowSpeed) {
    AddCar();
    Gearbox().transmissionType = Zelk_Gearbox::TransmissionType::Manual;
    Launch(25);
    // At 25 km/h the change into reverse is refused, so no shift begins.
    Gearbox().ShiftDown();
    EXPECT_FALSE(Gearbox().shiftingNow);
    Launch(0);
    Gearbox().ShiftDown();
    // This request comes while the shift to reverse is under way and must not replace it, as the
    // direction of -1 below confirms.
    Gearbox().ShiftToGear(3);
    RunFrames(2);
    EXPECT_TRUE(car->NGearNow);
    RunFor(0.3f);
    EXPECT_EQ(car->direction, -1);

    car->Clutch()->OverrideInput(0.5f);
    TorqueAt(4000);
    // The clutch at 0.5 passes half of the 200 Nm, and reverse uses the first gear's ratio with
    // the sign turned: -100 * 4.35 * 4.269 is about -1857.
    EXPECT_NEAR(Differential().producedTorqueAsNM, -200 * 0.5 * 4.35 * 4.269, 0.5);
}

TEST_F(Drivetrain, AGearOutsideTheBoxReadsAsTheNearestOne) {
    AddCar();
    for (const auto& [gear, ratio] : {std::pair{17, 0.85f}, {-3, 4.35f}}) {
        Gearbox().OverrideGear(gear, 1, GearState::InForwardGear);
        RunFrames(2);
        EXPECT_EQ(car->currentGearRatio, ratio);
        Gearbox().DisableOverride();
        RunFrames(2);
    }
    // 300 km/h is beyond what any gear reaches, so the choice stops at the last of the six, index
    // 5.
    Launch(300);
    EXPECT_EQ(Gearbox().FindEligibleGear(), 5);
}

TEST_F(Drivetrain, TheSelectorSetsTheStateAndParkHoldsTheBrakes) {
    using enum Zelk_Gearbox::SemiAutomaticDNRPGear;
    AddCar();
    for (const auto& [selector, state] : {std::pair{N, GearState::Neutral},
                                          {R, GearState::InReverseGear},
                                          {D, GearState::InForwardGear},
                                          {P, GearState::Park}}) {
        Zelk_InputSource::OnAutomaticGear(selector);
        RunFrames();
        EXPECT_TRUE(Gearbox().IsIn(state));
        // A front wheel is read because the handbrake leaves it free, so 2500 here has to come
        // from park.
        EXPECT_EQ(Wheel(Place::FrontLeft).WheelCollider()->brakeTorque, selector == P ? 2500 : 0);
    }
}

TEST_F(Drivetrain, AStuckShiftIsCleared) {
    AddCar();
    // The flag is raised with no shift behind it, so nothing but the time limit can lower it
    // again.
    Gearbox().shiftingNow = true;
    RunFor(2.1f);
    EXPECT_FALSE(Gearbox().shiftingNow);
    EXPECT_TRUE(log.Has("[Gearbox] shiftingNow was stuck, resetting!"));
}

TEST_F(Drivetrain, TheDifferentialFavoursTheSlowerWheel) {
    using enum Zelk_Differential::DifferentialType;
    AddCar();
    car->Clutch()->OverrideInput(0);
    Differential().OverrideDifferential(0, 0);
    // The left wheel turns at 1000 and the right at 600, a difference of 400 / 1600 = 0.25. The
    // open type takes that whole part from the left's half, 0.5 - 0.25, and the limited type a
    // fifth of it, 0.5 - 0.05. The other two split evenly.
    for (const auto& [type, leftShare] :
         {std::pair{Open, 0.25f}, {Limited, 0.45f}, {FullLocked, 0.5f}, {Direct, 0.5f}}) {
        Differential().differentialType = type;
        Differential().ShareBySpeeds(1000, 600);
        TorqueAt(4000);
        EXPECT_NEAR(Differential().outputLeft / Differential().producedTorqueAsNM, leftShare, 1e-4);
    }
}

TEST_F(Drivetrain, WithoutControlTheHandbrakeIsOnAndThePedalsAreIgnored) {
    AddCar();
    *pedals = {.throttleInput = 1, .steerInput = 1};
    car->canControl = false;
    RunFor(1);
    EXPECT_EQ(car->throttleInput_P, 0);
    EXPECT_EQ(Wheel(Place::RearLeft).WheelCollider()->brakeTorque, 2500);
    // The rear wheel brakes and the front one does not, which tells the handbrake from the foot
    // brake.
    EXPECT_EQ(Wheel(Place::FrontLeft).WheelCollider()->brakeTorque, 0);
}
