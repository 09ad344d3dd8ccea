#pragma once

#include "foundation/states/IStateMachine.h"

#include <unordered_map>

namespace Infrastructure {

/// The machine of the player's modes. It does not tick its states by itself.
class StateMachine : public IStateMachine {
public:
    IState* CurrentState() const override { return _currentState.get(); }
    IStateMachine& RegisterState(std::shared_ptr<IState> state) override;
    void SetState(std::type_index type) override;
    using IStateMachine::SetState;

    void Update() override { Forward(&IState::Update); }
    void FixedUpdate() override { Forward(&IState::FixedUpdate); }
    void LateUpdate() override { Forward(&IState::LateUpdate); }

private:
    void Forward(void (IState::*step)());

    std::shared_ptr<IState> _currentState;
    std::unordered_map<std::type_index, std::shared_ptr<IState>> _stateMap;
};

}  // namespace Infrastructure
