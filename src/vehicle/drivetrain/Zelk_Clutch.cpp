/*
 * Passes the engine's torque on, scaled by how far the clutch is engaged: with 200 received and
 * clutchInput 0.25, 150 goes out through outputEvent. An override stops the position from being
 * updated until DisableOverride.
 */
#include "vehicle/drivetrain/Zelk_Clutch.h"

#include "vehicle/core/Zelk_CarController.h"

using namespace engine;

namespace {

constexpr float RollingAway = 10;  ///< km/h; from here on the clutch stays engaged off the throttle
constexpr float HandbrakePulled = 0.75f;

float SnappedToEnds(float position) {
    return position > 0.98f ? 1 : position < 0.02f ? 0 : position;
}

}  // namespace

bool Zelk_Clutch::TakeSlot(Zelk_CarController& car) {
    car.SetClutch(this);
    return true;
}

void Zelk_Clutch::Reload() {
    clutchInput = clutchInputRaw = 1;
    receivedTorqueAsNM = producedTorqueAsNM = 0;
}

void Zelk_Clutch::OverrideInput(float targetInput) {
    clutchInput = clutchInputRaw = targetInput;
    overrideClutch = true;
}

void Zelk_Clutch::OnPhysicsStep() {
    if (!overrideClutch)
        UpdatePosition();
    output.NM = producedTorqueAsNM = receivedTorqueAsNM * (1 - clutchInput);
    outputEvent(output);
}

void Zelk_Clutch::UpdatePosition() {
    if (automaticClutch) {
        // Easing runs on the raw value, because a small step away from 0 would be snapped straight
        // back if it started from clutchInput.
        clutchInputRaw = MoveTowards(clutchInputRaw, AutomaticPosition(), 2 * (1 - clutchInertia) * Time::Delta());
        clutchInput = SnappedToEnds(clutchInputRaw);
    }
    clutchInput = forceToPressClutch ? 1 : Clamp01(clutchInput);
}

float Zelk_Clutch::AutomaticPosition() {
    const Zelk_CarController& car = Car();
    if (pressClutchWhileHandbraking && car.handbrakeInput_V >= HandbrakePulled)
        return 1;
    if (pressClutchWhileShiftingGears && car.shiftingNow)
        return 1;

    // Below 10 km/h a throttle of 0.05 gives 1 - 0.5 = 0.5, and 0.1 or more gives 0. Throttle
    // above 0.1 then adds slip at low revs: 50 below engageRPM adds 0.25 * 0.5 = 0.125.
    float position = car.absoluteSpeed() < RollingAway ? 1 - Clamp01(10 * car.throttleInput_P) : 0;
    if (car.throttleInput_P > 0.1f)
        position += 0.25f * Clamp01((engageRPM - car.engineRPM) / 100);
    return Clamp01(position);
}
