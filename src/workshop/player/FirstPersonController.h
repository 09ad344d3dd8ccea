/*
 * Declares the object that stands between on-foot input and the actions of the player. It keeps no
 * copy of the commands: both accessors read through to the LookAtStateMachine, so a press acts on
 * the current choice. The constructor does the subscribing, and Dispose is its counterpart.
 */
#pragma once

#include "workshop/player/LookAtStateMachine.h"

namespace engine {
class Collider;
}

namespace Tavrin::Input {
class IFPSInput;
}

namespace Tavrin::UI {
class LookAtTipVM;
}

namespace Tavrin::Characters {

class PlayerView;

/// Connects the on-foot controls to the player's legs and to the two chosen commands.
class FirstPersonController : public engine::Tracked {
public:
    FirstPersonController(PlayerView& view, Input::IFPSInput& input, PlayerData& playerData,
                          LookAtStateMachine& lookAtStateMachine, UI::LookAtTipVM& lookAtTipVM);
    // Removes the handlers that the constructor added and sets the held detail to none.
    void Dispose();

    const LookAtStateMachine::CommandValue& MainCommand() const { return _lookAtStateMachine->MainCommand(); }
    const LookAtStateMachine::CommandValue& AltCommand() const { return _lookAtStateMachine->AltCommand(); }
    /// Crouches or stands up. No control is connected to it.
    void OnCrouchInputReceived();

private:
    void OnMoveInputReceived(engine::Vec2 direction);
    void OnRotationInputReceived(engine::Vec2 delta);
    void OnInteractInputReceived() { Execute(MainCommand().Value()); }
    void OnAltInteractInputReceived() { Execute(AltCommand().Value()); }
    // Takes the pointer by value, so a new choice made while the command runs does not replace the
    // one being executed.
    void Execute(std::shared_ptr<IInputCommand> command) const;
    void UpdateCommands();
    void PlayerTriggerEnter(engine::Collider& other) { SetReadyToEnterAt(other, true); }
    void PlayerTriggerExit(engine::Collider& other) { SetReadyToEnterAt(other, false); }
    void SetReadyToEnterAt(const engine::Collider& trigger, bool isReady);

    // These objects are handed in by reference and belong to others. The view and the input can be
    // gone by the time of Dispose, which checks them first.
    engine::Ref<PlayerView> _view;
    engine::Ref<Input::IFPSInput> _input;
    engine::Ref<PlayerData> _playerData;
    engine::Ref<LookAtStateMachine> _lookAtStateMachine;
    engine::Ref<UI::LookAtTipVM> _lookAtTipVM;
};

}  // namespace Tavrin::Characters
