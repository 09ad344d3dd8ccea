#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/ui/PointerEvent.h"

/// A screen area whose drags add up in one shared input. Its reader takes that once a frame and resets it.
class Pelto_UI_Drag : public APelto_Component, public engine::ui::IDragListener {
public:
    static inline engine::Vec2 dragInput;  ///< x grows to the right, y downwards

    static void ResetInputs() { dragInput = {}; }

    void OnDrag(const engine::ui::PointerEvent& pointerData) override {
        constexpr float InputPerPixel = 0.02f;
        dragInput += engine::Vec2(pointerData.delta.x, -pointerData.delta.y) * InputPerPixel;
    }

private:
    void OnEnable() override { ResetInputs(); }
    void OnDisable() override { ResetInputs(); }
};
