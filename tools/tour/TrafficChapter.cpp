#include "autoplay/Mechanic.h"
#include "content/town/RoadNetwork.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

using namespace engine;
using namespace Tavrin;

namespace {

Zelk_CarController& PlayerCar() {
    return *Zelk_SceneManager::Instance().activePlayerVehicle;
}

bool SomeoneQueuesBehind() {
    return std::ranges::any_of(Mirn_SceneManager::Instance().allVehicles, [](const Mirn_CarController* car) {
        return car->currentSpeed < 1 && car->raycastHitDistance > 0 && !car->raycastedVehicle &&
               Distance(car->Owner().Position(), PlayerCar().Owner().Position()) < 20;
    });
}

const tour::Chapter Traffic("traffic", [](tour::Tourist& player) {
    autoplay::Mechanic(player).StartInCar();
    // Short of the town's central junction, in the northbound lane of the avenue.
    const Pose place = Town::Roads()[8].PoseAt(172, Town::LaneOffset);
    Zelk::Transport(&PlayerCar(), place.position + Axis::Up * 0.3f, place.rotation);
    player.Wait(25);
    player.Photograph("junction");
    // Turned about in the lane, so that the camera looks at whoever comes up behind.
    const Pose parked = Town::Roads()[8].PoseAt(110, Town::LaneOffset);
    Zelk::Transport(&PlayerCar(), parked.position + Axis::Up * 0.3f, parked.rotation * Euler(0, 180, 0));
    player.Await("a car behind", SomeoneQueuesBehind, 300);
    player.Wait(1);
    player.Photograph("queue");
});

}  // namespace
