/*
 * Declares a component that presents on-screen widgets as the IFPSInput interface, so code that
 * listens to on-foot input needs no knowledge of the widgets. The scene supplies the four widget
 * references, and ApplyCommands receives the commands that the two buttons stand for.
 */
#pragma once

#include "engine/ui/Control.h"
#include "workshop/input/ActionWrapper.h"
#include "workshop/input/InputInterfaces.h"

#include <optional>

namespace Tavrin::Input {

class NewJoystik;
class NewTouchZone;

/// The on-foot touch panel: a joystick, a look zone and the two interaction buttons.
class UITouchInput : public engine::Component, public IFPSInput {
public:
    engine::Ref<NewJoystik> _moveJoystick;
    engine::Ref<NewTouchZone> _lookTouchZone;
    engine::Ref<engine::ui::Button> _interactButton;
    engine::Ref<engine::ui::Button> _altInteractButton;
    FIELDS(UITouchInput, _moveJoystick, _lookTouchZone, _interactButton, _altInteractButton)

    void Enable() override;
    void Disable() override;
    void ApplyCommands(const IInputCommand& mainInteraction, const IInputCommand& altInteraction) override;

private:
    // Empty until a value is put into it, so code that uses it has to check first.
    std::optional<TouchControl> _touchControl;
};

}  // namespace Tavrin::Input
