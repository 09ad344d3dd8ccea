#include "driving_modes/ui/Pelto_UI_TextPopperOnTextChange.h"

#include "driving_modes/ui/Pelto_UI_Motion.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

constexpr float Swell = 1.2f;
constexpr float PopSeconds = 1;
constexpr float ChangeFade = 3;  ///< of the change timer, per unscaled second

}  // namespace

void Pelto_UI_TextPopperOnTextChange::Reset() {
    timer = 0;
    interacting = false;
}

void Pelto_UI_TextPopperOnTextChange::OnLateFrame() {
    if (!text)
        text = Owner().Get<ui::Label>();
    if (!text)
        return;
    Object& label = text->Owner();
    if (Dot(defaultScale, defaultScale) < 1e-10f)
        defaultScale = label.LocalScale();
    if (text->Text() != oldText)
        timer = 1;
    oldText = text->Text();

    if (timer > 0) {
        timer -= ChangeFade * Time::UnscaledDelta();
        if (!interacting)
            StartRoutine(Pop());
    } else {
        Reset();
        label.SetLocalScale(Pelto_UI_Motion::Approach(label.LocalScale(), defaultScale));
    }
}

Routine Pelto_UI_TextPopperOnTextChange::Pop() {
    interacting = true;
    Object& label = text->Owner();
    label.SetLocalScale(label.LocalScale() * Swell);
    for (float elapsed = 0; elapsed < PopSeconds; elapsed += Time::Delta()) {
        label.SetLocalScale(Pelto_UI_Motion::Approach(label.LocalScale(), defaultScale));
        co_await NextFrame();
    }
    label.SetLocalScale(defaultScale);
}
