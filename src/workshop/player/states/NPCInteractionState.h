#pragma once

#include "foundation/states/StateBase.h"
#include "workshop/input/InputInterfaces.h"

namespace Tavrin::UI {
class FpsHudView;
}

namespace Tavrin::Characters {

class PlayerView;

/// A screen stands in front of the player: the market, the quest menu. That screen ends the mode when it closes.
class NPCInteractionState : public ::Infrastructure::StateBase {
public:
    NPCInteractionState(::Infrastructure::IStateMachine& stateMachine, Input::IGameplayInputService& inputService,
                        UI::FpsHudView& hud, PlayerView& playerView);

    void Enter() override;

private:
    engine::Ref<Input::IGameplayInputService> _inputService;
    engine::Ref<UI::FpsHudView> _hud;
    engine::Ref<PlayerView> _playerView;
};

}  // namespace Tavrin::Characters
