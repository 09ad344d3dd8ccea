#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// An on-screen steering wheel, which springs back when it is let go. Its object has an image, a canvas group and an
/// event trigger.
class Zelk_UI_SteeringWheelController : public Zelk_UIComponent {
public:
    float steeringWheelMaximumsteerAngle = 270;   ///< degrees to full lock
    float steeringWheelResetPosSpeed = 20;        ///< hundreds of degrees per second
    float steeringWheelCenterDeadZoneRadius = 5;  ///< pixels
    FIELDS(Zelk_UI_SteeringWheelController, steeringWheelMaximumsteerAngle, steeringWheelResetPosSpeed,
           steeringWheelCenterDeadZoneRadius)

    float input = 0;  ///< -1..1

    /// In hundredths.
    float GetSteeringWheelInput() const;
    bool IsPressed() const { return steeringWheelPressed; }

private:
    void OnCreate() override;
    void OnEnable() override { Release(); }
    void OnDisable() override { Release(); }
    void OnLateFrame() override;

    void Grab(const engine::ui::PointerEvent& pointer);
    void Release();
    void Control();
    void FollowTouch();
    float TouchAngle() const;

    engine::Ref<engine::ui::Image> steeringWheelTexture;
    engine::Ref<engine::ui::Box> steeringWheelRect;
    engine::Ref<engine::ui::CanvasGroup> steeringWheelCanvasGroup;
    engine::Ref<engine::ui::EventTrigger> eventTrigger;
    float steeringWheelAngle = 0;      ///< degrees, positive to the right
    float steeringWheelTempAngle = 0;  ///< the touch's angle in the last frame
    bool steeringWheelPressed = false;
    engine::Vec2 steeringWheelCenter;
    engine::Vec2 steeringWheelTouchPos;
};
