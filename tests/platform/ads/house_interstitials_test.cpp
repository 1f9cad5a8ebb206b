/*
 * Runs the house interstitials on a harness whose time advances only by stepped frames, and checks
 * which reports a show ends in. Ads joins the runtime, its input and the ad network with listeners
 * that stand for the game beneath, so a touch or key that gets past the card is noticed. Most
 * paths are table entries: a script acts, then one shared test lets the timers run out and
 * compares the reports. Separate tests cover the load timeout, the cache, destruction and the form
 * of ids.
 */
#include "platform/ads/house_interstitials.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/input/runtime_input.h"
#include "platform/runtime/runtime.h"
#include "testing/harness/harness.h"

namespace platform {
namespace {

const std::string APP_ID(24, 'a');
const std::string SIGNATURE(40, 'b');

// A fixed content size, whatever the window, keeps coordinates such as 200, 200 at the same place
// on the card.
harness::HarnessOptions phoneContent() {
    harness::HarnessOptions options;
    options.contentArea = [](double, double) { return ContentSize{320, 568}; };
    return options;
}

// Frames for a span of loop time, rounded up.
int framesFor(double ms) { return static_cast<int>(ms / FRAME_MS) + 1; }

struct Ads {
    explicit Ads(HouseInterstitialOptions options = {.loadMs = 200, .loadTimeoutMs = 1000, .displayMs = 3000})
        : h(phoneContent()), input(h.runtime()),
          network(std::make_unique<HouseInterstitials>(h.runtime(), input.input().events(), options)) {
        // Far larger than the 320 by 568 content, so that a tap the card lets through has
        // something to hit.
        floor = h.runtime().stage().scenes()->make<Rectangle>(4000, 4000);
        // The assignment doubles as the return value: the listener notes the touch and returns
        // true.
        floor->addTouchListener([this](const TouchEvent&) { return gameHeard = true; });
        gameKeys = input.input().events().addKeyListener([this](KeyEvent&) { return gameHeard = true; });
    }
    bool start(InterstitialSession session = {APP_ID, SIGNATURE, "1.0"}) {
        // Makes a callback that appends its name to heard. It keeps only the pointer what, which
        // is fine for string literals, and it refers to this object, so Ads must stay where it was
        // built.
        auto note = [this](const char* what) { return [this, what] { heard.emplace_back(what); }; };
        return network->startSession(session, {note("clicked"), note("closed"), note("dismissed"), note("failedToLoad")});
    }
    // Steps past the default load time of 200 ms. With a slower load, as in the timeout test, the
    // card would not be ready yet.
    void prefetchAndLoad() {
        network->prefetch();
        h.step(framesFor(200));
    }
    // The extra frame gives reports that wait for the loop a chance to arrive.
    void tapAt(double x, double y) {
        h.tap(x, y);
        h.step();
    }

    // The order counts: input is built from h, and network from both. Destruction runs backwards,
    // so the network goes while the runtime it uses still exists.
    harness::Harness h;
    RuntimeInput input;
    std::unique_ptr<HouseInterstitials> network;
    std::shared_ptr<Rectangle> floor;
    Subscription gameKeys;
    bool gameHeard = false;
    std::vector<std::string> heard;
};

// expected is the full list of reports in order, so an extra or repeated one fails the case too.
struct ShowCase {
    const char* name;
    std::function<void(Ads&)> script;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class InterstitialShows : public ::testing::TestWithParam<ShowCase> {};

TEST_P(InterstitialShows, EndExactlyOnceInEveryPath) {
    Ads ads;
    GetParam().script(ads);
    // Longer than the display time of 3000 ms, so a card that a script leaves open closes here.
    // That is where the "closed" of such cases comes from.
    ads.h.step(framesFor(3500));  // after every timer: nothing more may come
    EXPECT_EQ(ads.heard, GetParam().expected);
    EXPECT_FALSE(ads.network->isShowing());
    EXPECT_EQ(ads.h.find("houseAd"), nullptr);
    EXPECT_FALSE(ads.gameHeard);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, InterstitialShows,
    ::testing::Values(
        ShowCase{"TapOnTheCardIsAClickThatDismisses",
                 [](Ads& a) {
                     a.start();
                     a.prefetchAndLoad();
                     a.network->show();
                     a.h.step();
                     a.tapAt(200, 200);
                 },
                 {"clicked", "dismissed"}},
        ShowCase{"TapOnTheCloseBoxCloses",
                 [](Ads& a) {
                     a.start();
                     a.prefetchAndLoad();
                     a.network->show();
                     a.h.step();
                     // The tap lies 3 units past the corner of the box and must still close the
                     // card, not count as a click on it.
                     const Rect box = a.h.find("houseAd.close")->contentBounds();
                     a.tapAt(box.xMax + 3, box.yMin - 3);  // a little outside the drawn circle
                 },
                 {"closed"}},
        ShowCase{"TheCardClosesItselfAfterThreeSeconds",
                 [](Ads& a) {
                     a.start();
                     a.prefetchAndLoad();
                     a.network->show();
                     // Just short of the 3000 ms display time, so the card must still be up and
                     // silent. It closes in the frames the shared test adds.
                     a.h.step(framesFor(2900));
                     EXPECT_TRUE(a.network->isShowing());
                     EXPECT_TRUE(a.heard.empty());
                 },
                 {"closed"}},
        ShowCase{"TheBackKeyCloses",
                 [](Ads& a) {
                     a.start();
                     a.prefetchAndLoad();
                     a.network->show();
                     a.h.step();
                     a.h.pressKey("Escape");
                     a.h.step();
                 },
                 {"closed"}},
        ShowCase{"NothingPrefetchedFailsToLoad",
                 [](Ads& a) {
                     a.start();
                     a.network->show();
                     // The failure is reported from a later frame, so a caller never gets its
                     // callback while still inside show().
                     EXPECT_TRUE(a.heard.empty()) << "not inside show()";
                 },
                 {"failedToLoad"}},
        ShowCase{"WithoutASessionNothingLoadsAndNobodyIsTold",
                 [](Ads& a) {
                     // The callbacks are handed over by start(), which this script leaves out, so
                     // there is nobody to report to.
                     a.prefetchAndLoad();
                     EXPECT_FALSE(a.network->hasCached());
                     a.network->show();
                 },
                 {}},
        ShowCase{"MalformedIdsStartNoSession",
                 [](Ads& a) {
                     // Unlike the case without a start, the callbacks were passed along here, so
                     // the later show does report its failure.
                     EXPECT_FALSE(a.start({"not-hex", SIGNATURE, "1.0"}));
                     EXPECT_NE(a.network->sessionError().find("24 hexadecimal digits"), std::string::npos);
                     a.prefetchAndLoad();
                     a.network->show();
                 },
                 {"failedToLoad"}},
        ShowCase{"ShowingTwiceFailsTheSecondOnly",
                 [](Ads& a) {
                     a.start();
                     a.prefetchAndLoad();
                     a.network->show();
                     // The second call fails while the first card stays up. Its report therefore
                     // comes first, and "closed" follows when the first card's time is over.
                     a.network->show();
                     a.h.step();
                     EXPECT_TRUE(a.network->isShowing());
                 },
                 {"failedToLoad", "closed"}},
        ShowCase{"AShowWaitsForALoadUnderWay",
                 [](Ads& a) {
                     a.start();
                     a.network->prefetch();
                     // Nothing is cached yet, but a load is running. It takes 200 ms, within the
                     // timeout of 1000, so the card appears when it ends.
                     a.network->show();
                     a.h.step(framesFor(200));
                     EXPECT_TRUE(a.network->isShowing());
                 },
                 {"closed"}}));

TEST(InterstitialShowsTimeout, ALoadSlowerThanTheTimeoutFailsTheShowAndStillCaches) {
    Ads ads({.loadMs = 2000, .loadTimeoutMs = 1000, .displayMs = 3000});
    ads.start();
    ads.network->prefetch();
    ads.network->show();
    ads.h.step(framesFor(1000));
    EXPECT_EQ(ads.heard, std::vector<std::string>{"failedToLoad"});
    // Now at least 2000 ms have passed and the load is done. Its show has already failed, so the
    // card goes to the cache and does not pop up late.
    ads.h.step(framesFor(1000));
    EXPECT_FALSE(ads.network->isShowing());
    EXPECT_TRUE(ads.network->hasCached());
}

TEST(InterstitialCache, APrefetchCachesOneCardThatAShowUses) {
    Ads ads;
    ads.start();
    EXPECT_FALSE(ads.network->hasCached());
    ads.network->prefetch();
    ads.h.step();
    EXPECT_FALSE(ads.network->hasCached()) << "still loading";
    ads.h.step(framesFor(200));
    EXPECT_TRUE(ads.network->hasCached());
    ads.network->show();
    // No frame is stepped in between: show() takes the card out of the cache at once.
    EXPECT_FALSE(ads.network->hasCached());
    EXPECT_EQ(ads.network->session().applicationId, APP_ID);
}

TEST(InterstitialLifetime, TheCardAndPendingCallbacksGoWithTheNetwork) {
    Ads ads;
    ads.start();
    ads.prefetchAndLoad();
    ads.network->show();
    ads.h.step();
    ads.network->show();  // its failure is on its way
    // Destroyed with a card on screen and a report pending. The 5000 ms that follow outlast the
    // display time, so a timer or callback left behind would show itself.
    ads.network.reset();
    ads.h.step(framesFor(5000));
    EXPECT_EQ(ads.h.find("houseAd"), nullptr);
    EXPECT_TRUE(ads.heard.empty());
}

// The length must match exactly and both letter cases pass: 24 digits are accepted, 23 are not,
// and neither are 24 characters ending in g.
TEST(AdIds, AreHexadecimalDigitsOfTheirLength) {
    EXPECT_TRUE(isHexId("0123456789abcdefABCDEF01", 24));
    EXPECT_FALSE(isHexId("0123456789abcdefABCDEF0", 24));
    EXPECT_FALSE(isHexId("0123456789abcdefABCDEF0g", 24));
    EXPECT_FALSE(isHexId("", 24));
}

}  // namespace
}  // namespace platform
