/*
 * Starts the game with a scene and a locale given by name and checks which scenes load, in which
 * order, and which language results.
 */
#include "engine/core/Application.h"
#include "play/PlayTest.h"

using namespace engine;

TEST_F(PlayTest, ANamedSceneIsLoadedAfterTheUsualStart) {
    std::vector<std::string> loaded;
    const ListenerId listener = Scene::Loaded.Add([&] { loaded.push_back(Scene::ActiveName()); });
    player.Start({.scene = "MainMenu", .locale = "tr_TR.UTF-8"});
    Scene::Loaded.Remove(listener);

    EXPECT_THAT(loaded, testing::ElementsAre("Boot", "Gameplay", "MainMenu"));
    EXPECT_EQ(Application::systemLanguage, "Turkish");
}
