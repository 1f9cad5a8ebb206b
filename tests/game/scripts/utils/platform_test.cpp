/*
 * Turns identities of four texts into platform flags and checks which text decides which flag.
 * Three tests call flagsFor, which returns its flags directly; the last goes through init and
 * flags, which share one stored set.
 */
#include "scripts/utils/platform.h"

#include <gtest/gtest.h>

namespace {

using utils::Platform::flagsFor;
using utils::Platform::Identity;

// The third text decides and its case matters: AFT alone is enough, while AF, KFTT and aftb fail.
// The second row is true even with an iOS platform name and the apple store.
TEST(PlatformFlags, FireTvFollowsTheModelAlone) {
    EXPECT_TRUE(flagsFor({"Android", "amazon", "AFTB", "device"}).IS_FIRE_TV);
    EXPECT_TRUE(flagsFor({"iPhone OS", "apple", "AFTM", "device"}).IS_FIRE_TV);
    EXPECT_TRUE(flagsFor({"", "", "AFT", ""}).IS_FIRE_TV);
    EXPECT_FALSE(flagsFor({"Android", "amazon", "KFTT", "device"}).IS_FIRE_TV);
    EXPECT_FALSE(flagsFor({"Android", "amazon", "aftb", "device"}).IS_FIRE_TV);
    EXPECT_FALSE(flagsFor({"Android", "amazon", "AF", "device"}).IS_FIRE_TV);
}

TEST(PlatformFlags, StoresFollowTheStoreTargetWhateverTheDevice) {
    const auto amazonOnIos = flagsFor({"iPhone OS", "amazon", "iPhone5,1", "device"});
    EXPECT_TRUE(amazonOnIos.IS_AMAZON);
    EXPECT_FALSE(amazonOnIos.IS_OUYA);
    const auto ouya = flagsFor({"Android", "ouya", "OUYA Console", "device"});
    EXPECT_TRUE(ouya.IS_OUYA);
    EXPECT_FALSE(ouya.IS_AMAZON);
    EXPECT_FALSE(flagsFor({"Android", "google", "Nexus 7", "device"}).IS_AMAZON);
}

TEST(PlatformFlags, PlatformNamesAndTheSimulator) {
    const auto android = flagsFor({"Android", "google", "Nexus 7", "device"});
    EXPECT_TRUE(android.IS_ANDROID);
    EXPECT_FALSE(android.IS_IOS);
    const auto ios = flagsFor({"iPhone OS", "apple", "iPad3,1", "device"});
    EXPECT_TRUE(ios.IS_IOS);
    EXPECT_FALSE(ios.IS_ANDROID);
    EXPECT_FALSE(ios.IS_SIMULATOR);
    const auto desktop = flagsFor({"Linux", "", "Desktop", "simulator"});
    EXPECT_TRUE(desktop.IS_SIMULATOR);
    // The simulator flag comes from the fourth text and brings no platform or store flag with it.
    EXPECT_FALSE(desktop.IS_ANDROID || desktop.IS_IOS || desktop.IS_AMAZON || desktop.IS_OUYA || desktop.IS_FIRE_TV);
}

TEST(PlatformFlags, InitKeepsTheFlagsForTheRun) {
    utils::Platform::init({"Android", "amazon", "AFTB", "device"});
    EXPECT_TRUE(utils::Platform::flags().IS_FIRE_TV);
    EXPECT_TRUE(utils::Platform::flags().IS_AMAZON);
    // A second init replaces the stored flags, so tests that run later in this process do not find
    // a Fire TV.
    utils::Platform::init({"Linux", "", "Desktop", "simulator"});
}

}  // namespace
