#pragma once

#include "engine/core/Ref.h"

namespace Infrastructure {

/// One mode of a state machine.
class IState : public engine::Tracked {
public:
    virtual void Enter() = 0;
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    virtual void Exit() = 0;
};

}  // namespace Infrastructure
