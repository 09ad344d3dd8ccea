#pragma once

#include "foundation/states/IState.h"

#include <memory>
#include <typeindex>

namespace Infrastructure {

/// Holds one state of each class, and switches between them by class.
class IStateMachine : public engine::Tracked {
public:
    /// None until the first SetState.
    virtual IState* CurrentState() const = 0;
    /// Replaces an earlier state of the same class.
    virtual IStateMachine& RegisterState(std::shared_ptr<IState> state) = 0;
    /// Exits the current state and enters that one, also when they are the same. Throws for an unregistered class.
    virtual void SetState(std::type_index type) = 0;
    template <class T>
    void SetState() {
        SetState(typeid(T));
    }

    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void LateUpdate() = 0;
};

}  // namespace Infrastructure
