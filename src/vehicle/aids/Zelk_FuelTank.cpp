/*
 * Drains the tank frame by frame while the engine runs, at a rate between the base and the highest
 * consumption that follows throttle and revs. The fill amount is updated before the engine is
 * looked at, so it also follows a refill with the engine off.
 */
#include "vehicle/aids/Zelk_FuelTank.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/drivetrain/Zelk_Engine.h"

using namespace engine;

namespace {

constexpr float SecondsPerHour = 3600;
constexpr float UsualMaxRPM = 6000;  ///< for an engine whose own figure is too low to be meant

}  // namespace

void Zelk_FuelTank::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetFuelTank(this);
}

void Zelk_FuelTank::Refill(float amountOfFuel) {
    fuelTankCapacity = Min(fuelTankCapacity + Time::Delta() * amountOfFuel, fuelTankCapacityDefault);
}

void Zelk_FuelTank::OnFrame() {
    fuelTankFillAmount = InverseLerp(0, fuelTankCapacityDefault, fuelTankCapacity);
    Zelk_Engine* motor = Car().Engine();
    if (!motor || !motor->engineRunning)
        return;
    currentLitersPerHour = Lerp(baseLitersPerHour, maxLitersPerHour, Effort(*motor));
    // The rate is per hour and the frame in seconds: 25 litres an hour burns about 0.007 in a
    // second. Max() stops at exactly 0, which the test below relies on.
    fuelTankCapacity = Max(fuelTankCapacity - Time::Delta() * currentLitersPerHour / SecondsPerHour, 0);
    if (fuelTankCapacity == 0 && stopEngine)
        motor->StopEngine();
}

/// 0 at rest, 1 at full throttle and full revs.
float Zelk_FuelTank::Effort(const Zelk_Engine& motor) {
    const float throttle = Max(Car().throttleInput_V, motor.engineRPM > 100 ? minimalIdleThrottle : 0);
    const float fullRevs = motor.maxEngineRPM > 1000 ? Car().maxEngineRPM : UsualMaxRPM;
    // Half throttle at half revs gives 0.25, so the default rates come to 1 + 24 * 0.25 = 7 litres
    // an hour.
    return throttle * InverseLerp(0, fullRevs, motor.engineRPM);
}
