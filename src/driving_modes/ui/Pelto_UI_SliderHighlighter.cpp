/*
 * Pointer events only set flags, and the frame check turns them into at most one running sweep.
 * Leaving re-arms the highlighter but does not cut a sweep short. If the pointer leaves and
 * returns during one, the next starts as soon as the first has ended.
 */
#include "driving_modes/ui/Pelto_UI_SliderHighlighter.h"

#include "engine/core/Task.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr float StartBehind = 300;  ///< canvas units before its resting place
constexpr float SweepSpeed = 4500;  ///< canvas units per unscaled second
constexpr float SweepSeconds = 1;

}  // namespace

void Pelto_UI_SliderHighlighter::OnCreate() {
    if (!slider) {
        Log::Error("Image is not selected on this component named " + Name() + "!");
        SetEnabled(false);
        return;
    }
    // Read once, before a sweep has moved the streak, so that each sweep starts from the same
    // place however far the last one travelled.
    defaultPosition = slider->Owner().LocalPosition();
}

void Pelto_UI_SliderHighlighter::Reset() {
    highlighting = animating = animatedOnce = false;
    if (slider)
        slider->Owner().SetActive(false);
}

void Pelto_UI_SliderHighlighter::OnPointerExit(const ui::PointerEvent&) {
    highlighting = false;
    animatedOnce = false;
}

void Pelto_UI_SliderHighlighter::OnFrame() {
    if (slider && !animating && highlighting && !animatedOnce)
        StartRoutine(Sweep());
}

Routine Pelto_UI_SliderHighlighter::Sweep() {
    animating = animatedOnce = true;
    Object& streak = slider->Owner();
    streak.SetActive(true);
    streak.SetLocalPosition(defaultPosition - Axis::Right * StartBehind);
    for (float elapsed = 0; elapsed < SweepSeconds; elapsed += Time::Delta()) {
        streak.SetPosition(streak.Position() + streak.Right() * (SweepSpeed * Time::UnscaledDelta()));
        co_await NextFrame();
    }
    streak.SetActive(false);
    animating = false;
}
