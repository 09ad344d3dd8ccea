/*
 * Ends a test by quitting the player before it asks for an empty error log, and plays earlier runs
 * in a process of their own.
 */
#include "play/PlayTest.h"

#include "autoplay/OwnProcess.h"

using testing::IsEmpty;

PlayTest::~PlayTest() {
    player.Quit();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

std::string PlayTest::RunApart(const std::function<std::string()>& play, Ending ending) {
    const std::optional<std::string> answer = autoplay::RunInOwnProcess([&] {
        std::string text;
        engine::Log::Guarded([&] { text = play(); });
        if (ending == Ending::Quit)
            player.Quit();
        EXPECT_THAT(log.Errors(), IsEmpty());
        // Turns a failed expectation in this process into a failure of the run.
        if (HasFailure())
            throw autoplay::Failure("An expectation was not met");
        return text;
    });
    if (!answer)
        throw autoplay::Failure("The earlier run failed");
    return *answer;
}
