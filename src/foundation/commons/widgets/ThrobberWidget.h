#pragma once

#include "engine/services/Tween.h"
#include "engine/ui/Graphic.h"

namespace BrellumCommons::GuiSystem {

/// The busy spinner. It dims the screen only when the wait grows long.
class ThrobberWidget : public engine::Component {
public:
    engine::Ref<engine::Object> _spinnerTransform;
    engine::Ref<engine::ui::CanvasGroup> _dimmingCanvasGroup;
    float _spinnerRotationSpeed = 360;  ///< degrees per second, clockwise
    float _dimmingDelay = 1.5f;         ///< seconds
    float _dimmingFadeDuration = 0.5f;  ///< seconds
    FIELDS(ThrobberWidget, _spinnerTransform, _dimmingCanvasGroup, _spinnerRotationSpeed, _dimmingDelay,
           _dimmingFadeDuration)

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { _dimmingTween.Stop(); }

    engine::Tween _dimmingTween;
};

}  // namespace BrellumCommons::GuiSystem
