/*
 * Places its owner on a circle around the target, from two angles that drags and a slow self-turn
 * change and that a smoothed pair follows. Each late frame reads the shared drag input, picks
 * between drag and self-turn, and then resets the input so that a drag counts once.
 */
#include "driving_modes/garage/Pelto_Camera_Orbit.h"

#include "driving_modes/ui/Pelto_UI_Drag.h"
#include "engine/core/Time.h"

using namespace engine;

void Pelto_Camera_Orbit::OnEnable() {
    const Vec3 angles = Owner().WorldEuler();
    x = angles.y;
    y = angles.x;
}

void Pelto_Camera_Orbit::OnLateFrame() {
    const float dt = Time::Delta();
    const Vec2 drag = Pelto_UI_Drag::dragInput;
    bool resumed = false;
    if (drag.x * drag.x + drag.y * drag.y >= 1e-10f) {
        orbiting = false;
        orbitingTimer = ResumeAfter;
    } else if (orbitingTimer <= 0) {
        orbitingTimer = 0;
        orbiting = true;
        resumed = true;
    }
    if (!resumed)
        orbitingTimer -= dt;
    if (orbiting)
        x += orbitSpeed * xSpeed * dt;
    x += drag.x * xSpeed * 0.02f;
    y += drag.y * ySpeed * 0.02f;
    Pelto_UI_Drag::ResetInputs();

    if (y < -360)
        y += 360;
    else if (y > 360)
        y -= 360;
    y = Clamp(y, yMinLimit, yMaxLimit);

    // At 0.02 s per frame this closes a fifth of the gap; from 0.1 s on, the clamp makes it land
    // exactly instead of overshooting.
    const float share = Clamp01(dt * 10);
    x_Smoothed += (x - x_Smoothed) * share;
    y_Smoothed += (y - y_Smoothed) * share;

    const Quat rotation = Euler(y_Smoothed, x_Smoothed, 0);
    const Vec3 around = target ? target->Position() : Vec3();
    Owner().SetPose(around + rotation * Vec3(0, 0, -distance) + offset, rotation);
}
