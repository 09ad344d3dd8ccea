#pragma once

#include "vehicle/core/Zelk_Component.h"

/// Nitrous: multiplies the engine's torque from a reserve of a few seconds, which fills up again by itself.
class Zelk_Nos : public Zelk_Addon {
public:
    float torqueMultiplier = 2.5f;
    float durationTime = 3;    ///< seconds of boost in a full reserve
    float regenerateTime = 2;  ///< seconds from the last boost until the reserve begins to fill
    float regenerateRate = 1;  ///< seconds of boost regained each second
    FIELDS(Zelk_Nos, torqueMultiplier, durationTime, regenerateTime, regenerateRate)

    // Running state, which the instruments read.
    bool nosInUse = false;
    float amount = 1;  ///< the reserve, 0..1
    float timer = 3;   ///< the reserve, in seconds
    float regenerateTimer = 1;

    void Reload() override;

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnFrame() override;

    void Regenerate();
};
