/*
 * Swings its object around a target in each late frame, starting from the yaw that OnEnable leaves
 * behind.
 */
#include "vehicle_control/camera/Zelk_CameraCarSelection.h"

using namespace engine;

void Zelk_CameraCarSelection::OnEnable() {
    if (target) {
        Owner().SetPosition(target->Position() + Owner().DirectionToWorld({distance * 0.5f, 0, distance}));
        Owner().LookAt(target->Position());
    }
    x = Owner().WorldEuler().y;
    y = Owner().WorldEuler().x;
}

void Zelk_CameraCarSelection::OnLateFrame() {
    if (!target)
        return;
    // The default speed of 25 gives 12.5 degrees a second, a full circle in 28.8 seconds.
    x += speed * 0.5f * Time::Delta();
    y = angle;
    const Quat rotation = Euler(y, x, 0);
    Owner().SetPose(target->Position() + rotation * Vec3(0, 0, -distance), rotation);
}
