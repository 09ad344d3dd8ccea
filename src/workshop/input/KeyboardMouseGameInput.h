#pragma once

#include "workshop/input/ActionWrapper.h"
#include "workshop/input/InputInterfaces.h"

namespace Tavrin::Input {

/// Walking and the two buttons on the keyboard. It cannot look around: that is left to the touch panel's look zone.
class KeyboardMouseGameInput : public engine::Tracked, public IFPSInput {
public:
    void Enable() override;
    void Disable() override;
    /// Keys neither show nor hide.
    void ApplyCommands(const IInputCommand&, const IInputCommand&) override {}

private:
    KeyboardAndMouse _inputActions;
};

}  // namespace Tavrin::Input
