#pragma once

#include "vehicle/core/Zelk_Component.h"

/// Where the vehicle camera sits in the hood view. It may have a body of its own, on a joint to the vehicle.
class Zelk_HoodCamera : public Zelk_Component {
public:
    /// Stops its body's interpolation, which would fight the vehicle's.
    void FixShake() { StartRoutine(Settle()); }

private:
    void OnStart() override;
    engine::Routine Settle();
};

/// Where the vehicle camera sits in the wheel view.
class Zelk_WheelCamera : public Zelk_Component {
public:
    /// Restarts its body's interpolation.
    void FixShake() { StartRoutine(Settle()); }

private:
    engine::Routine Settle();
};

/// The add-on that holds a vehicle's camera mounts.
class Zelk_Exterior_Cameras : public Zelk_Addon {
public:
    Zelk_HoodCamera* HoodCamera();
    Zelk_WheelCamera* WheelCamera();

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;

    engine::Ref<Zelk_HoodCamera> _hoodCamera;
    engine::Ref<Zelk_WheelCamera> _wheelCamera;
};
