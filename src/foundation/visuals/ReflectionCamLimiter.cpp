/*
 * Enables the camera FPS times a second and disables it again once it has rendered.
 */
#include "foundation/visuals/ReflectionCamLimiter.h"

#include "engine/render/Camera.h"

void ReflectionCamLimiter::OnStart() {
    renderCam = Owner().Require<engine::Camera>();
    renderCam->Rendered.Add(this, [this] { renderCam->SetEnabled(false); });
    CallEvery(0, 1 / FPS, [this] { renderCam->SetEnabled(true); });
}
