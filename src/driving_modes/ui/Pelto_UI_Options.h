#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui

/// The options panel of the driving modes: sound and music volume, quality level, shadows and image effects. The
/// switches are kept in the driving profile and reach every camera of the scene whenever it refreshes.
class Pelto_UI_Options : public APelto_Component {
public:
    engine::Ref<engine::Object> settings;
    engine::Ref<engine::Object> controls;
    engine::Ref<engine::ui::Button> lowQualityButton;
    engine::Ref<engine::ui::Button> medQualityButton;
    engine::Ref<engine::ui::Button> highQualityButton;
    engine::Ref<engine::ui::Button> ultraQualityButton;
    engine::Ref<engine::Object> controlsButton;  ///< offered off phones only
    engine::Ref<engine::ui::Slider> audioSlider;
    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::Object> imageFXOn;
    engine::Ref<engine::Object> shadowsOn;
    // The faces of the quality buttons: that of the present level, and of the others.
    engine::Color normalColor = engine::Colors::White;
    engine::Color disabledColor = engine::Colors::Gray;
    FIELDS(Pelto_UI_Options, settings, controls, lowQualityButton, medQualityButton, highQualityButton,
           ultraQualityButton, controlsButton, audioSlider, musicSlider, imageFXOn, shadowsOn, normalColor,
           disabledColor)

    // For the controls
    void OpenPanel(engine::Object& activePanel);
    void SetAudioVolume(engine::ui::Slider& slider);
    void SetMusicVolume(engine::ui::Slider& slider);
    void SetQualityLevel(int level);
    void SetShadows();
    void SetImageEffects();

    void CheckQualityButtons();
    void CheckAudioSliders();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowSettingsPage();
};
