#include "vehicle_control/input/Zelk_UI_Joystick.h"

#include "engine/render/Camera.h"

using namespace engine;

// The pad is measured on the screen at each drag, since the window may have been resized.
void Zelk_UI_Joystick::OnDrag(const ui::PointerEvent& pointer) {
    if (!backgroundSprite)
        return;
    const auto onScreen = [&](Vec3 point) {
        const Vec3 world = backgroundSprite->Owner().PointToWorld(point);
        return Vec2(_refCam ? _refCam->WorldToScreen(world) : world);
    };
    const Vec2 joystickPosition = onScreen({});
    const float radius = Distance(joystickPosition, onScreen({backgroundSprite->Size().x / 2, 0, 0}));
    Push(ClampLength((pointer.position - joystickPosition) / Max(radius, 1), 1));
}

void Zelk_UI_Joystick::Push(Vec2 direction) {
    inputVector = direction;
    if (backgroundSprite && handleSprite)
        handleSprite->SetAnchoredPosition(inputVector * (backgroundSprite->Size().x / 2));
}
