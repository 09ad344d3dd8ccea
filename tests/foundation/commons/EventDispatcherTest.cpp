/*
 * Checks how an event dispatcher treats handlers and waiting tasks while events of one type are
 * triggered. The fixture is itself the subscriber and adds up the strengths it hears, so the sum
 * tells which triggers reached it.
 */
#include "foundation/commons/events/EventDispatcher.h"

#include "support/EngineTest.h"

using namespace engine;
using BrellumCommons::EventDispatcher;

namespace {

struct Knock {
    int strength = 1;
};

struct Dispatcher : EngineTest, Tracked {
    void Hear(const Knock& knock) { heard += knock.strength; }
    // Removes the other handler before it throws, so one trigger tests both: Hear must still get
    // the 3 of that round.
    void Panic() {
        events.Unsubscribe<Knock>(this, &Dispatcher::Hear);
        throw std::runtime_error("panic");
    }

    EventDispatcher events;
    int heard = 0;
};

}  // namespace

TEST_F(Dispatcher, NeitherAFailureNorARemovalAffectsTheRunningTrigger) {
    events.Subscribe<Knock>(this, &Dispatcher::Panic);
    events.Subscribe<Knock>(this, &Dispatcher::Hear);
    EXPECT_THROW(events.Subscribe<Knock>(this, &Dispatcher::Hear), std::invalid_argument);

    events.Trigger(Knock{3});
    // Hear is gone by now; otherwise the default strength of 1 would raise the sum to 4.
    events.Trigger<Knock>();
    EXPECT_EQ(heard, 3);
    EXPECT_TRUE(log.TakeError("panic"));
}

TEST_F(Dispatcher, EachWaitEndsAtTheFirstEventThatSuitsIt) {
    CancelSource impatience;
    const Task<Knock> next = events.WaitTriggerResult<Knock>();
    const Task<> loud = events.WaitTrigger<Knock>([](const Knock& knock) { return knock.strength > 5; });
    const Task<> abandoned = events.WaitTrigger<Knock>(impatience.Token());
    impatience.Cancel();

    events.Trigger(Knock{2});
    EXPECT_FALSE(loud.IsDone());
    events.Trigger(Knock{9});
    EXPECT_TRUE(loud.IsDone());
    // The 2 ended this wait, and the later 9 must not replace it.
    EXPECT_EQ(next.Result().strength, 2);
    EXPECT_TRUE(abandoned.IsCancelled());
}
