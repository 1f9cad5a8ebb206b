#pragma once
// Full-screen interstitial ads between screens, and the calls of a banner network the game does
// not use. The ids, signatures and the banner key are build settings.
//
// Every caller of displayInterstitial gets its callback run exactly once: right away when ads
// are off, else when the ad is gone. A call made while an ad is still pending does not ask for a
// second ad; its callback runs, after the first caller's, when that ad ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/banner_network.h"
#include "platform/ads/interstitial_network.h"

namespace services {

class AdsService {
public:
    static constexpr double BANNER_AD_WIDTH = 320;
    static constexpr double BANNER_AD_HEIGHT = 50;
    static constexpr double BANNER_TOP_MARGIN = 5;

    using Callback = std::function<void()>;

    // `banner` may be null (no banner network). Both must outlive this.
    AdsService(platform::InterstitialNetwork& interstitials, platform::BannerNetwork* banner, std::string appVersion);

    static AdsService* current();
    static void setCurrent(AdsService* service);

    // Starts the interstitial session with the build's ids (in the simulator too), then, except in
    // the simulator, the banner network.
    void init();
    bool isEnabled() const;
    void cacheInterstitial();
    bool hasCachedInterstitial() const;
    // False (the callback having run) when ads are off; true when the callback runs later.
    bool displayInterstitial(Callback callback);

    void addBannerAd();
    void showBannerAd() { addBannerAd(); }
    void removeBannerAd();
    void hideBannerAd() { removeBannerAd(); }

    std::size_t pendingCallbacks() const { return pending_.size(); }

private:
    void closeStep();

    platform::InterstitialNetwork& interstitials_;
    platform::BannerNetwork* banner_;
    std::string appVersion_;
    std::vector<Callback> pending_;  // in the order the callers asked
    // The network keeps its callbacks for its whole session, which may outlast this service.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
