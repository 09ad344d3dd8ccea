/*
 * Links the on-foot input, the trigger detector and the chosen commands. Movement and look go
 * straight to the Mover, while a button executes whatever command the LookAtStateMachine has
 * chosen at that moment. A change of either command travels back to the input, so that its buttons
 * can follow. Entering or leaving a car's activation trigger sets the ready flag in the player
 * data, which the state machine reads in turn.
 */
#include "workshop/player/FirstPersonController.h"

#include "engine/physics/Collider.h"
#include "workshop/car/CarActivationTrigger.h"
#include "workshop/hud/LookAtTipVM.h"
#include "workshop/input/InputInterfaces.h"
#include "workshop/player/Mover.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/TriggerDetector.h"

using namespace engine;

namespace Tavrin::Characters {

// The state machine must already be listening to the player data: the last line relies on its
// handler to choose, and on the command handlers added just before to pass the choice on.
FirstPersonController::FirstPersonController(PlayerView& view, Input::IFPSInput& input, PlayerData& playerData,
                                             LookAtStateMachine& lookAtStateMachine, UI::LookAtTipVM& lookAtTipVM)
    : _view(view), _input(input), _playerData(playerData), _lookAtStateMachine(lookAtStateMachine),
      _lookAtTipVM(lookAtTipVM) {
    input.MoveInputReceived.Add(this, &FirstPersonController::OnMoveInputReceived);
    input.RotationInputReceived.Add(this, &FirstPersonController::OnRotationInputReceived);
    input.InteractInputReceived.Add(this, &FirstPersonController::OnInteractInputReceived);
    input.AltInteractInputReceived.Add(this, &FirstPersonController::OnAltInteractInputReceived);
    view.TriggerDetector->OnEnter.Add(this, &FirstPersonController::PlayerTriggerEnter);
    view.TriggerDetector->OnExit.Add(this, &FirstPersonController::PlayerTriggerExit);
    MainCommand().OnChanged.Add(this, &FirstPersonController::UpdateCommands);
    AltCommand().OnChanged.Add(this, &FirstPersonController::UpdateCommands);
    // This makes the first choice of commands.
    playerData.HoldedDetail().SetValue(nullptr);
}

// At the scene's end any of the others may be gone already.
void FirstPersonController::Dispose() {
    if (_input) {
        _input->MoveInputReceived.RemoveAll(this);
        _input->RotationInputReceived.RemoveAll(this);
        _input->InteractInputReceived.RemoveAll(this);
        _input->AltInteractInputReceived.RemoveAll(this);
    }
    if (_view && _view->TriggerDetector) {
        _view->TriggerDetector->OnEnter.RemoveAll(this);
        _view->TriggerDetector->OnExit.RemoveAll(this);
    }
    MainCommand().OnChanged.RemoveAll(this);
    AltCommand().OnChanged.RemoveAll(this);
    // Comes after the command handlers are removed, so a choice that this causes no longer reaches
    // the input through UpdateCommands.
    _playerData->HoldedDetail().SetValue(nullptr);
}

void FirstPersonController::OnCrouchInputReceived() {
    _view->Mover->SetCrouch();
    // SetCrouch flips its flag at once and changes the height over time, so the new stance can be
    // read here without waiting.
    _playerData->IsSeating().SetValue(_view->Mover->IsCrouched());
}

void FirstPersonController::OnMoveInputReceived(Vec2 direction) {
    _view->Mover->SetDirection(direction);
}

void FirstPersonController::OnRotationInputReceived(Vec2 delta) {
    _view->Mover->SetRotation(delta);
}

/// The controls stay live while the player gets into the car, when there is nobody to carry a command out.
void FirstPersonController::Execute(std::shared_ptr<IInputCommand> command) const {
    if (_view->Owner().ActiveInHierarchy())
        command->Execute();
}

void FirstPersonController::UpdateCommands() {
    // Both pointers are dereferenced unchecked. This holds because the state machine gives each
    // command a value in its constructor, before anyone can subscribe.
    _input->ApplyCommands(*MainCommand().Value(), *AltCommand().Value());
}

// Colliders whose own object has no CarActivationTrigger are ignored. When the flag turns false,
// the state machine chooses again and EnterCar is withdrawn.
void FirstPersonController::SetReadyToEnterAt(const Collider& trigger, bool isReady) {
    if (trigger.Owner().Get<Car::CarActivationTrigger>())
        _playerData->IsReadyToEnterCar().SetValue(isReady);
}

}  // namespace Tavrin::Characters
