/*
 * Chooses a camera mode every late frame from the car that the player drives and the warm zone it
 * stands in. In this zone the main camera is taken off its rig and held on the mount, outside any
 * zone the car's own camera is used, and on foot the car's camera is released. _movedCamera
 * records what was borrowed, and each change of mode calls RestoreMovedCamera first so that the
 * camera is back on its rig before anything else is decided. _lastCarView names the car whose
 * camera still has to go off.
 */
#include "workshop/car/CinematicWarmZoneCameraController.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "workshop/car/CameraRotator.h"
#include "workshop/car/CarFreezeController.h"
#include "workshop/car/CarView.h"
#include "workshop/car/WarmZone.h"
#include "workshop/player/PlayerView.h"

using namespace engine;

namespace Tavrin::Cameras {

using Car::CarView;

void CinematicWarmZoneCameraController::OnCreate() {
    if (!_warmZone)
        _warmZone = Owner().GetInParents<Car::WarmZone>();
}

void CinematicWarmZoneCameraController::OnLateFrame() {
    const Zelk_SceneManager* manager = Zelk_SceneManager::Existing();
    // A missing manager, vehicle or CarView all count as being on foot.
    const Zelk_CarController* vehicle = manager ? manager->activePlayerVehicle.Get() : nullptr;
    if (CarView* car = vehicle ? vehicle->Owner().Get<CarView>() : nullptr)
        FollowDrivenCar(*car);
    else
        EnterOnFootMode();
}

void CinematicWarmZoneCameraController::FollowDrivenCar(CarView& car) {
    auto* freeze = car.Owner().Get<Car::CarFreezeController>();
    // Checked each frame, so the picture changes without waiting for the zone's own exit event or
    // rescan. The conditions below ask again, so a car taken out here can go to third person in
    // the same frame.
    if (freeze && freeze->IsInWarmZoneOf(_warmZone) && HasLeftZone(car))
        freeze->ExitWarmZone(_warmZone);

    if (freeze && freeze->IsInWarmZoneOf(_warmZone))
        EnterDirectorMode(car);
    else if (!freeze || !freeze->IsInWarmZone())
        EnterThirdPersonMode(car);
    else if (_mode == Mode::OnFoot)
        _lastCarView = car;  // The picture is another zone's business, but that zone may have no director.
}

bool CinematicWarmZoneCameraController::HasLeftZone(const CarView& car) const {
    // A zone without a collider has no edge to cross, so the car is never taken out here.
    const Collider* zone = _warmZone->Owner().Get<Collider>();
    return zone && !Car::TouchesZone(car.Owner(), ToRefs(car.Owner().GetAllInChildren<Collider>()), *zone);
}

void CinematicWarmZoneCameraController::EnterDirectorMode(CarView& car) {
    // Parks anew when the mode or the car changes, or when the driver has switched to another
    // camera in the meantime.
    if (_mode != Mode::DrivingDirector || _lastCarView != &car || HasMovedCameraBeenSwitchedOff()) {
        // Must precede ParkMainCamera, which overwrites _movedCamera and with it the only record
        // of the old rig and pose.
        RestoreMovedCamera();
        ParkMainCamera();
        _lastCarView = car;
        _mode = Mode::DrivingDirector;
    }
    HoldOnMount(car.Owner());
}

void CinematicWarmZoneCameraController::EnterThirdPersonMode(CarView& car) {
    // Acts once per car and mode, so a camera that the driver picks afterwards is not overridden
    // on the next frame.
    if (_mode == Mode::DrivingThirdPerson && _lastCarView == &car)
        return;
    RestoreMovedCamera();
    if (_forceThirdPersonWhenDrivingOutsideWarmZone)
        car.ForceThirdPersonCamera();
    car.EnableCamera(true);
    _lastCarView = car;
    _mode = Mode::DrivingThirdPerson;
}

void CinematicWarmZoneCameraController::EnterOnFootMode() {
    // Runs every frame on foot, but does nothing once _movedCamera is empty.
    RestoreMovedCamera();
    _mode = Mode::OnFoot;
    // Getting out takes a moment, and until its end the car's camera is the only one.
    if (_lastCarView && IsPlayerCameraOn())
        std::exchange(_lastCarView, nullptr)->EnableCamera(false);
}

bool CinematicWarmZoneCameraController::IsPlayerCameraOn() {
    // Searched for until found, then kept. Inactive objects count, so the player can be found
    // while switched off.
    if (!_playerView)
        _playerView = Scene::Find<Characters::PlayerView>(Inactive::Include);
    return _playerView && Characters::LiveCameraIn(_playerView->Owner());
}

void CinematicWarmZoneCameraController::ParkMainCamera() {
    const Camera* camera = Camera::Main();
    if (!camera || !_directorMount)
        return;
    Object& object = camera->Owner();
    // The pose is saved relative to the old parent, so it still fits if the rig has driven on
    // before the camera returns.
    _movedCamera = {object, object.Parent(), {object.LocalPosition(), object.LocalRotation()}, object.LocalScale(), {}};
    for (Component* script :
         std::initializer_list<Component*>{object.Get<Car::CameraRotator>(), object.Get<Zelk_Camera>()}) {
        // These scripts would pull the camera off the mount. One that was already off is not
        // recorded, so the restore does not turn it on.
        if (script && script->Enabled()) {
            script->SetEnabled(false);
            _movedCamera->disabledScripts.emplace_back(script);
        }
    }
    object.SetLocalScale(Vec3(1));
}

/// The driver changed cameras. One that is off its rig does not go out with the rig.
bool CinematicWarmZoneCameraController::HasMovedCameraBeenSwitchedOff() const {
    if (!_movedCamera || !_movedCamera->object)
        return false;
    // The second test asks the old rig, because the camera now hangs on the mount and the rig's
    // state no longer reaches it.
    return !_movedCamera->object->ActiveSelf() || (_movedCamera->parent && !_movedCamera->parent->ActiveInHierarchy());
}

/// Every frame, since the rig that it came from may still be moving it.
void CinematicWarmZoneCameraController::HoldOnMount(const Object& target) const {
    if (!_movedCamera || !_movedCamera->object)
        return;
    Object& camera = *_movedCamera->object;
    if (camera.Parent() != _directorMount)
        camera.SetParent(_directorMount, Keep::Local);
    camera.SetLocalPose({}, {});
    const Vec3 aim = target.Position() + Axis::Up * _lookAtHeightOffset;
    // LookAt has no direction when the two points meet. The limit is on the squared length, so
    // 0.0001 means a distance of 0.01. With an offset of 1, a car at height 0 is aimed at at
    // height 1.
    if (_rotateToTarget && SquaredLength(aim - camera.Position()) >= 0.0001f)
        camera.LookAt(aim);
}

void CinematicWarmZoneCameraController::RestoreMovedCamera() {
    // Empties the member first, so a second call has nothing to restore.
    const std::optional<MovedCamera> moved = std::exchange(_movedCamera, std::nullopt);
    if (!moved || !moved->object)
        return;
    moved->object->SetParent(moved->parent, Keep::Local);
    moved->object->SetLocalPose(moved->localPose.position, moved->localPose.rotation);
    moved->object->SetLocalScale(moved->localScale);
    // The scripts come back last, when the camera is already on its rig in its old pose.
    for (Component* script : moved->disabledScripts) {
        if (script)
            script->SetEnabled(true);
    }
}

}  // namespace Tavrin::Cameras
