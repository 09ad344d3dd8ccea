#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Tavrin::Services {

/// Loads the game's scenes, and tells by name of every scene that comes or goes.
class ScenesService : public engine::Tracked {
public:
    static constexpr std::string_view MAIN_MENU_SCENE_NAME = "MainMenu";
    static constexpr std::string_view GAMEPLAY_SCENE_NAME = "Gameplay";

    engine::Event<const std::string&> SceneLoaded;
    engine::Event<const std::string&> SceneUnloaded;

    ScenesService();

    void LoadGameplayScene();
    void LoadMainMenuScene();

private:
    void OnSceneReplaced();

    std::string _currentScene;
};

}  // namespace Tavrin::Services
