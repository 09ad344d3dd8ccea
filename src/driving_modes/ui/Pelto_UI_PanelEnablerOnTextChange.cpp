#include "driving_modes/ui/Pelto_UI_PanelEnablerOnTextChange.h"

#include "driving_modes/ui/Pelto_UI_Motion.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"

using namespace engine;
using Pelto_UI_Motion::Approach;

namespace {

constexpr float Swell = 1.2f;
constexpr float PopSeconds = 1;
constexpr float ChangeFade = 3;  ///< of the change timer, per unscaled second

}  // namespace

void Pelto_UI_PanelEnablerOnTextChange::Reset() {
    timer = 0;
    interacting = false;
}

bool Pelto_UI_PanelEnablerOnTextChange::AnyChanged() {
    if (oldText.empty())
        oldText.resize(text.size());
    bool changed = false;
    for (std::size_t i = 0; i < text.size() && i < oldText.size(); ++i) {
        if (!text[i])
            continue;
        changed |= oldText[i] != text[i]->Text();
        oldText[i] = text[i]->Text();
    }
    return changed;
}

void Pelto_UI_PanelEnablerOnTextChange::OnLateFrame() {
    if (text.empty())
        text = ToRefs(Owner().GetAllInChildren<ui::Label>());
    if (text.empty() || !targetPanel)
        return;
    Object& panel = targetPanel->Owner();
    if (Dot(defaultScale, defaultScale) < 1e-10f)
        defaultScale = panel.LocalScale();
    if (AnyChanged())
        timer = 1;

    if (timer > 0) {
        timer -= ChangeFade * Time::UnscaledDelta();
        if (!interacting)
            StartRoutine(Pop());
    } else {
        Reset();
        targetPanel->alpha = Approach(targetPanel->alpha, 0.f);
    }
}

Routine Pelto_UI_PanelEnablerOnTextChange::Pop() {
    interacting = true;
    Object& panel = targetPanel->Owner();
    panel.SetLocalScale(panel.LocalScale() * Swell);
    targetPanel->alpha = 0;
    for (float elapsed = 0; elapsed < PopSeconds; elapsed += Time::Delta()) {
        panel.SetLocalScale(Approach(panel.LocalScale(), defaultScale));
        targetPanel->alpha = Approach(targetPanel->alpha, 1.f);
        co_await NextFrame();
    }
    panel.SetLocalScale(defaultScale);
    targetPanel->alpha = 1;
}
