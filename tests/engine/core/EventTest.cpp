/*
 * Checks how an event treats its listeners when the list changes: duplicates, removal of an absent
 * listener, nested dispatch, and the death of listeners or of the event itself while it runs.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Listener : Tracked {
    int sum = 0;
    void Hear(int value) { sum += value; }
};

}  // namespace

TEST(Event, AListenerAddedTwiceRunsTwiceAndOneRemovalTakesOne) {
    Event<int> event;
    Listener listener;
    event.Remove(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    event(1);
    event.Remove(&listener, &Listener::Hear);
    event(10);
    // The 1 arrives twice and the 10 once, so 1 + 1 + 10 = 12.
    EXPECT_EQ(listener.sum, 12);
}

TEST(Event, DispatchesFromTheListAsItStoodAndIsReentrant) {
    Event<int> event;
    std::vector<std::string> heard;
    ListenerId second;
    event.Add([&](int depth) {
        heard.push_back("first");
        if (depth > 0)
            return;
        event.Remove(second);
        event.Add([&] { heard.push_back("late"); });
        // The nested dispatch walks the list as it now stands, without second but with late; the
        // outer one keeps its own list and still reaches second.
        event(1);
    });
    second = event.Add([&] { heard.push_back("second"); });
    event(0);
    EXPECT_THAT(heard, ElementsAre("first", "first", "late", "second"));
}

TEST(Event, SurvivesOwnersAndItselfDyingInMidDispatch) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener survivor;
    event->Add([&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), [] { FAIL() << "its owner is gone"; });
    event->Add(&survivor, &Listener::Hear);
    (*event)(3);
    EXPECT_EQ(survivor.sum, 3);
}
