/*
 * Drains a reserve counted in seconds while the driver boosts, multiplies the engine's torque in
 * those frames, and refills the reserve after a pause.
 */
#include "vehicle/aids/Zelk_Nos.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/drivetrain/Zelk_Engine.h"

using namespace engine;

void Zelk_Nos::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetNos(this);
}

void Zelk_Nos::Reload() {
    nosInUse = false;
    regenerateTimer = 0;
    timer = durationTime;
    amount = 1;
}

void Zelk_Nos::OnFrame() {
    Zelk_CarController& car = Car();
    Zelk_Engine* motor = car.Engine();
    if (!motor)
        return;
    nosInUse = car.nosInput_P >= 0.5f && car.throttleInput_V >= 0.5f && motor->engineRunning && timer > 0;
    if (nosInUse) {
        regenerateTimer = 0;
        timer = Max(timer - Time::Delta(), 0);
        motor->Multiply(torqueMultiplier);
    }
    Regenerate();
}

// Runs in boosting frames too, but OnFrame has just zeroed regenerateTimer, so a refill normally
// waits. With the defaults, 2 seconds without boost start it, and an empty reserve is full 3
// seconds later.
void Zelk_Nos::Regenerate() {
    if (regenerateTimer < regenerateTime)
        regenerateTimer += Time::Delta();
    if (regenerateTimer >= regenerateTime)
        timer += Time::Delta() * regenerateRate;
    timer = Clamp(timer, 0, durationTime);
    amount = InverseLerp(0, durationTime, timer);
}
