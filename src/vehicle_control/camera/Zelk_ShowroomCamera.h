#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine::ui {
struct PointerEvent;
}

/// Orbits a vehicle on show, by itself and by screen drags. It keeps moving while the game is paused.
class Zelk_ShowroomCamera : public Zelk_GenericComponent {
public:
    engine::Ref<engine::Object> target;
    float distance = 8;  ///< metres
    bool orbitingNow = true;
    float orbitSpeed = 5;  ///< degrees per second
    bool smooth = true;
    float minY = 5;  ///< degrees of pitch
    float maxY = 35;
    float dragSpeed = 10;
    float orbitX = 0;
    float orbitY = 0;
    FIELDS(Zelk_ShowroomCamera, target, distance, orbitingNow, orbitSpeed, smooth, minY, maxY, dragSpeed, orbitX,
           orbitY)

    bool draggingNow = false;

    void OnDrag(const engine::ui::PointerEvent& pointer);
    void SetDrag(bool state) { draggingNow = state; }
    void ToggleAutoRotation(bool state) { orbitingNow = state; }
    static float ClampAngle(float angle, float min, float max);

private:
    void OnFrame() override;
    void OnLateFrame() override;
};
