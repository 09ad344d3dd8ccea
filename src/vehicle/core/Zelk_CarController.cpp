/*
 * Gathers the state of the car's parts into one set of fields for others to read. In each physics
 * step it copies the player's inputs, what the parts made of them, and the lights, engine and
 * gearbox, and then works out speeds and torque from those copies, so the order of the reads
 * matters. Enabling and disabling announce the car and tie it to behaviour changes, whose preset
 * is applied a physics step later. Collisions and tyre changes are handed on to the damage,
 * particle and audio parts that exist.
 */
#include "vehicle/core/Zelk_CarController.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/core/Zelk_Behavior.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_Clutch.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_Audio.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle/effects/Zelk_Particles.h"
#include "vehicle/trailer/Zelk_TrailerAttacher.h"
#include "vehicle/trailer/Zelk_TrailerController.h"

#include <algorithm>

using namespace engine;

namespace {

// Caps the divisor of the averages, not the sums, which still run over the whole list.
constexpr int MostAxles = 20;
/// A sum over the wheels that is smaller than this is not averaged.
constexpr float NegligibleSum = 0.1f;
/// Below this slip the wheels' speed is drawn toward the body's.
constexpr float SlightSlip = 0.15f;

// A zero ratio or an empty count gives 0 here, so the derived speeds and torques never become
// infinite.
float Ratio(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

// An empty list gives 0, because the divisor is kept at 1 or more. The entries must not be null,
// as they are read unchecked, unlike in the sums over wheels.
float Average(const Zelk_AxleList& axles, float Zelk_Axle::* input) {
    float sum = 0;
    for (const Zelk_Axle* axle : axles)
        sum += axle->*input;
    return sum / ClampInt(int(axles.size()), 1, MostAxles);
}

template <class Measure>
float SumOverWheels(const Zelk_Axle& axle, Measure measure) {
    float sum = 0;
    for (Zelk_WheelCollider* wheel : axle.Wheels()) {
        if (wheel->IsAttached())
            sum += measure(*wheel);
    }
    return sum;
}

template <class Measure>
float SumOverWheels(const Zelk_AxleList& axles, Measure measure) {
    float sum = 0;
    for (const Zelk_Axle* axle : axles)
        sum += axle ? SumOverWheels(*axle, measure) : 0;
    return sum;
}

// Counts two places for each axle, whether or not the wheels are attached. With one axle, a wheel
// of radius 0.35 and the other one off, the average is 0.35 / 2 = 0.175.
int WheelPlaces(const Zelk_AxleList& axles) {
    return ClampInt(2 * int(axles.size()), 1, 2 * MostAxles);
}

float RadiusOf(Zelk_WheelCollider& wheel) {
    return wheel.WheelCollider()->radius;
}

}  // namespace

void Zelk_CarController::OnEnable() {
    // A computer-driven car announces itself apart: the scene lists it (the minimap and the police count it)
    // but never takes it for the player's car.
    if (HasComputerDriver())
        Zelk_Events::Event_OnZelkAISpawned(*this);
    else
        Zelk_Events::Event_OnZelkSpawned(*this);
    // Paired with the removal in OnDisable, so that a disabled car no longer answers behaviour
    // changes.
    Zelk_Events::OnBehaviorChanged.Add(this, &Zelk_CarController::CheckBehavior);
    // This only starts a routine that waits for the next physics step, so ResetVehicle below runs
    // before the preset is written.
    CheckBehavior();
    ResetVehicle();
}

void Zelk_CarController::OnDisable() {
    if (HasComputerDriver())
        Zelk_Events::Event_OnZelkAIDestroyed(*this);
    else
        Zelk_Events::Event_OnZelkDestroyed(*this);
    Zelk_Events::OnBehaviorChanged.Remove(this, &Zelk_CarController::CheckBehavior);
}

bool Zelk_CarController::HasComputerDriver() {
    Zelk_OtherAddons* addons = OtherAddonsManager();
    return addons && addons->AI();
}

Zelk_TrailerController* Zelk_CarController::HeldTrailer() {
    Zelk_OtherAddons* addons = OtherAddonsManager();
    return addons && addons->TrailAttacher() ? addons->TrailAttacher()->attachedTrailer.Get() : nullptr;
}

// Both sides must agree: the attacher holds the trailer, and the trailer's own flag says that it
// is attached.
Zelk_TrailerController* Zelk_CarController::ConnectedTrailer() {
    Zelk_TrailerController* trailer = HeldTrailer();
    return trailer && trailer->attached ? trailer : nullptr;
}

// ReadSpeeds needs the clutch and gear inputs, engine speed and gear ratios of this same step, so
// the reads before it can't move behind it.
void Zelk_CarController::OnPhysicsStep() {
    ReadPlayerInputs();
    ReadVehicleInputs();
    ReadLights();
    ReadEngine();
    ReadGearbox();
    ReadSpeeds();
    ReadDifferentialTorque();
}

void Zelk_CarController::ReadPlayerInputs() {
    const Zelk_Input* input = Inputs();
    if (!input)
        return;
    // Without control the pedals and the steering read 0, while the brake and handbrake become 0
    // or 1 by the input part's settings, so a car that is left can hold itself. Without an input
    // part the last values stay.
    throttleInput_P = canControl ? input->throttleInput : 0;
    steerInput_P = canControl ? input->steerInput : 0;
    clutchInput_P = canControl ? input->clutchInput : 0;
    nosInput_P = canControl ? input->nosInput : 0;
    brakeInput_P = canControl ? input->brakeInput : float(input->applyBrakeOnDisable);
    handbrakeInput_P = canControl ? input->handbrakeInput : float(input->applyHandBrakeOnDisable);
}

void Zelk_CarController::ReadVehicleInputs() {
    fuelInput_V = Engine() ? Engine()->fuelInput : 0;
    // These are what the axles apply, which can differ from what the player asks for in the _P
    // fields; the steering aid compares the two.
    throttleInput_V = Average(PoweredAxles(), &Zelk_Axle::throttleInput);
    brakeInput_V = Average(BrakedAxles(), &Zelk_Axle::brakeInput);
    steerInput_V = Average(SteeredAxles(), &Zelk_Axle::steerInput);
    handbrakeInput_V = Average(HandbrakedAxles(), &Zelk_Axle::handbrakeInput);
    clutchInput_V = Clutch() ? Clutch()->clutchInput : 0;
    gearInput_V = Gearbox() ? Gearbox()->gearInput : 0;

    const Zelk_Nos* nos = OtherAddonsManager() ? OtherAddonsManager()->Nos() : nullptr;
    nosInput_V = nos && nos->nosInUse ? 1 : 0;
    // Without a front axle the last angle stays.
    if (const Zelk_Axle* front = FrontAxle())
        steerAngle = front->steerAngle;
}

void Zelk_CarController::ReadLights() {
    const Zelk_Lights* lights = Lights();
    if (!lights)
        return;
    lowBeamLights = lights->lowBeamHeadlights;
    highBeamLights = lights->highBeamHeadlights;
    indicatorsLeftLights = lights->indicatorsLeft;
    indicatorsRightLights = lights->indicatorsRight;
    indicatorsAllLights = lights->indicatorsAll;
}

void Zelk_CarController::ReadEngine() {
    const Zelk_Engine* motor = Engine();
    if (!motor)
        return;
    engineStarting = motor->engineStarting;
    engineRunning = motor->engineRunning;
    engineRPM = motor->engineRPM;
    minEngineRPM = motor->minEngineRPM;
    maxEngineRPM = motor->maxEngineRPM;
    producedEngineTorque = motor->producedTorqueAsNM;
}

void Zelk_CarController::ReadGearbox() {
    const Zelk_Gearbox* gearbox = Gearbox();
    if (!gearbox)
        return;
    currentGear = gearbox->currentGear;
    currentGearRatio = gearbox->CurrentRatio();
    // The last entry counts as the top gear, from which ReadSpeeds derives the maximum speed. An
    // empty list falls back to 1.
    lastGearRatio = gearbox->gearRatios.empty() ? 1 : gearbox->gearRatios.back();
    shiftingNow = gearbox->shiftingNow;
    reversingNow = gearbox->IsIn(Zelk_Gearbox::GearState::InReverseGear);
    NGearNow = gearbox->IsIn(Zelk_Gearbox::GearState::Neutral);
    // Neutral counts as forward, so the value is 1 or -1 and never 0.
    direction = reversingNow ? -1 : 1;
    producedGearboxTorque = gearbox->producedTorqueAsNM;
}

void Zelk_CarController::ReadSpeeds() {
    differentialRatio = GetFinalDriveRatio();
    const Zelk_AxleList& powered = PoweredAxles();
    const float radius = GetAverageWheelRadius(powered);
    const float wheelRPM = GetAverageWheelRPM(powered);
    const float slip = Abs(GetAverageWheelSlip(powered));

    // Takes the part of the velocity along the car's own forward axis, so reversing gives a
    // negative speed: 10 m/s forward is 36 km/h, and sliding sideways adds nothing.
    speed = Rigid() ? Owner().DirectionToLocal(Rigid()->Velocity()).z * KmhPerMps : 0;
    // Wheels at 800 rpm with a final drive of 3.5 and a gear ratio of 2 ask the engine for 5600
    // rpm; a clutch input of 0.5 halves that, and a gear input of 0 cuts the link.
    tractionWheelRPM2EngineRPM = gearInput_V * wheelRPM * differentialRatio * currentGearRatio * (1 - clutchInput_V);
    wheelRPM2Speed = RollingSpeed(radius, wheelRPM);
    // A slip of 0.08 gives a weight of 0.8, so 40 from the wheels and 35 from the body make 36.
    if (slip < SlightSlip)
        wheelRPM2Speed = Lerp(wheelRPM2Speed, speed, slip * 10);
    // Turns engine speed back into wheel speed: 6000 rpm through a gear of 2 and a final drive of
    // 3 is 1000 rpm at the wheel.
    targetWheelSpeedForCurrentGear = RollingSpeed(radius, Ratio(engineRPM, currentGearRatio * differentialRatio));
    maximumSpeed = RollingSpeed(radius, Ratio(maxEngineRPM, lastGearRatio * differentialRatio));
}

void Zelk_CarController::ReadDifferentialTorque() {
    float sum = 0;
    for (const Zelk_Differential* differential : Differentials()) {
        if (differential && differential->Owner().ActiveSelf())
            sum += differential->producedTorqueAsNM;
    }
    producedDifferentialTorque = Ratio(sum, ActiveDifferentials());
}

// Averages the differentials that are switched on: 3 and 4 give 3.5. With none the result is 0,
// which also brings the target and maximum speeds to 0.
float Zelk_CarController::GetFinalDriveRatio() {
    float sum = 0;
    int count = 0;
    for (const Zelk_Differential* differential : Differentials()) {
        if (differential && differential->Owner().ActiveSelf()) {
            sum += differential->finalDriveRatio;
            ++count;
        }
    }
    return Ratio(sum, count);
}

float Zelk_CarController::GetAverageWheelRadius(const Zelk_AxleList& axles) {
    const float sum = SumOverWheels(axles, RadiusOf);
    // A sum under the threshold comes back undivided; it is close to zero anyway, as when no wheel
    // is attached.
    return sum >= NegligibleSum ? sum / WheelPlaces(axles) : sum;
}

// Divides by two even if one wheel is detached.
float Zelk_CarController::GetAverageWheelRadius(const Zelk_Axle& axle) {
    return Max(SumOverWheels(axle, RadiusOf), 0) / 2;
}

float Zelk_CarController::GetAverageWheelRPM(const Zelk_AxleList& axles) {
    // The absolute value is taken for each wheel, so wheels that turn in opposite directions don't
    // cancel out.
    const float sum = SumOverWheels(axles, [](Zelk_WheelCollider& wheel) { return Abs(wheel.WheelCollider()->Rpm()); });
    return sum > NegligibleSum ? sum / WheelPlaces(axles) : sum;
}

float Zelk_CarController::GetAverageWheelSlip(const Zelk_AxleList& axles) {
    // The sign is kept here, so slips of 0.3 and -0.3 cancel to 0.
    const float sum = SumOverWheels(axles, [](Zelk_WheelCollider& wheel) { return wheel.ForwardSlip(); });
    return Abs(sum) < NegligibleSum ? 0 : sum / WheelPlaces(axles);
}

// One axle on the ground is enough; a car without an axle manager counts as airborne.
bool Zelk_CarController::IsGrounded() {
    const auto touches = [](const Zelk_Axle* axle) { return axle && axle->isGrounded; };
    return AxleManager() && std::ranges::any_of(AxleManager()->Axles(), touches);
}

// Sets the running flag directly and leaves engineStarting alone. The car's own engineRunning
// follows at the next ReadEngine.
void Zelk_CarController::SetEngine(bool state) {
    if (Zelk_Engine* motor = Engine())
        motor->engineRunning = state;
}

void Zelk_CarController::CheckBehavior() {
    if (!ineffectiveBehavior && ZelkSettings() && ZelkSettings()->SelectedBehaviorType())
        StartRoutine(ApplyBehaviorAfterStep());
}

Routine Zelk_CarController::ApplyBehaviorAfterStep() {
    co_await NextPhysicsStep();
    // The preset is looked up again after the wait, since the selection may have changed or been
    // cleared meanwhile. The settings themselves must still exist.
    if (const Zelk_Settings::BehaviorType* preset = ZelkSettings()->SelectedBehaviorType())
        ApplyBehavior(*preset, *this);
}

// Clears the copied readings only. The parts keep their state and fill these fields again in the
// next physics step, and canControl and externalControl are left as they are.
void Zelk_CarController::ResetVehicle() {
    currentGear = 0;
    direction = 1;
    currentGearRatio = lastGearRatio = differentialRatio = 1;
    engineRPM = tractionWheelRPM2EngineRPM = 0;
    speed = wheelRPM2Speed = targetWheelSpeedForCurrentGear = maximumSpeed = 0;
    producedEngineTorque = producedGearboxTorque = producedDifferentialTorque = 0;
    engineStarting = engineRunning = shiftingNow = NGearNow = reversingNow = false;
    steerAngle = 0;
    fuelInput_V = throttleInput_V = brakeInput_V = steerInput_V = 0;
    handbrakeInput_V = clutchInput_V = gearInput_V = nosInput_V = 0;
    throttleInput_P = brakeInput_P = steerInput_P = handbrakeInput_P = clutchInput_P = nosInput_P = 0;
    lowBeamLights = highBeamLights = indicatorsLeftLights = indicatorsRightLights = indicatorsAllLights = false;
}

// Listeners hear of the hit before the car's own parts deal with it.
void Zelk_CarController::OnCollisionEnter(const Collision& collision) {
    Zelk_Events::Event_OnZelkCollision(*this, collision);
    if (Damage())
        Damage()->OnCollision(collision);
    if (Particles())
        Particles()->OnCollision(collision);
    if (Audio())
        Audio()->OnCollision(collision);
}

// Raises the same event as the first touch, so listeners get it repeatedly while contact lasts.
// Damage and audio are not told again.
void Zelk_CarController::OnCollisionStay(const Collision& collision) {
    Zelk_Events::Event_OnZelkCollision(*this, collision);
    if (Particles())
        Particles()->OnCollisionStay(collision);
}

void Zelk_CarController::OnCollisionExit(const Collision& collision) {
    if (Particles())
        Particles()->OnCollisionExit(collision);
}

void Zelk_CarController::OnWheelDeflated() {
    if (Audio())
        Audio()->DeflateWheel();
}

void Zelk_CarController::OnWheelInflated() {
    if (Audio())
        Audio()->InflateWheel();
}
