/*
 * Tests AdsManager against a fake provider whose ads do nothing by themselves. The fixture
 * installs the provider and creates the manager; each test then calls the stored start callback
 * with no error or with a message, and raises ad events by hand. Results are read from the times
 * of showing, the answers to rewarded requests and the log.
 */
#include "foundation/ads/AdsManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using Tavrin::Ads::AdsManager;

namespace {

struct FakeAd : FullScreenAd {
    bool IsReady() const override { return ready; }
    void Show() override { shownAt.push_back(RoundToInt(Time::Now())); }

    bool ready = true;
    std::vector<int> shownAt;
};

struct FakeAds : Advertisements {
    // The callback is kept rather than called, so a test decides when and how the start ends.
    void Start(Started callback) override { started = std::move(callback); }
    FullScreenAd& Interstitial() override { return interstitial; }
    FullScreenAd& Rewarded() override { return rewarded; }
    std::unique_ptr<BannerAd> CreateBanner() override { return nullptr; }

    Started started;
    FakeAd interstitial;
    FakeAd rewarded;
};

struct Ads : EngineTest {
    Ads() {
        Advertisements::SetProvider(provider);
        Object::Create("Ads").Add<AdsManager>();
    }

    void Request() {
        AdsManager::ShowRewarded([this](bool earned) { answers.push_back(earned); });
    }
    // Four frames of a quarter second make one second.
    void PassSeconds(int seconds) { RunFrames(seconds * 4, 0.25f); }

    std::shared_ptr<FakeAds> provider = std::make_shared<FakeAds>();
    std::vector<bool> answers;
};

}  // namespace

TEST_F(Ads, TheTimerSkipsAttemptsWhilePausedAndRestartsInFullOnResume) {
    provider->started(std::nullopt);
    PassSeconds(160);
    AdsManager::PauseInterstitial();
    PassSeconds(100);
    AdsManager::ResumeInterstitial();
    PassSeconds(70);
    // Attempts come at 90 and then 60 seconds apart. The one due at 210 falls in the pause from
    // 160 to 260 and is skipped; the resume starts a full 60, giving 320 rather than 270.
    EXPECT_THAT(provider->interstitial.shownAt, ElementsAre(90, 150, 320));
    EXPECT_EQ(log.Count("[AdsManager] Interstitial PAUSED"), 1);
}

TEST_F(Ads, ARewardedOneAnswersOnceHoweverItEnds) {
    provider->started(std::nullopt);
    FakeAd& ad = provider->rewarded;
    Request();
    // Each request gets one answer: completed then closed is true, closed alone is false, a
    // failure followed by closing is one false, and an ad that is not ready is false at once.
    ad.Completed();
    ad.Closed();
    Request();
    ad.Closed();
    Request();
    ad.FailedToShow("no fill");
    ad.Closed();
    ad.ready = false;
    Request();
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
    EXPECT_TRUE(log.TakeError("[AdsManager] Rewarded failed: no fill"));
}

TEST_F(Ads, AFailedStartShowsNothingAndAnswersAtOnce) {
    provider->started("offline");
    EXPECT_TRUE(log.TakeError("[AdsManager] Init failed: offline"));
    Request();
    // Runs past second 90, when the first interstitial would otherwise have been shown.
    PassSeconds(100);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(provider->interstitial.shownAt, IsEmpty());
}

TEST_F(Ads, ADestroyedManagerHearsNothingMore) {
    provider->started(std::nullopt);
    AdsManager::Instance()->Owner().DestroyNow();
    // The fixture keeps the fake ads alive, so they can still raise events after the manager is
    // gone.
    for (FakeAd* ad : {&provider->interstitial, &provider->rewarded}) {
        ad->Loaded();
        ad->FailedToLoad("late");
    }
    EXPECT_FALSE(log.Has("LOADED"));
}
