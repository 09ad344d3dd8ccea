/*
 * Measures the car's performance by overriding its inputs and letting the player run frames until
 * a speed is reached. `car` has to be set before any of these methods is called.
 */
#include "autoplay/TestDrive.h"

#include "content/scenes/ProvingGround.h"
#include "engine/core/Time.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;
using Tavrin::Content::Ground;

namespace autoplay {

void TestDrive::Hold(Zelk_Inputs held) {
    // Replaces the whole set, so braking also releases the throttle.
    car->Inputs()->OverrideInputs(std::make_shared<Zelk_Inputs>(held));
}

void TestDrive::PutOn(Ground ground) {
    // The handbrake holds the car while it settles for three seconds after the move.
    Hold({.handbrakeInput = 1});
    const Pose start = Tavrin::Content::ProvingGround::StartOn(ground);
    Zelk::Transport(car, start.position, start.rotation);
    _player.Wait(3);
    Hold({});
}

float TestDrive::AccelerateTo(float speed) {
    const float began = Time::Now();
    Hold({.throttleInput = 1});
    _player.Await(Format("{0} km/h", speed), [&] { return car->speed >= speed; }, 40);
    return Time::Now() - began;
}

float TestDrive::StoppingDistance(Ground ground, float speed) {
    PutOn(ground);
    AccelerateTo(speed);
    const Vec3 from = car->Owner().Position();
    Hold({.brakeInput = 1});
    _player.Await("a stop", [&] { return car->speed < 1; }, 20);
    // The straight line between both points, not the path driven.
    return Distance(from, car->Owner().Position());
}

}  // namespace autoplay
