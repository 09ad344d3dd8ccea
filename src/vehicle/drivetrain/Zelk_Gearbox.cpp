/*
 * Settles the gear state in each physics step, multiplies the received torque by the current
 * ratio, and divides it among the active differentials. Changing gear takes time: ShiftToGear
 * starts ShiftTo, which holds shiftingNow while it waits, and the steps in between are forced to
 * neutral and pass no torque. The automatic changes gear through the same public methods as a
 * manual shift, after comparing the vehicle's speed with TargetSpeeds. An override skips the state
 * update, but the torque is still worked out from the gear it set.
 */
#include "vehicle/drivetrain/Zelk_Gearbox.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int ReverseGear = -1;
constexpr float FastestIntoReverse = 20;  ///< km/h
constexpr float PauseAfterShift = 1;      ///< seconds

Zelk_Gearbox::GearState StateAt(Zelk_Gearbox::SemiAutomaticDNRPGear selector) {
    using enum Zelk_Gearbox::GearState;
    // The order has to follow SemiAutomaticDNRPGear, D, N, R, P, because the selector is used as
    // the index.
    constexpr std::array States{InForwardGear, Neutral, InReverseGear, Park};
    return States.at(std::size_t(selector));
}

}  // namespace

bool Zelk_Gearbox::TakeSlot(Zelk_CarController& car) {
    car.SetGearbox(this);
    return true;
}

void Zelk_Gearbox::Reload() {
    // Ends a shift still in its wait, which would otherwise write its own gear and state after
    // this.
    _shift.Stop();
    shiftingNow = false;
    currentGearState.gearState = defaultGearState;
    currentGear = 0;
    _shiftingTimer = lastTimeShifted = gearInput = 0;
    receivedTorqueAsNM = producedTorqueAsNM = 0;
}

bool Zelk_Gearbox::IsParked() const {
    return transmissionType == TransmissionType::Automatic_DNRP && automaticGearSelector == SemiAutomaticDNRPGear::P;
}

bool Zelk_Gearbox::SelectorAllows(SemiAutomaticDNRPGear position) const {
    return transmissionType != TransmissionType::Automatic_DNRP || automaticGearSelector == position;
}

float Zelk_Gearbox::CurrentRatio() const {
    return gearRatios.empty() ? 1 : gearRatios[ClampInt(currentGear, 0, LastGear())];
}

void Zelk_Gearbox::ShiftUp() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D))
        return;
    if (IsIn(GearState::InReverseGear))
        ShiftToGear(0);
    else if (currentGear < LastGear())
        ShiftToGear(currentGear + 1);
}

void Zelk_Gearbox::ShiftDown() {
    if (!SelectorAllows(SemiAutomaticDNRPGear::D))
        return;
    // With a DNRP selector at D this stops at the first gear, because ShiftReverse wants R.
    if (currentGear > 0)
        ShiftToGear(currentGear - 1);
    else
        ShiftReverse();
}

void Zelk_Gearbox::ShiftReverse() {
    if (SelectorAllows(SemiAutomaticDNRPGear::R) && Car().speed <= FastestIntoReverse)
        ShiftToGear(ReverseGear);
}

void Zelk_Gearbox::ShiftToGear(int gear) {
    if (!shiftingNow)
        _shift = StartRoutine(ShiftTo(gear));
}

void Zelk_Gearbox::ShiftToN() {
    // Leaving neutral goes to forward even if the gearbox was in reverse before. With a DNRP
    // selector the next step overwrites the choice.
    if (!shiftingNow)
        currentGearState.gearState = IsIn(GearState::Neutral) ? GearState::InForwardGear : GearState::Neutral;
}

Routine Zelk_Gearbox::ShiftTo(int gear) {
    shiftingNow = true;
    co_await Seconds(shiftingTime);
    lastTimeShifted = PauseAfterShift;
    currentGearState.gearState = gear == ReverseGear ? GearState::InReverseGear : GearState::InForwardGear;
    shiftingNow = false;
    // Reverse, -1, becomes index 0 and thus uses the first ratio, the direction being held in
    // gearState alone. Clamping to 0 last also covers an empty list, where LastGear is -1.
    currentGear = std::max(std::min(gear, LastGear()), 0);
}

void Zelk_Gearbox::OverrideGear(int targetGear, float targetGearInput, GearState gearState) {
    currentGear = targetGear;
    gearInput = targetGearInput;
    currentGearState.gearState = gearState;
    overrideGear = true;
}

std::vector<float> Zelk_Gearbox::FindTargetSpeed() {
    return TargetSpeeds();
}

const std::vector<float>& Zelk_Gearbox::TargetSpeeds() {
    targetSpeeds.clear();
    for (int gear = 0; gear < std::ssize(gearRatios); ++gear)
        targetSpeeds.push_back(TargetSpeed(gear));
    return targetSpeeds;
}

float Zelk_Gearbox::TargetSpeed(int gear) {
    const float ratio = gearRatios[gear];
    // The car's top speed belongs to the last gear. At 240 km/h and the default ratios, the first
    // gear gets 240 / 4.35 * 0.85, about 47.
    return ratio == 0 ? 0 : Car().maximumSpeed / ratio * gearRatios.back();
}

const std::vector<float>& Zelk_Gearbox::GearRPMs() {
    const Zelk_Engine* motor = Car().Engine();
    gearRPMs.clear();
    for (const float ratio : gearRatios)
        gearRPMs.push_back(motor && ratio != 0 ? motor->maxEngineRPM / ratio : 0);
    return gearRPMs;
}

int Zelk_Gearbox::FindEligibleGear() {
    const std::vector<float>& speeds = TargetSpeeds();
    int gear = 0;
    while (gear < LastGear() && Car().speed >= speeds[gear])
        ++gear;
    return gear;
}

void Zelk_Gearbox::OnFrame() {
    lastTimeShifted = Clamp(lastTimeShifted - Time::Delta(), 0, 10);
    _shiftingTimer = shiftingNow ? _shiftingTimer + Time::Delta() : 0;
    // shiftingTime has to stay below this limit, or the flag is cleared while ShiftTo still waits.
    if (_shiftingTimer > MAX_SHIFTING_TIME) {
        Log::Warning("[Gearbox] shiftingNow was stuck, resetting!");
        shiftingNow = false;
        _shiftingTimer = 0;
    }
}

void Zelk_Gearbox::OnPhysicsStep() {
    if (!overrideGear)
        UpdateGearState();
    // In first gear 200 N m become 870, or 435 for each of two differentials; reverse makes them
    // negative.
    producedTorqueAsNM = receivedTorqueAsNM * CurrentRatio() * gearInput * (IsIn(GearState::InReverseGear) ? -1 : 1);
    const int differentials = Car().ActiveDifferentials();
    output.NM = differentials > 0 ? producedTorqueAsNM / differentials : 0;
    outputEvent(output);
}

void Zelk_Gearbox::UpdateGearState() {
    GearState& state = currentGearState.gearState;
    if (transmissionType == TransmissionType::Automatic_DNRP)
        state = StateAt(automaticGearSelector);
    if (transmissionType != TransmissionType::Manual && !gearRatios.empty())
        ShiftAutomatically();

    // Later lines win: reverse over neutral when both are forced, and a running shift over
    // everything, which keeps torque off until ShiftTo ends.
    if (forceToNGear)
        state = GearState::Neutral;
    if (forceToRGear)
        state = GearState::InReverseGear;
    if (shiftingNow)
        state = GearState::Neutral;
    gearInput = state == GearState::Park || state == GearState::Neutral ? 0 : 1;
}

void Zelk_Gearbox::ShiftAutomatically() {
    const bool up = WantsUpshift();
    const bool down = currentGear >= 1 && !IsIn(GearState::InReverseGear) && Car().engineRPM <= shiftDownRPM &&
                      FindEligibleGear() != currentGear;
    // ShiftTo sets this timer to 1 and OnFrame counts it down; clearing it here lets the next
    // shift follow at once.
    if (!dontShiftTimer)
        lastTimeShifted = 0;
    if (shiftingNow || lastTimeShifted > 0.02f)
        return;
    // Goes straight to the eligible gear, so it may skip some: with a top speed of 240, at 90 km/h
    // from sixth to third, whose target is 123.
    if (down)
        ShiftToGear(FindEligibleGear());
    if (up)
        ShiftUp();
}

bool Zelk_Gearbox::WantsUpshift() {
    const Zelk_CarController& car = Car();
    const float highLimit = TargetSpeeds()[ClampInt(currentGear, 0, LastGear())] * shiftThreshold;
    // The higher of the two counts, so spinning wheels can bring on the next gear while the
    // vehicle is still slow.
    const float effectiveSpeed = Max(car.wheelRPM2Speed, car.speed);
    const bool inAGear = currentGear <= LastGear();
    const bool forward = !IsIn(GearState::InReverseGear);
    const bool revving = car.engineRPM >= shiftUpRPM;
    const bool fastEnough = effectiveSpeed >= highLimit;
    const bool wanted = inAGear && forward && revving && fastEnough && !shiftingNow;

    const bool nearFirstShift = currentGear == 0 && car.engineRPM > 0.8f * shiftUpRPM;
    if (debugShifting && nearFirstShift && transmissionType == TransmissionType::Automatic &&
        Time::Now() - _lastDebugTime > 1) {
        _lastDebugTime = Time::Now();
        Log::Info(Format("[Gearbox] Gear={0} RPM={1:F0} shiftUpRPM={2} ", currentGear, car.engineRPM, shiftUpRPM) +
                  Format("wheelRPM2Speed={0:F1} speed={1:F1} effectiveSpeed={2:F1} highLimit={3:F1} ",
                         car.wheelRPM2Speed, car.speed, effectiveSpeed, highLimit) +
                  Format("shiftingNow={0} lastTimeShifted={1:F2} ", shiftingNow, lastTimeShifted) +
                  Format("cond1={0} cond2={1} cond3={2} cond4={3} canShift={4}", inAGear, forward, revving, fastEnough,
                         wanted));
    }
    return wanted;
}
