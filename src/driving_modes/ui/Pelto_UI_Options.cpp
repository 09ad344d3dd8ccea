#include "driving_modes/ui/Pelto_UI_Options.h"

#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Quality.h"
#include "engine/ui/Control.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

void ShowIfSet(Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// The stored switches, on every camera of the scene.
void ApplyToCameras(bool shadows, bool imageEffects) {
    for (Camera* camera : Scene::FindAll<Camera>(Inactive::Include)) {
        camera->renderShadows = shadows;
        if (auto* volume = camera->Owner().Get<PostProcessVolume>())
            volume->SetEnabled(imageEffects);
    }
}

}  // namespace

void Pelto_UI_Options::OnCreate() {
    ShowIfSet(controlsButton, !Application::mobilePlatform);
}

void Pelto_UI_Options::OnEnable() {
    ShowSettingsPage();
    CheckQualityButtons();
    CheckAudioSliders();
    Pelto_Events::OnQualityChanged.Add(this, &Pelto_UI_Options::CheckQualityButtons);
}

void Pelto_UI_Options::OnDisable() {
    ShowSettingsPage();
    Pelto_Events::OnQualityChanged.RemoveAll(this);
}

void Pelto_UI_Options::ShowSettingsPage() {
    ShowIfSet(settings, true);
    ShowIfSet(controls, false);
}

void Pelto_UI_Options::OpenPanel(Object& activePanel) {
    ShowIfSet(settings, false);
    ShowIfSet(controls, false);
    activePanel.SetActive(true);
}

void Pelto_UI_Options::SetAudioVolume(ui::Slider& slider) {
    Pelto::SetAudioVolume(slider.Value());
    Pelto_Events::Event_OnAudioChanged();
}

void Pelto_UI_Options::SetMusicVolume(ui::Slider& slider) {
    Pelto::SetMusicVolume(slider.Value());
    Pelto_Events::Event_OnAudioChanged();
}

void Pelto_UI_Options::SetQualityLevel(int level) {
    Quality::SetLevel(level);
    Pelto_Events::Event_OnQualityChanged();
}

void Pelto_UI_Options::SetShadows() {
    Pelto::SetShadows(!Pelto::GetShadows());
    Pelto_Events::Event_OnQualityChanged();
}

void Pelto_UI_Options::SetImageEffects() {
    Pelto::SetImageEffects(!Pelto::GetImageEffects());
    Pelto_Events::Event_OnQualityChanged();
}

void Pelto_UI_Options::CheckQualityButtons() {
    const bool imageEffects = Pelto::GetImageEffects();
    const bool shadows = Pelto::GetShadows();
    ShowIfSet(imageFXOn, imageEffects);
    ShowIfSet(shadowsOn, shadows);
    ApplyToCameras(shadows, imageEffects);

    const std::array buttons{lowQualityButton.Get(), medQualityButton.Get(), highQualityButton.Get(),
                             ultraQualityButton.Get()};
    const int level = Quality::Level();
    if (level < 0 || level >= std::ssize(buttons))
        return;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        if (buttons[i] && buttons[i]->targetGraphic)
            buttons[i]->targetGraphic->color = i == level ? normalColor : disabledColor;
    }
}

void Pelto_UI_Options::CheckAudioSliders() {
    if (audioSlider)
        audioSlider->SetValueSilently(Pelto::GetAudioVolume());
    if (musicSlider)
        musicSlider->SetValueSilently(Pelto::GetMusicVolume());
}
