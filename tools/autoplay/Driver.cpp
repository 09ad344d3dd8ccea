#include "autoplay/Driver.h"

#include "autoplay/TownRoute.h"
#include "content/GameLayers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;

namespace autoplay {
namespace {

using Held = CarControls::Held;

constexpr float Wheelbase = 2.5f;
constexpr float LeastLookAhead = 5;       ///< metres
constexpr float LookAheadSeconds = 0.6f;  ///< of travel, beyond that
constexpr float ReactionSeconds = 0.3f;
constexpr float TurningSpeed = 3.5f;  ///< m/s, while the line lies to the side or behind
constexpr float ArrivalDistance = 3;
constexpr float StuckSeconds = 3;
constexpr float BackingSeconds = 2.5f;
constexpr float Patience = 20;  ///< seconds in a queue, after which they push on

/// Degrees to the right.
float BearingOf(Vec3 point, const Object& car) {
    return SignedAngle(Flat(car.Forward()), Flat(point - car.Position()), Axis::Up);
}

/// The steering input that puts the car on an arc through the point.
float SteeringTowards(Vec3 point, Zelk_CarController& car) {
    const float bearing = BearingOf(point, car.Owner());
    if (Abs(bearing) > 60)
        return Sign(bearing);
    const float distance = Length(Flat(point - car.Owner().Position()));
    const float curvature = 2 * std::sin(Radians(bearing)) / Max(distance, 1);
    // Turning faster than the arc asks is the start of a slide, and turning slower one of running wide.
    const float speed = Max(car.speed / KmhPerMps, TurningSpeed);
    const float shortfall = curvature - car.Rigid()->AngularVelocity().y / speed;
    const float lock = car.FrontAxle()->maxSteerAngle * car.Inputs()->steeringCurve.Evaluate(car.absoluteSpeed());
    return Degrees(std::atan(Wheelbase * (curvature + shortfall))) / lock;
}

/// The buttons are on or off, so a part of the lock is held by tapping.
Held Steering(float wanted, Zelk_CarController& car) {
    const float missing = wanted - car.Inputs()->inputs->steerInput;
    return {.left = wanted < -0.05f && missing < 0, .right = wanted > 0.05f && missing > 0};
}

}  // namespace

Zelk_CarController& Driver::Car() {
    const Zelk_SceneManager* manager = Zelk_SceneManager::Existing();
    if (!manager || !manager->activePlayerVehicle)
        throw Failure("The player has no car to drive");
    return *manager->activePlayerVehicle;
}

void Driver::DriveTo(Vec3 place, const Trip& trip) {
    Follow(TownRoute({Car().Owner().Position(), Car().Owner().Rotation()}, place), trip);
}

void Driver::Follow(const Zelk_AIWaypointsContainer& path, const Trip& trip, float right) {
    std::vector<Vec3> points;
    for (const Zelk_Waypoint* waypoint : path.waypoints)
        points.push_back(waypoint->Owner().Position());
    std::vector<Vec3> route;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        route.push_back(points[i] + Normalized(Cross(Axis::Up, along)) * right);
    }
    Follow(route, trip);
}

void Driver::Follow(const std::vector<Vec3>& route, const Trip& trip) {
    DrivingLine line(route, trip.pace);
    _stuckFor = _backingLeft = _queuedFor = 0;
    for (float spent = 0; spent < trip.seconds; spent += _player.FrameTime()) {
        if (trip.until && trip.until())
            return _controls.Hold({});
        const Vec3 position = Car().Owner().Position();
        line.Track(position);
        if (line.Remaining() <= 1 && Length(Flat(route.back() - position)) < ArrivalDistance)
            return Stop();
        _controls.Hold(_backingLeft > 0 ? BackOut(line) : Pursue(line));
        _player.RunFrames();
    }
    _controls.Hold({});
    throw Failure(Format("After {0} s of driving the car is at {1}, {2:F0} m short of {3}", trip.seconds,
                         Car().Owner().Position(), line.Remaining(), route.back()));
}

Held Driver::Pursue(const DrivingLine& line) {
    Zelk_CarController& car = Car();
    const float speed = car.speed / KmhPerMps;
    const Vec3 aim = line.PointAhead(line.Remaining() > 1 ? LeastLookAhead + LookAheadSeconds * Max(speed, 0) : 0);
    float wanted = Min(line.SpeedAhead(0), line.SpeedAhead(ReactionSeconds * Max(speed, 0)));
    wanted = Min(wanted, SpeedBehindTraffic(line));
    if (Abs(BearingOf(aim, car.Owner())) > 45)
        wanted = Min(wanted, TurningSpeed);

    Held held = Steering(SteeringTowards(aim, car), car);
    held.gas = speed < wanted && wanted > 0;
    held.brake = speed > wanted + 1 && speed > 2;
    held.handbrake = wanted <= 0 && speed <= 2;

    _stuckFor = held.gas && car.canControl && Abs(speed) < 0.4f ? _stuckFor + _player.FrameTime() : 0;
    if (_stuckFor > StuckSeconds) {
        _stuckFor = 0;
        _backingLeft = BackingSeconds;
    }
    return held;
}

/// In m/s: the speed that keeps a gap of a second and a half.
float Driver::SpeedBehindTraffic(const DrivingLine& line) {
    constexpr float StandingGap = 6;
    constexpr float GapSeconds = 1.5f;
    const Vec3 bumper = Car().Owner().Position() + Axis::Up * 0.7f;
    const float reach = StandingGap + 2 + GapSeconds * Car().absoluteSpeed() / KmhPerMps;
    const QueryFilter traffic{LayerMask::Of(Tavrin::GameLayers::TrafficVehicle), Triggers::Ignore};
    const auto ahead = Physics::SphereCast({bumper, Flat(line.PointAhead(reach) - bumper)}, 1, reach, traffic);

    _queuedFor = !ahead ? 0 : _queuedFor + (Car().absoluteSpeed() < 2 ? _player.FrameTime() : 0);
    return ahead && _queuedFor < Patience ? (ahead->distance - StandingGap) / GapSeconds : Infinity;
}

/// In reverse, the opposite lock swings the nose towards the line.
Held Driver::BackOut(const DrivingLine& line) {
    _backingLeft -= _player.FrameTime();
    Held held = Steering(-Sign(BearingOf(line.PointAhead(LeastLookAhead), Car().Owner())), Car());
    held.brake = true;
    return held;
}

/// The handbrake does the last of it, as the brake would select reverse.
void Driver::Stop() {
    _player.Await(
        "the car to stop",
        [&] {
            const float speed = Car().speed;
            _controls.Hold({.gas = speed < -6, .brake = speed > 6, .handbrake = Abs(speed) <= 6});
            return Abs(speed) < 0.3f;
        },
        20);
    _controls.Hold({});
    _player.RunFrames();
}

}  // namespace autoplay
