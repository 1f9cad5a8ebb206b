/*
 * Shows full-screen ads and a banner through two network objects and tells callers when an ad is
 * over. displayInterstitial queues the caller's callback in pending_, and closeStep runs the queue
 * once the network reports the ad closed, dismissed or not loaded, or at once when ads are off.
 * init hands the network those reports, so it comes before the first ad. The current service is
 * kept in the state of the running game.
 */
#include "scripts/services/ads.h"

#include <utility>

#include "scripts/globals.h"
#include "scripts/services/analytics.h"
#include "scripts/services/build_settings.h"
#include "scripts/services/settings.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/running_game.h"

namespace services {

namespace {

// A plain pointer that owns nothing: it is null until setCurrent is called, and whoever sets it
// keeps the service alive.
struct State {
    AdsService* current = nullptr;
};

// Returns a reference to the stored pointer, so that setCurrent can assign through it.
AdsService*& currentService() { return utils::runningGame().state<State>().current; }

platform::InterstitialSession sessionForBuild(const std::string& appVersion) {
    namespace B = BuildSettings;
    const utils::Platform::Flags& flags = utils::Platform::flags();
    if (flags.IS_IOS) return {B::get(B::IOS_AD_APP_ID), B::get(B::IOS_AD_APP_SIGNATURE), appVersion};
    if (flags.IS_AMAZON) return {B::get(B::AMAZON_AD_APP_ID), B::get(B::AMAZON_AD_APP_SIGNATURE), appVersion};
    // Every platform that is neither of the two above ends up here.
    return {B::get(B::GOOGLE_AD_APP_ID), B::get(B::GOOGLE_AD_APP_SIGNATURE), appVersion};
}

}  // namespace

// The banner network may be null; the methods that use it test for that first.
AdsService::AdsService(platform::InterstitialNetwork& interstitials, platform::BannerNetwork* banner, std::string appVersion)
    : interstitials_(interstitials), banner_(banner), appVersion_(std::move(appVersion)) {}

AdsService* AdsService::current() { return currentService(); }
void AdsService::setCurrent(AdsService* service) { currentService() = service; }

void AdsService::init() {
    platform::InterstitialCallbacks callbacks;
    // The network may call back after the service is gone. The weak pointer has expired by then,
    // so the callbacks test it before they touch the service.
    const std::weak_ptr<bool> alive = alive_;
    const std::string network = interstitials_.name();
    // Captures only the name, not the service, and so needs no such test.
    callbacks.clicked = [network] { AnalyticsService::logEvent("ad." + network + ".clicked"); };
    callbacks.closed = [this, alive] {
        if (!alive.expired()) closeStep();
    };
    // Copied before the callbacks are moved into startSession. If both reports come for one ad,
    // the second finds the queue empty and does nothing.
    callbacks.dismissed = callbacks.closed;
    callbacks.failedToLoad = [this, alive] {
        // Normal when the device is not in the orientation the network is set up for.
        utils::log.warn("The interstitial network loaded no ad.");
        // A failed load also ends the wait; otherwise the callers' callbacks would stay queued.
        if (!alive.expired()) closeStep();
    };
    if (!interstitials_.startSession(sessionForBuild(appVersion_), std::move(callbacks)))
        utils::log.warn("Interstitial session not started: " + interstitials_.sessionError());
    // On a simulator only the banner is left out; the interstitial session above has already been
    // started.
    if (utils::Platform::flags().IS_SIMULATOR || !banner_) return;
    if (!banner_->start(BuildSettings::get(BuildSettings::BANNER_AD_KEY)))
        utils::log.warn("The banner network refused its key.");
}

bool AdsService::isEnabled() const {
    const utils::Platform::Flags& flags = utils::Platform::flags();
    if (flags.IS_SIMULATOR) return false;
    if (Globals::isDebugOn(&Globals::DebugFlags::hideAds)) return false;
    if (flags.IS_OUYA || flags.IS_FIRE_TV) return false;
    // With no stored setting, ads count as on.
    return SettingsService::get<bool>(SettingsService::Setting::ADS, true);
}

void AdsService::cacheInterstitial() {
    if (isEnabled()) interstitials_.prefetch();
}

bool AdsService::hasCachedInterstitial() const { return isEnabled() && interstitials_.hasCached(); }

bool AdsService::displayInterstitial(Callback callback) {
    // Read before the push, after which the queue is never empty. A request made while another
    // waits joins it and does not call show again.
    const bool showing = !pending_.empty();
    pending_.push_back(std::move(callback));
    if (!isEnabled()) {
        // Runs every waiting callback, this one included, before false is returned.
        closeStep();
        return false;
    }
    if (!showing) interstitials_.show();
    return true;
}

void AdsService::closeStep() {
    // Taken first: a callback may ask for the next ad.
    std::vector<Callback> callbacks = std::move(pending_);
    // The queue has to be empty before the callbacks run: one that asks for another ad would
    // otherwise seem to join the ad just ended, and show would not be called.
    pending_.clear();
    for (const Callback& callback : callbacks)
        if (callback) callback();
}

void AdsService::addBannerAd() {
    if (!banner_ || !isEnabled() || utils::Platform::flags().IS_SIMULATOR) return;
    // Half the banner's width is taken off the screen's centre to get its left edge.
    banner_->show(utils::Screen::centerX() - BANNER_AD_WIDTH / 2, utils::Screen::top() + BANNER_TOP_MARGIN, 1.0);
}

void AdsService::removeBannerAd() {
    if (!banner_ || !isEnabled() || utils::Platform::flags().IS_SIMULATOR) return;
    banner_->remove();
}

}  // namespace services
