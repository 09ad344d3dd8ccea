#include "app/Game.h"

#include "app/Scenes.h"
#include "content/GameResources.h"
#include "content/scenes/BootScene.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace Tavrin::App {
namespace {

Task<> LoadAfterBoot(std::string scene) {
    // The scene that the boot leads to has had its start steps by the time this resumes.
    co_await NextFrame();
    if (Scene::ActiveName() == "Boot")
        co_await NextFrame();
    if (Scene::ActiveName() != scene)
        Scene::Load(scene);
}

}  // namespace

void InstallGame() {
    Content::RegisterGameResources();
    RegisterScenes();
    Content::InstallProject();
}

void BootGame(const std::string& thenScene) {
    Scene::Load("Boot");
    Loop::FinishSceneLoad();
    if (!thenScene.empty())
        LoadAfterBoot(thenScene);
}

}  // namespace Tavrin::App
