#pragma once

#include "foundation/states/StateBase.h"
#include "workshop/input/InputInterfaces.h"

namespace Tavrin::UI {
class FpsHudView;
}

namespace Tavrin::Characters {

class PlayerView;

/// On foot. The player's object is active in this mode alone.
class FPSState : public ::Infrastructure::StateBase {
public:
    FPSState(::Infrastructure::IStateMachine& stateMachine, Input::IGameplayInputService& inputService,
             PlayerView& playerView, UI::FpsHudView& hud);

    void Enter() override;
    void Exit() override;

private:
    engine::Ref<Input::IGameplayInputService> _inputService;
    engine::Ref<PlayerView> _playerView;
    engine::Ref<UI::FpsHudView> _hud;
};

}  // namespace Tavrin::Characters
