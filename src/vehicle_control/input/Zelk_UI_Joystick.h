#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/PointerEvent.h"
#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine {
class Camera;
}

/// An on-screen stick that steers.
class Zelk_UI_Joystick : public Zelk_UIComponent, public engine::ui::IPressListener, public engine::ui::IDragListener {
public:
    engine::Ref<engine::ui::Box> backgroundSprite;  ///< the pad, with its pivot at its centre
    engine::Ref<engine::ui::Box> handleSprite;      ///< the knob
    engine::Ref<engine::Camera> _refCam;            ///< none on a screen canvas
    FIELDS(Zelk_UI_Joystick, backgroundSprite, handleSprite, _refCam)

    float inputHorizontal() const { return inputVector.x; }
    float inputVertical() const { return inputVector.y; }

    void OnDrag(const engine::ui::PointerEvent& pointer) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override { Push({}); }

private:
    void OnEnable() override { Push({}); }
    void OnDisable() override { Push({}); }
    void Push(engine::Vec2 direction);

    engine::Vec2 inputVector;
};
