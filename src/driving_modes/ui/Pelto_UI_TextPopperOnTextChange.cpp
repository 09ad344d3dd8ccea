/*
 * Compares the label's text with last frame's and hands the answer to a pulse, which decides
 * between starting a pop, easing back to the resting scale and waiting.
 */
#include "driving_modes/ui/Pelto_UI_TextPopperOnTextChange.h"

#include "driving_modes/ui/Pelto_UI_Motion.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float Swell = 1.2f;
constexpr float PopSeconds = 1;

}  // namespace

void Pelto_UI_TextPopperOnTextChange::OnLateFrame() {
    if (!text)
        text = Owner().Get<ui::Label>();
    if (!text)
        return;
    Object& label = text->Owner();
    // A squared length near zero means that no resting scale is recorded yet. It is taken before
    // the first pop, or the swollen size would become the resting one.
    if (Dot(defaultScale, defaultScale) < 1e-10f)
        defaultScale = label.LocalScale();
    const bool changed = text->Text() != oldText;
    oldText = text->Text();

    switch (pulse.Next(changed)) {
    case Pelto_UI_Motion::ChangePulse::Step::StartPop:
        StartRoutine(Pop());
        break;
    case Pelto_UI_Motion::ChangePulse::Step::Settle:
        label.SetLocalScale(Pelto_UI_Motion::Approach(label.LocalScale(), defaultScale));
        break;
    case Pelto_UI_Motion::ChangePulse::Step::Wait:
        break;
    }
}

Routine Pelto_UI_TextPopperOnTextChange::Pop() {
    pulse.interacting = true;
    Object& label = text->Owner();
    label.SetLocalScale(label.LocalScale() * Swell);
    for (float elapsed = 0; elapsed < PopSeconds; elapsed += Time::Delta()) {
        label.SetLocalScale(Pelto_UI_Motion::Approach(label.LocalScale(), defaultScale));
        co_await NextFrame();
    }
    // Easing may stop just short of its target, so the last step sets the exact scale.
    label.SetLocalScale(defaultScale);
}
