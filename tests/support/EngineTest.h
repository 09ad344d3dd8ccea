#pragma once

#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "support/LogRecord.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A running engine with no window, an empty scene and an empty data folder. The test fails on any logged error that
/// it has not taken out of `log`.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 0.02f;  ///< one physics step a frame

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1, float frameTime = FrameTime);
    void RunFor(float seconds);
    /// False when the condition has not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Registers a scene and loads it at once.
    void LoadScene(std::string name, std::function<void()> build);

    LogRecord log;
    TemporaryFolder dataFolder;
};

/// `EXPECT_THAT(car.Position(), IsNear(Vec3(0, 1, 0), 0.01f))`
MATCHER_P2(IsNear, expected, tolerance, "is near " + engine::ToText(expected)) {
    *result_listener << "which is " << engine::ToText(arg);
    return engine::Distance(arg, expected) <= tolerance;
}
