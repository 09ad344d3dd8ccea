#include "driving_modes/core/Pelto.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

using namespace engine;

namespace Pelto {
namespace {

/// The object that holds the traffic cars, found on demand and remembered.
Ref<Object> trafficContainer;

}  // namespace

void DisableTrafficForAWhile() {
    // The scene gets a manager of its own on first use, so there is always one to ask.
    Mirn_SceneManager* manager = &Mirn_SceneManager::Instance();
    // Each switch-off replaces the list, so walk the one taken first.
    const std::vector<Ref<Mirn_CarController>> vehicles = manager->allVehicles;
    for (Mirn_CarController* vehicle : vehicles)
        if (vehicle)
            vehicle->Owner().SetActive(false);
}

void ToggleTrafficPermanently(bool state) {
    // The scene gets a manager of its own on first use, so there is always one to ask.
    Mirn_SceneManager* manager = &Mirn_SceneManager::Instance();
    for (Mirn_CarController* vehicle : manager->allVehicles) {
        if (vehicle) {
            trafficContainer = vehicle->Owner().Parent();
            break;
        }
    }
    if (!trafficContainer)
        return;
    trafficContainer->SetActive(state);
    if (state)
        DisableTrafficForAWhile();
}

}  // namespace Pelto
