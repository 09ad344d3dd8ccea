#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {
class Label;
}

/// Changes a text's colour while the pointer is over it.
class Pelto_UI_TextHighlighter : public APelto_Component, public engine::ui::IHoverListener {
public:
    engine::Ref<engine::ui::Label> text;
    engine::Color defaultColor = engine::Colors::White;
    engine::Color highlightColor = engine::Colors::Black;
    FIELDS(Pelto_UI_TextHighlighter, text, defaultColor, highlightColor)

    bool highlighting = false;

    /// The set-up of a new one: the first text below it, whose colour it takes for both states.
    void SetUp();

    void OnPointerEnter(const engine::ui::PointerEvent&) override { highlighting = true; }
    void OnPointerExit(const engine::ui::PointerEvent&) override { highlighting = false; }

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnFrame() override;

    void Reset();
};
