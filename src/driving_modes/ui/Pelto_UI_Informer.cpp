#include "driving_modes/ui/Pelto_UI_Informer.h"

#include "engine/ui/Label.h"

using namespace engine;

Pelto_UI_Informer* Pelto_UI_Informer::Instance() {
    return CachedOrFound(instance);
}

void Pelto_UI_Informer::Tell(std::string_view info) {
    Pelto_UI_Informer* informer = Instance();
    if (informer && !info.empty())
        informer->Info(info);
}

void Pelto_UI_Informer::Info(std::string_view info) {
    constexpr float ShownSeconds = 1.5f;
    timer = ShownSeconds;
    infoText->SetText(info);
    if (animator)
        animator->Play();
}

void Pelto_UI_Informer::OnFrame() {
    content->SetActive(timer > 0);
    timer = Max(timer - Time::Delta(), 0);
}
