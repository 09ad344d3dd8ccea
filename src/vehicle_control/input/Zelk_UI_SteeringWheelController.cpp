/*
 * Turns the drag of a pointer around the wheel's centre into a steering value. The event handlers
 * only record the touch and whether the wheel is held; the late frame step then moves the angle,
 * turns the image and derives the input from the angle. While nobody holds the wheel, the same
 * step brings the angle back to 0.
 */
#include "vehicle_control/input/Zelk_UI_SteeringWheelController.h"

using namespace engine;

void Zelk_UI_SteeringWheelController::OnCreate() {
    steeringWheelTexture = Owner().Get<ui::Image>();
    if (!steeringWheelTexture)
        return;
    steeringWheelRect = Owner().Get<ui::Box>();
    steeringWheelCanvasGroup = Owner().Get<ui::CanvasGroup>();

    eventTrigger = Owner().GetOrAdd<ui::EventTrigger>();
    eventTrigger->PointerDown.Add(this, &Zelk_UI_SteeringWheelController::Grab);
    eventTrigger->Drag.Add(this, [this](const ui::PointerEvent& pointer) { steeringWheelTouchPos = pointer.position; });
    eventTrigger->EndDrag.Add(this, [this] { steeringWheelPressed = false; });
    eventTrigger->PointerUp.Add(this, [this] { steeringWheelPressed = false; });
}

void Zelk_UI_SteeringWheelController::Grab(const ui::PointerEvent& pointer) {
    steeringWheelPressed = true;
    steeringWheelCenter = Vec2(Owner().Position());
    steeringWheelTouchPos = pointer.position;
    // Taking the angle at the grab makes the first step add only later movement, so the wheel
    // doesn't jump to the finger.
    steeringWheelTempAngle = TouchAngle();
}

void Zelk_UI_SteeringWheelController::Release() {
    steeringWheelPressed = false;
    input = 0;
}

float Zelk_UI_SteeringWheelController::TouchAngle() const {
    return Angle(Vec2(0, 1), steeringWheelTouchPos - steeringWheelCenter);
}

void Zelk_UI_SteeringWheelController::OnLateFrame() {
    Control();
    input = GetSteeringWheelInput();
}

void Zelk_UI_SteeringWheelController::Control() {
    if (!steeringWheelCanvasGroup || !steeringWheelRect) {
        if (steeringWheelTexture)
            Owner().SetActive(false);
        return;
    }
    if (steeringWheelPressed) {
        FollowTouch();
    } else if (steeringWheelAngle != 0 && Abs(steeringWheelAngle) < Abs(steeringWheelResetPosSpeed)) {
        // The image keeps its rotation for this frame; in the next one the angle is 0, the last
        // branch runs and the image is set upright.
        steeringWheelAngle = 0;
        return;
    } else {
        steeringWheelAngle = MoveTowards(steeringWheelAngle, 0, steeringWheelResetPosSpeed * Time::Delta() * 100);
    }
    Owner().SetLocalEuler({0, 0, -steeringWheelAngle});
}

void Zelk_UI_SteeringWheelController::FollowTouch() {
    const float steeringWheelNewAngle = TouchAngle();
    if (Distance(steeringWheelTouchPos, steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
        // The angle from straight up grows clockwise on the right half but shrinks clockwise on
        // the left. Both 30 to 40 on the right and 40 to 30 on the left thus add 10.
        const float side = steeringWheelTouchPos.x > steeringWheelCenter.x ? 1 : -1;
        steeringWheelAngle += side * (steeringWheelNewAngle - steeringWheelTempAngle);
    }
    steeringWheelAngle = Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    steeringWheelTempAngle = steeringWheelNewAngle;
}

float Zelk_UI_SteeringWheelController::GetSteeringWheelInput() const {
    return static_cast<float>(RoundToInt(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100)) / 100;
}
