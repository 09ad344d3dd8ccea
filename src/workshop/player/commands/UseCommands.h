#pragma once

// The commands that use something in the world or lead to another player mode.

#include "foundation/states/StateMachine.h"
#include "workshop/player/IInteractiveObject.h"
#include "workshop/player/PlayerData.h"
#include "workshop/player/commands/IInputCommand.h"

namespace Tavrin::Car {
class ICarController;
}

namespace Tavrin::UI {
class ITextConsoleController;
}

namespace Tavrin::Characters {

/// Stands on a button that has nothing to do.
class EmptyCommand : public IInputCommand {
public:
    InputCommandTypes Type() const override { return InputCommandTypes::Empty; }
    void Execute() override {}
};

/// Uses the object under the crosshair.
class InteractCommand : public IInputCommand {
public:
    explicit InteractCommand(ReactiveRef<IInteractiveObject>& interactiveObject)
        : _interactiveObject(interactiveObject) {}

    InputCommandTypes Type() const override { return InputCommandTypes::Empty; }
    void Execute() override { _interactiveObject.Value()->Interact(); }

private:
    ReactiveRef<IInteractiveObject>& _interactiveObject;
};

/// Swings a door or a lid.
class OpenCloseCommand : public InteractCommand {
public:
    using InteractCommand::InteractCommand;

    InputCommandTypes Type() const override { return InputCommandTypes::OpenClose; }
};

/// Opens a person's screen and stops the player while it shows.
class NPCInteractionCommand : public InteractCommand {
public:
    NPCInteractionCommand(::Infrastructure::IStateMachine& stateMachine,
                          ReactiveRef<IInteractiveObject>& interactiveObject)
        : InteractCommand(interactiveObject), _stateMachine(stateMachine) {}

    InputCommandTypes Type() const override { return InputCommandTypes::NPCInteraction; }
    void Execute() override;

private:
    ::Infrastructure::IStateMachine& _stateMachine;
};

/// Gets into the car, or says that it is not ready.
class EnterDriveStateCommand : public IInputCommand {
public:
    EnterDriveStateCommand(::Infrastructure::IStateMachine& stateMachine, Car::ICarController& carController,
                           UI::ITextConsoleController& textConsoleController);

    InputCommandTypes Type() const override { return InputCommandTypes::EnterCar; }
    void Execute() override;

private:
    ::Infrastructure::IStateMachine& _stateMachine;
    engine::Ref<Car::ICarController> _carController;
    engine::Ref<UI::ITextConsoleController> _textConsoleController;
};

/// Starts turning the screws of the detail under the crosshair.
class EnterScrewStateCommand : public IInputCommand {
public:
    explicit EnterScrewStateCommand(::Infrastructure::IStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    InputCommandTypes Type() const override { return InputCommandTypes::EnterScrewing; }
    void Execute() override;

private:
    ::Infrastructure::IStateMachine& _stateMachine;
};

}  // namespace Tavrin::Characters
