#pragma once

#include "autoplay/Player.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"
#include "support/EngineTest.h"

/// The whole game, an empty data folder and a player. Begin with `player.Start()`. The test fails on any logged error
/// that it has not taken out of `log`.
class PlayTest : public testing::Test {
protected:
    enum class Ending { Quit, Kill };

    ~PlayTest() override;

    /// A restart: `play` starts and plays the game in a process of its own, on this test's data folder, and may answer
    /// anything that JSON can hold. Earlier runs come before the test's own Start.
    ///
    ///     const int money = InEarlierRun([&] { player.Start(); ...; return Money(); });
    ///     player.Start();
    ///     EXPECT_EQ(Money(), money);
    template <class Play, class Answer = std::invoke_result_t<Play&>>
    Answer InEarlierRun(Play play, Ending ending = Ending::Quit) {
        if constexpr (std::is_void_v<Answer>) {
            RunApart([&] { return play(), std::string(); }, ending);
        } else {
            return engine::FromJson<Answer>(RunApart([&] { return engine::ToJson(play()); }, ending)).value();
        }
    }

    LogRecord log;
    TemporaryFolder dataFolder;
    autoplay::Player player{dataFolder.Path()};

private:
    std::string RunApart(const std::function<std::string()>& play, Ending ending);
};
