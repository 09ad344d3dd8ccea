/*
 * Places the camera on a sphere around the target, from the yaw orbitX and the pitch orbitY. Drags
 * and auto-rotation change only these angles; OnLateFrame then limits the pitch and moves the
 * camera towards the resulting pose.
 */
#include "vehicle_control/camera/Zelk_ShowroomCamera.h"

#include "engine/ui/PointerEvent.h"
#include "vehicle_control/input/Zelk_InputManager.h"

using namespace engine;

// A showroom has no driven car to bring the input manager into being.
void Zelk_ShowroomCamera::OnFrame() {
    Zelk_InputManager::Instance();
}

void Zelk_ShowroomCamera::OnLateFrame() {
    if (!target) {
        Log::Warning("Camera target not found!");
        // Switching itself off keeps the warning from being logged every frame.
        return SetEnabled(false);
    }
    if (orbitingNow)
        orbitX += Time::Delta() * orbitSpeed;
    orbitY = ClampAngle(orbitY, minY, maxY);

    const Quat rotation = Euler(orbitY, orbitX, 0);
    const Vec3 position = target->Position() + rotation * Vec3(0, 0, -distance);
    const float share = smooth ? Time::UnscaledDelta() * 10 : 1;
    Owner().SetPose(Lerp(Owner().Position(), position, share), Slerp(Owner().Rotation(), rotation, share));
}

void Zelk_ShowroomCamera::OnDrag(const ui::PointerEvent& pointer) {
    orbitX += pointer.delta.x * dragSpeed * 0.02f;
    orbitY -= pointer.delta.y * dragSpeed * 0.02f;
}

float Zelk_ShowroomCamera::ClampAngle(float angle, float min, float max) {
    // Takes off one full turn at most: 370 becomes 10, while 800 becomes 440 and is then cut to
    // max.
    if (Abs(angle) > 360)
        angle -= 360 * Sign(angle);
    return Clamp(angle, min, max);
}
