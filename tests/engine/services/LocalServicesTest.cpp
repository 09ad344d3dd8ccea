#include "engine/scene/Resources.h"
#include "engine/services/LocalAdvertisements.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;

using LocalServices = EngineTest;

TEST_F(LocalServices, AnalyticsDropsWholeOldLinesToKeepItsFileSmall) {
    LocalAnalytics analytics;
    analytics.LogEvent("unwanted", {});
    // Collection is off until it is switched on, so the event leaves no file at all.
    EXPECT_FALSE(DataFolder::Exists(LocalAnalytics::FileName));

    analytics.SetCollectionEnabled(true);
    for (int i = 0; i < 8; ++i)
        analytics.LogEvent("note", {{"text", std::string(10'000, 'x')}, {"number", i}});

    const std::string file = DataFolder::Read(LocalAnalytics::FileName).value();
    EXPECT_LE(file.size(), LocalAnalytics::MaxFileSize);
    // Eight lines of over 10,000 characters each are written. Starting with a whole event name
    // shows that the cut fell between two lines, and number=7 shows that the newest line was kept.
    EXPECT_TRUE(file.starts_with("note text="));
    EXPECT_TRUE(file.ends_with(" number=7\n"));
}

TEST_F(LocalServices, TheRewardedCardCompletesOnlyWhenWatchedToItsEnd) {
    Resources::RegisterTemplate(std::string(LocalAdvertisements::CardTemplate),
                                [](Object& card) { card.SetTag("Card"); });
    LocalAdvertisements ads;
    std::vector<std::string> heard;
    ads.Rewarded().Completed.Add([&] { heard.push_back("completed"); });
    ads.Rewarded().Closed.Add([&] { heard.push_back("closed"); });

    ads.Rewarded().Show();
    RunFor(2.9f);
    EXPECT_FALSE(ads.Rewarded().IsReady());
    // Hiding the card at 2.9 s, just before its end, counts as closing it early: Closed is raised
    // without Completed.
    Scene::FindWithTag("Card")->SetActive(false);
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("closed"));

    ads.Rewarded().Show();
    RunFor(3.1f);
    // The second showing runs to its end, between 2.9 and 3.1 s, and raises Completed before
    // Closed.
    EXPECT_THAT(heard, ElementsAre("closed", "completed", "closed"));
    EXPECT_EQ(Scene::FindWithTag("Card"), nullptr);
}
