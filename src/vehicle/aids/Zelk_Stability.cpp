/*
 * Runs the driver aids once in each physics step. ESP, TCS and ABS work on single wheels by adding
 * brake torque or cutting traction and braking; the helpers then change the body's velocity, spin
 * and damping, and are skipped when there is no body or it is kinematic. The grounded factor is
 * updated first because the drift limiter and the drift push scale with it. Slip readings advance
 * a filter in the wheel, so an extra reading in a step changes what the next reader gets.
 */
#include "vehicle/aids/Zelk_Stability.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_AeroDynamics.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

constexpr float FullLock = 40;  ///< degrees

/// Reads, and so advances, one filtered slip of each wheel.
float SummedSlip(const Zelk_Axle& axle, float (Zelk_WheelCollider::*slip)()) {
    float sum = 0;
    for (Zelk_WheelCollider* wheel : axle.Wheels())
        sum += (wheel->*slip)();
    return sum;
}

// Skips null axles, but hands on each wheel unchecked, so Wheels() must give no null pointers.
template <class Visit>
void ForEachWheel(const Zelk_AxleList& axles, Visit visit) {
    for (const Zelk_Axle* axle : axles) {
        if (!axle)
            continue;
        for (Zelk_WheelCollider* wheel : axle->Wheels())
            visit(*axle, *wheel);
    }
}

}  // namespace

bool Zelk_Stability::TakeSlot(Zelk_CarController& car) {
    car.SetStability(this);
    return true;
}

void Zelk_Stability::OnStart() {
    Zelk_CarController& car = Car();
    AxleManager = car.AxleManager();
    frontAxle = car.FrontAxle();
    rearAxle = car.RearAxle();
    poweredAxles = car.PoweredAxles();
    brakedAxles = car.BrakedAxles();
}

void Zelk_Stability::Reload() {
    ABSEngaged = ESPEngaged = TCSEngaged = false;
    groundedFactor = 0;
}

void Zelk_Stability::OnPhysicsStep() {
    UpdateGroundedFactor();
    UpdateESP();
    UpdateTCS();
    UpdateABS();

    const Rigidbody* body = Car().Rigid();
    if (!body || body->IsKinematic())
        return;
    if (steeringHelper)
        SteerHelper();
    // Without the helper the stiffness is put back to 1, or the last softening would stay on the
    // front axle.
    if (tractionHelper)
        TractionHelper();
    else if (frontAxle)
        frontAxle->tractionHelpedSidewaysStiffness = 1;
    if (angularDragHelper)
        AngularDragHelper();
    if (driftAngleLimiter)
        LimitDriftAngle();
    const Zelk_Settings::BehaviorType* preset = ZelkSettings() ? ZelkSettings()->SelectedBehaviorType() : nullptr;
    if (preset && preset->driftMode)
        Drift();
}

// Climbs by 0.5 a second on the ground and falls to 0 at once in the air. The handbrake overrides
// both and pins it at 0.35, even with no wheel down.
void Zelk_Stability::UpdateGroundedFactor() {
    groundedFactor = Car().IsGrounded() ? Clamp01(groundedFactor + 0.5f * Time::Delta()) : 0;
    if (Car().handbrakeInput_V > 0.5f)
        groundedFactor = 0.35f;
}

void Zelk_Stability::UpdateESP() {
    ESPEngaged = false;
    if (!ESP || !frontAxle || !rearAxle)
        return;
    const float front = SummedSlip(*frontAxle, &Zelk_WheelCollider::SidewaysSlip);
    const float rear = SummedSlip(*rearAxle, &Zelk_WheelCollider::SidewaysSlip);
    // The flag tells that either axle slides enough. Braking is decided for each axle on its own
    // and needs isBrake, so the flag can be up while no torque is added.
    ESPEngaged = Max(Abs(front), Abs(rear)) >= engageESPThreshold;
    BrakeAgainstSlide(*frontAxle, front, 0.1f);
    BrakeAgainstSlide(*rearAxle, rear, 0.2f);
}

/// Brakes the wheel on the side to which the axle slides, with a share of the axle's brake torque.
void Zelk_Stability::BrakeAgainstSlide(const Zelk_Axle& axle, float slip, float share) const {
    Zelk_WheelCollider* wheel = slip < 0 ? axle.leftWheelCollider : axle.rightWheelCollider;
    // A slip of 0.5 with a maximum torque of 2000, an intensity of 1 and a share of 0.1 adds 0.5 *
    // 2000 * 0.1 = 100.
    if (wheel && axle.isBrake && Abs(slip) >= engageESPThreshold)
        wheel->AddBrakeTorque(Abs(slip) * axle.maxBrakeTorque * ESPIntensity * share);
}

void Zelk_Stability::UpdateTCS() {
    TCSEngaged = false;
    const int direction = Car().direction;
    if (!TCS || direction == 0)
        return;
    ForEachWheel(poweredAxles, [&](const Zelk_Axle&, Zelk_WheelCollider& wheel) {
        const float slip = wheel.ForwardSlip();
        // Slip counts only when it points the way the car drives: in reverse, direction is -1 and
        // the slip must be negative.
        if (Abs(slip) >= engageTCSThreshold && Sign(slip) == direction) {
            wheel.CutTractionTCS(TCSIntensity);
            TCSEngaged = true;
        }
    });
}

void Zelk_Stability::UpdateABS() {
    ABSEngaged = false;
    if (!ABS)
        return;
    ForEachWheel(brakedAxles, [&](const Zelk_Axle& axle, Zelk_WheelCollider& wheel) {
        // The pedal scales the slip: 0.5 at half brake gives 0.25 and stays under the default
        // 0.35, while at full brake it gives 0.5 and the brake is cut.
        if (Abs(wheel.ForwardSlip()) * axle.brakeInput >= engageABSThreshold) {
            wheel.CutBrakeABS(ABSIntensity);
            ABSEngaged = true;
        }
    });
}

float Zelk_Stability::GetWheelForceFactor() {
    if (!AxleManager || !Car().Rigid())
        return 0;
    float load = 0;
    ForEachWheel(AxleManager->Axles(), [&](const Zelk_Axle&, Zelk_WheelCollider& wheel) {
        WheelHit hit;
        if (wheel.WheelCollider() && wheel.WheelCollider()->GetGroundHit(hit))
            load += hit.force;
    });
    // With 1000 kg, gravity of 9.81 and a summed load of 4905, the result is 0.5. A hard landing
    // can load the wheels beyond the weight, hence the clamp. Mass and gravity must not be zero.
    return Clamp01(load / (Length(Physics::Gravity) * Car().Rigid()->mass));
}

void Zelk_Stability::SteerHelper() {
    Zelk_CarController& car = Car();
    Rigidbody& body = *car.Rigid();
    // Follows the load slowly, so a bump doesn't jerk the help about. In the air a further 12 a
    // second comes off, 0.24 in a step of 0.02 s, so the help is gone soon after take-off.
    wheelForceFactor = Lerp(wheelForceFactor, GetWheelForceFactor(), 1.6f * Time::Delta());
    if (!car.IsGrounded())
        wheelForceFactor = Max(wheelForceFactor - 12 * Time::Delta(), 0);

    const float weight = wheelForceFactor;
    // Squaring the weight makes help fade quickly as the wheels unload: at half load a quarter is
    // left, before the weight is applied once more below.
    const float help = 0.25f * steerHelperStrength * weight * weight;
    const float lock = car.steerAngle / FullLock;

    // Take some of the slide away, and push the car the way that it steers.
    const Vec3 local = Owner().DirectionToLocal(body.Velocity());
    const float slide = local.x * (1 - help);
    body.SetVelocity(Lerp(body.Velocity(), Owner().DirectionToWorld({slide, local.y, local.z}), weight));
    // The steering part fades in between speeds of 10 and 60, so at 35 it is half; the other part
    // pushes against the remaining slide.
    const float push = lock * InverseLerp(10, 60, car.absoluteSpeed()) - 0.25f * slide;
    body.AddForce(Owner().Right() * push * help * weight, ForceMode::VelocityChange);

    // The same for its turning.
    const Vec3 spin = body.AngularVelocity();
    const float yaw = spin.y * (1 - 0.1f * help);
    body.SetAngularVelocity(Lerp(spin, {spin.x, yaw, spin.z}, weight));
    const float turn = 0.75f * lock * InverseLerp(0, 80, car.absoluteSpeed()) - 0.125f * yaw;
    // The sign of the forward speed reverses the torque when the car rolls backward, where the
    // same steering turns it the other way.
    body.AddRelativeTorque(Axis::Up * turn * Sign(local.z) * help * weight, ForceMode::VelocityChange);
}

void Zelk_Stability::TractionHelper() {
    if (!frontAxle || !Car().IsGrounded())
        return;
    const Rigidbody& body = *Car().Rigid();
    const Vec3 travel = ProjectOnPlane(body.Velocity(), Owner().Up());
    const bool moving = SquaredLength(travel) >= 0.0001f;
    // The product is positive when the car moves toward the side to which the front wheels are
    // turned.
    const bool slidesWithSteering = moving && Dot(travel, Owner().Right()) * frontAxle->steerAngle > 0;
    // Turning at 2 rad/s with a strength of 0.05 softens by 0.8 * 0.1 = 0.08, leaving a stiffness
    // of 0.92. It can't fall below 0.2.
    const float softening = 0.8f * Clamp01(Abs(body.AngularVelocity().y) * tractionHelperStrength);
    frontAxle->tractionHelpedSidewaysStiffness = slidesWithSteering ? 1 - softening : 1;
}

void Zelk_Stability::AngularDragHelper() {
    Zelk_CarController& car = Car();
    const float need = car.absoluteSpeed() * angularDragHelperStrength / 1000 * (car.IsGrounded() ? 1 : 4);
    // Saturates once the steering in use exceeds the player's by 0.01. The target damping then
    // drops to 40 percent, so that the car can still turn out of a slide.
    const float counterSteer = Clamp01((Abs(car.steerInput_V) - Abs(car.steerInput_P)) * 100);
    const float target = 10 * Clamp01(need) * (1 - 0.6f * InverseLerp(0.1f, 1, counterSteer));
    car.Rigid()->angularDamping = Lerp(car.Rigid()->angularDamping, target, 2 * Time::Delta());
}

void Zelk_Stability::LimitDriftAngle() {
    Rigidbody& body = *Car().Rigid();
    if (Angle(Owner().Forward(), body.Velocity()) <= maxDriftAngle)
        return;
    // A step of 0.02 s with the default factor of 5 and full grounding removes a tenth of the spin
    // about every axis.
    const float correction = Time::Delta() * driftAngleCorrectionFactor * groundedFactor;
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), Vec3(), correction));
}

/// Keeps a slide going: turns the car with the throttle, and pushes it while the rear wheels spin.
void Zelk_Stability::Drift() {
    Zelk_CarController& car = Car();
    Rigidbody& body = *car.Rigid();
    const float forwardSlip = rearAxle ? SummedSlip(*rearAxle, &Zelk_WheelCollider::ForwardSlip) / 2 : 0;
    const float sidewaysSlip = rearAxle ? SummedSlip(*rearAxle, &Zelk_WheelCollider::SidewaysSlip) / 2 : 0;
    // Squares the slip but keeps its sign, so small slips count for little and the direction
    // survives.
    const float spin = forwardSlip * Abs(forwardSlip);
    const float slide = sidewaysSlip * Abs(sidewaysSlip);
    const float strength = car.direction * groundedFactor;

    const float turn = 0.7f * car.steerInput_P * car.throttleInput_P;
    body.AddRelativeTorque(Axis::Up * turn * strength, ForceMode::Acceleration);

    // The sideways part needs positive spin, while the forward part takes either sign. Both reach
    // their full spin share at a spin of 0.25, which is a forward slip of 0.5.
    const Vec3 push(1500 * slide * Clamp01(4 * spin), 0, 2000 * Abs(slide) * Clamp01(4 * Abs(spin)));
    const Object& center = car.AeroDynamics() ? car.AeroDynamics()->COM() : Owner();
    body.AddForceAtPosition(Owner().DirectionToWorld(push) * strength, center.Position());
}
