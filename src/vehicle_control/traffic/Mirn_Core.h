#pragma once

#include "engine/scene/Object.h"

#include <vector>

class Mirn_CarController;
class Mirn_SceneManager;

/// The base of the traffic vehicle and of the spawner.
class Mirn_Core : public engine::Component {
public:
    engine::Ref<Mirn_CarController> carController;  ///< a vehicle's own self
    engine::Ref<Mirn_SceneManager> sceneManager;    ///< cached

    /// The scene's traffic hub, fetched again once the cache is empty or dead.
    Mirn_SceneManager& MirnSceneManager();

    /// Back to a standing start: drive state, inputs, timers, velocities and wheel torques. The route stays.
    void ResetVehicle();
    void ResetVehicleOnEnable() { ResetVehicle(); }
    void ResetVehicleOnDisable() { ResetVehicle(); }

    /// Km/h at which each gear hands over to the next.
    std::vector<float> FindTargetSpeed() const;
    /// The first gear whose band is above the current speed; the top gear at or above every band.
    int FindEligibleGear() const;
    /// Positive when `targetDir` lies to the right of `fwd` about `up`, and growing with the angle.
    static float AngleDir(engine::Vec3 fwd, engine::Vec3 targetDir, engine::Vec3 up);
};
