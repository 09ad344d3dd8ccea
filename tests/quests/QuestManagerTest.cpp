/*
 * Checks how the quest manager moves through its quests on bus events, recorded history and saved
 * preferences. A test first records events or writes saved keys, then calls Start, which loads a
 * scene with the manager and its quests. From there it publishes events or moves objects, and
 * compares the active quest and step with the analytics that were sent. The bus history and the
 * preferences must be prepared before Start, because the manager picks its first quest while
 * starting.
 */
#include "quests/engine/QuestManager.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/FirebaseManager.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "quests/engine/QuestTarget.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tavrin::Quests;
using namespace Tavrin::Quests::Configs;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps each event as one line of text, in the order sent, such as "quest_step
// quest_id=carburettor step=2 total=6", so a test can compare the whole sequence.
struct FakeAnalytics : Analytics {
    Task<AnalyticsStatus> CheckDependencies() override {
        // The task is already complete when handed out, so whoever awaits it has nothing to wait
        // for.
        CompletionSource<AnalyticsStatus> ready;
        ready.Complete(AnalyticsStatus::Available);
        return ready.AsTask();
    }
    void SetCollectionEnabled(bool) override {}
    void SetVisitTimeout(float) override {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        // Startup noise from outside the quests is left out of the list.
        if (name == "app_initialized")
            return;
        sent.emplace_back(name);
        for (const AnalyticsParameter& each : parameters)
            sent.back() +=
                std::visit([&](const auto& value) { return Format(" {0}={1}", each.name, value); }, each.value);
    }

    std::vector<std::string> sent;
};

std::shared_ptr<QuestConfigBase> Install(std::string id, std::string detail) {
    auto quest = std::make_shared<InstallDetailQuestConfig>();
    quest->Id = std::move(id);
    quest->_detailId = std::move(detail);
    return quest;
}

std::shared_ptr<QuestConfigBase> Buy(std::string id, std::string detail) {
    auto quest = std::make_shared<BuyDetailQuestConfig>();
    quest->Id = std::move(id);
    quest->_detailId = std::move(detail);
    // These ids show up in step names such as GoToNPC(seller). A scene object with the same id is
    // needed only where a test looks at the marker or walks there.
    quest->_shopNpcTargetId = "seller";
    quest->_garageTargetId = "garage";
    return quest;
}

std::shared_ptr<QuestConfigBase> Taxi(std::string id) {
    auto quest = std::make_shared<TaxiQuestConfig>();
    quest->Id = std::move(id);
    return quest;
}

std::shared_ptr<QuestConfigBase> Race(std::string id, std::string race) {
    auto quest = std::make_shared<RaceQuestConfig>();
    quest->Id = std::move(id);
    quest->_raceId = std::move(race);
    quest->_raceStartTargetId = "start";
    return quest;
}

// The provider is set before any scene loads, so the analytics manager made in Start finds the
// fake.
struct Quests : EngineTest {
    Quests() {
        Analytics::SetProvider(analytics);
        QuestEventBus::ClearHistory();
    }
    ~Quests() override { QuestEventBus::ClearHistory(); }

    // The optional stage runs first inside the scene, so its objects exist before the manager
    // does. The scene lambda borrows the parameters, and the quests are moved into the database.
    QuestManager& Start(std::vector<std::shared_ptr<QuestConfigBase>> quests, const std::function<void()>& stage = {}) {
        LoadScene("Quests", [&] {
            if (stage)
                stage();
            Object::Create("Analytics").Add<Tavrin::Analytics::FirebaseManager>();
            manager = &Object::Create("Quests").Add<QuestManager>();
            manager->_database = std::make_shared<QuestDatabase>();
            manager->_database->_quests = std::move(quests);
            manager->_debugLogs = false;
        });
        RunFrames(2);
        // Drops what starting up sent, so a test sees only the events it causes itself.
        analytics->sent.clear();
        return *manager;
    }

    std::string Active() const { return manager->ActiveQuestId() ? *manager->ActiveQuestId() : "none"; }

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    Ref<QuestManager> manager;
};

TEST_F(Quests, AnInstallWithItsGrabRecordedCompletesInsideThePublish) {
    Start({Install("block", "Engine Block"), Install("head", "Cylinder Head")});
    EXPECT_EQ(Active(), "block");

    // The grab restarts the quest at its second step while the bus is still calling the first.
    QuestEventBus::Publish("DetailGrabbed", "Engine Block");
    EXPECT_EQ(manager->ActiveStepName(), "Install(Engine Block)");
    // Finishes the quest and starts the next one before Publish returns; no frame runs in between.
    QuestEventBus::Publish("DetailInstalled", "Engine Block");
    EXPECT_EQ(Active(), "head");
    EXPECT_EQ(manager->ActiveStepIndex(), 0);
    // The first quest_start comes from the restart at the grab, since Start has cleared the one
    // before it.
    EXPECT_THAT(analytics->sent, ElementsAre("quest_start quest_id=block", "quest_complete quest_id=block",
                                             "quest_start quest_id=head"));
    // The saved keys are read only after a frame has passed.
    RunFrames();
    EXPECT_THAT(Split(Preferences::GetString(QuestManager::SaveKeyCompleted), ';'), ElementsAre("block"));
    EXPECT_EQ(Preferences::GetString(QuestManager::SaveKeyQuestId), "head");
}

TEST_F(Quests, AnInstallWithoutItsGrabWaitsAtTheGrab) {
    Start({Install("block", "Engine Block")});
    // The install is published while the grab is still missing, so it does not carry the quest
    // forward.
    QuestEventBus::Publish("DetailInstalled", "Engine Block");
    EXPECT_EQ(manager->ActiveStepName(), "Grab(Engine Block)");
}

TEST_F(Quests, AWayFinishedByItsOwnCheckIsReportedAsAStep) {
    // With the car already entered, the quest opens on the way to the seller.
    QuestEventBus::Record("EnteredCar", "Saloon");
    Ref<Object> player;
    Start({Buy("carburettor", "Carburettor")}, [&] {
        player = &Object::Create("Player");
        player->SetTag(Camera::MainTag);
        player->Add<Camera>();
        Object& seller = Object::Create("Seller");
        seller.SetPosition({0, 0, 40});
        seller.Add<QuestTarget>().Id = "seller";
    });
    EXPECT_EQ(manager->ActiveStepName(), "GoToNPC(seller)");
    EXPECT_EQ(manager->Marker()->Target()->Name(), "Seller");
    // The seller stands at 40, so 4 units remain. No event is published: the step notices the
    // distance by itself during the frame.
    player->SetPosition({0, 0, 36});
    RunFrames();
    EXPECT_EQ(manager->ActiveStepName(), "Purchase(Carburettor)");
    // Steps count from 0 here: getting in is 0, the way to the seller 1 and the purchase 2.
    EXPECT_THAT(analytics->sent, ElementsAre("quest_step quest_id=carburettor step=2 total=6"));
}

TEST_F(Quests, APurchaseInTheHistoryPassesOverTheWayToTheSeller) {
    // Battery gets all three records and Carburettor only the purchase, which is what separates a
    // finished quest from one to be repeated.
    for (const char* name : {"DetailPurchased", "BoxTakenFromTrunk", "BoxUnpacked"})
        QuestEventBus::Record(name, "Battery");
    QuestEventBus::Record("DetailPurchased", "Carburettor");
    QuestEventBus::SaveHistory();
    Start({Buy("battery", "Battery"), Buy("carburettor", "Carburettor")});
    // The first was opened, so it is done; the second's box was lost with the last run, so it is bought again.
    EXPECT_EQ(Active(), "carburettor");
    EXPECT_EQ(manager->ActiveStepName(), "GetInCar");
    // Published while the step is still GetInCar, the purchase skips both that step and the way to
    // the seller.
    QuestEventBus::Publish("DetailPurchased", "Carburettor");
    EXPECT_EQ(manager->ActiveStepName(), "ReturnToGarage(garage)");
}

TEST_F(Quests, OnlyTheTaxiExitMovesTheQuests) {
    Start({Taxi("fare"), Install("block", "Engine Block")});
    QuestEventBus::Publish("EnteredCar", "Saloon");
    EXPECT_EQ(manager->ActiveStepName(), "EnterTaxiMode");
    // The taxi stops the quests while it runs.
    manager->StopQuest();
    // With no quest active these events only reach the history, and neither may start a quest.
    QuestEventBus::Publish("TaxiModeEntered");
    QuestEventBus::Publish("TaxiTripCompleted");
    EXPECT_FALSE(manager->HasActiveQuest());
    analytics->sent.clear();
    QuestEventBus::Publish("TaxiModeExited");
    // The exit makes the manager choose again. The recorded taxi events already satisfy "fare", so
    // it is passed over without a quest_complete and "block" starts.
    EXPECT_EQ(Active(), "block");
    EXPECT_THAT(analytics->sent, ElementsAre("quest_start quest_id=block"));
}

TEST_F(Quests, AFailedRaceForgetsItsEventsAndGoesBackToTheStart) {
    Start({Race("sprint", "First Race")});
    QuestEventBus::Publish("EnteredCar", "Saloon");
    QuestEventBus::Publish("RaceStarted", "First Race");
    EXPECT_EQ(manager->ActiveStepName(), "RaceFinished(First Race)");
    // The id is spelt differently on purpose: "first_race" has to match "First Race".
    QuestEventBus::Publish("RaceFailed", "first_race");
    // Index 1 follows GetInCar, so the entered car still counts and only the race's own events are
    // forgotten.
    EXPECT_EQ(manager->ActiveStepIndex(), 1);
    EXPECT_FALSE(QuestEventBus::HasOccurred("RaceStarted", "First Race"));
    EXPECT_FALSE(QuestEventBus::HasOccurred("RaceFailed", "First Race"));
}

// The first two fields are what an earlier run saved, the next two what must be active after
// Start, and the last the error expected in the log, empty for none.
struct SavedKeys {
    const char* id;
    int step;
    const char* active;
    int activeStep;
    const char* error;
};

class SavedProgress : public Quests, public testing::WithParamInterface<SavedKeys> {};

TEST_P(SavedProgress, ResumesWhereItCanBeFinished) {
    const SavedKeys& saved = GetParam();
    Preferences::SetString(QuestManager::SaveKeyQuestId, saved.id);
    Preferences::SetInt(QuestManager::SaveKeyStepIndex, saved.step);
    // The empty entries between the separators must be ignored, leaving just "block" as completed.
    Preferences::SetString(QuestManager::SaveKeyCompleted, ";block;;");
    // With this grab on record, "head" can resume at its install, index 1, whatever step was
    // saved.
    QuestEventBus::Record("DetailGrabbed", "Cylinder Head");
    Start({Install("block", "Engine Block"), Install("head", "Cylinder Head"), Install("carb", "Carburettor")});
    EXPECT_EQ(Active(), saved.active);
    EXPECT_EQ(manager->ActiveStepIndex(), saved.activeStep);
    // An empty text begins with its terminator, so cases without an error skip the check.
    if (*saved.error)
        EXPECT_TRUE(log.TakeError(saved.error));
}

// Step 0 moves to 1 through the recorded grab, and 99 lies past the end yet also lands on 1.
// "carb" gives way to "head", the first unfinished quest in the list. The unknown id contains the
// list separator and must still be reported whole.
INSTANTIATE_TEST_SUITE_P(Keys, SavedProgress,
                         testing::Values(SavedKeys{"head", 0, "head", 1, ""}, SavedKeys{"head", 99, "head", 1, ""},
                                         SavedKeys{"carb", -4, "head", 1, ""},
                                         SavedKeys{"gone;away", 1, "head", 1,
                                                   "QuestManager: quest not found by id 'gone;away'"}));

TEST_F(Quests, AQuestSatisfiedByTheHistoryIsCompletedSilently) {
    // Both steps are on record before Start, so the quest goes straight to the completed list and
    // nothing is left to activate.
    for (const char* name : {"DetailGrabbed", "DetailInstalled"})
        QuestEventBus::Record(name, "Engine Block");
    Start({Install("block", "Engine Block")});
    EXPECT_FALSE(manager->HasActiveQuest());
    EXPECT_THAT(manager->CompletedQuestIds(), ElementsAre("block"));
    EXPECT_THAT(analytics->sent, IsEmpty());
}

}  // namespace
