#pragma once

#include "engine/scene/Object.h"
#include "engine/services/Advertisements.h"

namespace Tavrin::Ads {

/// Shows interstitial advertisements on a timer that screens can pause, and a rewarded one on request.
class AdsManager : public engine::Component {
public:
    using RewardCallback = std::function<void(bool earned)>;

    bool _disableInterstitial = false;
    float _firstInterstitialDelay = 90;  ///< seconds of game time
    float _interstitialInterval = 60;    ///< seconds of game time
    FIELDS(AdsManager, _disableInterstitial, _firstInterstitialDelay, _interstitialInterval)

    static AdsManager* Instance() { return _instance; }

    static void PauseInterstitial();
    /// The next one comes a full interval later.
    static void ResumeInterstitial();
    /// Answers once, unless a second request replaces it first. The answer may come after the caller has died.
    static void ShowRewarded(RewardCallback callback);
    static bool IsRewardedReady();

    void ShowInterstitial();
    void HideBanner();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnProviderStarted(const std::optional<std::string>& error);
    void ListenToInterstitial(engine::FullScreenAd& interstitial);
    void ListenToRewarded(engine::FullScreenAd& rewarded);
    void ShowBanner();
    void TryShowInterstitial();
    void ScheduleInterstitial(float delay);
    void AnswerRewarded(bool earned);

    static inline engine::Ref<AdsManager> _instance;

    engine::Ref<engine::Advertisements> _manager;
    std::unique_ptr<engine::BannerAd> _bannerView;
    float _nextInterstitialTime = 0;
    bool _isInitialized = false;
    bool _interstitialPaused = false;
    RewardCallback _rewardedCallback;
};

}  // namespace Tavrin::Ads
