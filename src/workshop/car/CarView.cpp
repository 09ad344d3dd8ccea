/*
 * Switches a car between parked and driven, and picks which of its two cameras is on. StartUse and
 * StopUse both go through SetDriven, which flips colliders, engine, control and inputs together,
 * while the rigidbody is released at once and frozen later by a routine. The camera methods share
 * _activeCameraGo, which remembers the choice even while the camera is off. OnCreate must find the
 * references before it parks the car, since parking uses them.
 */
#include "workshop/car/CarView.h"

#include "engine/physics/Collider.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/car/CameraRotator.h"
#include "workshop/car/CarActivationTrigger.h"
#include "workshop/car/CarDataUpdater.h"

using namespace engine;

namespace Tavrin::Car {

void CarView::Init(std::shared_ptr<const CarRotationConfig> fpsCameraConfig) {
    if (_fpsCamera)
        _fpsCamera->Setup(std::move(fpsCameraConfig));
}

std::vector<InstalledDetail*> CarView::Slots() const {
    std::vector<InstalledDetail*> slots(Details.begin(), Details.end());
    // Callers such as EnableDetailsCollisions can then use each pointer without a check.
    std::erase(slots, nullptr);
    return slots;
}

bool CarView::IsDoorOpeningAvailable() const {
    return _driversDoor->IsAvailableForOpening();
}

void CarView::StartUse() {
    EnablePhysics();
    SetDriven(true);
}

void CarView::StopUse() {
    EnablePhysicsWithTimer();
    SetDriven(false);
}

void CarView::EnablePhysics() {
    // A freeze still pending from parking would otherwise lock the body after the driver has set
    // off.
    _disablePhysicsRoutine.Stop();
    _carRigidbody->SetKinematic(false);
}

void CarView::EnablePhysicsWithTimer() {
    // This also cancels an earlier countdown, so the wait starts anew: with a duration of 1 s,
    // calls at 0 s and 0.6 s freeze the body at 1.6 s.
    EnablePhysics();
    _disablePhysicsRoutine = StartRoutine(FreezeAfterSettling());
}

void CarView::EnableCamera(bool isEnabled) {
    if (!isEnabled) {
        // The reference is kept, so the next EnableCamera(true) brings back the same camera.
        if (_activeCameraGo)
            _activeCameraGo->SetActive(false);
        return;
    }
    if (!_activeCameraGo)
        _activeCameraGo = DefaultCamera();
    if (!_activeCameraGo)
        Log::Error("CarView: No camera references found on '" + Name() + "'. Check _fpsCamera/_tpsCamera.");
    else if (IsFpsCameraChosen())
        EnableFpsCamera();
    else
        EnableTpsCamera();
}

void CarView::SwitchCamera() {
    // With one camera missing there is nothing to switch to, so this just turns on the one that
    // exists.
    if (!_fpsCamera || !_tpsCamera)
        EnableCamera(true);
    else if (IsFpsCameraChosen())
        EnableTpsCamera();
    else
        EnableFpsCamera();
}

void CarView::RotateCamera(Vec2 rotation) {
    if (IsFpsCameraChosen())
        _fpsCamera->SetRotation(rotation);
}

void CarView::OnCreate() {
    // Comes first because StopUse dereferences Controller and switches the inputs collected here.
    FindMissingReferences();
    if (ActivationTrigger) {
        EnsureActivationTriggerLayer();
        // The trigger stays off until DriverDoorInteracted finds the door open.
        ActivationTrigger->Owner().SetActive(false);
    }
    // Only chosen here, not switched on; that waits for EnableCamera or SwitchCamera.
    _activeCameraGo = DefaultCamera();
    StopUse();
}

void CarView::OnEnable() {
    if (DriverDoor)
        DriverDoor->Interacted.Add(this, &CarView::DriverDoorInteracted);
}

void CarView::OnDisable() {
    // Pairs with OnEnable, so that switching the component off and on does not leave two
    // subscriptions.
    if (DriverDoor)
        DriverDoor->Interacted.RemoveAll(this);
}

void CarView::FindMissingReferences() {
    if (!Controller)
        Controller = Owner().Get<Zelk_CarController>();
    if (!ActivationTrigger)
        ActivationTrigger = Owner().GetInChildren<CarActivationTrigger>(Inactive::Include);
    if (!DataUpdater)
        DataUpdater = Owner().Get<CarDataUpdater>();
    if (!_fpsCamera)
        _fpsCamera = Owner().GetInChildren<CameraRotator>(Inactive::Include);
    if (!_tpsCamera)
        _tpsCamera = Owner().GetInChildren<Zelk_Camera>(Inactive::Include);
    // Rebuilt whatever was set before, and with inactive objects included so that inputs which are
    // off now can be switched later.
    _zelkInputs = ToRefs(Owner().GetAllInChildren<Zelk_Input>(Inactive::Include));
}

void CarView::EnsureActivationTriggerLayer() {
    // A negative index means that the project has no such layer, and the trigger then keeps its
    // own.
    if (const int layer = Layers::Find("TriggerForPlayer"); layer >= 0)
        ActivationTrigger->Owner().SetLayer(layer);
}

void CarView::DriverDoorInteracted() {
    if (ActivationTrigger)
        ActivationTrigger->Owner().SetActive(DriverDoor->IsOpen());
}

void CarView::SetDriven(bool isDriven) {
    // The collision shapes trade places: one main collider while driven, the composite and the
    // details' own colliders while parked. Leaving both sets on would make the car's shapes
    // overlap.
    if (_mainCarCollider)
        _mainCarCollider->SetEnabled(isDriven);
    if (_compositeColliderRoot)
        _compositeColliderRoot->SetActive(!isDriven);
    EnableDetailsCollisions(!isDriven);
    Zelk::SetEngine(*Controller, isDriven);
    Controller->canControl = isDriven;
    if (Zelk_Stability* stability = Controller->Stability())
        stability->Owner().SetActive(isDriven);
    SetZelkInputsEnabled(isDriven);
}

void CarView::EnableDetailsCollisions(bool isEnabled) {
    for (InstalledDetail* slot : Slots())
        slot->CollisionEnable(isEnabled);
}

void CarView::SetZelkInputsEnabled(bool isEnabled) {
    // With the setting off the inputs are never touched, neither on parking nor on driving.
    if (!_disableZelkInputsWhenNotDriving)
        return;
    for (Zelk_Input* input : _zelkInputs) {
        if (input)
            input->SetEnabled(isEnabled);
    }
}

Routine CarView::FreezeAfterSettling() {
    // EnablePhysics can stop the routine during this wait, and the body then stays free.
    co_await Seconds(_disablePhysicsDuration);
    _carRigidbody->SetKinematic(true);
}

Object* CarView::DefaultCamera() const {
    if (_fpsCamera)
        return &_fpsCamera->Owner();
    return _tpsCamera ? &_tpsCamera->Owner() : nullptr;
}

bool CarView::IsFpsCameraChosen() const {
    // Compares objects rather than keeping a flag, so it follows _activeCameraGo by itself. True
    // also guarantees that _fpsCamera is set.
    return _fpsCamera && _activeCameraGo == &_fpsCamera->Owner();
}

void CarView::EnableFpsCamera() {
    // Happens on every switch-on, even if this camera was already the chosen one.
    _fpsCamera->ResetRotation();
    ShowThrough(_fpsCamera->Owner());
}

void CarView::EnableTpsCamera() {
    // Falls back to the cabin camera, so forcing third person on a car without that camera still
    // gives a picture.
    if (!_tpsCamera) {
        if (_fpsCamera)
            EnableFpsCamera();
        return;
    }
    ShowThrough(_tpsCamera->Owner());
    if (Controller)
        _tpsCamera->SetTarget(Controller);
}

void CarView::ShowThrough(Object& camera) {
    // The old camera goes off before the new one comes on. Showing the current one again skips
    // this, so it is not turned off and on.
    if (_activeCameraGo && _activeCameraGo != &camera)
        _activeCameraGo->SetActive(false);
    _activeCameraGo = camera;
    camera.SetActive(true);
}

}  // namespace Tavrin::Car
