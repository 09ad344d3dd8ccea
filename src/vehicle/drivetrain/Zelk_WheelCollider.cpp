/*
 * Gathers the drive, brake, handbrake and steering requests that other parts make on one wheel and
 * turns them into settings of the physics wheel. Request methods do nothing while that wheel is
 * missing or disabled; apart from steering, which is written at once, they only store or add up
 * values. The physics step then uses the values and clears them, so each request has to be
 * repeated every step. Rpm and slip are read through filters that move on every read, so an added
 * or removed read changes the handling.
 */
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"
#include "vehicle/effects/Zelk_SkidmarksManager.h"

using namespace engine;

namespace {

constexpr float MIN_TORQUE_THRESHOLD = 5;       ///< N m: the least brake torque that is applied
constexpr float SPEED_THRESHOLD_CHECK = 0.01f;  ///< rpm
// A wheel may exceed the gear's target speed by 2% before drive is withheld.
constexpr float GEAR_SPEED_TOLERANCE = 1.02f;
// A 1500 kg body gives each wheel 60 kg.
constexpr float WHEEL_MASS_DIVIDER = 25;
constexpr float AUDIO_SOURCE_CREATION_DELAY = 0.02f;  ///< seconds

constexpr float WHEEL_FORCE_APP_POINT_DISTANCE = 0.1f;
constexpr float WHEEL_SUSPENSION_DISTANCE = 0.2f;
constexpr float WHEEL_SPRING_VALUE = 50000;
constexpr float WHEEL_DAMPER_VALUE = 3500;
constexpr float FORWARD_FRICTION_EXTREMUM_SLIP = 0.4f;
constexpr float SIDEWAYS_FRICTION_EXTREMUM_SLIP = 0.35f;

constexpr float FullHandbrakeTorque = 1000;  ///< N m
constexpr float FastestAgainstDrive = 50;    ///< km/h

// Changes the stored value as well as returning it: from 0 toward a steady 100, successive calls
// give 15, then 27.75.
float Advance(float& filtered, float raw) {
    return filtered += (raw - filtered) * 0.15f;
}

}  // namespace

void Zelk_WheelCollider::OnCreate() {
    Zelk_Component::OnCreate();
    if (!wheelModel) {
        Log::Error("Wheel model is not selected for " + Name() + ". Disabling this wheelcollider.");
        SetEnabled(false);
        return;
    }
    const Zelk_Settings* stored = Zelk_Settings::Instance();
    // A negative index stands for no layer, and the object then keeps the one it has.
    if (const int layer = stored ? Layers::Find(stored->ZelkWheelColliderLayer) : -1; layer >= 0)
        Owner().SetLayer(layer);
    _grounds = Zelk_GroundMaterials::Instance();
    _skidmarks = Zelk_SkidmarksManager::Instance();
}

void Zelk_WheelCollider::OnStart() {
    if (engine::WheelCollider* collider = WheelCollider()) {
        if (ZelkSettings() && ZelkSettings()->useFixedWheelColliders && Car().Rigid()) {
            collider->mass = Car().Rigid()->mass / WHEEL_MASS_DIVIDER;
            collider->ConfigureVehicleSubsteps(1000, 10, 8);
        }
        // The working curves and their bases start out equal, because the drift and high-speed
        // adjustments calculate from the bases.
        forwardFrictionCurve = forwardFrictionCurve_Def = collider->forwardFriction;
        sidewaysFrictionCurve = sidewaysFrictionCurve_Def = collider->sidewaysFriction;
    }
    CreatePivot();
    // Until the source exists, UpdateSkidSound returns early.
    CallAfter(AUDIO_SOURCE_CREATION_DELAY, [this] { CreateAudioSource(); });
}

void Zelk_WheelCollider::Reload() {
    motorTorque = brakeTorque = negativeFeedbackIntensity = cutTractionTCS = cutBrakeABS = 0;
    wheelRotation = bumpForce = oldForce = 0;
    lastSkidmark = -1;
    // A flat wheel keeps its remembered radius, since Inflate needs it to restore the full size.
    if (!deflated)
        defRadius = -1;
    if (skidAudioSource) {
        skidAudioSource->volume = 0;
        skidAudioSource->pitch = 1;
    }
}

// Refills the cached reference, which the inline accessor does only when that reference is empty.
// The result can be null.
engine::WheelCollider* Zelk_WheelCollider::FindCollider() {
    _collider = Owner().Get<engine::WheelCollider>();
    return _collider;
}

engine::WheelCollider& Zelk_WheelCollider::SetUpCollider() {
    auto& collider = Owner().GetOrAdd<engine::WheelCollider>();
    collider.forceAppPointDistance = WHEEL_FORCE_APP_POINT_DISTANCE;
    collider.suspensionDistance = WHEEL_SUSPENSION_DISTANCE;
    collider.suspensionSpring.spring = WHEEL_SPRING_VALUE;
    collider.suspensionSpring.damper = WHEEL_DAMPER_VALUE;
    collider.forwardFriction.extremumSlip = FORWARD_FRICTION_EXTREMUM_SLIP;
    collider.sidewaysFriction.extremumSlip = SIDEWAYS_FRICTION_EXTREMUM_SLIP;
    if (const auto* body = Owner().GetInParents<Rigidbody>(Inactive::Include))
        collider.mass = body->mass / WHEEL_MASS_DIVIDER;
    return collider;
}

void Zelk_WheelCollider::AlignWheel() {
    // IsAttached also refreshes `_collider`, which is why the code after it can use the pointer
    // directly.
    if (!IsAttached() || !wheelModel)
        return;
    const float scale = Car().Owner().LocalScale().y;
    // With 0.2 m of travel, a target position of 0.5 and a scale of 1, the wheel hangs 0.1 m above
    // the model's centre.
    const float drop = _collider->suspensionDistance * scale * (1 - _collider->suspensionSpring.targetPosition);
    Owner().SetPosition(Zelk_GetBounds::GetBoundsCenter(*wheelModel) + Owner().Up() * drop);
    // The bounds are divided by the car's scale: an extent of 0.7 at scale 2 gives a radius of
    // 0.35.
    _collider->radius = Zelk_GetBounds::MaxBoundsExtent(*wheelModel) / scale;
}

float Zelk_WheelCollider::WheelRPM() {
    if (!WheelCollider())
        return 0;
    // In the air the last filtered value is held and the filter does not move.
    return _collider->IsGrounded() ? Advance(_filteredRPM, _collider->Rpm()) : _filteredRPM;
}

float Zelk_WheelCollider::ForwardSlip() {
    // Off the ground the target is 0, so the slip fades out over several reads instead of stopping
    // at once.
    return WheelCollider() ? Advance(_filteredForwardSlip, isGrounded ? wheelHit.forwardSlip : 0) : 0;
}

float Zelk_WheelCollider::SidewaysSlip() {
    return WheelCollider() ? Advance(_filteredSidewaysSlip, isGrounded ? wheelHit.sidewaysSlip : 0) : 0;
}

// Moves both slip filters once, so two calls in the same step can give different results. Signs
// are dropped: -0.3 and 0.2 add up to 0.5.
float Zelk_WheelCollider::TotalSlip() {
    const float forward = ForwardSlip();
    const float sideways = SidewaysSlip();
    return Abs(forward) + Abs(sideways);
}

void Zelk_WheelCollider::AddMotorTorque(float torque) {
    if (IsAttached())
        motorTorque += torque;
}

void Zelk_WheelCollider::AddBrakeTorque(float torque) {
    if (IsAttached())
        brakeTorque += torque;
}

void Zelk_WheelCollider::AddHandbrakeTorque(float torque) {
    if (!IsAttached())
        return;
    brakeTorque += torque;
    // The same request also loosens sideways grip in UpdateFrictions: 500 N m adds 0.5 here. Each
    // call is clamped, the sum is not.
    handbrakeInput += Clamp01(torque / FullHandbrakeTorque);
}

void Zelk_WheelCollider::AddNegativeFeedback(float intensity) {
    if (IsAttached())
        negativeFeedbackIntensity = Clamp01(negativeFeedbackIntensity + intensity);
}

// The last call in a step wins, whereas torques add up.
void Zelk_WheelCollider::CutTractionTCS(float cut) {
    if (IsAttached())
        cutTractionTCS = cut;
}

void Zelk_WheelCollider::CutBrakeABS(float cut) {
    if (IsAttached())
        cutBrakeABS = cut;
}

void Zelk_WheelCollider::ApplySteering(float steeringAngle) {
    if (!IsAttached())
        return;
    // A zero angle would have a tangent of 0 and divide by zero below.
    if (steeringAngle == 0) {
        _collider->steerAngle = 0;
        return;
    }
    // A positive angle turns right, which makes the left wheel the outer one. At 30 degrees with
    // the default geometry the middle radius is 4.42 m; the outer wheel gets about 26.3 degrees
    // and the inner about 34.8.
    const bool outer = IsLeft() == (steeringAngle > 0);
    const float middleRadius = wheelbase / std::tan(Radians(Abs(steeringAngle)));
    const float radius = middleRadius + (outer ? trackWidth : -trackWidth) / 2;
    _collider->steerAngle = Sign(steeringAngle) * Degrees(std::atan(wheelbase / radius));
}

// The order matters: the drive limits need the new wheel speed, the friction step needs the motor
// torque just written and the ground just found, and the marks, heat and sound need that ground
// too. Slip read before FindGround still comes from the previous contact.
void Zelk_WheelCollider::OnPhysicsStep() {
    if (!IsAttached())
        return;
    UpdateWheelSpeed();
    ApplyMotorTorque();
    ApplyBrakeTorque();
    FindGround();
    UpdateFrictions();
    LaySkidMarks();
    UpdateTemperature();
    UpdateSkidSound();
    negativeFeedbackIntensity = 0;
}

void Zelk_WheelCollider::UpdateWheelSpeed() {
    const bool turning = Abs(WheelRPM()) > SPEED_THRESHOLD_CHECK;
    // A radius of 0.35 m at 1000 rpm gives about 132 km/h.
    wheelRPM2Speed = turning ? RollingSpeed(_collider->radius, WheelRPM()) : 0;
}

void Zelk_WheelCollider::ApplyMotorTorque() {
    const float wanted = TorqueAfterTractionControl();
    const float drive = CheckOvertorque() || Abs(wanted) < 1 ? 0 : wanted;
    const bool againstMotion = wheelRPM2Speed * Sign(motorTorque) < -FastestAgainstDrive;
    // Engine braking blends toward half the wanted torque in reverse. With 400 N m wanted and an
    // intensity of 0.2 the result is 280 N m, or -40 if drive is withheld.
    _collider->motorTorque = againstMotion ? 0 : Lerp(drive, -0.5f * wanted, negativeFeedbackIntensity);
    motorTorque = cutTractionTCS = 0;
}

float Zelk_WheelCollider::TorqueAfterTractionControl() {
    if (cutTractionTCS == 0 || Abs(ForwardSlip()) <= 0.05f)
        return motorTorque;
    // Torque that opposes the wheel's rotation is not reduced.
    if (Sign(WheelRPM()) != Sign(motorTorque))
        return motorTorque;
    // A slip of 0.4 with a cut of 0.5 leaves 80% of the torque.
    return motorTorque * (1 - Clamp01(Abs(ForwardSlip()) * cutTractionTCS));
}

bool Zelk_WheelCollider::CheckOvertorque() {
    Zelk_CarController* car = CarController();
    if (!car || !car->engineRunning || car->absoluteSpeed() > car->maximumSpeed)
        return true;
    Zelk_Gearbox* gearbox = car->Gearbox();
    // Without a gearbox or a valid gear there is no limit per gear, so drive passes.
    if (!gearbox || gearbox->currentGear < 0 || gearbox->currentGear >= std::ssize(gearbox->gearRatios))
        return false;
    return Abs(wheelRPM2Speed) > GEAR_SPEED_TOLERANCE * gearbox->TargetSpeed(gearbox->currentGear);
}

void Zelk_WheelCollider::ApplyBrakeTorque() {
    // A cut of 0.25 turns 1000 N m into 750; a cut of 1 or more releases the brake.
    const float torque = brakeTorque * (1 - Clamp01(cutBrakeABS));
    _collider->brakeTorque = torque < MIN_TORQUE_THRESHOLD ? 0 : torque;
    brakeTorque = cutBrakeABS = 0;
}
