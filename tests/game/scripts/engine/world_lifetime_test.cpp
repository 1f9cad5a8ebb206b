// What the World and its entities leave behind: nothing once destroyed, even from inside their
// own loops, and nothing of an entity once it is dropped.
#include <gtest/gtest.h>

#include "game/scripts/engine/world_test_support.h"
#include "platform/display/display_object.h"
#include "scripts/utils/event_bus.h"

namespace {

using namespace worldtest;
namespace World = engine::World;

// A snapshot of what can outlive a World. Tests take one before init and another after destroy and
// compare them whole, so a single leftover timer, listener or display object fails the test.
struct Counters {
    std::size_t timers, runtimeListeners, busListeners, displayObjects;
    bool operator==(const Counters&) const = default;
};

// Lets GoogleTest print the four counts when a comparison fails; it is found by argument lookup,
// so it stays in the namespace of Counters.
std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << "timers " << c.timers << ", runtime listeners " << c.runtimeListeners << ", bus listeners " << c.busListeners
               << ", display objects " << c.displayObjects;
}

// The bus and the display object count are shared by the whole process, so only the difference
// between two snapshots means something, not a single value.
Counters count(WorldRun& run) {
    return {run.harness.runtime().timers().activeCount(), run.harness.runtime().listenerCount(),
            utils::EventBus::shared().listenerCount(), platform::DisplayObject::liveCount()};
}

TEST(WorldLifetime, DestroyLeavesNoTimerListenerOrDisplayObjectBehind) {
    WorldRun run(utils::Value::array({object("gate", "switched.gate", 100, 100, {{"entityName", "walker"}})}));
    // Taken once the harness and the map exist but before init, so what they hold is part of the
    // baseline.
    const Counters before = count(run);
    run.init();
    const auto hero = run.add("walker", 300, 300, {{"categories", {"hero"}}});
    for (int i = 0; i < 5; ++i) World::addToSwarm("s", *run.entity(run.add("walker", 100 + 40 * i, 500)), 2);
    run.entity(hero)->scope().performWithDelay(5000, [](const platform::TimerEvent&) {});
    run.entity(hero)->setSpeech("oink", 50);
    World::unleashSwarm({.swarmName = "s", .interval = 400, .target = hero});
    World::enableTemporaryContinousPhysics();
    World::pause();
    World::resume();
    // Two frames are about 67 ms, so the 5000 ms delay and the 1500 ms hold of continuous physics
    // are still pending at destroy.
    run.step(2);
    // Without this, the final comparison would also pass if the setup had created nothing.
    EXPECT_NE(count(run), before);
    World::pause();
    World::destroy();
    World::resume();  // a World destroyed while paused starts nothing again
    EXPECT_EQ(count(run), before);
}

TEST(WorldLifetime, AnEntitysScopeEndsWhenItIsDropped) {
    WorldRun run;
    run.init();
    const auto handle = run.add("beacon", 0, 0, {{"tickMod", 1}});
    int fired = 0;
    run.entity(handle)->scope().performWithDelay(1000, [&](const platform::TimerEvent&) { ++fired; });
    // Counted with the delay pending, so exactly one timer fewer later means the entity's own went
    // and the others stayed.
    const std::size_t withTimer = run.harness.runtime().timers().activeCount();
    World::unregisterEntity(*run.entity(handle));
    run.step(6);  // its next tick slot drops it
    EXPECT_EQ(World::resolve(handle), nullptr);
    EXPECT_EQ(run.harness.runtime().timers().activeCount(), withTimer - 1);
    // Forty frames are about 1333 ms, past the 1000 ms at which the delay would have fired.
    run.step(40);
    EXPECT_EQ(fired, 0);
}

TEST(WorldLifetime, RegistrationsDuringATickGrowTheRegistryWhileItIsVisited) {
    WorldRun run;
    run.init();
    const auto spawner = run.add("walker", 100, 100, {{"tickMod", 1}});
    std::vector<engine::EntityHandle> spawned;
    run.entity<Walker>(spawner)->onTick = [&](Walker&, int tick) {
        if (tick != 1) return;
        for (int i = 0; i < 300; ++i) spawned.push_back(run.add("walker", 100 + (i % 20) * 90, 100 + (i / 20) * 90, {{"tickMod", 1}}));
        // Unregisters a newcomer in the very tick that added it, before its first tick.
        World::unregisterEntity(*run.entity(spawned.front()));
    };
    // The current tick is the next one's number, so reaching 4 means ticks 0 to 3 have run; the
    // guard ends the loop if ticks stop.
    for (int guard = 0; World::getCurrentTick() < 4 && guard < 100; ++guard) run.step();
    EXPECT_EQ(spawned.size(), 300u);
    // Added during tick 1, the last newcomer is first visited at tick 2.
    EXPECT_EQ(run.entity<Walker>(spawned.back())->ticks, (std::vector<int>{2, 3}));
    run.step(3);
    EXPECT_EQ(World::resolve(spawned.front()), nullptr);
}

TEST(WorldLifetime, DestroyFromInsideATickOrAFrameEndsThatLoopSafely) {
    for (const bool fromFrame : {false, true}) {
        SCOPED_TRACE(fromFrame ? "frame" : "tick");
        WorldRun run;
        run.init();
        const auto first = run.add("walker", 100, 100, {{"tickMod", 1}});
        const auto second = run.add("walker", 200, 100, {{"tickMod", 1}});
        // The -1 stays if destroy is never reached, which fails the lower bound below.
        int heard = 0, heardAtDestroy = -1;
        auto loopEnds = utils::EventBus::shared().registerListener(fromFrame ? "world.frame" : "world.tick",
                                                                   [&](const utils::EventArgs&) { ++heard; });
        if (fromFrame) {
            // Its entity changes at every tick, so it redraws; the level ends at its next redraw.
            run.entity<Walker>(first)->onTick = [](Walker& w, int) { w.updated(); };
            dynamic_cast<Dot*>(World::getSprite(first.worldIndex))->onFrame = [&](int) {
                if (heard < 3) return;
                heardAtDestroy = heard;
                World::destroy();
            };
        } else {
            run.entity<Walker>(first)->onTick = [&](Walker&, int tick) {
                if (tick != 2) return;
                // Noted before destroying: ticks 0 and 1 have ended by now, so this is 2, and a
                // later end event would make the counts differ.
                heardAtDestroy = heard;
                World::destroy();
            };
        }
        // Thirty frames are a second, leaving many frames after the destroy in which a surviving
        // loop would be heard.
        run.step(30);
        EXPECT_EQ(World::resolve(first), nullptr);
        EXPECT_EQ(World::resolve(second), nullptr);
        EXPECT_EQ(World::entityCount(), 0u);
        EXPECT_EQ(World::getMap(), nullptr);
        EXPECT_GE(heardAtDestroy, fromFrame ? 3 : 2);
        EXPECT_EQ(heard, heardAtDestroy);  // the loop that destroyed fired no end event, and none ran since
    }
}

}  // namespace
