#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::DI {
class DIContainer;
}

namespace Tavrin::Game {

/// A scene's composition root. It stands on an object at the top of the scene.
class EntryPoint : public engine::Component {
public:
    /// Called once when the scene has loaded, after the creation step.
    virtual void Init(DI::DIContainer& /*parentContainer*/) {}
};

}  // namespace Tavrin::Game
