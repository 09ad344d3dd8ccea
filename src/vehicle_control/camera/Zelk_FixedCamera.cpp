/*
 * Films the player's vehicle from a standing post, narrowing the view with distance and aiming a
 * little ahead of the vehicle. Once the vehicle is farther away than maxDistance, ChangePosition
 * picks a new post in front of it. Both do nothing unless canTrackNow is set and the active camera
 * has a vehicle.
 */
#include "vehicle_control/camera/Zelk_FixedCamera.h"

#include "engine/physics/Physics.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/camera/Zelk_Camera.h"

using namespace engine;

Zelk_CarController* Zelk_FixedCamera::TrackedVehicle() const {
    const Zelk_Camera* camera = canTrackNow ? Zelk_Camera::Active() : nullptr;
    return camera ? camera->cameraTarget.playerVehicle.Get() : nullptr;
}

void Zelk_FixedCamera::OnLateFrame() {
    const Zelk_CarController* vehicle = TrackedVehicle();
    if (!vehicle)
        return;
    const Object& body = vehicle->Owner();
    const float speed = vehicle->absoluteSpeed();

    distance = Distance(Owner().Position(), body.Position());
    const float nearView = distance <= maxDistance / 10 ? 70 : maximumFOV;
    // With the defaults, 25 m gives a share of 0.75 and a view of 30 degrees; 5 m starts from 70
    // and gives 62.5.
    Zelk_Camera::Active()->targetFieldOfView = Lerp(nearView, minimumFOV, distance * 1.5f / maxDistance);

    targetPosition = body.Position() + body.Forward() * (speed * 0.025f);
    Owner().SetPosition(Owner().Position() - Owner().DirectionToWorld(body.Forward() * (speed / 50 * Time::Delta())));
    Owner().LookAt(targetPosition);
    if (distance > maxDistance)
        ChangePosition();
}

void Zelk_FixedCamera::ChangePosition() {
    const Zelk_CarController* vehicle = TrackedVehicle();
    if (!vehicle)
        return;
    const Object& body = vehicle->Owner();
    const Vec3 ahead = AngleAxis(Random::Global().Range(-15, 15), body.Up()) * body.Forward();

    for (const RaycastHit& hit :
         Physics::RaycastAll({body.Position(), ahead}, maxDistance, {.triggers = Triggers::Ignore})) {
        // The ray starts at the vehicle, so its own colliders are passed over.
        if (hit.collider->Owner().IsWithin(body))
            continue;
        Owner().SetPosition(hit.point);
        // Turning to the vehicle first makes Forward() point back at it, so the next move pulls
        // the post 3 m off the surface.
        Owner().LookAt(body.Position());
        return Owner().SetPosition(hit.point + Owner().Forward() * 3.f);
    }
    Owner().SetPosition(body.Position() + Axis::Up * Random::Global().Range(2.5f, 7.5f) + ahead * (maxDistance * 0.9f));
}
