/*
 * Puts the player on foot and takes them off it again: the player's object and the HUD go on
 * together in Enter and off together in Exit. The markers are handed over after the object is
 * activated, so the camera search runs on an active player.
 */
#include "workshop/player/states/FPSState.h"

#include "workshop/hud/FpsHudView.h"
#include "workshop/player/Mover.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/states/MarkerHandOver.h"

using namespace engine;

namespace Tavrin::Characters {
namespace {

// Falls back from a live camera under the player to an inactive one there, then to the main
// camera. Null can remain, and the markers then keep their camera.
Camera* OnFootCamera(const Object& player) {
    if (Camera* live = LiveCameraIn(player))
        return live;
    Camera* any = player.GetInChildren<Camera>(Inactive::Include);
    return any ? any : Camera::Main();
}

}  // namespace

FPSState::FPSState(::Infrastructure::IStateMachine& stateMachine, Input::IGameplayInputService& inputService,
                   PlayerView& playerView, UI::FpsHudView& hud)
    : StateBase(stateMachine), _inputService(inputService), _playerView(playerView), _hud(hud) {}

void FPSState::Enter() {
    StateBase::Enter();
    _inputService->SetFPSInput();
    // A key that was held while getting into the car has been let go unseen.
    _playerView->Mover->ClearInput();
    _playerView->Owner().SetActive(true);
    _hud->Show();
    HandOverMarkers(OnFootCamera(_playerView->Owner()), &_playerView->Owner());
}

void FPSState::Exit() {
    StateBase::Exit();
    _playerView->Owner().SetActive(false);
    _hud->Hide();
}

}  // namespace Tavrin::Characters
