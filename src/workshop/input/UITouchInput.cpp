/*
 * Shows the on-foot touch panel and relays its widgets as input events. Enable activates and fits
 * the panel, then hooks up the joystick, look zone and buttons; Disable unhooks them and hides it.
 * ApplyCommands changes the second button alone.
 */
#include "workshop/input/UITouchInput.h"

#include "engine/input/Pointers.h"
#include "workshop/hud/SafeAreaUtil.h"
#include "workshop/input/NewJoystik.h"
#include "workshop/input/NewTouchZone.h"

using namespace engine;

namespace Tavrin::Input {

void UITouchInput::Enable() {
    Owner().SetActive(true);
    UI::SafeAreaUtil::ApplyTo(Owner().Get<ui::Box>());
    // Made once, at the first Enable; later calls only switch it on again.
    if (!_touchControl)
        _touchControl.emplace();
    _touchControl->Enable();
    _moveJoystick->JoystickOutputEvent.Add(this, [this](Vec2 direction) { MoveInputReceived(direction); });
    _lookTouchZone->DeltaRotationReceived.Add(this, [this](Vec2 delta) { RotationInputReceived(delta); });
    _interactButton->Clicked.Add(this, [this] { InteractInputReceived(); });
    _altInteractButton->Clicked.Add(this, [this] { AltInteractInputReceived(); });
    // Frees the pointer, which the keyboard input confines to the window.
    Cursor::lock = CursorLock::None;
}

void UITouchInput::Disable() {
    if (_touchControl)
        _touchControl->Disable();
    _moveJoystick->JoystickOutputEvent.RemoveAll(this);
    _lookTouchZone->DeltaRotationReceived.RemoveAll(this);
    _interactButton->Clicked.RemoveAll(this);
    _altInteractButton->Clicked.RemoveAll(this);
    Owner().SetActive(false);
}

void UITouchInput::ApplyCommands(const IInputCommand& /*mainInteraction*/, const IInputCommand& altInteraction) {
    // The button is hidden while its command is Empty, so there is nothing to press without an
    // effect; the main button stays in either case.
    _altInteractButton->Owner().SetActive(altInteraction.Type() != InputCommandTypes::Empty);
}

}  // namespace Tavrin::Input
