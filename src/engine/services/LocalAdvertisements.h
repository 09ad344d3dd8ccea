#pragma once

#include "engine/scene/Object.h"
#include "engine/services/Advertisements.h"

namespace engine {

/// Advertisements that need no network. There is no interstitial and no banner; the rewarded one is a card.
class LocalAdvertisements final : public Advertisements {
public:
    /// The template of the card, which content supplies. Deactivating the card closes it early.
    static constexpr std::string_view CardTemplate = "Ads/RewardedCard";
    static constexpr float CardSeconds = 3;  ///< unscaled

    void Start(Started started) override;
    FullScreenAd& Interstitial() override { return _interstitial; }
    FullScreenAd& Rewarded() override { return _rewarded; }
    std::unique_ptr<BannerAd> CreateBanner() override { return nullptr; }

private:
    class NoAd final : public FullScreenAd {
    public:
        bool IsReady() const override { return false; }
        void Show() override { FailedToShow("Nothing to show"); }
    };

    class CardAd final : public Tracked, public FullScreenAd {
    public:
        bool IsReady() const override;
        void Show() override;

    private:
        Task<> Play(Ref<Object> card);

        Task<> _playing;
    };

    Task<> FinishStart(Started started);

    NoAd _interstitial;
    CardAd _rewarded;
};

}  // namespace engine
