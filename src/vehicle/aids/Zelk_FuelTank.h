#pragma once

#include "vehicle/core/Zelk_Component.h"

/// Burns fuel by throttle and revs, and stops the engine when it runs dry.
class Zelk_FuelTank : public Zelk_Addon {
public:
    float fuelTankCapacity = 60;  ///< litres in the tank now; what it starts with is a full tank
    bool stopEngine = true;
    float baseLitersPerHour = 1;
    float maxLitersPerHour = 25;
    float minimalIdleThrottle = 0.05f;
    FIELDS(Zelk_FuelTank, fuelTankCapacity, stopEngine, baseLitersPerHour, maxLitersPerHour, minimalIdleThrottle)

    // Running state, which the instruments read.
    float fuelTankFillAmount = 1;        ///< 0..1
    float fuelTankCapacityDefault = 60;  ///< litres in a full tank
    float currentLitersPerHour = 0;

    void Refill() { fuelTankCapacity = fuelTankCapacityDefault; }
    /// Pours for one frame or step, at so many litres a second.
    void Refill(float amountOfFuel);

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnStart() override { fuelTankCapacityDefault = fuelTankCapacity; }
    void OnFrame() override;

    float Effort(const Zelk_Engine& motor);
};
