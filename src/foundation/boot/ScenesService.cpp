/*
 * Turns the engine's single scene-loaded signal into a pair of events, remembering the current
 * name to know which scene has gone.
 */
#include "foundation/boot/ScenesService.h"

#include "engine/scene/Scene.h"

using namespace engine;

namespace Tavrin::Services {

ScenesService::ScenesService() : _currentScene(Scene::ActiveName()) {
    Scene::Loaded.Add(this, &ScenesService::OnSceneReplaced);
}

void ScenesService::LoadGameplayScene() {
    Scene::Load(GAMEPLAY_SCENE_NAME);
}

void ScenesService::LoadMainMenuScene() {
    Scene::Load(MAIN_MENU_SCENE_NAME);
}

// Going from MainMenu to Gameplay raises SceneUnloaded("MainMenu"), then SceneLoaded("Gameplay").
// The stored name is already the new one when either runs.
void ScenesService::OnSceneReplaced() {
    const std::string previous = std::exchange(_currentScene, Scene::ActiveName());
    if (!previous.empty())
        SceneUnloaded(previous);
    SceneLoaded(_currentScene);
}

}  // namespace Tavrin::Services
