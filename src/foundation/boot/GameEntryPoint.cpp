/*
 * Boots the game: it fills the root container, then loads the gameplay scene through
 * ScenesService. That service's SceneLoaded event leads back here, where the new scene's entry
 * point receives the container.
 */
#include "foundation/boot/GameEntryPoint.h"

#include "engine/scene/Scene.h"
#include "foundation/boot/AssetProviderService.h"
#include "foundation/boot/EntryPoint.h"
#include "foundation/boot/ScenesService.h"
#include "foundation/utils/PersistentSingleton.h"

using namespace engine;

namespace Tavrin::Game {

using Services::AssetProviderService;
using Services::ScenesService;

void GameEntryPoint::OnStart() {
    if (!Utils::BecomePersistentSingleton(_instance, *this))
        return;
    RegisterServices();

    const auto scenes = _gameContainer.Resolve<ScenesService>();
    // Subscribed before the load is requested, so that the gameplay scene's own arrival is not
    // missed.
    scenes->SceneLoaded.Add(this, &GameEntryPoint::InitSceneEntryPoint);
    scenes->LoadGameplayScene();
}

void GameEntryPoint::RegisterServices() {
    _gameContainer.RegisterSingleton<ScenesService>([](auto&) { return std::make_shared<ScenesService>(); });
    _gameContainer.RegisterSingleton<AssetProviderService>(
        [](auto&) { return std::make_shared<AssetProviderService>(); });
}

// Only the scene's top objects are searched, and the first entry point found wins. A scene without
// one is passed over silently.
void GameEntryPoint::InitSceneEntryPoint() {
    for (Object* root : Scene::Roots()) {
        if (auto* entryPoint = root->Get<EntryPoint>()) {
            entryPoint->Init(_gameContainer);
            return;
        }
    }
}

}  // namespace Tavrin::Game
