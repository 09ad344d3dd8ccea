/*
 * Turns the planned path into steering, throttle and brake. ComputeControls overwrites the shared
 * input record from the path's bends and the car's predicted pose, so it has to run before the two
 * stages that edit the record in place: CheckOverridedInputs adds the obstacle advice, and
 * SmoothInputs limits how fast the result may change. While the car has no path, has to stop or
 * backs out, fixed pedals are written and pass through unsmoothed.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIDynamicObstacleAvoidance.h"

using namespace engine;

namespace {

constexpr float PredictionSeconds = 0.5f;
constexpr float BrakesFromSpeed = 25;  ///< km/h; slower, the driver never brakes for a bend or an obstacle
constexpr float LeastBrake = 0.3f;     ///< a lighter one only eases the throttle
constexpr float brakeFeedForwardFactor = 0.25f;
constexpr float BrakeFadeSpeeds = 5;  ///< km/h
constexpr float Trace = 0.001f;       ///< a pedal that is touched at all

float SnappedToFull(float pedal) {
    return pedal > 0.95f ? 1 : pedal;
}

float Slewed(float from, float to, float rate) {
    return rate > 0 ? MoveTowards(from, to, rate * Time::PhysicsStep()) : to;
}

}  // namespace

Pose Zelk_AI::PredictFutureState(float dt) {
    const Object& car = Car().Owner();
    const Rigidbody* body = Car().Rigid();
    if (!body)
        return {car.Position(), car.Rotation()};
    return {car.Position() + body->Velocity() * dt, car.Rotation() * Euler(body->AngularVelocity() * Degrees(dt))};
}

void Zelk_AI::ComputeControls() {
    inputs->handbrakeInput = 0;
    const bool stops = !Agent().HasPath() || stopNow;
    // The code below needs a path, as GetLookAheadPoint does, so this returns first. A stop brakes
    // with maxBrake; backing out presses the full pedal, whatever maxBrake says.
    if (stops || reverseNow) {
        inputs->steerInput = inputs->throttleInput = 0;
        inputs->brakeInput = stops ? maxBrake : 1;
        return;
    }

    const float speed = Max(Car().speed, 0);
    const float lookAhead = Max(minLookAhead, lookAheadPerKph * speed);
    const Vec3 aim = FollowsWaypoints() ? GetWaypointLookAheadPoint(lookAhead) : GetLookAheadPoint(lookAhead);
    const Pose predicted = PredictFutureState(PredictionSeconds);
    // The aim is taken from the pose half a second on. An aim 2 m to the right and 10 m ahead of
    // it is 0.197 rad off, or 0.59 of steering at the default sensitivity.
    const Vec3 toAim = Inverse(predicted.rotation) * (aim - predicted.position);
    inputs->steerInput = Clamp(std::atan2(toAim.x, toAim.z) * steerSensitivity, -1, 1);

    const bool racing = behaviour == BehaviourType::RaceWaypoints || behaviour == BehaviourType::ChaseTarget;
    const float radius = GetTightestRadiusAhead(racing ? raceLookAhead : lookAhead);
    // The speed at which grip just holds the bend. Grip 1.1, gravity 9.81 and a radius of 50 m
    // give 23.2 m/s, or 84 km/h.
    const float bendSpeed = std::sqrt(roadGrip * Length(Physics::Gravity) * radius) * KmhPerMps;

    const float aggression = Clamp01(agressiveness / 3);
    // More aggression divides by less, so the same speed error presses harder. At the default of 2
    // the divisor is 16.7, and an error of 50 km/h gives 0.6 from the proportional part alone.
    const float command = SpeedCommand(bendSpeed - speed) / Lerp(30, 10, aggression);
    // At most 0.25, which is under LeastBrake, so alone this only eases the throttle.
    const float overspeedBrake =
        speed > bendSpeed ? Clamp01((speed - bendSpeed) / bendSpeed) * brakeFeedForwardFactor : 0;
    const float headingBrake = maxBrake * Clamp01(Angle(Axis::Forward, toAim) / Lerp(20, 75, aggression));
    const float brake = std::max({maxBrake * Clamp01(-command), overspeedBrake, headingBrake});
    SetPedals(maxThrottle * Clamp01(command), brake, speed);
}

/// One step of the PID loop.
float Zelk_AI::SpeedCommand(float error) {
    pidIntegral += error * Time::PhysicsStep();
    const float derivative = (error - std::exchange(lastSpeedError, error)) / Time::PhysicsStep();
    return kp * error + ki * pidIntegral + kd * derivative;
}

void Zelk_AI::SetPedals(float throttle, float brake, float speed) {
    if (speed < BrakesFromSpeed)
        brake = 0;
    // Only one pedal is pressed at a time. A throttle of 0.97 with a brake of 0.1 snaps to 1 and
    // comes out as 0.9, with no brake.
    const bool braking = brake >= LeastBrake;
    inputs->brakeInput = braking ? Clamp01(brake) : 0;
    inputs->throttleInput = braking ? 0 : Clamp01(SnappedToFull(throttle) - brake);
}

void Zelk_AI::CheckOverridedInputs() {
    if (!obstacleAvoidance)
        obstacleAvoidance = Owner().Get<Zelk_AIDynamicObstacleAvoidance>();
    if (!obstacleAvoidance || Abs(obstacleAvoidance->steerInput) < 0.1f || stuckTimer >= StuckSeconds)
        return;

    if (obstacleAvoidance->brakeInput >= 0.5f && Car().speed >= BrakesFromSpeed) {
        const float brake = Clamp01(Max(inputs->brakeInput, obstacleAvoidance->brakeInput));
        inputs->throttleInput = brake > 0.8f ? 0 : Clamp01(inputs->throttleInput * (1 - brake));
        inputs->brakeInput = brake;
    }
    inputs->steerInput = Clamp(inputs->steerInput + 2 * obstacleAvoidance->steerInput, -1, 1);
}

void Zelk_AI::SmoothInputs() {
    if (!smoothInputs)
        return;
    // The member is read directly, so that smoothing does not make a planner. Taking over the raw
    // values lets a stop act at once and gives later smoothing its starting point.
    if (!agent || !agent->HasPath() || stopNow || reverseNow)
        return ResetSmoothingState();

    float brake = Zelk_Input::ApplyDeadzone(Clamp01(inputs->brakeInput), Clamp(brakeDeadzone, 0, 0.5f));
    brake *= InverseLerp(brakeMinSpeedKph, brakeMinSpeedKph + BrakeFadeSpeeds, Car().absoluteSpeed());
    brake = LatchedBrake(brake);
    float throttle = Clamp01(inputs->throttleInput) * (1 - brake * Clamp01(throttleCutByBrake));
    if (brake > Trace)
        throttle = Min(throttle, 1 - brake);

    inputs->throttleInput = smoothedThrottle = SnappedToFull(Slewed(smoothedThrottle, throttle, throttleSlewRate));
    inputs->brakeInput = smoothedBrake = SnappedToFull(Slewed(smoothedBrake, brake, brakeSlewRate));
    inputs->steerInput = smoothedSteer = Slewed(smoothedSteer, Clamp(inputs->steerInput, -1, 1), steerSlewRate);
}

/// The brake comes on above one threshold and stays on down to a lower one, so that it does not chatter.
float Zelk_AI::LatchedBrake(float brake) {
    const float enable = Clamp01(brakeEnableThreshold);
    // A release threshold above the other would open the latch right after it closes. With 0.25
    // and 0.15, a brake of 0.2 passes only if the latch is already on.
    const float disable = Min(Clamp01(brakeDisableThreshold), enable);
    brakingLatch = brakingLatch ? brake >= disable : brake > enable;
    return brakingLatch ? brake : 0;
}

void Zelk_AI::ResetSmoothingState() {
    smoothedThrottle = Clamp01(inputs->throttleInput);
    smoothedBrake = Clamp01(inputs->brakeInput);
    smoothedSteer = Clamp(inputs->steerInput, -1, 1);
    brakingLatch = smoothedBrake > Trace;
}
