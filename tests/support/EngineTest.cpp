/*
 * Starts the engine for a test, runs it frame by frame with a chosen frame time, and stops it
 * again.
 */
#include "support/EngineTest.h"

using namespace engine;

EngineTest::EngineTest() {
    Loop::Start({.dataFolder = dataFolder.Path(), .fixedFrames = true});
}

EngineTest::~EngineTest() {
    // The loop stops before the log is checked, so errors from the shutdown fail the test too.
    Loop::Stop();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count, float frameTime) {
    for (int frame = 0; frame < count; ++frame)
        Loop::Frame(frameTime);
}

void EngineTest::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the first frame, so one that already holds costs none.
    for (int frames = RoundToInt(seconds / FrameTime); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::LoadScene(std::string name, std::function<void()> build) {
    Scene::Register(std::move(name), std::move(build));
    Scene::Load(Scene::Count() - 1);
    Loop::FinishSceneLoad();
}
