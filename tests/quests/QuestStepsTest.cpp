/*
 * Tests the steps that quests are made of and the configs that build them. The step tests share a
 * fixture that clears the event history, loads a scene with one marker and wraps that marker in
 * the context handed to the steps. A test then starts a step, publishes events, moves objects or
 * ticks it, and reads the outcome from the step and from the marker. The config tests at the end
 * run without the fixture: they build a list of steps or fill a database and compare ids.
 */
#include "engine/render/Camera.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "quests/engine/QuestConfigs.h"
#include "quests/engine/QuestNavigationMarker.h"
#include "support/EngineTest.h"
#include "workshop/assembly/DetachedDetailView.h"

using namespace engine;
using namespace Tavrin::Quests;
using namespace Tavrin::Quests::Steps;
using namespace Tavrin::Quests::Configs;
using testing::ElementsAre;

namespace {

struct QuestSteps : EngineTest {
    QuestSteps() {
        // The bus is reached through static calls, so its history outlives a single test. An event
        // left by an earlier one could satisfy a step here.
        QuestEventBus::ClearHistory();
        LoadScene("Steps", [this] { marker = &Object::Create("Marker").Add<QuestNavigationMarker>(); });
        // LoadScene finishes the load before it returns, so the builder above has already set the
        // marker.
        context = std::make_unique<QuestRuntimeContext>(marker.Get());
    }
    ~QuestSteps() override { QuestEventBus::ClearHistory(); }

    Ref<QuestNavigationMarker> marker;
    std::unique_ptr<QuestRuntimeContext> context;
};

struct EventCase {
    const char* published;  ///< an id, or none
    const char* required;
    bool completesLive;
    // What a step that was never started answers from the history alone.
    bool satisfiedByHistory;
};

class WaitMatching : public QuestSteps, public testing::WithParamInterface<EventCase> {};

TEST_P(WaitMatching, LiveEventsAndTheHistoryMatchIdsDifferently) {
    const EventCase& given = GetParam();
    // This step listens before the event comes and shows the live match. The one made after the
    // event can go by the history only.
    WaitForEventStep live("Install", "DetailInstalled", given.required);
    live.Start(context.get());
    QuestEventBus::Publish("DetailInstalled", given.published ? given.published : "");
    EXPECT_EQ(live.IsCompleted(), given.completesLive);
    WaitForEventStep later("Install", "DetailInstalled", given.required);
    EXPECT_EQ(later.IsSatisfied(context.get()), given.satisfiedByHistory);
    live.Stop(context.get());
}

// The two ways of matching differ in both directions. Where no id is published, the live step
// stays open but the history satisfies the later one; with the fourth case it is the other way
// round. Case and underscores do not matter to either: "moskvich_battery" meets "Moskvich
// Battery".
INSTANTIATE_TEST_SUITE_P(Ids, WaitMatching,
                         testing::Values(EventCase{"Moskvich Battery", "Moskvich Battery", true, true},
                                         EventCase{"moskvich_battery", "Moskvich Battery", true, true},
                                         EventCase{nullptr, "Battery", false, true},
                                         EventCase{"Battery", "", true, false},
                                         EventCase{"Radiator", "Battery", false, false}));

TEST_F(QuestSteps, AWaitWhoseEventIsInTheHistoryStartsDone) {
    QuestEventBus::Publish("BoxUnpacked", "Battery");
    WaitForEventStep step("Unpack(Battery)", "BoxUnpacked", "Battery");
    // Start looks into the history, so the step is done without a tick and has no need to show the
    // marker.
    step.Start(context.get());
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_FALSE(marker->IsShown());
    step.Stop(context.get());
}

TEST_F(QuestSteps, AConditionCompletesAWaitAtItsTick) {
    bool running = false;
    Object& flag = Object::Create("Flag");
    // The first callable gives the object that the marker points at, the second a condition that
    // is asked at the tick. No RaceStarted event is published, so only the condition can complete
    // this step.
    WaitForEventStep step(
        "RaceStarted(First Race)", "RaceStarted", "First Race", [&] { return &flag; }, [&] { return running; });
    step.Start(context.get());
    EXPECT_EQ(marker->Target(), &flag);
    step.Tick(context.get(), 0.1f);
    EXPECT_FALSE(step.IsCompleted());
    running = true;
    step.Tick(context.get(), 0.1f);
    EXPECT_TRUE(step.IsCompleted());
    step.Stop(context.get());
    EXPECT_FALSE(marker->IsShown());
}

TEST_F(QuestSteps, AnyEntryIntoACarEverSatisfiesTheWayIntoOne) {
    EnsureInCarStep before("GetInCar");
    EXPECT_FALSE(before.IsSatisfied(context.get()));
    // Leaving a car does not count as having entered one.
    QuestEventBus::Publish("ExitedCar", "Saloon");
    EXPECT_FALSE(before.IsSatisfied(context.get()));

    // The car's id always comes with the event.
    QuestEventBus::Publish("EnteredCar", "Saloon");
    EnsureInCarStep after("GetInCar");
    after.Start(context.get());
    EXPECT_TRUE(after.IsCompleted());
    after.Stop(context.get());
}

TEST_F(QuestSteps, AWayToNothingHidesTheMarkerAndNeverEnds) {
    // The radius of -3 is raised to MinRadius, and the subject is null, as when nobody of that
    // name is in the scene.
    GoToTargetStep step("GoToNPC(seller)", [] { return nullptr; }, -3);
    EXPECT_FLOAT_EQ(step.Radius(), GoToTargetStep::MinRadius);
    // The marker gets a target first, so that the last check proves that the step took it away.
    marker->SetTarget(&Object::Create("Elsewhere"));
    step.Start(context.get());
    step.Tick(context.get(), 0.1f);
    EXPECT_FALSE(step.IsCompleted() || step.IsSatisfied(context.get()));
    EXPECT_FALSE(marker->IsShown());
}

TEST_F(QuestSteps, AWayEndsWithinItsRadiusOfTheSubject) {
    Object& player = Object::Create("Player");
    player.SetTag(Camera::MainTag);
    player.Add<Camera>();
    Object& seller = Object::Create("Seller");
    // At 5.5 from the origin the seller is just outside the radius of 5. Once the player stands at
    // z = 1, the distance is 4.5 and the next tick ends the step.
    seller.SetPosition({0, 0, 5.5f});
    GoToTargetStep step("GoToNPC(seller)", [&] { return &seller; }, 5);
    step.Start(context.get());
    EXPECT_EQ(marker->Target(), &seller);
    step.Tick(context.get(), 0.1f);
    EXPECT_FALSE(step.IsCompleted());
    player.SetPosition({0, 0, 1});
    step.Tick(context.get(), 0.1f);
    EXPECT_TRUE(step.IsCompleted());
}

TEST_F(QuestSteps, TheWayToALooseDetailFollowsTheOldestActiveOneWithItsId) {
    const auto loose = [](const char* name, const char* id) -> Object& {
        Object& object = Object::Create(name);
        object.Add<Tavrin::Car::DetachedDetailView>().ID = id;
        return object;
    };
    // Created first, this is the oldest detail with the id, but it is passed over while it is
    // inactive.
    Object& hidden = loose("Hidden", "Battery");
    hidden.SetActive(false);
    loose("Radiator", "Radiator");
    Object& first = loose("First", "Battery");
    Object& second = loose("Second", "Battery");

    InstallDetailQuestConfig quest;
    quest._detailId = "Battery";
    const StepList steps = quest.BuildSteps();
    IQuestStep& grab = *steps.front();
    grab.Start(context.get());
    EXPECT_EQ(marker->Target(), &first);

    // An id may change without anything else in the scene doing so.
    first.Get<Tavrin::Car::DetachedDetailView>()->ID = "Radiator";
    // Each tick searches again instead of keeping the last find: the renamed detail loses the
    // marker to the second, and gets it back with its id.
    grab.Tick(context.get(), 0.1f);
    EXPECT_EQ(marker->Target(), &second);
    first.Get<Tavrin::Car::DetachedDetailView>()->ID = "Battery";
    grab.Tick(context.get(), 0.1f);
    EXPECT_EQ(marker->Target(), &first);

    // Age goes by creation and not by activation, so this one now comes before the first.
    hidden.SetActive(true);
    grab.Tick(context.get(), 0.1f);
    EXPECT_EQ(marker->Target(), &hidden);
    // The marker's target is destroyed along with the next in line, and the tick must settle on
    // the only one left.
    hidden.DestroyNow();
    first.DestroyNow();
    grab.Tick(context.get(), 0.1f);
    EXPECT_EQ(marker->Target(), &second);
    grab.Stop(context.get());
}

TEST(QuestConfigs, ATaxiQuestHasAStepForEachTripBetweenItsEntryAndExit) {
    TaxiQuestConfig taxi;
    taxi._requiredTrips = 3;
    std::vector<std::string> names;
    for (const auto& step : taxi.BuildSteps())
        names.push_back(step->DebugName());
    EXPECT_THAT(names, ElementsAre("GetInCar", "EnterTaxiMode", "CompleteTaxiTrip_1", "CompleteTaxiTrip_2",
                                   "CompleteTaxiTrip_3", "ExitTaxiMode"));
    // Without trips only the three fixed steps remain: the six above less one for each of the
    // three trips.
    taxi._requiredTrips = 0;
    EXPECT_EQ(taxi.BuildSteps().size(), 3u);
}

TEST(QuestConfigs, TheDatabaseFindsExactIdsAndPassesOverBlankOnes) {
    QuestDatabase database;
    for (const char* id : {"first", "", "second"}) {
        auto quest = std::make_shared<InstallDetailQuestConfig>();
        quest->Id = id;
        database._quests.push_back(quest);
    }
    // The null goes in at index 1, which moves "second" to index 3. Both the search and the walk
    // to the next id have to step over it.
    database._quests.insert(database._quests.begin() + 1, nullptr);
    EXPECT_EQ(database.FindById("second"), database._quests[3].get());
    // Case counts here, unlike in the ids of events.
    EXPECT_FALSE(database.FindById("Second") || database.FindById(" "));
    EXPECT_EQ(database.GetNextQuestId("first"), "second");
    EXPECT_EQ(database.GetNextQuestId("second"), std::nullopt);
    EXPECT_EQ(database.GetNextQuestId("missing"), std::nullopt);
}

}  // namespace
