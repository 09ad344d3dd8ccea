#include "driving_modes/ui/Pelto_UI_PanelEnablerOnTextChange.h"

#include "driving_modes/ui/Pelto_UI_Motion.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"

using namespace engine;
using Pelto_UI_Motion::Approach;

namespace {

constexpr float Swell = 1.2f;
constexpr float PopSeconds = 1;

}  // namespace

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
    switch (pulse.Next(AnyChanged())) {
    case Pelto_UI_Motion::ChangePulse::Step::StartPop:
        StartRoutine(Pop());
        break;
    case Pelto_UI_Motion::ChangePulse::Step::Settle:
        targetPanel->alpha = Approach(targetPanel->alpha, 0.f);
        break;
    case Pelto_UI_Motion::ChangePulse::Step::Wait:
        break;
    }
}

Routine Pelto_UI_PanelEnablerOnTextChange::Pop() {
    pulse.interacting = true;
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
