#include "driving_modes/ui/Pelto_UI_CanvasGroupFader.h"

#include "driving_modes/ui/Pelto_UI_Motion.h"
#include "engine/core/Task.h"
#include "engine/ui/Graphic.h"

using namespace engine;

ui::CanvasGroup* Pelto_UI_CanvasGroupFader::Group() {
    if (!canvasGroup)
        canvasGroup = Owner().Get<ui::CanvasGroup>();
    return canvasGroup;
}

void Pelto_UI_CanvasGroupFader::OnEnable() {
    if (!Group())
        return;
    canvasGroup->alpha = 0;
    StartRoutine(FadeIn());
}

void Pelto_UI_CanvasGroupFader::OnDisable() {
    if (Group())
        canvasGroup->alpha = 0;
}

Routine Pelto_UI_CanvasGroupFader::FadeIn() {
    constexpr float Seconds = 1;  // unscaled
    for (float elapsed = 0; elapsed < Seconds; elapsed += Time::UnscaledDelta()) {
        canvasGroup->alpha = Pelto_UI_Motion::Approach(canvasGroup->alpha, 1.f);
        co_await NextFrame();
    }
    canvasGroup->alpha = 1;
}
