/*
 * Checks how FirebaseManager passes events to an analytics provider. The fake holds its dependency
 * check open until a test completes it, so events can be logged before readiness, after it or
 * after a failed check. What reaches the provider is flattened to one line of text per event.
 */
#include "foundation/analytics/FirebaseManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using Tavrin::Analytics::FirebaseManager;

namespace {

struct FakeAnalytics : Analytics {
    Task<AnalyticsStatus> CheckDependencies() override { return check.AsTask(); }
    void SetCollectionEnabled(bool) override {}
    void SetVisitTimeout(float) override {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        // This name stands for a provider that throws. It does so before anything is recorded, so
        // a refused event leaves no entry in the list.
        if (name == "broken")
            throw std::runtime_error("refused");
        sent.emplace_back(name);
        for (const AnalyticsParameter& each : parameters)
            sent.back() +=
                std::visit([&](const auto& value) { return Format(" {0}={1}", each.name, value); }, each.value);
    }

    CompletionSource<AnalyticsStatus> check;
    std::vector<std::string> sent;
};

struct Reports : EngineTest {
    Reports() {
        Analytics::SetProvider(provider);
        Object::Create("Analytics").Add<FirebaseManager>();
    }

    std::shared_ptr<FakeAnalytics> provider = std::make_shared<FakeAnalytics>();
};

}  // namespace

TEST_F(Reports, ThoseBeforeReadinessArriveInOrderAndAFailureStopsNone) {
    // The step index counts from 0 but is sent from 1, so 0 of 5 arrives as step=1. A boolean is
    // sent as 0 or 1.
    FirebaseManager::LogQuestStepCompleted("wheels", 0, 5);
    FirebaseManager::LogEvent("broken");
    FirebaseManager::LogRaceFinished("sprint", false, 0);
    RunFrames(3);
    EXPECT_THAT(provider->sent, IsEmpty());

    // Completing the check sends the waiting events at once, with no frame needed, and
    // app_initialized comes after them. The same bad event therefore fails once from the queue and
    // once directly, with two different messages.
    provider->check.Complete(AnalyticsStatus::Available);
    FirebaseManager::LogEvent("broken");
    FirebaseManager::LogDetailPurchased("Battery", 300);
    EXPECT_THAT(provider->sent,
                ElementsAre("quest_step quest_id=wheels step=1 total=5", "race_finish race_id=sprint won=0 position=0",
                            StartsWith("app_initialized version="), "purchase item_id=Battery price=300"));
    EXPECT_TRUE(log.TakeError("[Firebase] Pending event error: refused"));
    EXPECT_TRUE(log.TakeError("[Firebase] Event error: refused"));
}

TEST_F(Reports, AnIdIsCutByCharactersButLoggedWhole) {
    provider->check.Complete(AnalyticsStatus::Available);
    // The letter takes two bytes in UTF-8. The limit of 100 counts characters, so 200 bytes are
    // sent; a cut at 100 bytes would leave only 50 letters.
    const std::string id = FromCharacters(std::u32string(150, U'я'));
    FirebaseManager::LogQuestStarted(id);
    EXPECT_EQ(provider->sent.back(), "quest_start quest_id=" + FromCharacters(std::u32string(100, U'я')));
    EXPECT_TRUE(log.Has(id));
}

TEST_F(Reports, NothingIsSentAfterAFailedCheck) {
    provider->check.Complete(AnalyticsStatus::Missing);
    FirebaseManager::LogTaxiModeEntered();
    EXPECT_TRUE(log.TakeError("[Firebase] Could not resolve dependencies: Missing"));
    EXPECT_THAT(provider->sent, IsEmpty());
}
