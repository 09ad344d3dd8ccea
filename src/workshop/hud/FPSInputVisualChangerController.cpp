/*
 * Connects the look-at state machine's main and alternative commands to the button pictures. The
 * constructor subscribes to both, and each change passes the new command's type to the view.
 */
#include "workshop/hud/FPSInputVisualChangerController.h"

#include "workshop/hud/FPSInputVisualChangerView.h"
#include "workshop/hud/FpsHudView.h"

namespace Tavrin::UI {

FPSInputVisualChangerController::FPSInputVisualChangerController(Characters::LookAtStateMachine& lookAtStateMachine,
                                                                 const FpsHudView& fpsHudView)
    : _commands(lookAtStateMachine), _view(fpsHudView.InputVisualChangerView) {
    _commands->MainCommand().OnChanged.Add(this, [this](const std::shared_ptr<IInputCommand>& command) {
        // The command is dereferenced unchecked, so a change must always carry one.
        _view->SetMainInteractionCommandIcon(command->Type());
    });
    _commands->AltCommand().OnChanged.Add(this, [this](const std::shared_ptr<IInputCommand>& command) {
        _view->SetAltInteractionCommandIcon(command->Type());
    });
}

// Call before this object goes away, since both handlers capture it.
void FPSInputVisualChangerController::Dispose() {
    _commands->MainCommand().OnChanged.RemoveAll(this);
    _commands->AltCommand().OnChanged.RemoveAll(this);
}

}  // namespace Tavrin::UI
