/*
 * Turns the spinner each frame and, on enabling, schedules a delayed fade of the dimming layer.
 */
#include "foundation/commons/widgets/ThrobberWidget.h"

#include "foundation/commons/gui/FadeTo.h"

namespace BrellumCommons::GuiSystem {

void ThrobberWidget::OnEnable() {
    if (!_dimmingCanvasGroup)
        return;
    _dimmingCanvasGroup->alpha = 0;
    // With the defaults, dimming starts after 1.5 s and is full at 2 s.
    _dimmingTween = FadeTo(*_dimmingCanvasGroup, 1, _dimmingFadeDuration).SetDelay(_dimmingDelay);
}

void ThrobberWidget::OnFrame() {
    // Unscaled time keeps it turning while the game's time is paused.
    if (_spinnerTransform)
        _spinnerTransform->Rotate({0, 0, -_spinnerRotationSpeed * engine::Time::UnscaledDelta()});
}

}  // namespace BrellumCommons::GuiSystem
