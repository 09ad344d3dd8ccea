/*
 * Follows one traffic vehicle with a camera. On start a routine waits for the scene manager to
 * list a vehicle, then one active vehicle is drawn and SetTarget derives distance and height from
 * its size; OnLateFrame places the camera anew from these values.
 */
#include "vehicle_control/traffic/Mirn_DemoCamera.h"

#include "engine/math/Random.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

#include <algorithm>

using namespace engine;

Bounds Mirn_GetBounds::GetBounds(const Object& object) {
    return Zelk_GetBounds::Find(object).value_or(Bounds());
}

void Mirn_DemoCamera::SetTarget(Mirn_CarController& target) {
    targetVehicle = target;
    if (!autoCalculateDistanceAndHeight)
        return;
    // The diagonal of the bounds: a vehicle of 2 by 1.5 by 4.5 gives a distance of about 5.15 and
    // a height of about 1.8.
    const float size = Length(Mirn_GetBounds::GetBounds(target.Owner()).Size());
    distance = size;
    height = 0.35f * size;
}

void Mirn_DemoCamera::PickRandom() {
    if (!pickRandomVehicleOnStart)
        return;
    // Drawing until an active one comes up is a fair draw among the active ones; a shuffled walk is the same draw,
    // and ends when none of them is active.
    std::vector<Ref<Mirn_CarController>> vehicles = Mirn_SceneManager::Instance().allVehicles;
    Random& random = Random::Global();
    // The list is a copy, so the shuffle leaves the manager's order alone. Int excludes its upper
    // bound, hence i + 1.
    for (int i = int(vehicles.size()) - 1; i > 0; --i)
        std::swap(vehicles[i], vehicles[random.Int(0, i + 1)]);
    const auto active = std::ranges::find_if(vehicles, [](const Ref<Mirn_CarController>& vehicle) {
        return vehicle && vehicle->Owner().ActiveInHierarchy();
    });
    if (active != vehicles.end())
        SetTarget(**active);
}

void Mirn_DemoCamera::OnStart() {
    StartRoutine(AwaitTraffic());
}

Routine Mirn_DemoCamera::AwaitTraffic() {
    while (Mirn_SceneManager::Instance().allVehicles.empty())
        co_await NextFrame();
    PickRandom();
}

void Mirn_DemoCamera::OnLateFrame() {
    if (!targetVehicle)
        return;
    const Object& target = targetVehicle->Owner();
    Object& self = Owner();
    self.SetPosition(target.Position() - target.Forward() * distance);
    // Height is added along the camera's own up axis, which still has the tilt of its last LookAt.
    self.SetPosition(self.Position() + self.Up() * height);
    self.LookAt(target.Position());
}
