/*
 * Advances the engine one frame at a time: clocks first, then input, starts, physics steps,
 * scripts, routines and the output stages, and last the destruction of objects and a requested
 * scene load. Services take part through steps hooked onto a stage, which run in the order they
 * were hooked. Start has to come before the first frame, since it resets the clocks, and Stop
 * takes down the objects before the shutdown steps. The pause flag only filters out repeated
 * calls; Frame does not read it.
 */
#include "engine/scene/Loop.h"

#include "engine/core/Application.h"
#include "engine/core/Workers.h"
#include "engine/scene/Container.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

#include <deque>

namespace engine {
namespace {

using Loop::Stage;

constexpr float LongestFrame = 0.25f;
/// A frame time that is a whole number of steps gives exactly that many, whatever the rounding.
constexpr double StepSlack = 1e-6;

bool isPaused = false;

/// A deque, since a step may hook another.
std::deque<std::function<void()>>& StepsOf(Stage stage) {
    // Never deleted, so the lists can still be used while static objects are being destroyed. The
    // size follows from Shutdown, which must therefore stay the last stage.
    static auto& steps = *new std::array<std::deque<std::function<void()>>, static_cast<int>(Stage::Shutdown) + 1>;
    return steps[static_cast<int>(stage)];
}

void AdvanceClocks(float seconds) {
    Time::Clocks& clocks = Time::State();
    ++clocks.frame;
    clocks.unscaledDelta = Clamp(seconds, 0, LongestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.unscaled += clocks.unscaledDelta;
    clocks.now += clocks.delta;
}

void RunPhysicsSteps() {
    Time::Clocks& clocks = Time::State();
    // With a step of 0.02, physics at 1.00 and now at 1.05, this runs two steps, to 1.04; the
    // remaining 0.01 waits for a later frame.
    while (clocks.physics + clocks.step <= clocks.now + StepSlack) {
        clocks.physics += clocks.step;
        clocks.inStep = true;
        World::Get().Run(World::PhysicsStep);
        RunStage(Stage::Solve);
        Coroutine::ResumeDue(ResumeAt::PhysicsStep);
        clocks.inStep = false;
    }
    RunStage(Stage::Interpolate);
}

void TickServices() {
    Container::Project().Tick();
    if (Container* container = Container::OfScene())
        container->Tick();
}

void EndFrame() {
    Coroutine::ResumeDue(ResumeAt::EndOfFrame);
    World::Get().DestroyDue();
    World::Get().FreeDestroyed();
    LoadRequestedScene();
}

}  // namespace

void RunStage(Stage stage) {
    const auto& steps = StepsOf(stage);
    // By index with the size read anew, so a step hooked during the pass also runs in it;
    // push_back on a deque leaves the running function where it is.
    for (std::size_t i = 0; i < steps.size(); ++i)
        Log::Guarded(steps[i]);
}

void Loop::Hook(Stage stage, std::function<void()> step) {
    StepsOf(stage).push_back(std::move(step));
}

void Loop::Start(const Options& options) {
    DataFolder::Open(options.dataFolder);
    Preferences::Load();
    Random::Global() = Random(options.seed);
    Time::State() = {.fixedFrames = options.fixedFrames};
    Application::quitRequested = isPaused = false;
}

void Loop::Frame(float seconds) {
    World& world = World::Get();
    AdvanceClocks(seconds);
    RunStage(Stage::Input);
    RunStage(Stage::Pointers);
    world.RunStarts();
    RunPhysicsSteps();
    TickServices();
    world.Run(World::Frame);
    Coroutine::ResumeDue(ResumeAt::Frame);
    RunStage(Stage::Animate);
    world.Run(World::LateFrame);
    for (const Stage stage : {Stage::Constrain, Stage::Layout, Stage::Draw, Stage::Sound})
        RunStage(stage);
    EndFrame();
}

void Loop::FinishSceneLoad() {
    LoadRequestedScene();
}

void Loop::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused)
        return;
    World::Get().TellPause(paused);
    Log::Guarded([&] { Application::PauseChanged(paused); });
    if (paused)
        Preferences::Flush();
}

void Loop::Stop() {
    World& world = World::Get();
    world.TellQuit();
    Log::Guarded(Application::Quitting);
    UnloadEverything();
    Workers::Join();
    Coroutine::DropAll();
    Preferences::Flush();

    Resources::Clear();
    // A copy, since unlinking a root template erases it from world.templates.
    world.Destroy(std::vector(world.templates));
    world.FreeDestroyed();
    RunStage(Stage::Shutdown);
    DataFolder::Close();
}

}  // namespace engine
