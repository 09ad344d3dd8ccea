/*
 * Shows a banner, timed interstitials and rewarded ads through one provider. OnCreate starts the
 * provider, and its answer in OnProviderStarted sets _isInitialized, subscribes to the ads and
 * starts the interstitial timer. The static methods reach the component through _instance and cope
 * with there being none. A rewarded request is answered through its callback: true once completed,
 * false when refused, closed early or failed.
 */
#include "foundation/ads/AdsManager.h"

#include "foundation/utils/PersistentSingleton.h"

using namespace engine;

namespace Tavrin::Ads {

// Leaves the timer running: while paused, each due time passes without an ad and sets the next.
void AdsManager::PauseInterstitial() {
    if (_instance)
        _instance->_interstitialPaused = true;
}

void AdsManager::ResumeInterstitial() {
    if (!_instance)
        return;
    _instance->_interstitialPaused = false;
    // Starts a full interval afresh, so an ad that fell due during the pause does not follow at
    // once.
    _instance->ScheduleInterstitial(_instance->_interstitialInterval);
}

bool AdsManager::IsRewardedReady() {
    // The order matters: _manager is used only after initialization is known.
    return _instance && _instance->_isInitialized && _instance->_manager->Rewarded().IsReady();
}

void AdsManager::ShowRewarded(RewardCallback callback) {
    if (IsRewardedReady()) {
        // Stored before Show, so that an event raised during that call finds it.
        _instance->_rewardedCallback = std::move(callback);
        _instance->_manager->Rewarded().Show();
        Log::Info("[AdsManager] Rewarded shown");
        return;
    }
    const bool initialized = _instance && _instance->_isInitialized;
    Log::Warning(initialized ? "[AdsManager] Rewarded not ready" : "[AdsManager] Not initialized");
    if (callback)
        callback(false);
}

void AdsManager::ShowInterstitial() {
    if (_disableInterstitial || !_isInitialized || !_manager->Interstitial().IsReady())
        return;
    _manager->Interstitial().Show();
    // Counts a new interval from this ad; a refused request leaves the timer as it was.
    ScheduleInterstitial(_interstitialInterval);
}

void AdsManager::HideBanner() {
    if (_bannerView)
        _bannerView->SetActive(false);
}

void AdsManager::OnCreate() {
    // A duplicate component stops here and does not start the provider.
    if (!Utils::BecomePersistentSingleton(_instance, *this))
        return;
    try {
        _manager = Advertisements::Provider();
        _bannerView = _manager->CreateBanner();
        // The answer may come after the component is gone, hence the Ref that is tested first.
        _manager->Start([self = Ref(this)](std::optional<std::string> error) {
            if (self)
                self->OnProviderStarted(error);
        });
    } catch (const std::exception& failure) {
        Log::Error(Format("[AdsManager] Failed to start the advertisement provider: {0}", failure.what()));
    }
}

void AdsManager::OnFrame() {
    if (_isInitialized && Time::Now() >= _nextInterstitialTime)
        TryShowInterstitial();
}

void AdsManager::OnDestroy() {
    // Every subscription to the provider has this component as its owner, and ends with it.
    _bannerView.reset();
}

void AdsManager::OnProviderStarted(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("[AdsManager] Init failed: " + *error);
        return;
    }
    Log::Info("[AdsManager] Initialized successfully");
    _isInitialized = true;
    ListenToInterstitial(_manager->Interstitial());
    ListenToRewarded(_manager->Rewarded());
    ScheduleInterstitial(_firstInterstitialDelay);
    Log::Info(Format("[AdsManager] Settings: disableInterstitial={0}, firstDelay={1}s, interval={2}s",
                     _disableInterstitial, _firstInterstitialDelay, _interstitialInterval));
    ShowBanner();
}

void AdsManager::ListenToInterstitial(FullScreenAd& interstitial) {
    interstitial.Loaded.Add(this, [] { Log::Info("[AdsManager] Interstitial LOADED"); });
    interstitial.FailedToLoad.Add(this, [](const std::string& error) {
        Log::Error(Format("[AdsManager] Interstitial FAILED to load: {0}", error));
    });
    interstitial.Closed.Add(this, [] { Log::Info("[AdsManager] Interstitial closed"); });
}

void AdsManager::ListenToRewarded(FullScreenAd& rewarded) {
    rewarded.Loaded.Add(this, [] { Log::Info("[AdsManager] Rewarded LOADED"); });
    rewarded.FailedToLoad.Add(
        this, [](const std::string& error) { Log::Error(Format("[AdsManager] Rewarded FAILED to load: {0}", error)); });
    // Answering empties the callback, so a Closed that follows finds nothing to answer. A Closed
    // with no Completed before it answers false.
    rewarded.Completed.Add(this, [this] {
        Log::Info("[AdsManager] Rewarded completed - reward earned");
        AnswerRewarded(true);
    });
    rewarded.Closed.Add(this, [this] {
        Log::Info("[AdsManager] Rewarded closed");
        AnswerRewarded(false);
    });
    rewarded.FailedToShow.Add(this, [this](const std::string& error) {
        Log::Error("[AdsManager] Rewarded failed: " + error);
        AnswerRewarded(false);
    });
}

void AdsManager::ShowBanner() {
    if (!_bannerView)
        return;
    _bannerView->SetPosition(BannerPosition::BottomCenter);
    _bannerView->SetActive(true);
    Log::Info("[AdsManager] Banner shown");
}

void AdsManager::TryShowInterstitial() {
    if (_disableInterstitial) {
        Log::Info("[AdsManager] Interstitial DISABLED in settings");
    } else if (_interstitialPaused) {
        Log::Info("[AdsManager] Interstitial PAUSED");
    } else if (_manager->Interstitial().IsReady()) {
        _manager->Interstitial().Show();
        Log::Info("[AdsManager] Interstitial SHOWN");
    } else {
        Log::Info("[AdsManager] Interstitial NOT READY");
    }
    // Done in each case, even when nothing was shown; otherwise OnFrame would try again in every
    // frame.
    ScheduleInterstitial(_interstitialInterval);
}

void AdsManager::ScheduleInterstitial(float delay) {
    // An absolute time: at 200 with a delay of 60, OnFrame tries from 260 on.
    _nextInterstitialTime = Time::Now() + delay;
}

void AdsManager::AnswerRewarded(bool earned) {
    // Emptied before the call, so a request is answered once, and the callback can request another
    // ad without losing the new callback.
    if (const RewardCallback callback = std::exchange(_rewardedCallback, nullptr))
        callback(earned);
}

}  // namespace Tavrin::Ads
