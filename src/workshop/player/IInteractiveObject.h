#pragma once

#include "engine/core/Event.h"

namespace Tavrin {

/// Something the player can use: a door, a person.
class IInteractiveObject {
public:
    virtual ~IInteractiveObject() = default;

    engine::Event<> Interacted;

    virtual void Interact() = 0;
};

}  // namespace Tavrin
