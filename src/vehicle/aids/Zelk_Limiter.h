#pragma once

#include "vehicle/core/Zelk_Component.h"

/// Holds the car to a speed limit for each gear.
class Zelk_Limiter : public Zelk_Addon {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Limiter;

    std::vector<float> limitSpeedAtGear;  ///< km/h; 0 or less is no limit
    bool autoSet = false;                 ///< the limits are the gears' target speeds
    bool applyDownhillForce = true;
    float downhillForceStrength = 20;  ///< m/s²
    FIELDS(Zelk_Limiter, limitSpeedAtGear, autoSet, applyDownhillForce, downhillForceStrength)

    bool limitingNow = false;

    /// For whoever builds a vehicle: one entry without a limit for each gear.
    void SetUpForGearbox();
    void Reload() override { limitingNow = false; }

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnPhysicsStep() override;

    void SetLimiting(bool limiting);
    void BrakeDownTo(float limit);
};
