#include "autoplay/Mechanic.h"
#include "content/town/RoadNetwork.h"
#include "engine/scene/Scene.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

#include <functional>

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

/// The first listed traffic car that meets the condition.
Mirn_CarController* Find(const std::function<bool(const Mirn_CarController&)>& condition) {
    for (Mirn_CarController* car : Mirn_SceneManager::Instance().allVehicles)
        if (car && condition(*car))
            return car;
    return nullptr;
}

/// No other traffic car stands in the lane within that many metres behind this one, where the player's car would go.
bool RoomBehind(const Mirn_CarController& car, float metres) {
    const Object& body = car.Owner();
    return std::ranges::none_of(Mirn_SceneManager::Instance().allVehicles, [&](const Mirn_CarController* other) {
        if (!other || other == &car)
            return false;
        const Vec3 offset = other->Owner().Position() - body.Position();
        const float behind = -Dot(offset, body.Forward());
        return behind > 0 && behind < metres + 6 && std::abs(Dot(offset, body.Right())) < 3;
    });
}

/// Puts the player's car in the lane a few metres behind a traffic car, so that the chase camera looks at it.
void FollowBehind(const Mirn_CarController& car, float metres) {
    const Object& body = car.Owner();
    Zelk::Transport(&PlayerCar(), body.Position() - body.Forward() * metres + Axis::Up * 0.3f, body.Rotation());
}

void PhotographFirst(tour::Tourist& player, std::string_view what, const std::string& name,
                     const std::function<bool(const Mirn_CarController&)>& condition, float metres) {
    player.Await(what, [&] { return Find(condition) != nullptr; }, 300);
    FollowBehind(*Find(condition), metres);
    player.Wait(1.5f);
    player.Photograph(name);
}

const tour::Chapter Traffic("traffic", [](tour::Tourist& player) {
    tour::BuildTheCarAndGetIn(player);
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

    PhotographFirst(
        player, "a bus", "bus",
        [](const Mirn_CarController& car) { return car.vehicleType == Mirn_VehicleTypes::VehicleType::Bus; }, 12);
    PhotographFirst(
        player, "a car signalling a turn", "turning",
        [](const Mirn_CarController& car) {
            return (car.willTurnLeft || car.willTurnRight) && car.indicatorTimer < 0.1f && car.currentSpeed > 5;
        },
        4);
    PhotographFirst(
        player, "a car at a red light", "red-light",
        [](const Mirn_CarController& car) {
            return car.stoppedForReason && !car.raycastedVehicle && car.raycastHitDistance > 0 &&
                   car.currentSpeed < 1 && RoomBehind(car, 30);
        },
        9);

    // The same town at night, where the headlights of the player's car fall on the one ahead.
    Scene::Load("Garage");
    player.AwaitScene("Garage", 30);
    player.Wait(1.5f);
    player.Tap("OK");
    player.Tap("Drive");
    tour::FreeDriveAtNight(player);
    PhotographFirst(
        player, "a car to follow at night", "following-at-night",
        [](const Mirn_CarController& car) {
            return car.vehicleType != Mirn_VehicleTypes::VehicleType::Bus && car.currentSpeed > 3 && RoomBehind(car, 8);
        },
        6);
});

}  // namespace
