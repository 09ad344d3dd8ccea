/*
 * Turns key actions into on-foot input events while enabled, and sets the cursor to match.
 */
#include "workshop/input/KeyboardMouseGameInput.h"

#include "engine/input/Pointers.h"

using namespace engine;

namespace Tavrin::Input {

void KeyboardMouseGameInput::Enable() {
    // The pointer is kept in the window but visible, as looking around is done by dragging on the
    // touch panel.
    Cursor::lock = CursorLock::Confined;
    Cursor::visible = true;
    _inputActions.Enable();
    _inputActions.Move().Performed.Add(this, [this](const InputAction& move) { MoveInputReceived(move.Vector()); });
    _inputActions.Crouch().Performed.Add(this, [this] { CrouchInputReceived(); });
    _inputActions.Interaction().Performed.Add(this, [this] { InteractInputReceived(); });
    _inputActions.AltInteraction().Performed.Add(this, [this] { AltInteractInputReceived(); });
}

void KeyboardMouseGameInput::Disable() {
    Cursor::lock = CursorLock::None;
    Cursor::visible = true;
    _inputActions.Disable();
    // Goes over all actions, so one hooked up later in Enable is covered too.
    for (InputAction* action : _inputActions.Asset().Actions())
        action->Performed.RemoveAll(this);
}

}  // namespace Tavrin::Input
