/*
 * Gives the controls to a menu: it switches the input, drops held movement and hides the HUD. It
 * has no Exit of its own, so the next state must bring back what it needs, as FPSState does with
 * the HUD.
 */
#include "workshop/player/states/NPCInteractionState.h"

#include "workshop/hud/FpsHudView.h"
#include "workshop/player/Mover.h"
#include "workshop/player/PlayerView.h"

namespace Tavrin::Characters {

NPCInteractionState::NPCInteractionState(::Infrastructure::IStateMachine& stateMachine,
                                         Input::IGameplayInputService& inputService, UI::FpsHudView& hud,
                                         PlayerView& playerView)
    : StateBase(stateMachine), _inputService(inputService), _hud(hud), _playerView(playerView) {}

void NPCInteractionState::Enter() {
    StateBase::Enter();
    _inputService->SetMenuInput();
    _inputService->FPSInput().Disable();
    if (_playerView)
        _playerView->Mover->ClearInput();
    _hud->Hide();
}

}  // namespace Tavrin::Characters
