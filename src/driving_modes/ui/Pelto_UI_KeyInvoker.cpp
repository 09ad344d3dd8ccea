#include "driving_modes/ui/Pelto_UI_KeyInvoker.h"

#include "engine/ui/Control.h"
#include "vehicle/effects/Zelk_AudioSource.h"

using namespace engine;

ui::Button& Pelto_UI_KeyInvoker::UIButton() {
    if (!uibutton)
        uibutton = Owner().Require<ui::Button>();
    return *uibutton;
}

void Pelto_UI_KeyInvoker::OnCreate() {
    UIButton().Clicked.Add(this, &Pelto_UI_KeyInvoker::OnClicked);
}

void Pelto_UI_KeyInvoker::OnFrame() {
    for (const std::optional<Key> key : {invokerKey, invokerKeyAlternative}) {
        if (key && Keyboard::Pressed(*key))
            UIButton().Clicked();
    }
}

void Pelto_UI_KeyInvoker::OnClicked() {
    if (!buttonSFX)
        return;
    AudioSource& sound = Zelk_AudioSource::NewAudioSource(Owner().Root(), buttonSFX->name, 0, 0, buttonSFXVolume,
                                                          buttonSFX, false, true, true);
    sound.ignoreListenerPause = true;
}
