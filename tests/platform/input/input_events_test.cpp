/*
 * Dispatches key and axis events by hand to an InputEvents object and checks which listeners hear
 * them, in what order and with what result. Listeners append to a log or count their calls, and
 * each stays registered as long as the Subscription returned for it. The dispatch result tells
 * whether a listener took the event, either by returning true or by setting its handled flag.
 */
#include "platform/input/input_events.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(InputEvents, KeyListenersHearInRegistrationOrderUntilOneHandlesTheKey) {
    InputEvents events;
    std::string log;
    auto first = events.addKeyListener([&log](KeyEvent&) {
        log += "1";
        return false;
    });
    auto second = events.addKeyListener([&log](KeyEvent& e) {
        log += "2";
        return e.keyName == "down";
    });
    // Would log "!" if it were ever called with an event already handled. The expected "12" shows
    // that it is not called at all.
    auto third = events.addKeyListener([&log](KeyEvent& e) {
        log += e.handled ? "!" : "3";
        return false;
    });
    EXPECT_TRUE(events.dispatchKey({"down", KeyPhase::up, "Joystick 1"}));
    EXPECT_EQ(log, "12");
    log.clear();
    EXPECT_FALSE(events.dispatchKey({"up", KeyPhase::up, "Joystick 1"}));
    EXPECT_EQ(log, "123");
}

TEST(InputEvents, MarkingTheEventHandledStopsItLikeReturningTrue) {
    InputEvents events;
    std::string log;
    auto marker = events.addKeyListener([&log](KeyEvent& e) {
        log += "marker";
        e.handled = true;
        return false;
    });
    auto later = events.addKeyListener([&log](KeyEvent&) {
        log += " later";
        return false;
    });
    int systemBacks = 0;
    events.setSystemBackAction([&systemBacks] { ++systemBacks; });
    // A released back key would run the system action if nobody handled it, so the zero count
    // shows that the flag alone is enough to prevent it.
    EXPECT_TRUE(events.dispatchKey({"back", KeyPhase::up}));
    EXPECT_EQ(log, "marker");
    EXPECT_EQ(systemBacks, 0);
}

TEST(InputEvents, ListenersAddedDuringADispatchWaitAndRemovedOnesAreNotCalled) {
    InputEvents events;
    std::string log;
    Subscription added, victim;
    auto adder = events.addKeyListener([&](KeyEvent&) {
        log += "a";
        // Ends the victim's subscription before its turn in the same dispatch, so "v" must never
        // appear in the log.
        victim.reset();
        // Adds only once: the second dispatch finds the subscription active. That round logs "a"
        // and then "n", which makes "aan" in total.
        if (!added.active()) added = events.addKeyListener([&log](KeyEvent&) {
            log += "n";
            return false;
        });
        return false;
    });
    victim = events.addKeyListener([&log](KeyEvent&) {
        log += "v";
        return false;
    });
    events.dispatchKey({"space", KeyPhase::down});
    EXPECT_EQ(log, "a");
    events.dispatchKey({"space", KeyPhase::down});
    EXPECT_EQ(log, "aan");
}

TEST(InputEvents, TheGamesOwnEventsReachTheSameListenersAsDeviceEvents) {
    InputEvents events;
    std::vector<std::string> heard;
    auto keys = events.addKeyListener([&heard](KeyEvent& e) {
        heard.push_back(e.keyName + "/" + e.descriptor);
        return false;
    });
    auto axes = events.addAxisListener([&heard](AxisEvent& e) {
        heard.push_back(e.descriptor + "#" + std::to_string(e.axisNumber) + "=" + std::to_string(e.normalizedValue));
        // Claims only axes 1 to 4, so the two dispatches below return true for axis 1 and false
        // for axis 6.
        return e.axisNumber <= 4;
    });
    // As the on-screen debug controller sends its d-pad: the key name doubles as descriptor.
    events.dispatchKey({"right", KeyPhase::up, "right"});
    EXPECT_TRUE(events.dispatchAxis({"Joystick GT1", 1, -0.5}));
    EXPECT_FALSE(events.dispatchAxis({"Joystick GT1", 6, 1.0}));
    EXPECT_EQ(heard, (std::vector<std::string>{"right/right", "Joystick GT1#1=-0.500000", "Joystick GT1#6=1.000000"}));
}

TEST(InputEvents, AnEndedSubscriptionHearsNothing) {
    InputEvents events;
    int calls = 0;
    // The count is above zero after the increment, so this listener claims each event it hears.
    // The false result after reset() therefore means that it was not asked.
    auto sub = events.addAxisListener([&calls](AxisEvent&) { return ++calls > 0; });
    events.dispatchAxis({"Joystick 1", 1, 0.0});
    sub.reset();
    EXPECT_FALSE(events.dispatchAxis({"Joystick 1", 1, 0.0}));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
