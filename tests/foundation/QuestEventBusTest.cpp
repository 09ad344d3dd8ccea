/*
 * Checks how QuestEventBus records events, answers whether one has occurred, saves its history and
 * calls its listeners. Publish normalises the ids and records the event before raising Published;
 * the history reaches the preferences only through SaveHistory.
 */
#include "foundation/quest_events/QuestEventBus.h"

#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tavrin::Quests;

using QuestBus = EngineTest;

TEST_F(QuestBus, MatchesNormalisedIdsAndLessSpecificRecords) {
    QuestEventBus::Publish(QuestEvents::DetailInstalled, "  Engine_Block\t");
    QuestEventBus::Publish(QuestEvents::DetailGrabbed, "Колесо", "Left");
    QuestEventBus::Publish(QuestEvents::TaxiModeEntered);

    // Ids ignore case, spaces and underscores, but event names are compared exactly. A record with
    // fewer ids answers a more specific question, so TaxiModeEntered matches with any ids; a
    // question with fewer ids than the record does not match.
    const std::pair<QuestEvent, bool> cases[] = {
        {{"DetailInstalled", "engine block"}, true},  {{"DetailInstalled", "engineblock", "any"}, true},
        {{"DetailInstalled", "Wheel"}, false},        {{"DetailInstalled"}, false},
        {{"detailinstalled", "Engine_Block"}, false}, {{"DetailGrabbed", "колесо", "LEFT"}, true},
        {{"DetailGrabbed", "Колесо"}, false},         {{"TaxiModeEntered", "any", "other"}, true},
    };
    for (const auto& [asked, occurred] : cases)
        EXPECT_EQ(QuestEventBus::HasOccurred(asked.Name, asked.Id, asked.Id2), occurred) << asked.ToString();
}

TEST_F(QuestBus, LoadsItsHistoryOnceAndStoresItOnlyWhenAsked) {
    const std::string_view key = QuestEventBus::SaveKeyHistory;
    // Must be stored before the bus is first used, as the history is loaded once. Each line is
    // name|id|second id, and the blank line is skipped, which leaves 2 entries.
    Preferences::SetString(key, "A||\n\nB|x|\n");
    QuestEventBus::Publish("C", "Race 1");
    EXPECT_TRUE(log.Has("[QuestEventBus] Loaded 2 history entries"));
    EXPECT_EQ(Preferences::GetString(key), "A||\n\nB|x|\n");

    // A was recorded without an id, so it is removed whichever id is given.
    QuestEventBus::Remove("A", "anything");
    QuestEventBus::SaveHistory();
    EXPECT_EQ(Preferences::GetString(key), "B|x|\nC|race1|");

    QuestEventBus::Remove("B", "X");
    QuestEventBus::Remove("C", "race_1", "second");
    QuestEventBus::SaveHistory();
    // An empty history deletes the key instead of storing an empty text.
    EXPECT_FALSE(Preferences::Has(key));
}

TEST_F(QuestBus, CallsTheListenersThatItHadWhenTheEventCameAfterRecordingIt) {
    int lateCalls = 0;
    QuestEventBus::Published.Add([&](const QuestEvent& event) {
        EXPECT_TRUE(QuestEventBus::HasOccurred(event.Name, event.Id));
        // A listener added during an event is not called for that event. The second Publish calls
        // the one added by the first, and adds another that stays silent.
        QuestEventBus::Published.Add([&] { ++lateCalls; });
    });
    QuestEventBus::Publish(QuestEvents::EnteredCar, "Saloon");
    EXPECT_EQ(lateCalls, 0);
    QuestEventBus::Publish(QuestEvents::EnteredCar, "Saloon");
    EXPECT_EQ(lateCalls, 1);
}
