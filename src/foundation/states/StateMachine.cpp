/*
 * Keeps states by their dynamic class and passes ticks to the current one.
 */
#include "foundation/states/StateMachine.h"

#include <stdexcept>

namespace Infrastructure {

IStateMachine& StateMachine::RegisterState(std::shared_ptr<IState> state) {
    const IState& registered = *state;
    _stateMap[typeid(registered)] = state;
    return *this;
}

void StateMachine::SetState(std::type_index type) {
    const auto found = _stateMap.find(type);
    // Checked before Exit, so an unregistered class leaves the current state running.
    if (found == _stateMap.end())
        throw std::invalid_argument("StateMachine don`t have this type of state");

    const std::shared_ptr<IState> next = found->second;
    Forward(&IState::Exit);
    // Set before Enter, so that CurrentState already answers the new state there.
    _currentState = next;
    next->Enter();
}

void StateMachine::Forward(void (IState::*step)()) {
    // The copy keeps a state alive that is replaced during its own step.
    if (const std::shared_ptr<IState> state = _currentState)
        (*state.*step)();
}

}  // namespace Infrastructure
