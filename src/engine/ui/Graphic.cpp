/*
 * Works out, from the unscaled time since the start, how an animation changes its object's
 * appearance, and counts it as playing until the last key of its longest curve.
 */
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Animator::IsPlaying() const {
    return _startedAt && (loop || Time::UnscaledNow() - *_startedAt < Duration());
}

void Animator::Modify(Appearance& appearance) const {
    const float elapsed = _startedAt ? Time::UnscaledNow() - *_startedAt : Duration();
    const float time = loop && Duration() > 0 ? Repeat(elapsed, Duration()) : elapsed;
    // Alpha and scale multiply, so a curve without keys is skipped to leave them unchanged.
    if (!alpha.Keys().empty())
        appearance.tint.a *= Clamp01(alpha.Evaluate(time));
    if (!scale.Keys().empty())
        appearance.scale *= scale.Evaluate(time);
    appearance.offset += Vec2(offsetX.Evaluate(time), offsetY.Evaluate(time));
}

void Animator::OnEnable() {
    if (playOnEnable)
        Play();
}

float Animator::Duration() const {
    float duration = 0;
    // Curves ending at 0.2 and 0.5 seconds give 0.5.
    for (const Curve* curve : {&alpha, &scale, &offsetX, &offsetY}) {
        if (!curve->Keys().empty())
            duration = Max(duration, curve->Keys().back().time);
    }
    return duration;
}

}  // namespace engine::ui
