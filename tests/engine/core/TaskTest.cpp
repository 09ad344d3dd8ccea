/*
 * Pins down how long coroutines and delayed calls live compared with the component that starts
 * them: a routine ends with deactivation, a task lasts until its owner is destroyed or its token
 * is cancelled. Ticker counts the steps of its loops, and the tests run frames through the fixture
 * and compare the counts. The others cover tasks with several awaiting callers, unobserved
 * failures, repeating calls and work on another thread.
 */
#include "engine/core/Workers.h"
#include "support/EngineTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

using Tasks = EngineTest;

class Ticker : public Component {
public:
    // Shared, so that a test can still read the count after the component is destroyed.
    std::shared_ptr<int> ticks = std::make_shared<int>();
    CancelSource source;

    Routine TickAsRoutine() {
        // Counts once before the first await and once for each resumption, so merely starting the
        // loop gives 1.
        for (;; co_await Seconds(0))
            ++*ticks;
    }
    Task<> TickAsTask(CancelToken token = {}) {
        for (;; co_await NextFrame(token))
            ++*ticks;
    }
    Task<> ReplaceOwnSource() {
        co_await NextFrame(source.Token());
        // Renew cancels the token this very task has just waited on, yet the new loop must start
        // and tick under the new token.
        TickAsTask(source.Renew());
    }
};

Task<int> AnswerAfter(float seconds) {
    co_await Seconds(seconds);
    co_return 42;
}

Task<> Collect(Task<int> task, std::vector<int>* answers) {
    answers->push_back(co_await task);
}

Task<> FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("nobody looks");
}

}  // namespace

TEST_F(Tasks, ARoutineSurvivesDisablingAndDiesOnDeactivation) {
    auto& ticker = Object::Create("Ticker").Add<Ticker>();
    ticker.StartRoutine(ticker.TickAsRoutine());
    EXPECT_EQ(*ticker.ticks, 1);
    ticker.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(*ticker.ticks, 3);

    ticker.Owner().SetActive(false);
    EXPECT_FALSE(ticker.StartRoutine(ticker.TickAsRoutine()).IsRunning());
    EXPECT_TRUE(log.Has("cannot start a routine"));
    ticker.Owner().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(*ticker.ticks, 3);
}

TEST_F(Tasks, ATaskOutlivesDeactivationButNothingOutlivesTheOwner) {
    auto& ticker = Object::Create("Ticker").Add<Ticker>();
    const auto ticks = ticker.ticks;
    const Task<> task = ticker.TickAsTask();
    ticker.Owner().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(*ticks, 3);

    ticker.Owner().SetActive(true);
    const RoutineHandle routine = ticker.StartRoutine(ticker.TickAsRoutine());
    ticker.CallAfter(0, [] { FAIL(); });
    CallAfterUnscaled(ticker, 0, [] { FAIL(); });
    ticker.DestroyNow();
    RunFrames(2);
    // The count was 3, and starting the routine added one. DestroyNow came before a frame could
    // run, so neither the loops nor the two zero-delay calls got a turn.
    EXPECT_EQ(*ticks, 4);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Tasks, ATaskEndsSilentlyByItsTokenAndMayReplaceItsOwnSource) {
    auto& ticker = Object::Create("Ticker").Add<Ticker>();
    const Task<> old = ticker.TickAsTask(CancelSource(ticker.source.Token()).Token());
    ticker.ReplaceOwnSource();
    RunFrames(3);
    EXPECT_TRUE(old.IsCancelled());

    const int before = *ticker.ticks;
    RunFrames();
    ticker.source.Cancel();
    RunFrames(3);
    EXPECT_EQ(*ticker.ticks, before + 1);
}

TEST_F(Tasks, SeveralCallersAwaitOneAlsoAfterItsEnd) {
    std::vector<int> answers;
    const Task<int> task = AnswerAfter(1);
    Collect(task, &answers);
    Collect(task, &answers);
    RunFor(0.98f);
    EXPECT_TRUE(answers.empty());
    RunFrames();
    // The task has already ended, so this caller gets its kept result, ahead of the 1 completed
    // below.
    Collect(task, &answers);

    const CompletionSource<int> source;
    Collect(source.AsTask(), &answers);
    source.Complete(1);
    EXPECT_FALSE(source.Complete(2));
    EXPECT_THAT(answers, ElementsAre(42, 42, 42, 1));
}

TEST_F(Tasks, AnUnawaitedFailureIsLogged) {
    FailAfterAFrame();
    RunFrames();
    EXPECT_TRUE(log.TakeError("nobody looks"));
}

TEST_F(Tasks, RepeatingCallsKeepTimeWhileDisabled) {
    auto& ticker = Object::Create("Ticker").Add<Ticker>();
    ticker.CallEvery(0.5f, 0.05f, [&] { ++*ticker.ticks; });
    ticker.SetEnabled(false);
    RunFor(1.52f);
    ticker.CancelCalls();
    RunFor(1);
    // The first call comes at 0.5 s and the others every 0.05 s up to 1.5 s: 1 + 20 = 21.
    EXPECT_EQ(*ticker.ticks, 21);
}

TEST_F(Tasks, ASlowWorkerStillDeliversInTheNextFixedFrame) {
    const Task<std::thread::id> task = RunOnWorker([] {
        // Keeps the worker busy past the first IsDone check, so the next frame has to wait for the
        // result.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return std::this_thread::get_id();
    });
    const Task<> failing = RunOnWorker([] { throw std::range_error("on the worker"); });
    EXPECT_FALSE(task.IsDone());
    RunFrames();
    ASSERT_TRUE(task.IsDone());
    EXPECT_NE(task.Result(), std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), std::range_error);
}
