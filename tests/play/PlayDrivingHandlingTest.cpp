// How the saloon drives, on the proving ground's surfaces. The controls have tests of their own.

#include "play/PlayTest.h"

#include "autoplay/TestDrive.h"
#include "content/scenes/ProvingGround.h"
#include "content/vehicles/SaloonVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"

using namespace engine;
using namespace Tavrin::Content;

namespace {

// Puts a bare saloon on the test surfaces and drives it through TestDrive, with helpers that
// measure heading and slide.
class PlayDrivingHandling : public PlayTest {
protected:
    PlayDrivingHandling() {
        // Building the stage fills both drive.car and car, so a test can use either as soon as the
        // constructor is done.
        const auto stage = [this] {
            ProvingGround::AddSurfaces();
            VehicleDescription bare = SaloonDescription();
            bare.dressWheel = {};
            car = drive.car = BuildVehicle(Object::Create("Saloon"), bare).car;
        };
        player.Start({.stage = stage, .input = autoplay::Input::Keyboard});
    }

    void Hold(Zelk_Inputs held) { drive.Hold(held); }
    void PutOn(Ground ground) { drive.PutOn(ground); }
    float AccelerateTo(float speed) { return drive.AccelerateTo(speed); }
    float StoppingDistance(Ground ground, float speed) { return drive.StoppingDistance(ground, speed); }

    /// Degrees from where it points to where it goes; positive is to the right.
    float SlideAngle() const {
        const Vec3 travel = Flat(car->Rigid()->Velocity());
        // Below 2 m/s the direction of travel means little, so a nearly standing car counts as not
        // sliding.
        return Length(travel) < 2 ? 0 : SignedAngle(Flat(car->Owner().Forward()), travel, Axis::Up);
    }

    float Heading() const { return DeltaAngle(0, car->Owner().WorldEuler().y); }

    /// Waits, and answers how far the tail stepped out on the way, in a turn to the right.
    float WidestSlideUntil(const std::function<bool()>& done) {
        float widest = 0;
        player.Await("the end of the turn", [&] {
            // In a right turn the tail swings out to the left and the travel lies left of the
            // nose, so SlideAngle is negative: -20 counts as 20. Starting from zero ignores slides
            // the other way.
            widest = Max(widest, -SlideAngle());
            return done();
        });
        return widest;
    }

    autoplay::TestDrive drive{player};
    Ref<Zelk_CarController> car;
};

TEST_F(PlayDrivingHandling, ReachesAHundredInItsTimeAndThenItsTopSpeed) {
    PutOn(Ground::Asphalt);
    // The lower bound matters as well: a car that reaches the speed too quickly fails too.
    EXPECT_THAT(AccelerateTo(100), testing::AllOf(testing::Ge(10), testing::Le(16)));
    player.Await("the end of the straight", [&] { return car->Owner().Position().z > 1700; }, 60);
    EXPECT_NEAR(car->speed, car->Engine()->maximumSpeed, 0.1 * car->Engine()->maximumSpeed);
    // Gears count from zero, so with six ratios the last gear is 5.
    EXPECT_EQ(car->currentGear + 1, std::ssize(car->Gearbox()->gearRatios));
    EXPECT_NEAR(Heading(), 0, 1);
}

TEST_F(PlayDrivingHandling, StopsShorterWithABS) {
    for (const auto& [ground, speed] : {std::pair{Ground::Asphalt, 100.f}, {Ground::PackedSnow, 50.f}}) {
        // Set in each round, because the previous one ended with ABS off. It must save over 5
        // percent: against 50 m without it, the car has to stop within 47.5 m.
        car->Stability()->ABS = true;
        const float with = StoppingDistance(ground, speed);
        EXPECT_NEAR(Heading(), 0, 3);
        car->Stability()->ABS = false;
        const float without = StoppingDistance(ground, speed);
        EXPECT_LT(with, 0.95f * without);
    }
}

TEST_F(PlayDrivingHandling, TractionControlEngagesOnIceAndGetsTheCarAway) {
    PutOn(Ground::Ice);
    Hold({.throttleInput = 1});
    EXPECT_TRUE(player.WaitUntil([&] { return car->Stability()->TCSEngaged; }, 2));
    // The car is already moving after the first check, so it is put on the ice afresh for a fair
    // comparison with the run without TCS.
    PutOn(Ground::Ice);
    const float with = AccelerateTo(25);
    car->Stability()->TCS = false;
    PutOn(Ground::Ice);
    EXPECT_LT(with, AccelerateTo(25));
}

TEST_F(PlayDrivingHandling, CounterSteersTowardTheTravel) {
    for (const float side : {1.f, -1.f}) {
        PutOn(Ground::Ice);
        // The car moves 5 sideways for 10 ahead, about 27 degrees off its nose, and the test holds
        // no steering. Multiplying by side lets one check serve both directions.
        car->Rigid()->SetVelocity({side * 5, 0, 10});
        player.Wait(0.3f);
        EXPECT_GT(car->steerAngle * side, 1);
    }
}

TEST_F(PlayDrivingHandling, TrulyStandsStillAfterADrive) {
    for (const float handbrake : {0.f, 1.f}) {
        PutOn(Ground::Concrete);
        AccelerateTo(15);
        Hold({.handbrakeInput = handbrake});
        player.Wait(15);
        // The wait is meant to run out: within 20 seconds the car must never creep faster than 1
        // cm/s, with or without the handbrake.
        EXPECT_FALSE(player.WaitUntil([&] { return Length(car->Rigid()->Velocity()) > 0.01f; }, 20)) << handbrake;
    }
}

TEST_F(PlayDrivingHandling, TakesASnowyJunctionWithoutSpinning) {
    for (const float throttle : {0.f, 1.f}) {
        PutOn(Ground::PackedSnow);
        AccelerateTo(35);
        const Vec3 turnedIn = car->Owner().Position();
        Hold({.throttleInput = throttle, .steerInput = 1});
        EXPECT_LT(WidestSlideUntil([&] { return Heading() >= 85; }), 25);
        // The turn starts along +z and bends toward +x, so the larger of the two is the room the
        // junction needs.
        const Vec3 needed = car->Owner().Position() - turnedIn;
        EXPECT_LT(Max(needed.x, needed.z), 25) << "metres, with throttle " << throttle;

        Hold({.throttleInput = 1});
        player.Wait(2);
        // The turn ended at 85 degrees or a little more, and the car may swing on while it
        // straightens, so the range is 80 to 120.
        EXPECT_NEAR(Heading(), 100, 20);
        EXPECT_NEAR(SlideAngle(), 0, 3);
    }
}

TEST_F(PlayDrivingHandling, SlidesOnTheHandbrake) {
    PutOn(Ground::PackedSnow);
    AccelerateTo(45);
    Hold({.steerInput = 1, .handbrakeInput = 1});
    EXPECT_GT(WidestSlideUntil([&] { return car->speed < 3; }), 20);
    // Heading wraps at half a turn, so a spin of 200 degrees reads as -160; Abs accepts it.
    EXPECT_GT(Abs(Heading()), 70);
}

TEST_F(PlayDrivingHandling, StraightensOutAfterAFastSwerveInEveryPreset) {
    for (int preset = 0; preset < std::ssize(car->ZelkSettings()->behaviorTypes); ++preset) {
        Zelk::SetBehavior(preset);
        player.Wait(0.1f);
        PutOn(Ground::Asphalt);
        AccelerateTo(120);
        // Left and right are held equally long, so a stable car ends up roughly on its old
        // heading.
        for (const float steer : {-1.f, 1.f}) {
            Hold({.throttleInput = 1, .steerInput = steer});
            player.Wait(0.5f);
        }
        Hold({.throttleInput = 1});
        player.Wait(2.5f);
        EXPECT_NEAR(SlideAngle(), 0, 3) << preset;
        EXPECT_NEAR(Heading(), 0, 20) << preset;
    }
}

TEST_F(PlayDrivingHandling, AFrozenEngineStillLeavesFirstGearAndKeepsTheNext) {
    Zelk_Engine& motor = *car->Engine();
    motor.maxEngineRPM /= 2;
    motor.maximumTorqueAsNM /= 2;
    // The curve and the top speed are brought up to date after the limits are halved, before the
    // car drives.
    motor.CheckAndCreateNMCurve();
    motor.UpdateMaximumSpeed();
    PutOn(Ground::Asphalt);
    Hold({.throttleInput = 1});
    player.Await("second gear", [&] { return car->currentGear == 1; }, 25);
    // Staying in second for ten seconds shows that the gearbox doesn't hunt between the first two
    // gears.
    EXPECT_FALSE(player.WaitUntil([&] { return car->currentGear == 0; }, 10));
}

}  // namespace
