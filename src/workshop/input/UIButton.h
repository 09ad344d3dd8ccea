#pragma once

#include "engine/ui/Control.h"

namespace Tavrin::Input {

/// A button that fires as it is pressed, not on release.
class UIButton : public engine::ui::Control {
public:
    engine::Event<> ButtonClickOutputEvent;

    void ButtonPressed() const { ButtonClickOutputEvent(); }

    void OnPointerDown(const engine::ui::PointerEvent& event) override {
        Control::OnPointerDown(event);
        ButtonPressed();
    }
};

}  // namespace Tavrin::Input
