/*
 * Checks what the runtime does with an exception that escapes from a callback of its loop. A table
 * of arming functions plants one throw in each kind of callback, and the frames are then stepped
 * with a handler that claims the error. The other tests cover the refusals: a handler that returns
 * false, no handler, and a handler that throws itself must each end the loop with a non-zero
 * status.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "testing/harness/harness.h"

using namespace platform;

namespace {

// A type of its own, so that the stack trace can be searched for its name.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each way a callback of the loop can throw.
struct ThrowingCallback {
    // Serves as the trace label and also as text the stack trace must contain, so a changed label
    // must still match what the runtime writes there.
    const char* where;
    void (*arm)(harness::Harness&, std::vector<Subscription>&);
};

const ThrowingCallback CALLBACKS[] = {
    {"frame listener",
     [](harness::Harness& h, std::vector<Subscription>& keep) {
         keep.push_back(h.runtime().onFrame([](const FrameEvent&) { throw LevelError("frame went wrong"); }));
     }},
    {"timer listener",
     [](harness::Harness& h, std::vector<Subscription>&) {
         h.runtime().timers().performWithDelay(0, [](const TimerEvent&) { throw LevelError("timer went wrong"); });
     }},
    {"transition onComplete",
     [](harness::Harness& h, std::vector<Subscription>&) {
         auto box = h.stage().scenes()->make<Group>();
         h.runtime().transitions().to(box, {.x = 1, .time = 0, .onComplete = [] { throw LevelError("tween went wrong"); }});
     }},
    {"posted event",
     [](harness::Harness& h, std::vector<Subscription>&) {
         h.runtime().post([] { throw LevelError("post went wrong"); });
     }},
};

}  // namespace

TEST(UnhandledError, EveryKindOfCallbackReachesTheHookWithNameMessageAndStack) {
    for (const auto& c : CALLBACKS) {
        SCOPED_TRACE(c.where);
        harness::Harness h;
        std::vector<ErrorEvent> seen;
        h.runtime().setUnhandledErrorHandler([&](const ErrorEvent& e) {
            seen.push_back(e);
            return true;
        });
        // Declared after the harness and therefore destroyed before it, so the subscriptions go
        // while the runtime still exists.
        std::vector<Subscription> keep;
        c.arm(h, keep);
        int laterFrames = 0;
        // Subscribed after the throwing callback was armed; a count of 2 after two steps shows
        // that no frame was cut short by the throw.
        auto counter = h.runtime().onFrame([&](const FrameEvent&) { ++laterFrames; });
        h.step(2);
        // The frame listener throws in both frames, so the number of errors differs between the
        // cases and only the first is examined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0].name, "unhandledError");
        EXPECT_NE(seen[0].errorMessage.find("went wrong"), std::string::npos);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(seen[0].stackTrace.rfind("\nstack traceback:\n\t", 0), 0u);
        EXPECT_NE(seen[0].stackTrace.find("LevelError"), std::string::npos);
        EXPECT_NE(seen[0].stackTrace.find(c.where), std::string::npos);
        // Handled: the loop goes on and the callbacks after the throwing one still run.
        EXPECT_FALSE(h.runtime().quitRequested());
        EXPECT_EQ(laterFrames, 2);
    }
}

TEST(UnhandledError, NotHandledOrNoHandlerEndsTheLoopWithFailure) {
    for (bool withHandler : {true, false}) {
        SCOPED_TRACE(withHandler);
        harness::Harness h;
        if (withHandler) h.runtime().setUnhandledErrorHandler([](const ErrorEvent&) { return false; });
        auto sub = h.runtime().onFrame([](const FrameEvent& e) {
            if (e.frame == 3) throw 42;  // not even a std::exception
        });
        EXPECT_NE(h.runtime().run(), 0);
        // The count stops at the frame that threw, so the loop did not run one more frame before
        // it ended.
        EXPECT_EQ(h.runtime().frameCount(), 3u);
    }
}

TEST(UnhandledError, AThrowingHandlerCountsAsNotHandled) {
    harness::Harness h;
    // The return type has to be written out: a body that only throws would be deduced to return
    // void.
    h.runtime().setUnhandledErrorHandler([](const ErrorEvent&) -> bool { throw std::logic_error("handler broke"); });
    h.runtime().post([] { throw std::runtime_error("first"); });
    h.step();
    EXPECT_TRUE(h.runtime().quitRequested());
    EXPECT_NE(h.runtime().exitStatus(), 0);
}
