#pragma once

#include "foundation/states/IStateMachine.h"
#include "foundation/states/StateTransition.h"

#include <vector>

namespace Infrastructure {

/// The base of the player's states. An override of Enter or Exit calls the base first, which logs the switch.
class StateBase : public IState {
public:
    void Enter() override;
    void Exit() override;
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}

protected:
    explicit StateBase(IStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    std::vector<StateTransition> _transitions;
    engine::Ref<IStateMachine> _stateMachine;
};

}  // namespace Infrastructure
