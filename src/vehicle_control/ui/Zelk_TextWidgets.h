#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// Keeps a label in the world square to the main camera.
class Zelk_UI_3DText : public Zelk_UIComponent {
    void OnFrame() override;
};

/// Writes a slider's value into a label.
class Zelk_UISliderTextReader : public Zelk_UIComponent {
public:
    engine::Ref<engine::ui::Slider> slider;  ///< by default the first above it
    engine::Ref<engine::ui::Label> text;     ///< by default the first below it
    FIELDS(Zelk_UISliderTextReader, slider, text)

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Fades a button's text to another colour while the pointer is over it.
class Zelk_UI_ButtonTextHighlighter : public Zelk_UIComponent, public engine::ui::IHoverListener {
public:
    engine::Color defaultTextColor = engine::Colors::White;
    engine::Color targetTextColor = engine::Colors::Black;
    float speed = 10;  ///< per second
    FIELDS(Zelk_UI_ButtonTextHighlighter, defaultTextColor, targetTextColor, speed)

    void OnPointerEnter(const engine::ui::PointerEvent& pointer) override;
    void OnPointerExit(const engine::ui::PointerEvent&) override { hovering = false; }

private:
    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void OnFrame() override;
    void Rest();

    engine::Ref<engine::ui::Label> text;
    engine::Ref<engine::ui::Animator> animator;
    bool hovering = false;
};

/// Writes the credits into a label.
class Zelk_UI_CreditsText : public Zelk_UIComponent {
public:
    engine::Ref<engine::ui::Label> text;  ///< by default its object's own
    FIELDS(Zelk_UI_CreditsText, text)

private:
    void OnEnable() override;
};
