/*
 * Keeps the material's _Intensity in step with the intensity field, which SetIntensity clamps to 0
 * to 10.
 */
#include "foundation/visuals/FullscreenSnowController.h"

namespace Tavrin::Rendering {

void FullscreenSnowController::SetIntensity(float value) {
    intensity = engine::Clamp(value, 0, MaxIntensity);
    Apply();
}

void FullscreenSnowController::SetEnabled(bool value) {
    Component::SetEnabled(value);
    Apply();
}

void FullscreenSnowController::OnFrame() {
    // With this off, direct writes to intensity wait for another Apply.
    if (applyEveryFrame)
        Apply();
}

void FullscreenSnowController::Apply() {
    if (material)
        material->SetFloat("_Intensity", intensity);
}

}  // namespace Tavrin::Rendering
