/*
 * Shows one short text at a time: an announced event or a direct call to Display fills the toast
 * and restarts its countdown, and the frame update hides it at zero.
 */
#include "vehicle_control/ui/Zelk_UI_Informer.h"

#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_Events.h"

using namespace engine;

Zelk_UI_Informer* Zelk_UI_Informer::Instance() {
    if (!instance)
        instance = Scene::Find<Zelk_UI_Informer>();
    return instance;
}

void Zelk_UI_Informer::OnEnable() {
    Zelk_Events::OnZelkUIInformer.Add(this, &Zelk_UI_Informer::Zelk_Events_OnZelkUIInformer);
}
void Zelk_UI_Informer::OnDisable() {
    Zelk_Events::OnZelkUIInformer.RemoveAll(this);
}

void Zelk_UI_Informer::Display(const std::string& textToDisplay) {
    if (!informerText || !cGroup)
        return;
    // There is no queue: a text that arrives while another is showing replaces it and gets the
    // full time.
    time = timer;
    cGroup->Owner().SetActive(true);
    if (auto* animator = informerText->Owner().Get<ui::Animator>())
        animator->Play();
    informerText->SetText(textToDisplay);
}

void Zelk_UI_Informer::OnFrame() {
    // The clamp makes the countdown end at exactly 0, which the comparison below relies on.
    time = Max(time - Time::Delta(), 0);
    if (time == 0 && cGroup)
        cGroup->Owner().SetActive(false);
}
