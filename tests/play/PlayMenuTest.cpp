/*
 * Plays the main menu through its buttons and checks that what the player earned outlives the run.
 * The tests act through `player` and read the effect from the log, the screen, the data folder and
 * freshly made storage services. MakeProgress and ExpectProgressAfterRestart belong together: the
 * first leaves money and an event behind, the second starts the scene again and looks for both.
 * The tests that use the pair differ in how the run between them ends.
 */
#include "engine/core/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Inspect.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "foundation/storage/StorageService.h"
#include "play/PlayTest.h"

using namespace engine;
using namespace Tavrin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct PlayMenu : PlayTest {
    /// Earns money twice within the flush throttle, and records an event.
    void MakeProgress() {
        player.Start({.scene = "MainMenu"});
        Services::StorageService storage;
        storage.Init({.ID = "Saloon"});
        // The forced save comes first, so both sums are added close behind a write. Together they
        // make the 750 that the checks expect.
        storage.ForceSave();
        storage.AddMoney(700);
        storage.AddMoney(50);
        Quests::QuestEventBus::Publish(Quests::QuestEvents::RaceFinished, "Night Sprint");
        Quests::QuestEventBus::SaveHistory();
    }

    void ExpectProgressAfterRestart() {
        player.Start({.scene = "MainMenu"});
        // A new service has no balance in memory from the earlier one, so the sum has to come from
        // what was stored.
        Services::StorageService storage;
        storage.Init({.ID = "Saloon"});
        EXPECT_EQ(storage.GetMoney(), 750);
        // Published as "Night Sprint" and looked up as "night_sprint": the check also needs the
        // bus to take both spellings for one id.
        EXPECT_TRUE(Quests::QuestEventBus::HasOccurred(Quests::QuestEvents::RaceFinished, "night_sprint"));
    }
};

}  // namespace

TEST_F(PlayMenu, SpeaksTheLocalesLanguageAndFitsInEveryOther) {
    player.Start({.scene = "MainMenu", .locale = "uk_UA"});
    player.Wait(0.5f);
    EXPECT_TRUE(player.Reads("Нова гра"));

    auto& texts = *Localization::LocalizationService::Instance();
    // One shape narrower and one much wider: 1024 by 768 is 4:3, 1680 by 720 is 21:9.
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1680, 720)}) {
        player.Resize(size);
        for (const std::string& language : texts.GetAvailableLanguages()) {
            texts.SetLanguage(language);
            player.RunFrames();
            EXPECT_TRUE(player.Reads(texts.GetLocale("menu_exit"))) << language;
            EXPECT_THAT(ui::TextFaults(), IsEmpty()) << language;
            EXPECT_THAT(ui::ControlFaults(), IsEmpty()) << language;
        }
    }
}

TEST_F(PlayMenu, ContinueLeadsIntoTheGame) {
    player.Start({.scene = "MainMenu"});
    player.AwaitControl("Continue");
    player.Tap("Continue");
    player.AwaitScene("Gameplay");
    EXPECT_EQ(log.Count("Continue btn pressed - start load previous game"), 1);
    EXPECT_FALSE(player.Sees("New Game"));
}

TEST_F(PlayMenu, NewGameLeadsIntoTheGameAndKeepsTheSave) {
    MakeProgress();
    player.AwaitControl("New Game");
    player.Tap("New Game");
    player.AwaitScene("Gameplay");
    EXPECT_TRUE(log.Has("NewGame btn pressed - start load new game"));

    Services::StorageService storage;
    storage.Init({.ID = "Saloon"});
    EXPECT_EQ(storage.GetMoney(), 750);
}

TEST_F(PlayMenu, ExitEndsTheApplication) {
    player.Start({.scene = "MainMenu", .input = autoplay::Input::Keyboard});
    player.AwaitControl("Exit");
    player.Click("Exit");
    EXPECT_TRUE(log.Has("Application shutdown"));
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(PlayMenu, AQuitInsideTheFlushThrottleLosesNothing) {
    InEarlierRun([&] { MakeProgress(); });
    ExpectProgressAfterRestart();
}

TEST_F(PlayMenu, BeingKilledWhilePausedLosesNothing) {
    const auto playAndPause = [&] {
        MakeProgress();
        player.SetFocus(false);
        player.RunFrames();
    };
    // Nothing can be written once the run is killed, so the money and the event must be stored by
    // the frames that follow the loss of focus.
    InEarlierRun(playAndPause, Ending::Kill);
    ExpectProgressAfterRestart();
}

TEST_F(PlayMenu, TheBootObjectsReportToAnalyticsAndShowTheRewardedCard) {
    player.Start({.scene = "MainMenu"});
    EXPECT_THAT(DataFolder::Read("analytics.log").value_or(""), HasSubstr("app_initialized version="));

    // Collects the outcomes in order. The first card is closed after one second and answers false;
    // the second is left alone for 3.5 seconds and answers true.
    std::vector<bool> answers;
    const auto request = [&] { Ads::AdsManager::ShowRewarded([&](bool earned) { answers.push_back(earned); }); };
    request();
    player.Wait(1);
    EXPECT_THAT(ui::TextFaults(), IsEmpty());
    player.Tap("Close");
    player.Wait(3);
    request();
    player.Wait(3.5f);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(player.Sees("Rewarded Card"));
}
