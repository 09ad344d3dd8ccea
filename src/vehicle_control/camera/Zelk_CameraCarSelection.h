#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

/// Circles a target at a fixed distance and angle.
class Zelk_CameraCarSelection : public Zelk_GenericComponent {
public:
    engine::Ref<engine::Object> target;
    float distance = 5;  ///< metres
    float speed = 25;    ///< twice the degrees per second
    float angle = 10;    ///< degrees of pitch
    FIELDS(Zelk_CameraCarSelection, target, distance, speed, angle)

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float x = 0;  ///< yaw
    float y = 0;  ///< pitch
};
