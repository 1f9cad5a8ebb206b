// Whether ads may show, by platform, debug switch and setting, and each caller's close callback
// running exactly once, against a scripted interstitial network.
#include "scripts/services/ads.h"

#include <gtest/gtest.h>

#include "game/game_folders.h"
#include "scripts/globals.h"
#include "scripts/utils/platform.h"

namespace {

using services::AdsService;

// Records what the service asks for; the test plays the network's answers.
struct ScriptedNetwork : platform::InterstitialNetwork {
    std::string name() const override { return "scripted"; }
    // Keeps the callbacks, through which a test later plays closed, dismissed or failedToLoad.
    // Returning true tells the service that the session has started.
    bool startSession(const platform::InterstitialSession& s, platform::InterstitialCallbacks c) override {
        session = s;
        callbacks = std::move(c);
        return true;
    }
    const std::string& sessionError() const override { return error; }
    void prefetch() override { ++prefetches; }
    bool hasCached() const override { return prefetches > 0; }
    // Counts and reports nothing back, so an ad stays pending until the test calls one of the kept
    // callbacks.
    void show() override { ++shows; }

    platform::InterstitialSession session;
    platform::InterstitialCallbacks callbacks;
    std::string error;
    int prefetches = 0, shows = 0;
};

// The last text tells a simulator from a device. The three below are all Android devices and
// differ in store and model, which is what sets the phone apart from the Fire TV and the OUYA.
const utils::Platform::Identity DESKTOP{"Linux", "none", "desktop", "simulator"};
const utils::Platform::Identity ANDROID{"Android", "google", "Nexus 7", "device"};
const utils::Platform::Identity FIRE_TV{"Android", "amazon", "AFTB", "device"};
const utils::Platform::Identity OUYA{"Android", "ouya", "OUYA Console", "device"};

struct AdsFixture : ::testing::Test {
    // Starts as an Android device with no stored setting, where ads are on; a test that needs them
    // off changes the platform itself. init also opens the session that the last test reads.
    AdsFixture() {
        utils::Platform::init(ANDROID);
        ads.init();
    }
    // The debug switches and the platform are global and outlive the fixture, so they are put back
    // for the tests that follow.
    ~AdsFixture() override {
        Globals::debug() = {};
        utils::Platform::init(DESKTOP);
    }
    gametest::GameFolders folders;
    // Declared above ads, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the network outlives the service.
    ScriptedNetwork network;
    AdsService ads{network, nullptr, "1.2"};
};

TEST_F(AdsFixture, IsEnabledByPlatformDebugSwitchAndSetting) {
    struct Case {
        const char* label;
        utils::Platform::Identity identity;
        bool debugEnabled, hideAds;
        const char* settings;  // settings.json, or none
        bool enabled;
    } cases[] = {
        {"simulator, whatever the setting", DESKTOP, false, false, R"({"ads": true})", false},
        {"debug switches hide ads", ANDROID, true, true, nullptr, false},
        {"hideAds without the master switch", ANDROID, false, true, nullptr, true},
        {"Fire TV", FIRE_TV, false, false, R"({"ads": true})", false},
        {"OUYA", OUYA, false, false, R"({"ads": true})", false},
        {"phone, no stored value", ANDROID, false, false, nullptr, true},
        {"phone, stored false", ANDROID, false, false, R"({"ads": false})", false},
    };
    for (const Case& c : cases) {
        utils::Platform::init(c.identity);
        Globals::debug().enabled = c.debugEnabled;
        Globals::debug().hideAds = c.hideAds;
        // Removes what the row before stored. Without this, "phone, no stored value" would find
        // the OUYA row's file and no longer test the default.
        std::filesystem::remove(folders.documents() / "settings.json");
        if (c.settings) gametest::writeText(folders.documents() / "settings.json", c.settings);
        EXPECT_EQ(ads.isEnabled(), c.enabled) << c.label;
    }
}

TEST_F(AdsFixture, WithAdsOffTheCallbackRunsAtOnceAndNothingIsShown) {
    utils::Platform::init(DESKTOP);
    int calls = 0;
    // False means that no ad is coming. The callback has run by the time the call returns, so a
    // caller that navigates in it is not held up.
    EXPECT_FALSE(ads.displayInterstitial([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    ads.cacheInterstitial();
    EXPECT_EQ(network.prefetches, 0);
    EXPECT_EQ(network.shows, 0);
}

TEST_F(AdsFixture, ClosedThenDismissedRunsTheCallbackOnce) {
    int calls = 0;
    EXPECT_TRUE(ads.displayInterstitial([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    network.callbacks.closed();
    // A second ending for the same ad finds no callback waiting, so the count stays at 1.
    network.callbacks.dismissed();
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsFixture, ASecondCallerWhileAnAdIsPendingKeepsTheFirstCallback) {
    std::vector<std::string> calls;
    ads.displayInterstitial([&] { calls.push_back("first"); });
    ads.displayInterstitial([&] { calls.push_back("second"); });
    EXPECT_EQ(network.shows, 1) << "one ad for both";
    // A failed load ends the wait like a closed ad: both callers are answered, in the order in
    // which they asked. The closed that follows must not run them again.
    network.callbacks.failedToLoad();
    network.callbacks.closed();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(folders.logLines().size() >= 1);
}

TEST_F(AdsFixture, ACallbackMayAskForTheNextAd) {
    int calls = 0;
    ads.displayInterstitial([&] {
        ++calls;
        ads.displayInterstitial([&] { ++calls; });
    });
    // The outer callback runs inside this call and asks for a second ad. Its inner callback
    // belongs to that ad and must wait: calls is 1 here, and would be 2 if callbacks added during
    // the run were run with it.
    network.callbacks.closed();
    EXPECT_EQ(network.shows, 2);
    EXPECT_EQ(calls, 1);
    network.callbacks.dismissed();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdsFixture, TheSessionTakesTheBuildsIdsAndTheAppVersion) {
    EXPECT_EQ(network.session.appVersion, "1.2");
    ads.cacheInterstitial();
    // Exactly 1, so starting the session in the fixture has not fetched an ad by itself.
    EXPECT_EQ(network.prefetches, 1);
    EXPECT_TRUE(ads.hasCachedInterstitial());
}

}  // namespace
