#pragma once

#include "vehicle_control/traffic/Mirn_Singleton.h"

class Mirn_CarController;
class Mirn_DontSpawnAround;
class Mirn_Lane;
class Mirn_TrafficSpawner;
class Mirn_Waypoint;

/// The scene's hub of road traffic: its lanes, waypoints, no-spawn areas, spawner, and the vehicles switched on.
class Mirn_SceneManager : public Mirn_Singleton<Mirn_SceneManager> {
public:
    std::vector<engine::Ref<Mirn_Lane>> allLanes;
    std::vector<engine::Ref<Mirn_Waypoint>> allWaypoints;
    /// Replaced by a new list at every switch-on and switch-off: walk a copy while switching vehicles off.
    std::vector<engine::Ref<Mirn_CarController>> allVehicles;
    engine::Ref<Mirn_TrafficSpawner> spawner;
    std::vector<engine::Ref<Mirn_DontSpawnAround>> dontSpawnArounds;
    FIELDS(Mirn_SceneManager, spawner)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void VehicleSpawned(Mirn_CarController& vehicle);
    void VehicleDeSpawned(Mirn_CarController& vehicle);
    void SpawnerSpawned(Mirn_TrafficSpawner& newSpawner);
    void AreaSpawned(Mirn_DontSpawnAround& area);
    void AreaDisabled(Mirn_DontSpawnAround& area);
};
