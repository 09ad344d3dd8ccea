#pragma once

#include "driving_modes/core/APelto_Component.h"

/// Circles the showroom's car by itself, and by the player's drags; it turns by itself again 1.5 s after the last.
class Pelto_Camera_Orbit : public APelto_Component {
public:
    static constexpr float ResumeAfter = 1.5f;  ///< seconds

    bool orbiting = true;
    float orbitingTimer = 0;
    engine::Ref<engine::Object> target;
    float distance = 7.5f;
    float xSpeed = 150;
    float ySpeed = 100;
    float orbitSpeed = 0.05f;  ///< the share of xSpeed that it turns by itself, per second
    float yMinLimit = 10;
    float yMaxLimit = 45;
    engine::Vec3 offset{0, -0.45f, 0};
    FIELDS(Pelto_Camera_Orbit, orbiting, orbitingTimer, target, distance, xSpeed, ySpeed, orbitSpeed, yMinLimit,
           yMaxLimit, offset)

    float x = 0;
    float y = 0;
    float x_Smoothed = 0;
    float y_Smoothed = 0;

private:
    void OnEnable() override;
    void OnLateFrame() override;
};
