/*
 * Keeps one table of scene names and builders, from which the list of names and the registration
 * are both made. Each function walks the table first and the demo scenes after it, so a scene's
 * place in the list of names is also its place in the order of registration.
 */
#include "app/Scenes.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/DemoScenes.h"
#include "content/scenes/FreeDriveScene.h"
#include "content/scenes/GameplayScene.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/ProvingGround.h"
#include "engine/scene/Scene.h"

namespace Tavrin::App {
namespace {

struct SceneEntry {
    const char* name;
    void (*build)();
};

/// Settings refer to scenes by their place in this list: add new ones at the end.
constexpr SceneEntry SceneList[] = {
    {"Garage", Content::BuildGarageScene},

    {"Gameplay", Content::BuildGameplayScene},

    {"MainMenu", Content::BuildMainMenuScene},

    {"Boot", Content::BuildBootScene},

    {"FreeDrive", Content::BuildFreeDriveScene},

    {"ProvingGround", Content::ProvingGround::BuildScene},
};

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : SceneList)
        names.emplace_back(scene.name);
    // The demos follow the six scenes of the table, which hold places 0 to 5, so the first demo
    // has place 6.
    for (const Content::Demos::DemoScene& demo : Content::Demos::Scenes())
        names.emplace_back(demo.name);
    return names;
}

void RegisterScenes() {
    for (const SceneEntry& scene : SceneList)
        engine::Scene::Register(scene.name, scene.build);
    for (const Content::Demos::DemoScene& demo : Content::Demos::Scenes())
        engine::Scene::Register(demo.name, demo.build);
}

}  // namespace Tavrin::App
