#pragma once

#include "engine/ui/Control.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// An on-screen pedal or button, whose value rises while it is held and falls when it is let go.
class Zelk_UIController : public Zelk_UIComponent, public engine::ui::IPressListener {
public:
    static constexpr int ExecutionOrder = Zelk_Order::OnScreenControls - 1;

    float sensitivity = 5;  ///< rise per second
    float gravity = 5;      ///< fall per second
    FIELDS(Zelk_UIController, sensitivity, gravity)

    float input = 0;  ///< 0..1
    bool isPressing = false;

    void OnPointerDown(const engine::ui::PointerEvent&) override { isPressing = true; }
    void OnPointerUp(const engine::ui::PointerEvent&) override { isPressing = false; }

private:
    void OnCreate() override { button = Owner().Get<engine::ui::Button>(); }
    void OnEnable() override { Release(); }
    void OnDisable() override { Release(); }
    void OnFrame() override;
    void Release();

    engine::Ref<engine::ui::Button> button;
};
