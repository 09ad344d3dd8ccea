/*
 * Builds a shuffled pool of switched-off vehicles once, then reuses them by switching them on and
 * off. A repeating check collects the waypoints in a ring around the spawner, puts idle vehicles
 * on random ones and switches on those whose place passes the tests. The frame update switches off
 * vehicles beyond the outer radius, and the late update moves the spawner with the camera, so the
 * ring travels with the view. The waypoints and the no-spawn areas come from the scene manager.
 */
#include "vehicle_control/traffic/Mirn_TrafficSpawner.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_DontSpawnAround.h"
#include "vehicle_control/traffic/Mirn_Lane.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* ContainerName = "Mirn_TrafficVehiclesContainer";
constexpr float FirstCheckAfter = 0.04f;
constexpr float TooClose = 15;  ///< metres to a vehicle already on

bool IsOn(const Mirn_CarController& vehicle) {
    return vehicle.Owner().ActiveSelf();
}

}  // namespace

// The order matters: the container must exist before the copies are made under it, and the pool
// must be filled before the night flag is handed to its vehicles. A container left inactive is
// found and reused too.
void Mirn_TrafficSpawner::OnCreate() {
    Object* found = Scene::FindObject(ContainerName, Inactive::Include);
    container = found ? found : &Object::Create(ContainerName);
    container->SetPose({}, {});
    CreateAllVehicles();
    CheckIsNight();
}

void Mirn_TrafficSpawner::OnStart() {
    OnSpawnerSpawned(*this);
    // The setting is used as a period despite its name: 2 means a check every two seconds, not two
    // checks a second.
    CallEvery(FirstCheckAfter, float(checkTrafficPerSecond), [this] { Check(); });
}

void Mirn_TrafficSpawner::OnEnable() {
    if (ignoreCloseRadiusOnEnable)
        _ignoring = StartRoutine(IgnoreCloseRadius());
}

void Mirn_TrafficSpawner::OnDisable() {
    // A spawner switched off while it ignored the close radius would keep spawning in sight once switched on again.
    if (_ignoring.IsRunning())
        _ignoring.Stop();
    RestoreCloseRadius();
}

void Mirn_TrafficSpawner::RestoreCloseRadius() {
    // Both the end of the routine and switching the spawner off come here; once the remembered
    // values are used up, a further call changes nothing.
    if (!_beforeIgnoring)
        return;
    closeRadius = _beforeIgnoring->closeRadius;
    autoCalculateCloseRadius = _beforeIgnoring->autoCalculateCloseRadius;
    _beforeIgnoring.reset();
}

Routine Mirn_TrafficSpawner::IgnoreCloseRadius() {
    // Values already remembered are kept, since by then the live radius is 0 and saving it would
    // lose the real setting.
    if (!_beforeIgnoring)
        _beforeIgnoring = Remembered{closeRadius, autoCalculateCloseRadius};
    // Left on, the automatic calculation would set the radius back to half the outer one in the
    // next frame.
    autoCalculateCloseRadius = false;
    closeRadius = 0;
    // Slightly longer than one period, so that a regular check falls within the wait: with a
    // period of 1 it lasts 1.1 seconds.
    co_await Seconds(float(checkTrafficPerSecond) + 0.1f);
    RestoreCloseRadius();
}

void Mirn_TrafficSpawner::CreateAllVehicles() {
    for (const TrafficVehicle& entry : trafficVehicles) {
        if (!entry.trafficVehicle)
            continue;
        for (int i = 0; i < entry.amount; ++i) {
            Mirn_CarController& copy = Instantiate(*entry.trafficVehicle, Vec3{}, Quat{}, container.Get());
            copy.Owner().SetActive(false);
            spawnedTrafficVehicles.emplace_back(&copy);
        }
    }
    // Sorting by random keys shuffles the pool. The check walks it from the front, so without this
    // the copies of the first template would take the free places first.
    std::vector<std::pair<float, Ref<Mirn_CarController>>> keyed;
    for (const Ref<Mirn_CarController>& vehicle : spawnedTrafficVehicles)
        keyed.emplace_back(Random::Global().Value(), vehicle);
    std::ranges::stable_sort(keyed, {}, &std::pair<float, Ref<Mirn_CarController>>::first);
    spawnedTrafficVehicles.clear();
    for (auto& [key, vehicle] : keyed)
        spawnedTrafficVehicles.push_back(vehicle);
}

void Mirn_TrafficSpawner::CheckIsNight() {
    for (Mirn_CarController* vehicle : spawnedTrafficVehicles)
        if (vehicle)
            vehicle->isNight = isNight;
}

void Mirn_TrafficSpawner::OnFrame() {
    if (autoCalculateCloseRadius)
        closeRadius = radius * 0.5f;
    // The order of these clamps leaves 0 <= closeRadius <= radius even for a negative radius: with
    // radius -10 and closeRadius 20, closeRadius becomes -10, then radius 0, then closeRadius 0.
    closeRadius = Min(closeRadius, radius);
    radius = Max(radius, 0);
    closeRadius = Max(closeRadius, 0);

    const Vec3 center = Owner().Position();
    for (Mirn_CarController* vehicle : spawnedTrafficVehicles) {
        if (vehicle && IsOn(*vehicle) && Distance(vehicle->Owner().Position(), center) > radius)
            DeactivateVehicle(*vehicle);
    }
}

void Mirn_TrafficSpawner::OnLateFrame() {
    if (checkMainCameraRuntime && !mainCamera)
        mainCamera = Camera::Main();
    const Camera* camera = mainCamera;
    // Without an active camera the spawner stays where it is.
    if (!camera || !camera->Owner().ActiveInHierarchy())
        return;
    Object& self = Owner();
    switch (followType) {
    case FollowType::ParentCamera:
        if (self.Parent() != &camera->Owner())
            self.SetParent(&camera->Owner());
        self.SetLocalPose({}, {});
        break;
    case FollowType::FollowCamera:
        if (self.Parent())
            self.SetParent(nullptr);
        self.SetPose(camera->Owner().Position(), LookRotation(camera->Owner().Forward()));
        break;
    case FollowType::Off:
        break;
    }
}

void Mirn_TrafficSpawner::GetClosestWaypoints() {
    const Vec3 center = Owner().Position();
    waypointsInRadius.clear();
    for (Mirn_Waypoint* waypoint : MirnSceneManager().allWaypoints) {
        if (!waypoint)
            continue;
        const float distance = Distance(waypoint->Owner().Position(), center);
        // Both bounds are exclusive: between 150 and 300 metres, a waypoint at 200 counts and one
        // at exactly 150 does not.
        if (distance < radius && distance > closeRadius)
            waypointsInRadius.emplace_back(waypoint);
    }
}

void Mirn_TrafficSpawner::Check() {
    if (!IsActiveAndEnabled())
        return;
    GetClosestWaypoints();
    if (waypointsInRadius.empty())
        return;
    // Walking a copy keeps the loop valid should switching a vehicle change the pool.
    for (Mirn_CarController* vehicle : std::vector<Ref<Mirn_CarController>>(spawnedTrafficVehicles)) {
        if (!vehicle)
            continue;
        // Counted afresh for each vehicle, because earlier turns of this loop may have switched
        // some on or off. With a maximum of 6 and 5 already on, one more is let in and the rest
        // wait.
        const auto active = std::ranges::count_if(
            spawnedTrafficVehicles, [](const Ref<Mirn_CarController>& each) { return each && IsOn(*each); });
        if (active < maximumActiveVehicles && !IsOn(*vehicle)) {
            Mirn_Waypoint& waypoint = *waypointsInRadius[Random::Global().Int(0, int(waypointsInRadius.size()))];
            // CheckTraffic judges the vehicle by its position and lane, so both are set before it
            // is asked. A refused vehicle stays off at this spot until a later check draws another
            // waypoint for it.
            vehicle->Owner().SetPose(waypoint.Owner().Position(), waypoint.Owner().Rotation());
            vehicle->SetWaypoint(waypoint);
            ActivateVehicle(*vehicle, CheckTraffic(*vehicle));
        }
        // A vehicle switched on just above goes through this test in the same turn.
        if (IsOn(*vehicle) && disableVehiclesBehindCamera && mainCamera && IsBehindCamera(vehicle->Owner()) &&
            Distance(vehicle->Owner().Position(), Owner().Position()) >= distanceToDisable)
            DeactivateVehicle(*vehicle);
    }
}

bool Mirn_TrafficSpawner::IsBehindCamera(const Object& vehicle) const {
    const Vec3 toVehicle = vehicle.Position() - Owner().Position();
    // A negative product means more than 90 degrees away from the camera's forward direction. The
    // angle is taken from the spawner's position, not the camera's. Callers must make sure that
    // mainCamera is set.
    return Dot(Normalized(toVehicle), mainCamera->Owner().Forward()) < 0;
}

bool Mirn_TrafficSpawner::CheckTraffic(Mirn_CarController& vehicle) {
    const Vec3 place = vehicle.Owner().Position();
    for (Mirn_CarController* other : spawnedTrafficVehicles) {
        // The candidate is still off at this point, so it does not count as its own neighbour.
        // This also refuses a second vehicle that drew the same waypoint in one check.
        if (other && IsOn(*other) && Distance(other->Owner().Position(), place) < TooClose)
            return false;
    }
    // A vehicle without a lane skips the type test.
    if (const Mirn_Lane* lane = vehicle.CurrentLane(); lane && !Mirn::EqualVehicleType(vehicle.vehicleType, *lane))
        return false;
    // Only the candidate's own place counts: a pooled vehicle left standing in an area would otherwise block every
    // placement in the town.
    for (Mirn_DontSpawnAround* area : MirnSceneManager().dontSpawnArounds) {
        if (area && Distance(area->Owner().Position(), place) <= area->radius)
            return false;
    }
    if (mainCamera && dontSpawnBehindCamera && IsBehindCamera(vehicle.Owner()))
        return false;
    return true;
}

void Mirn_TrafficSpawner::ActivateVehicle(Mirn_CarController& vehicle, bool on) {
    // Switched on before the push, so that the force reaches an active body.
    vehicle.Owner().SetActive(on);
    // As a velocity change the push ignores mass: a light and a heavy vehicle both gain 5 m/s
    // forward.
    if (Rigidbody* body = vehicle.Rigid(); body && on)
        body->AddForce(vehicle.Owner().Forward() * 5.f, ForceMode::VelocityChange);
}

void Mirn_TrafficSpawner::DeactivateVehicle(Mirn_CarController& vehicle) {
    vehicle.Owner().SetActive(false);
}
