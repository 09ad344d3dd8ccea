#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// One kind of full-screen advertisement.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    Event<> Loaded;
    Event<const std::string&> FailedToLoad;
    Event<const std::string&> FailedToShow;
    /// Watched to its end. Closed follows.
    Event<> Completed;
    Event<> Closed;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// A strip of advertisement over the game. Destroying it takes it away.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void SetPosition(BannerPosition position) = 0;
    virtual void SetActive(bool active) = 0;
};

/// Where advertisements come from. All of its events come on the main thread.
class Advertisements : public Tracked {
public:
    using Started = std::function<void(std::optional<std::string> error)>;

    /// A LocalAdvertisements, unless another provider has been set.
    static Advertisements& Provider();
    static void SetProvider(std::shared_ptr<Advertisements> provider);

    virtual void Start(Started started) = 0;
    virtual FullScreenAd& Interstitial() = 0;
    virtual FullScreenAd& Rewarded() = 0;
    /// None when the provider has no banners.
    virtual std::unique_ptr<BannerAd> CreateBanner() = 0;
};

}  // namespace engine
