#pragma once

#include "engine/scene/Object.h"
#include "foundation/di/DIContainer.h"

namespace Tavrin::Game {

/// The boot object. It owns the root container for the whole run, starts the gameplay scene, and hands that container
/// to the entry point of every scene that loads.
class GameEntryPoint : public engine::Component {
private:
    void OnStart() override;
    void RegisterServices();
    void InitSceneEntryPoint();

    static inline engine::Ref<GameEntryPoint> _instance;

    DI::DIContainer _gameContainer;
};

}  // namespace Tavrin::Game
