/*
 * Turns a raw record of the controls into the inputs that the car controller copies, once a frame.
 * The order matters: the record is chosen, the deadzones write the inputs afresh, and then the
 * aids alter them, from automatic reverse and the pedals to the three steering aids. The buttons
 * take another path: they are subscribed on enabling and act on the car's parts directly.
 */
#include "vehicle/aids/Zelk_Input.h"

#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

constexpr float NearlyStopped = 3;  ///< km/h
constexpr float BrakeForReverse = 0.75f;
constexpr float LimiterFromSpeed = 15;  ///< km/h
constexpr float SteeredFromAngle = 0.05f;

bool IsAutomatic(const Zelk_Gearbox& gearbox) {
    return gearbox.transmissionType == Zelk_Gearbox::TransmissionType::Automatic;
}

}  // namespace

bool Zelk_Input::TakeSlot(Zelk_CarController& car) {
    car.SetInputs(this);
    return true;
}

void Zelk_Input::OnEnable() {
    Zelk_Component::OnEnable();
    // The baseline for ChooseRecord(), which would otherwise see a change in its first frame and
    // drop a record that was already handed in.
    oldCanControl = Car().canControl;
    oldExternalControl = Car().externalControl;
    ListenToEngineButtons();
    ListenToAidButtons();
    ListenToGearButtons();
    ListenToLightButtons();
    ListenToAddonButtons();
}

void Zelk_Input::OnDisable() {
    Zelk_Component::OnDisable();
    for (const auto& [button, listener] : _subscriptions)
        button->Remove(listener);
    // Emptied so that the next enabling starts a new list and no listener is removed twice.
    _subscriptions.clear();
}

Zelk_InputSource* Zelk_Input::ZelkInputManager() {
    if (!_inputManager)
        _inputManager = Scene::Find<Zelk_InputSource>();
    if (!_inputManager && Zelk_InputSource::create)
        _inputManager = Zelk_InputSource::create();
    return _inputManager;
}

void Zelk_Input::OverrideInputs(std::shared_ptr<Zelk_Inputs> overridedInputs) {
    inputs = std::move(overridedInputs);
    overridePlayerInputs = true;
}

void Zelk_Input::ResetInputs() {
    inputs = std::make_shared<Zelk_Inputs>();
    throttleInput = steerInput = brakeInput = handbrakeInput = clutchInput = nosInput = 0;
}

float Zelk_Input::ApplyDeadzone(float input, float deadzone) {
    if (Abs(input) < deadzone || deadzone >= 1)
        return 0;
    // Stretches what lies beyond the deadzone over the full range, so there is no jump at its
    // edge: with 0.05, an input of 0.05 gives 0, 0.525 gives 0.5 and 1 gives 1. A deadzone of 1
    // has returned above, which keeps the divisor from being zero.
    return Sign(input) * (Abs(input) - deadzone) / (1 - deadzone);
}

void Zelk_Input::OnFrame() {
    ChooseRecord();
    ApplyDeadzones();
    if (overrideExternalInputs)
        return;
    if (autoReverse)
        ReverseAutomatically();
    AdjustPedals();
    if (counterSteering)
        CounterSteer();
    if (steeringLimiter && Car().absoluteSpeed() >= LimiterFromSpeed)
        LimitSteering();
    // Comes last, so it scales the countersteer too: at 100 km/h the default curve leaves a fifth
    // of the steering.
    if (!steeringCurve.Keys().empty())
        steerInput *= steeringCurve.Evaluate(Car().absoluteSpeed());
}

void Zelk_Input::ChooseRecord() {
    const Zelk_CarController& car = Car();
    // Without this, the last record of the former driver would go on steering the car after
    // control has changed.
    if (car.canControl != oldCanControl || car.externalControl != oldExternalControl)
        inputs = nullptr;
    oldCanControl = car.canControl;
    oldExternalControl = car.externalControl;

    if (!overridePlayerInputs && car.IsControllableByPlayer() && ZelkInputManager())
        inputs = _inputManager->GetInputs();
    // The steps that follow read `inputs` without a test, so there must be a record by now; a new
    // one stands in when nobody supplied any.
    if (!inputs)
        inputs = std::make_shared<Zelk_Inputs>();
}

void Zelk_Input::ApplyDeadzones() {
    throttleInput = ApplyDeadzone(inputs->throttleInput, throttleDeadzone);
    brakeInput = ApplyDeadzone(inputs->brakeInput, brakeDeadzone);
    steerInput = ApplyDeadzone(inputs->steerInput, steeringDeadzone);
    clutchInput = ApplyDeadzone(inputs->clutchInput, clutchDeadzone);
    handbrakeInput = ApplyDeadzone(inputs->handbrakeInput, handbrakeDeadzone);
    nosInput = ApplyDeadzone(inputs->nosInput, nosDeadzone);
}

void Zelk_Input::ReverseAutomatically() {
    Zelk_CarController& car = Car();
    Zelk_Gearbox* gearbox = car.Gearbox();
    if (!gearbox || !IsAutomatic(*gearbox) || car.shiftingNow)
        return;
    // From -3 to 3 km/h both speed tests hold, and the brake pedal decides: at 0.75 or more the
    // car goes into reverse, or stays there, and below that a reversing car returns to gear 0.
    if (car.speed <= NearlyStopped && inputs->brakeInput >= BrakeForReverse) {
        if (!car.reversingNow)
            gearbox->ShiftReverse();
    } else if (car.speed >= -NearlyStopped && car.reversingNow) {
        gearbox->ShiftToGear(0);
    }
}

void Zelk_Input::AdjustPedals() {
    Zelk_CarController& car = Car();
    if (cutThrottleWhenShifting && car.shiftingNow)
        throttleInput = 0;
    if (inverseThrottleBrakeOnReverse && car.reversingNow && (!car.Gearbox() || IsAutomatic(*car.Gearbox()))) {
        throttleInput = inputs->brakeInput;
        brakeInput = inputs->throttleInput;
    }
}

/// Turns the wheels the way that the front of the car slides, with what lock the driver leaves over.
void Zelk_Input::CounterSteer() {
    float slip = 0;
    if (const Zelk_Axle* front = Car().FrontAxle()) {
        for (Zelk_WheelCollider* wheel : front->Wheels())
            slip += wheel->SidewaysSlip() / 2;
    }
    // Uses only the lock that is left, so the sum stays within -1 to 1: steering of 0.4 with a
    // slip of 0.6 and a factor of 0.5 adds 0.6 * 0.3 and gives 0.58.
    steerInput += (1 - Abs(steerInput)) * Clamp(slip * counterSteerFactor, -1, 1);
    if (Abs(steerInput) < 0.02f)
        steerInput = 0;
}

/// Takes lock away on the side to which the steered tyres cannot follow.
void Zelk_Input::LimitSteering() {
    float sum = 0;
    int steered = 0;
    for (Zelk_WheelCollider* wheel : Car().AllWheelColliders()) {
        if (wheel && wheel->WheelCollider() && Abs(wheel->WheelCollider()->steerAngle) >= SteeredFromAngle) {
            sum += wheel->SidewaysSlip();
            ++steered;
        }
    }
    // Also covers a car with no steered wheel, so the division below never has a zero divisor.
    if (sum == 0)
        return;
    // An average slip of 0.6 leaves a lock of 0.4: steering is then held to -0.4..1 for positive
    // slip and to -1..0.4 for negative. From a slip of 1 on, nothing is left on that side.
    const float lock = 1 - Min(Abs(sum / steered), 1);
    steerInput = sum > 0 ? Clamp(steerInput, -lock, 1) : Clamp(steerInput, -1, lock);
}
