/*
 * Checks how a fired name travels through the bus: the whole name is served first, then each
 * shorter prefix cut at a dot, and within one name listeners run in registration order. Most tests
 * share a fixture whose listeners append labels to one list, so the order of that list is the
 * order of the calls. The later tests change registrations from inside a listener, where the
 * outcome depends on whether the affected name is being fired at that moment. The last test covers
 * the argument list handed to listeners.
 */
#include "scripts/utils/event_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using utils::EventArgs;
using utils::EventBus;
using Calls = std::vector<std::string>;

// googletest builds a new fixture for each test, so bus and calls start empty every time. The
// recorders hold a pointer to the fixture and are only valid while it lives.
class EventBusTest : public testing::Test {
protected:
    // A listener that records its label on every call.
    EventBus::Listener recorder(std::string label) {
        // The label is copied into the listener, which is called long after the parameter is gone.
        return EventBus::makeListener([this, label](const EventArgs&) { calls.push_back(label); });
    }
    // Returns the listener because unregister needs that same object as well as the name. Callers
    // may drop the result; the listener stays registered.
    EventBus::Listener add(std::string_view name, std::string label) {
        auto listener = recorder(std::move(label));
        bus.registerListener(name, listener);
        return listener;
    }

    EventBus bus;
    Calls calls;
};

// Names are cut only at dots: "switch.gate1.down" leads to "switch.gate1" and "switch". So
// "switch.gate" is not reached although the text begins with it, and neither are the longer name
// or the last part alone. The shortest name is registered first to show that registration order
// doesn't matter between names.
TEST_F(EventBusTest, FiresTheWholeNameThenEachShorterPrefix) {
    add("switch", "switch");
    add("switch.gate1", "switch.gate1");
    add("switch.gate1.down", "switch.gate1.down");
    add("switch.gate1.down.late", "longer name");
    add("gate1", "gate1");
    add("switch.gate", "not a part boundary");
    bus.fire("switch.gate1.down");
    EXPECT_EQ(calls, (Calls{"switch.gate1.down", "switch.gate1", "switch"}));
}

TEST_F(EventBusTest, NamesWithoutDotsAndWithEmptyParts) {
    add("worldPaused", "worldPaused");
    add("a..b", "a..b");
    add("a.", "a.");
    add("a", "a");
    add("", "empty");
    bus.fire("worldPaused");
    bus.fire("a..b");
    // "a..b" is cut at its last dot to "a.", then to "a". That has no dot left, so the walk ends
    // there and the listener of the empty name is not called.
    EXPECT_EQ(calls, (Calls{"worldPaused", "a..b", "a.", "a"}));
    calls.clear();
    bus.fire(".a");  // a leading dot: the first part is the empty name
    bus.fire("");    // no parts at all
    // The single "empty" comes from ".a", whose cut leaves the empty name. Firing "" itself calls
    // nobody, not even the listener registered for "".
    EXPECT_EQ(calls, Calls{"empty"});
}

TEST_F(EventBusTest, ListenersHearTheSameArgumentsInRegistrationOrder) {
    std::vector<std::string> heard;
    auto listener = [&](std::string label) {
        return [&heard, label](const EventArgs& args) {
            heard.push_back(label + ":" + args.text(0) + "/" + std::to_string(args.number(1)) + "/" +
                            (args.boolean(2) ? "t" : "f"));
        };
    };
    auto first = bus.registerListener("damage", listener("1"));
    auto second = bus.registerListener("damage", listener("2"));
    auto exact = bus.registerListener("damage.boss-05.3", listener("exact"));
    bus.fire("damage.boss-05.3", "boss-05", 12, true);
    // "exact" comes first although it was registered last, since the whole name goes before its
    // prefix "damage". The number reads back as a double, so std::to_string writes 12 as
    // 12.000000.
    EXPECT_EQ(heard, (std::vector<std::string>{"exact:boss-05/12.000000/t", "1:boss-05/12.000000/t",
                                               "2:boss-05/12.000000/t"}));
}

TEST_F(EventBusTest, ListenerRegisteredForLevelHearsEveryLevelEvent) {
    add("level", "level");
    bus.fire("level.unlocked", 1, 2);
    bus.fire("level.highScore", 1, 2, 90);
    EXPECT_EQ(calls, (Calls{"level", "level"}));
}

TEST_F(EventBusTest, FiringANameNobodyListensToDoesNothing) {
    bus.fire("death.mob-01");
    EXPECT_TRUE(calls.empty());
}

// Registering the same listener twice makes two entries and two calls. One unregister removes
// both, but only under the name given: the entry for "damage.mob-02" stays.
TEST_F(EventBusTest, ARepeatedListenerIsCalledEachTimeAndOneUnregisterRemovesAll) {
    auto twice = add("death", "twice");
    bus.registerListener("death", twice);
    bus.registerListener("death.mob-02", twice);
    bus.fire("death");
    EXPECT_EQ(calls, (Calls{"twice", "twice"}));
    bus.unregister("death", twice);
    EXPECT_EQ(bus.listenerCount("death"), 0u);
    EXPECT_EQ(bus.listenerCount("death.mob-02"), 1u);
}

TEST_F(EventBusTest, UnregisteringWhatIsNotRegisteredDoesNothing) {
    auto listener = recorder("x");
    bus.unregister("nothing", listener);
    add("death", "kept");
    // The name exists here but the listener was never registered under it, so "kept" must survive.
    // Removal goes by the listener, not by the name alone.
    bus.unregister("death", listener);
    bus.fire("death");
    EXPECT_EQ(calls, Calls{"kept"});
}

TEST_F(EventBusTest, TokenUnregistersAndMayOutliveTheBus) {
    auto token = bus.registerListener("world.tick", [&](const EventArgs&) { calls.push_back("tick"); });
    bus.fire("world.tick", 1);
    token.reset();
    bus.fire("world.tick", 2);
    EXPECT_EQ(calls, Calls{"tick"});
    EXPECT_EQ(bus.listenerCount("world.tick"), 0u);

    // Declared outside the block so that the token is still there when the bus it came from has
    // been destroyed.
    platform::Subscription late;
    {
        EventBus local;
        late = local.registerListener("x", [](const EventArgs&) {});
    }
    late.reset();  // the bus is gone: nothing to do, nothing to fail
}

TEST_F(EventBusTest, ListenerAddedDuringAFiringWaitsForTheNextFiringOfItsName) {
    auto late = recorder("late");
    bus.registerListener("damage", EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("adder");
        // This runs on every firing, so the second one below adds "late" again. That entry too
        // would only be heard from the third firing on.
        bus.registerListener("damage", late);
    }));
    bus.fire("damage");
    EXPECT_EQ(calls, Calls{"adder"});
    calls.clear();
    bus.fire("damage");
    EXPECT_EQ(calls, (Calls{"adder", "late"}));
}

TEST_F(EventBusTest, ListenerAddedForAPrefixStillToComeHearsTheSameFiring) {
    bus.registerListener("damage.boss-05", EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("boss");
        // The listeners of "damage" are looked up only when the walk gets to that prefix, so one
        // added while "damage.boss-05" is being served is in time.
        bus.registerListener("damage", recorder("new prefix listener"));
    }));
    bus.fire("damage.boss-05");
    EXPECT_EQ(calls, (Calls{"boss", "new prefix listener"}));
}

TEST_F(EventBusTest, SelfUnregisterTakesEffectAfterTheTurn) {
    // Declared before it is assigned because the lambda captures it by reference and needs the
    // finished listener to unregister itself.
    EventBus::Listener self;
    self = EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("self");
        bus.unregister("death", self);
    });
    bus.registerListener("death", self);
    add("death", "after");
    bus.fire("death");
    bus.fire("death");
    // The first firing gives "self" and "after", the second only "after". Removing the running
    // listener must not make the bus skip the one behind it.
    EXPECT_EQ(calls, (Calls{"self", "after", "after"}));
    EXPECT_EQ(bus.listenerCount("death"), 1u);
}

TEST_F(EventBusTest, AListenerUnregisteredByAnEarlierOneOfTheSameFiringIsStillCalled) {
    EventBus::Listener victim = recorder("victim");
    bus.registerListener("death", EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("remover");
        // "death" is being fired, so the removal waits until that firing ends and the victim still
        // gets its call.
        bus.unregister("death", victim);
    }));
    bus.registerListener("death", victim);
    bus.fire("death");
    EXPECT_EQ(calls, (Calls{"remover", "victim"}));
    calls.clear();
    bus.fire("death");
    EXPECT_EQ(calls, Calls{"remover"});
}

// The counterpart of the deferred case: a name that is not being fired loses its listener
// immediately, so the walk finds nobody left when it comes to "damage".
TEST_F(EventBusTest, UnregisteringAnotherNameTakesEffectAtOnce) {
    EventBus::Listener prefixListener = add("damage", "prefix");
    bus.registerListener("damage.mob-01", EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("whole");
        bus.unregister("damage", prefixListener);  // "damage" is not firing yet
    }));
    bus.fire("damage.mob-01");
    EXPECT_EQ(calls, Calls{"whole"});
}

TEST_F(EventBusTest, UnregisterThenRegisterAgainDuringOneFiringLeavesItUnregistered) {
    EventBus::Listener target = recorder("target");
    bus.registerListener("switch", EventBus::makeListener([&](const EventArgs&) {
        bus.unregister("switch", target);
        // The removal asked for in the line above is still pending. When it is applied at the end
        // of the firing it takes out every entry of target, including the one added here.
        bus.registerListener("switch", target);
    }));
    bus.registerListener("switch", target);
    bus.fire("switch");
    EXPECT_EQ(calls, Calls{"target"});
    EXPECT_EQ(bus.listenerCount("switch"), 1u);  // only the re-registering listener is left
}

TEST_F(EventBusTest, ANestedFireIsHandledCompletelyBeforeTheOuterGoesOn) {
    add("converted", "converted");
    bus.registerListener("death.mob-01", EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("death.mob-01");
        // The inner fire runs to its end before it returns, prefix "converted" included. Only then
        // does the outer walk go on to "death".
        bus.fire("converted.mob-01.4");
    }));
    add("death", "death");
    bus.fire("death.mob-01");
    EXPECT_EQ(calls, (Calls{"death.mob-01", "converted", "death"}));
}

// A "damage" listener that damages another entity fires "damage" again through the prefixes.
TEST_F(EventBusTest, NestedFiringOfTheSameNameCallsEveryListenerOnceAndDefersRemovals) {
    int depth = 0;
    EventBus::Listener last = recorder("last");
    bus.registerListener("damage", EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("chain" + std::to_string(depth));
        // Only the outermost call goes in, as depth is 0 just once. Without this guard the
        // listener would fire "damage" again without end.
        if (depth++ == 0) {
            // Deferred while any firing of "damage" is under way, the inner one too. So "last" is
            // called twice: once inside the nested firing and once when the outer one resumes.
            bus.unregister("damage", last);
            bus.fire("damage.mob-01.2");
            calls.push_back("inner done");
        }
    }));
    bus.registerListener("damage", last);
    bus.fire("damage.mob-01.1");
    EXPECT_EQ(calls, (Calls{"chain0", "chain1", "last", "inner done", "last"}));
    EXPECT_EQ(bus.listenerCount("damage"), 1u);  // removed once no firing of "damage" was left
}

TEST_F(EventBusTest, ClearDuringAFiringStopsItsRemainingListeners) {
    bus.registerListener("world.tick", EventBus::makeListener([&](const EventArgs&) {
        calls.push_back("clearer");
        // Unlike unregister, clear works at once even during a firing: neither the next listener
        // of "world.tick" nor the prefix "world" is called any more. The listener added right
        // after it waits for the next firing.
        bus.clear();
        bus.registerListener("world.tick", recorder("registered after clear"));
    }));
    add("world.tick", "removed by clear");
    add("world", "prefix removed by clear");
    bus.fire("world.tick");
    EXPECT_EQ(calls, Calls{"clearer"});
    calls.clear();
    bus.fire("world.tick");
    EXPECT_EQ(calls, Calls{"registered after clear"});
}

TEST_F(EventBusTest, AfterClearNothingIsHeardUntilNewRegistrations) {
    add("death", "old");
    add("damage", "old");
    bus.clear();
    bus.fire("death.mob-01");
    bus.fire("damage");
    EXPECT_TRUE(calls.empty());
    add("death", "new");
    bus.fire("death.mob-01");
    EXPECT_EQ(calls, Calls{"new"});
}

TEST_F(EventBusTest, AThrowingListenerStopsTheFiringAndLeavesTheBusConsistent) {
    EventBus::Listener thrower;
    thrower = EventBus::makeListener([&](const EventArgs&) {
        // Asked for before the throw, so the removal is pending when the exception leaves fire. If
        // the bus still counted "death" as firing afterwards, the thrower would stay and the
        // second fire would throw again.
        bus.unregister("death", thrower);
        throw std::runtime_error("listener failed");
    });
    bus.registerListener("death", thrower);
    add("death", "after");
    EXPECT_THROW(bus.fire("death"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    // The deferred removal was applied and the name no longer counts as firing.
    bus.fire("death");
    EXPECT_EQ(calls, Calls{"after"});
}

TEST(EventArgs, KeepsAnyTypeAndNormalisesNumbersAndTexts) {
    struct Handle {
        int index;
        int generation;
    };
    auto record = std::make_shared<utils::Value>(utils::Value{{"name", "oink"}});
    // One argument of each kind: int and float both read back as double, literals and views both
    // as text, while a type such as Handle is fetched by its exact type. The nullptr keeps its
    // place in the count but reads as absent.
    const auto args = EventArgs::of(3, 2.5f, "text", std::string_view("view"), Handle{4, 1}, record, nullptr,
                                    utils::Value{{"waveNumber", 2}});
    EXPECT_EQ(args.size(), 8u);
    EXPECT_EQ(args.number(0), 3.0);
    EXPECT_EQ(args.number(1), 2.5);
    EXPECT_EQ(args.text(2), "text");
    EXPECT_EQ(args.text(3), "view");
    EXPECT_EQ(args.get<Handle>(4).index, 4);
    EXPECT_EQ(args.get<std::shared_ptr<utils::Value>>(5), record);  // the same record, shared
    EXPECT_FALSE(args.has(6));
    EXPECT_EQ(args.record(7)["waveNumber"], 2);
    // Neither a wrong kind nor a position past the end is converted or given a default. Argument 0
    // is a number, so asking for its text throws, as does position 8 in a list of 8.
    EXPECT_THROW(args.text(0), std::invalid_argument);
    EXPECT_THROW(args.number(8), std::invalid_argument);
}

}  // namespace
