/*
 * Cuts the engine's fuel while the car is faster than the limit of its current gear, and can also
 * push it back below that limit. The limits are indexed by gear and are either set by hand or,
 * with `autoSet`, taken anew from the gearbox in each physics step.
 */
#include "vehicle/aids/Zelk_Limiter.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"

using namespace engine;

void Zelk_Limiter::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetLimiter(this);
}

void Zelk_Limiter::SetUpForGearbox() {
    const auto* gearbox = CarController() ? Car().Owner().GetInChildren<Zelk_Gearbox>(Inactive::Include) : nullptr;
    if (gearbox) {
        // Sizes the table to the gears; -1 marks a gear without a limit, as OnPhysicsStep() passes
        // over values of zero or less.
        limitSpeedAtGear.assign(gearbox->gearRatios.size(), -1);
        return;
    }
    Log::Error("No Zelk_Gearbox found on this vehicle. Zelk_Limiter requires a gearbox to limit speed by gear.");
    SetEnabled(false);
}

void Zelk_Limiter::OnPhysicsStep() {
    Zelk_Gearbox* gearbox = Car().Gearbox();
    if (!gearbox)
        return;
    if (autoSet)
        limitSpeedAtGear = gearbox->TargetSpeeds();
    if (limitSpeedAtGear.empty())
        return;
    if (gearbox->currentGear < 0 || gearbox->currentGear >= std::ssize(limitSpeedAtGear)) {
        // Gives the fuel back, or a cut made in the previous gear would last.
        SetLimiting(false);
        return;
    }

    const float limit = limitSpeedAtGear[gearbox->currentGear];
    if (limit <= 0)
        return;
    SetLimiting(Car().absoluteSpeed() > limit);
    if (limitingNow && applyDownhillForce)
        BrakeDownTo(limit);
}

void Zelk_Limiter::SetLimiting(bool limiting) {
    limitingNow = limiting;
    if (Zelk_Engine* motor = Car().Engine())
        motor->cutFuel = limiting;
}

void Zelk_Limiter::BrakeDownTo(float limit) {
    Rigidbody* body = Car().Rigid();
    // Pushes against the direction of travel, whichever way the car faces.
    if (body && Length(body->Velocity()) * KmhPerMps > limit)
        body->AddForce(-Normalized(body->Velocity()) * downhillForceStrength, ForceMode::Acceleration);
}
