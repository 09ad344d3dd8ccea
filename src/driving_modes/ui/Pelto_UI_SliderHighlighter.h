#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {
class Image;
}

/// Sweeps a streak of light across an element once each time the pointer comes over it.
class Pelto_UI_SliderHighlighter : public APelto_Component, public engine::ui::IHoverListener {
public:
    engine::Ref<engine::ui::Image> slider;  ///< the streak
    FIELDS(Pelto_UI_SliderHighlighter, slider)

    engine::Vec3 defaultPosition;
    bool highlighting = false;
    bool animating = false;
    bool animatedOnce = false;

    void OnPointerEnter(const engine::ui::PointerEvent&) override { highlighting = true; }
    void OnPointerExit(const engine::ui::PointerEvent&) override;

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnFrame() override;

    void Reset();
    engine::Routine Sweep();
};
