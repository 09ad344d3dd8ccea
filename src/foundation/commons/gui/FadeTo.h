#pragma once

#include "engine/services/Tween.h"
#include "engine/ui/Graphic.h"

namespace BrellumCommons::GuiSystem {

/// Tweens a group's opacity.
inline engine::Tween FadeTo(engine::ui::CanvasGroup& group, float alpha, float seconds) {
    return engine::Tween::To(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, seconds);
}

}  // namespace BrellumCommons::GuiSystem
