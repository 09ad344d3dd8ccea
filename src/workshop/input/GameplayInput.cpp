/*
 * Forwards the events of several on-foot inputs as its own, so that a listener needs to know only
 * this one. Enable hooks up and starts each input, and Disable undoes both. Button commands go the
 * other way, from the caller down to each input.
 */
#include "workshop/input/GameplayInput.h"

using namespace engine;

namespace Tavrin::Input {

void GameplayInput::Enable() {
    for (const Ref<IFPSInput>& input : _inputs) {
        input->MoveInputReceived.Add(this, [this](Vec2 direction) { MoveInputReceived(direction); });
        input->RotationInputReceived.Add(this, [this](Vec2 delta) { RotationInputReceived(delta); });
        input->CrouchInputReceived.Add(this, [this] { CrouchInputReceived(); });
        input->InteractInputReceived.Add(this, [this] { InteractInputReceived(); });
        input->AltInteractInputReceived.Add(this, [this] { AltInteractInputReceived(); });
        input->Enable();
    }
}

void GameplayInput::Disable() {
    for (const Ref<IFPSInput>& input : _inputs) {
        input->MoveInputReceived.RemoveAll(this);
        input->RotationInputReceived.RemoveAll(this);
        input->CrouchInputReceived.RemoveAll(this);
        input->InteractInputReceived.RemoveAll(this);
        input->AltInteractInputReceived.RemoveAll(this);
        input->Disable();
    }
}

void GameplayInput::ApplyCommands(const IInputCommand& mainInteraction, const IInputCommand& altInteraction) {
    // Inputs get the commands whether or not they are enabled, so a disabled panel is up to date
    // when it returns.
    for (IFPSInput* input : _inputs) {
        if (input)
            input->ApplyCommands(mainInteraction, altInteraction);
    }
}

}  // namespace Tavrin::Input
