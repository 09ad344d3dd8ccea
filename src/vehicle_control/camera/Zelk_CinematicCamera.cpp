/*
 * Keeps a rig 10 units in front of the player's vehicle and turns it to look back, for as long as
 * there is an active camera with a player vehicle. A separate component finds its rig once, on
 * creation, and writes its field of view there each frame.
 */
#include "vehicle_control/camera/Zelk_CinematicCamera.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/camera/Zelk_Camera.h"

using namespace engine;

Object& Zelk_CinematicCamera::Pivot() {
    if (!pivot)
        pivot = Owner().AddChild("Pivot");
    return *pivot;
}

void Zelk_CinematicCamera::OnFrame() {
    const Zelk_Camera* camera = Zelk_Camera::Active();
    if (!camera || !camera->cameraTarget.playerVehicle)
        return;
    const Object& vehicle = camera->cameraTarget.playerVehicle->Owner();
    const Vec3 own = Owner().WorldEuler();
    const Quat facingBack = Euler(own.x, vehicle.WorldEuler().y + 180, own.z);
    Owner().SetRotation(Slerp(Owner().Rotation(), facingBack, Time::Delta() * 3));
    // Uses the rotation just eased above, so the rig swings round the vehicle at a constant
    // distance.
    targetPosition = vehicle.Position() - Owner().Forward() * 10.f;
    Owner().SetPosition(targetPosition);
}

void Zelk_FOVForCinematicCamera::OnCreate() {
    cinematicCamera = Owner().GetInParents<Zelk_CinematicCamera>(Inactive::Include);
}

void Zelk_FOVForCinematicCamera::OnFrame() {
    if (cinematicCamera)
        cinematicCamera->targetFOV = FOV;
}
