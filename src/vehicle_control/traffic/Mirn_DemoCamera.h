#pragma once

#include "engine/scene/Object.h"

class Mirn_CarController;

namespace Mirn_GetBounds {

/// The union of what is drawn of an object and of the active objects below it; empty when nothing is.
engine::Bounds GetBounds(const engine::Object& object);

}  // namespace Mirn_GetBounds

/// Watches one traffic vehicle from behind and above, at a distance that suits its size.
class Mirn_DemoCamera : public engine::Component {
public:
    engine::Ref<Mirn_CarController> targetVehicle;
    bool pickRandomVehicleOnStart = false;
    bool autoCalculateDistanceAndHeight = true;
    float distance = 5;   ///< metres behind
    float height = 1.5f;  ///< metres above
    FIELDS(Mirn_DemoCamera, targetVehicle, pickRandomVehicleOnStart, autoCalculateDistanceAndHeight, distance, height)

    void SetTarget(Mirn_CarController& target);
    /// Takes a random vehicle of those switched on.
    void PickRandom();

private:
    void OnStart() override;
    void OnLateFrame() override;
    engine::Routine AwaitTraffic();
};
