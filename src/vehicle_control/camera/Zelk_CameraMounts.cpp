/*
 * Ties camera mounts that have a body of their own to the vehicle, and finds the mounts for the
 * add-on that holds them. On start the hood mount connects its joint to the vehicle's body, or
 * drops both joint and body when there is no vehicle. The two Settle routines change interpolation
 * only after a physics step has passed.
 */
#include "vehicle_control/camera/Zelk_CameraMounts.h"

#include "engine/physics/ConfigurableJoint.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"

using namespace engine;

void Zelk_HoodCamera::OnStart() {
    auto* joint = Owner().Get<ConfigurableJoint>();
    if (!joint || joint->connectedBody)
        return;
    if (Zelk_CarController* car = CarController()) {
        joint->connectedBody = car->Rigid();
        return;
    }
    Log::Error("Hood camera on " + Owner().Root().Name() +
               " has a ConfigurableJoint with no connected body. Removing joint and rigidbody.");
    joint->Destroy();
    if (auto* body = Owner().Get<Rigidbody>())
        body->Destroy();
}

Routine Zelk_HoodCamera::Settle() {
    const Ref<Rigidbody> body = Owner().Get<Rigidbody>();
    co_await NextPhysicsStep();
    if (body)
        body->interpolation = Interpolation::None;
}

Routine Zelk_WheelCamera::Settle() {
    const Ref<Rigidbody> body = Owner().Get<Rigidbody>();
    // Interpolation stays off for one physics step before it comes back, so the restart is a real
    // change. The body is checked after each wait because it may be gone by then.
    for (const Interpolation interpolation : {Interpolation::None, Interpolation::Interpolate}) {
        co_await NextPhysicsStep();
        if (body)
            body->interpolation = interpolation;
    }
}

Zelk_HoodCamera* Zelk_Exterior_Cameras::HoodCamera() {
    if (!_hoodCamera)
        _hoodCamera = Owner().GetInChildren<Zelk_HoodCamera>();
    return _hoodCamera;
}

Zelk_WheelCamera* Zelk_Exterior_Cameras::WheelCamera() {
    if (!_wheelCamera)
        _wheelCamera = Owner().GetInChildren<Zelk_WheelCamera>();
    return _wheelCamera;
}

void Zelk_Exterior_Cameras::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetExteriorCameras(this);
}
