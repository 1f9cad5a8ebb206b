/*
 * Checks which store a rating request opens on each device profile. A harness is built with the
 * profile's identity, the popup records the request and the chosen store at once, and the callback
 * tells from a later loop event whether a store opened. An empty store name stands for none
 * throughout.
 */
#include "platform/dialogs/rate_app_popup.h"

#include <gtest/gtest.h>

#include <optional>

#include "testing/harness/harness.h"

namespace platform {
namespace {

const RateAppRequest GAME_REQUEST{"123456789", {"google", "amazon"}};

struct StoreCase {
    std::string profile;
    RateAppRequest request;
    std::string store;
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.profile << " " << c.store; }

class RateAppStores : public ::testing::TestWithParam<StoreCase> {};

TEST_P(RateAppStores, RecordsTheIdsAndTheStoreThatWouldOpenThenCallsBackLater) {
    const StoreCase& c = GetParam();
    harness::HarnessOptions options;
    options.identity = SystemInfo::profileNamed(c.profile);
    ASSERT_TRUE(options.identity) << c.profile;
    harness::Harness h(options);
    RateAppPopup popup(h.runtime());
    // The optional tells "not called yet" from "called with false".
    std::optional<bool> opened;
    popup.show(c.request, [&](bool storeOpened) { opened = storeOpened; });
    EXPECT_FALSE(opened) << "the completion is a later loop event";
    h.step();
    ASSERT_EQ(popup.requests().size(), 1u);
    const RateAppRecord& record = popup.requests().front();
    EXPECT_EQ(record.request.iOSAppId, c.request.iOSAppId);
    EXPECT_EQ(record.request.androidStores, c.request.androidStores);
    EXPECT_EQ(record.store, c.store);
    // An empty optional equals neither true nor false, so this also proves that the callback ran.
    EXPECT_EQ(opened, !c.store.empty());
}

std::vector<StoreCase> storeCases() {
    // Every device whose store the request names opens it; the desktop has none.
    std::vector<StoreCase> cases{{"desktop", GAME_REQUEST, ""}};
    for (const std::string& name : SystemInfo::profileNames()) {
        const std::string store = SystemInfo::profileNamed(name)->storeTarget;
        // The two Android names are both in `GAME_REQUEST`; "apple" needs only the app id.
        // Profiles with another target are left out, and the desktop case is added by hand above.
        if (store == "google" || store == "amazon" || store == "apple") cases.push_back({name, GAME_REQUEST, store});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Profiles, RateAppStores, ::testing::ValuesIn(storeCases()));

TEST(RateAppPopup, AStoreMissingFromTheRequestOpensNothing) {
    harness::HarnessOptions options;
    for (const std::string& name : SystemInfo::profileNames())
        if (SystemInfo::profileNamed(name)->storeTarget == "amazon") options.identity = SystemInfo::profileNamed(name);
    // Stops here if no profile targets amazon, since the test would then prove nothing.
    ASSERT_TRUE(options.identity);
    harness::Harness h(options);
    RateAppPopup popup(h.runtime());
    popup.show({"123", {"google"}});
    EXPECT_EQ(popup.requests().back().store, "");
}

TEST(RateAppPopup, ACompletionOnItsWayWhenThePopupEndsNeverRuns) {
    harness::Harness h;
    bool ran = false;
    {
        // The popup goes out of scope before the loop runs, so its pending callback has to be
        // dropped with it.
        RateAppPopup popup(h.runtime());
        popup.show(GAME_REQUEST, [&](bool) { ran = true; });
    }
    h.step();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform
