#pragma once

#include "vehicle_control/traffic/Mirn_Core.h"

namespace engine {
class Camera;
}

class Mirn_Waypoint;

/// Keeps a pool of traffic vehicles around the camera: it switches them on at lane waypoints in a ring about itself,
/// up to a number at once, and off once they are out of range.
class Mirn_TrafficSpawner : public Mirn_Core {
public:
    struct TrafficVehicle {
        engine::Ref<Mirn_CarController> trafficVehicle;  ///< a template
        int amount = 10;                                 ///< copies in the pool
        FIELDS(TrafficVehicle, trafficVehicle, amount)
    };

    enum class FollowType { FollowCamera, ParentCamera, Off };

    std::vector<TrafficVehicle> trafficVehicles;
    int maximumActiveVehicles = 6;
    float radius = 300;       ///< metres
    float closeRadius = 150;  ///< metres; nothing is switched on this close
    bool autoCalculateCloseRadius = true;
    bool ignoreCloseRadiusOnEnable = true;
    engine::Ref<engine::Camera> mainCamera;
    bool checkMainCameraRuntime = false;
    FollowType followType = FollowType::FollowCamera;
    bool dontSpawnBehindCamera = false;
    bool disableVehiclesBehindCamera = false;
    float distanceToDisable = 50;
    std::vector<engine::Ref<Mirn_CarController>> spawnedTrafficVehicles;  ///< the pool
    engine::Ref<engine::Object> container;
    int checkTrafficPerSecond = 1;  ///< the period of the check, in seconds
    bool isNight = false;
    std::vector<engine::Ref<Mirn_Waypoint>> waypointsInRadius;
    FIELDS(Mirn_TrafficSpawner, trafficVehicles, maximumActiveVehicles, radius, closeRadius, autoCalculateCloseRadius,
           ignoreCloseRadiusOnEnable, mainCamera, checkMainCameraRuntime, followType, dontSpawnBehindCamera,
           disableVehiclesBehindCamera, distanceToDisable, checkTrafficPerSecond, isNight)

    static inline engine::Event<Mirn_TrafficSpawner&> OnSpawnerSpawned;

    void Check();
    void GetClosestWaypoints();
    /// Whether the vehicle, just put on its waypoint, may be switched on there.
    bool CheckTraffic(Mirn_CarController& vehicle);
    void ActivateVehicle(Mirn_CarController& vehicle, bool on);
    void DeactivateVehicle(Mirn_CarController& vehicle);
    void CreateAllVehicles();
    void CheckIsNight();
    engine::Routine IgnoreCloseRadius();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool IsBehindCamera(const engine::Object& vehicle) const;
    void RestoreCloseRadius();

    struct Remembered {
        float closeRadius = 0;
        bool autoCalculateCloseRadius = false;
    };
    std::optional<Remembered> _beforeIgnoring;  ///< while the close radius is ignored
    engine::RoutineHandle _ignoring;
};
