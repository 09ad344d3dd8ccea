/*
 * Keeps the scene-wide lists of vehicles, lanes, waypoints and no-spawn areas that the traffic
 * code reads. OnCreate fills the lanes, waypoints and areas by searching the scene; vehicles,
 * spawners and later areas come in through static events, subscribed between OnEnable and
 * OnDisable. The handlers build a changed list and then put it in place of the old one.
 */
#include "vehicle_control/traffic/Mirn_SceneManager.h"

#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_DontSpawnAround.h"
#include "vehicle_control/traffic/Mirn_Lane.h"
#include "vehicle_control/traffic/Mirn_TrafficSpawner.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"

using namespace engine;

namespace {

template <class T>
std::vector<Ref<T>> AllInScene() {
    std::vector<Ref<T>> found;
    for (T* each : Scene::FindAll<T>())
        found.emplace_back(each);
    return found;
}

// Dead references are dropped along with the removed entry, so lists passed through here also shed
// destroyed objects.
template <class T>
std::vector<Ref<T>> Without(const std::vector<Ref<T>>& list, const T& removed) {
    std::vector<Ref<T>> rest;
    for (const Ref<T>& each : list)
        if (each && each.Get() != &removed)
            rest.push_back(each);
    return rest;
}

}  // namespace

void Mirn_SceneManager::OnCreate() {
    dontSpawnArounds = AllInScene<Mirn_DontSpawnAround>();
    allLanes = AllInScene<Mirn_Lane>();
    allWaypoints = AllInScene<Mirn_Waypoint>();
    // Refreshing the lanes gives their waypoints the speeds and lane links that navigation relies
    // on.
    for (Mirn_Lane* lane : allLanes)
        lane->UpdateLane();
}

void Mirn_SceneManager::OnEnable() {
    Mirn_CarController::OnTrafficSpawned.Add(this, &Mirn_SceneManager::VehicleSpawned);
    Mirn_CarController::OnTrafficDeSpawned.Add(this, &Mirn_SceneManager::VehicleDeSpawned);
    Mirn_TrafficSpawner::OnSpawnerSpawned.Add(this, &Mirn_SceneManager::SpawnerSpawned);
    Mirn_DontSpawnAround::OnDontSpawnAroundSpawned.Add(this, &Mirn_SceneManager::AreaSpawned);
    Mirn_DontSpawnAround::OnDontSpawnAroundDisabled.Add(this, &Mirn_SceneManager::AreaDisabled);
}

// The events are static and outlive this object, so a subscription left behind would call into a
// manager that is gone.
void Mirn_SceneManager::OnDisable() {
    Mirn_CarController::OnTrafficSpawned.RemoveAll(this);
    Mirn_CarController::OnTrafficDeSpawned.RemoveAll(this);
    Mirn_TrafficSpawner::OnSpawnerSpawned.RemoveAll(this);
    Mirn_DontSpawnAround::OnDontSpawnAroundSpawned.RemoveAll(this);
    Mirn_DontSpawnAround::OnDontSpawnAroundDisabled.RemoveAll(this);
}

void Mirn_SceneManager::VehicleSpawned(Mirn_CarController& vehicle) {
    // A vehicle may announce itself again when it is already listed; a second entry would make
    // every walk over the list meet it twice.
    if (std::ranges::any_of(allVehicles, [&](const Ref<Mirn_CarController>& each) { return each.Get() == &vehicle; }))
        return;
    std::vector<Ref<Mirn_CarController>> list = allVehicles;
    list.emplace_back(&vehicle);
    allVehicles = std::move(list);
}

void Mirn_SceneManager::VehicleDeSpawned(Mirn_CarController& vehicle) {
    allVehicles = Without(allVehicles, vehicle);
}

// The newest spawner wins and the earlier one's object is destroyed. The comparison keeps a
// spawner that announces itself twice from being destroyed by its own event.
void Mirn_SceneManager::SpawnerSpawned(Mirn_TrafficSpawner& newSpawner) {
    if (spawner && spawner.Get() != &newSpawner)
        spawner->Owner().Destroy();
    spawner = newSpawner;
}

// Removing before adding keeps an area single when the search in OnCreate has already found it.
void Mirn_SceneManager::AreaSpawned(Mirn_DontSpawnAround& area) {
    std::vector<Ref<Mirn_DontSpawnAround>> list = Without(dontSpawnArounds, area);
    list.emplace_back(&area);
    dontSpawnArounds = std::move(list);
}

void Mirn_SceneManager::AreaDisabled(Mirn_DontSpawnAround& area) {
    dontSpawnArounds = Without(dontSpawnArounds, area);
}
