#pragma once

#include "foundation/states/IState.h"

#include <functional>

namespace Infrastructure {

/// Describes a way into a state. It is data only: the machine evaluates no transitions.
struct AnyStateTransition {
    AnyStateTransition(IState& to, std::function<bool()> condition) : To(to), Condition(std::move(condition)) {}

    engine::Ref<IState> To;
    std::function<bool()> Condition;
};

/// A way into a state from one particular other.
struct StateTransition : AnyStateTransition {
    StateTransition(IState& from, IState& to, std::function<bool()> condition)
        : AnyStateTransition(to, std::move(condition)), From(from) {}

    engine::Ref<IState> From;
};

}  // namespace Infrastructure
