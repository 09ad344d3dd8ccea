/*
 * Leads from walking to another player mode by asking the shared state machine for the matching
 * state. Talking uses the object under the crosshair first, and turning screws switches at once.
 * Driving depends on the car: if it is not ready, a message is shown and the state stays as it is.
 */
#include "workshop/player/commands/UseCommands.h"

#include "foundation/localization/CommonLocales.h"
#include "foundation/localization/LocalizationService.h"
#include "workshop/assembly/ICarController.h"
#include "workshop/hud/InformationConsoleController.h"
#include "workshop/player/states/CarStates.h"
#include "workshop/player/states/NPCInteractionState.h"
#include "workshop/player/states/ScrewingState.h"

namespace Tavrin::Characters {

void NPCInteractionCommand::Execute() {
    // The base class calls Interact() on the casted object, so one must be under the crosshair. It
    // runs before the switch, while the walking state's results still stand.
    InteractCommand::Execute();
    _stateMachine.SetState<NPCInteractionState>();
}

EnterDriveStateCommand::EnterDriveStateCommand(::Infrastructure::IStateMachine& stateMachine,
                                               Car::ICarController& carController,
                                               UI::ITextConsoleController& textConsoleController)
    : _stateMachine(stateMachine), _carController(carController), _textConsoleController(textConsoleController) {}

void EnterDriveStateCommand::Execute() {
    if (_carController->CarReady()) {
        _stateMachine.SetState<GetInCarState>();
        return;
    }
    _textConsoleController->ShowText(
        Localization::LocaleOr("Car is not ready for driving", Localization::CommonLocales::CarNotReady));
}

void EnterScrewStateCommand::Execute() {
    _stateMachine.SetState<ScrewingState>();
}

}  // namespace Tavrin::Characters
