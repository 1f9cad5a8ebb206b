// Survival waves on the manual clock: when each SPAWN puts its mobs in and hands over to the
// next action, where the mobs come and what they are built from and told, how the wave counts
// its mobs out (deaths, conversions, and mobs that leave the World any other way) and completes,
// its timers held by a paused World, and a wave stopped or cut short by its World's end leaving
// nothing behind.
#include "scripts/engine/wave.h"

#include <gtest/gtest.h>

#include "game/scripts/engine/wave_test_support.h"

namespace {

using namespace wavetest;
namespace Wave = engine::Wave;
namespace World = engine::World;

// One frame of the manual clock in ms, the same 1000/30 that stepMs counts in. Timers can only
// fire on such steps, so it is also the slack that expectAbout allows.
constexpr double FRAME = 1000.0 / 30;

// GoogleTest makes a new fixture for each test, so each starts with a World of its own. The cases
// looped over inside one test share that World, which is why those loops clear notes and stop
// waves between rounds.
class Waves : public testing::Test {
protected:
    WaveWorld world;

    // World times of the mobs of a kind, counted from `start`.
    std::vector<double> timesOf(const std::string& kind, double start) const {
        std::vector<double> times;
        // built also holds mobs that were added outside a wave, so the kind alone decides what is
        // listed here.
        for (const Built& b : world.built)
            if (b.kind == kind) times.push_back(b.worldTime - start);
        return times;
    }
};

// A timer of d ms fires at the first frame at least d ms after it was made.
void expectAbout(const std::vector<double>& shown, const std::vector<double>& expected, const char* label) {
    // A fatal assertion leaves only this helper, not the calling test. It has to come first, as
    // the loop indexes expected by the size of shown.
    ASSERT_EQ(shown.size(), expected.size()) << label;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Each time must lie in a window of one frame from the expected one: 100 is met by 100 or
        // 133.3 but not by 99 or 134. The 1e-6 absorbs rounding from adding up thirds of a
        // millisecond.
        EXPECT_GE(shown[i], expected[i] - 1e-6) << label << " #" << i;
        EXPECT_LT(shown[i], expected[i] + FRAME + 1e-6) << label << " #" << i;
    }
}

TEST_F(Waves, ASpawnPutsItsMobsInAtItsIntervalAndTheNextActionFollowsAfterTheGroupAndItsEndInterval) {
    // The hand-over times in the table fit count * interval + endInterval - interval, never below
    // 0. Three at 100 with 3000 give 300 + 2900 = 3200. The uncut count of 2.5 gives 250 + 400 =
    // 650, where two whole mobs would give 600. None at 100 with 50 gives -50, so 0.
    const struct {
        const char* label;
        double count, interval, endInterval;
        std::vector<double> grunts;
        double next;  // when the brute of the next action comes
    } cases[] = {
        {"three, 100 apart, then 3000", 3, 100, 3000, {0, 100, 200}, 3200},
        {"2.5 makes two; the next action counts the half", 2.5, 100, 500, {0, 100}, 650},
        {"none; the next action after end less interval", 0, 100, 400, {}, 300},
        {"none, and nothing left to wait: the next frame", 0, 100, 50, {}, 0},
        {"a negative interval is 0: one a frame", 3, -50, 0, {0, 0, FRAME}, 0},
        {"fractions of a millisecond are cut", 2, 99.9, 0.9, {0, 99}, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        world.built.clear();
        // The clock runs on from case to case, so times are measured from the World time at which
        // this wave starts.
        const double start = World::getWorldTime();
        Wave::execute(world.wave({spawn("grunt", c.count, c.interval, c.endInterval), spawn("brute", 1, 0, 0)}));
        // Four frames beyond the hand-over leave room for the brute's own frame, and for the three
        // grunts that come one a frame when the hand-over is at 0.
        world.stepMs(c.next + 4 * FRAME);
        std::vector<double> grunts = c.grunts;
        if (c.interval < 0) grunts = {0, FRAME, 2 * FRAME};  // a 0 ms timer fires on the next frame, once a frame
        expectAbout(timesOf("grunt", start), grunts, c.label);
        // With the negative interval the brute is due at 0 although the third grunt comes two
        // frames in, so the hand-over keeps its own time and does not wait for the last mob of the
        // group.
        expectAbout(timesOf("brute", start), {c.next}, c.label);
        // The mobs are still alive, so the wave would run on and the next case's execute would be
        // refused.
        Wave::stop();
    }
}

TEST_F(Waves, MobsAreBuiltFromTheirDetailsInTheirOrderNearTheirPointAndEachGetsItsOwnOrder) {
    engine::WaveDefinition w = world.wave({spawn("grunt", 4, 0, 0, "SpawnPoint2")}, 3, 2);
    engine::WaveAction& action = w.actions->front();
    // velocity is set at three levels, 5 by the action, 4 by the kind and 3 by the wave, and the
    // most specific one must win. hps is missing from the action, so there the kind's 40 beats the
    // wave's 30. spawnPointName shows the action winning for the place as well.
    action.mobDetails["velocity"] = utils::Value(5);
    w.mobDetailsByType["grunt"] = {{"velocity", utils::Value(4)}, {"hps", utils::Value(40)}, {"spawnPointName", utils::Value("SpawnPoint4")}};
    // The wave below is number 3 in pass 2, so this works out as 1 + (2 - 1) * 1 = 2.
    engine::PropertyModifier multiplier;
    multiplier.baseValue = 1;
    multiplier.perItteration = 1;
    // gemMultiplier and tag stand only at the wave's level, so they show that modifiers and
    // functions are worked out there and that lower levels fill what the upper ones leave open.
    w.mobDetails = {{"velocity", utils::Value(3)}, {"hps", utils::Value(30)}, {"gemMultiplier", multiplier},
                    {"tag", engine::WaveFunction([](std::optional<int> wave, int pass, const std::string& key) {
                         return utils::Value(key + std::to_string(*wave) + "/" + std::to_string(pass));
                     })}};
    Wave::execute(std::move(w));
    world.stepMs(10 * FRAME);

    const auto point = World::getCoordinatesByMapName("SpawnPoint2");
    ASSERT_TRUE(point);
    ASSERT_EQ(world.built.size(), 4u);
    const std::vector<Entity*> mobs = world.mobs();
    // The loop pairs mobs[i] with built[i]. That holds because mobs() sorts by worldIndex and both
    // lists have exactly the wave's four grunts.
    ASSERT_EQ(mobs.size(), 4u);
    bool offset = false;
    for (std::size_t i = 0; i < mobs.size(); ++i) {
        const utils::Value& p = world.built[i].params;
        EXPECT_EQ(p["velocity"], 5);  // the action's own
        EXPECT_EQ(p["hps"], 40);      // the kind's
        EXPECT_EQ(p["gemMultiplier"], 2);
        EXPECT_EQ(p["tag"], "tag3/2");
        EXPECT_EQ(p["spawnPointName"], "SpawnPoint2");
        // The wave leaves spawnLocationVariance at its default, and each coordinate may then stray
        // up to 32 either way from the point.
        EXPECT_LE(std::abs(p["x"].get<double>() - point->x), 32);
        EXPECT_LE(std::abs(p["y"].get<double>() - point->y), 32);
        // A single mob may happen to land with no offset in x, so it is enough that one of the
        // four is off the point.
        offset = offset || p["x"].get<double>() != point->x;
        // Its own copy: ATTACK, relentless, at the hero.
        ASSERT_EQ(mobs[i]->orders.size(), 1u);
        const engine::Order& order = mobs[i]->orders.front();
        EXPECT_EQ(order.type, Enums::OrderType::ATTACK);
        EXPECT_EQ(order.relentless, std::optional(true));
        EXPECT_EQ(order.target, world.level->playerEntity);
    }
    EXPECT_TRUE(offset);
    EXPECT_NE(&mobs[0]->orders.front(), &mobs[1]->orders.front());
    // The default order is written into the wave's action.
    ASSERT_TRUE(Wave::current()->actions->front().order);
    // This reads the action through Wave::current(), as w was moved into the wave and can no
    // longer be looked at. The wave is still there to ask because its mobs live.
    EXPECT_EQ(Wave::current()->actions->front().order->type, Enums::OrderType::ATTACK);
}

TEST_F(Waves, AnOrdersTargetIsAnEntityAMapNameOrTheHero) {
    const engine::EntityHandle post = World::getEntityByMapName("Post");
    // This brute comes in outside any wave, but mobs() lists it too, since it is an enemy.
    const engine::EntityHandle other = world.run.add("brute", 100, 100);
    // A target name that finds nothing is no error: the order falls back to the hero, just as one
    // with no target does.
    const struct {
        const char* label;
        engine::EntityHandle target;
        std::optional<std::string> targetName;
        engine::EntityHandle expected;
    } cases[] = {
        {"an entity", other, std::nullopt, other},
        {"a map name", {}, "Post", post},
        {"a map name that names nothing", {}, "Nobody", world.level->playerEntity},
        {"none", {}, std::nullopt, world.level->playerEntity},
    };
    for (const auto& c : cases) {
        engine::WaveAction action = spawn("grunt", 1, 0, 0);
        engine::Order follow;
        follow.type = Enums::OrderType::FOLLOW;
        follow.target = c.target;
        follow.targetName = c.targetName;
        action.order = follow;
        Wave::execute(world.wave({action}));
        // No frame has been stepped: the first mob of a spawn comes in during execute itself.
        const std::vector<Entity*> mobs = world.mobs();
        ASSERT_FALSE(mobs.empty());
        // back() is the mob with the highest worldIndex, the one just spawned. The brute from
        // above and mobs of earlier cases come before it.
        ASSERT_EQ(mobs.back()->orders.size(), 1u);
        EXPECT_EQ(mobs.back()->orders.front().type, Enums::OrderType::FOLLOW) << c.label;
        EXPECT_EQ(mobs.back()->orders.front().target, c.expected) << c.label;
        Wave::stop();
    }
}

TEST_F(Waves, MobsLeaveTheWaveByDyingBeingConvertedOrLeavingTheWorldAndTheLastOneCompletesIt) {
    const struct {
        const char* label;
        std::function<void(WaveWorld&, Entity&)> leave;
    } ways[] = {
        {"killed", [](WaveWorld& w, Entity& mob) { w.kill(mob); }},
        {"converted", [](WaveWorld& w, Entity& mob) { w.convert(mob); }},
        {"removed by a script", [](WaveWorld&, Entity& mob) { World::unregisterEntity(mob); }},
        {"killed, then removed", [](WaveWorld& w, Entity& mob) {
             // One mob leaves by two ways here. Were it counted out twice, aliveCount would fall
             // to 0 instead of 1 and the wave would complete with a mob still living.
             w.kill(mob);
             World::unregisterEntity(mob);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.label);
        world.completed.clear();
        std::vector<engine::WaveInfo> announced;
        auto listener = utils::EventBus::shared().registerListener("waveComplete", [&](const utils::EventArgs& e) {
            announced.push_back(e.get<engine::WaveInfo>(0));
            EXPECT_TRUE(Wave::isRunning());  // the wave still runs for its listeners
        });
        Wave::execute(world.wave({spawn("grunt", 3, 0, 0)}, 7, 2));
        // At interval 0 the grunts come one a frame, so five frames bring in all three and let the
        // last action end. Until then a wave without living mobs would not complete.
        world.stepMs(5 * FRAME);
        ASSERT_TRUE(Wave::isSpawningComplete());
        std::vector<Entity*> mobs = world.mobs();
        ASSERT_EQ(mobs.size(), 3u);
        world.kill(*mobs[0]);
        world.kill(*mobs[0]);  // a second death event of the same mob changes nothing
        EXPECT_EQ(Wave::aliveCount(), 2);
        way.leave(world, *mobs[1]);
        world.stepMs(4 * FRAME);  // the World's roll call comes at its next tick
        EXPECT_EQ(Wave::aliveCount(), 1);
        // A mob of no wave, and the Vegan a conversion made, are not the wave's.
        world.kill(*World::resolve(World::getEntityByMapName("Post")));
        // Only the conversion rounds have Vegans to kill. A Vegan's death must leave the count at
        // 1, with the last grunt still keeping the wave open.
        for (Entity* vegan : world.mobs())
            if (vegan->name == "vegan") world.kill(*vegan);
        EXPECT_TRUE(world.completed.empty());
        way.leave(world, *mobs[2]);
        // A plain removal sends the wave no event, so completion may have to wait for the World's
        // next tick.
        world.stepMs(4 * FRAME);
        ASSERT_EQ(world.completed.size(), 1u);
        EXPECT_FALSE(Wave::isRunning());
        EXPECT_EQ(world.completed[0].waveNumber, std::optional(7));
        EXPECT_EQ(world.completed[0].waveItteration, 2);
        EXPECT_EQ(world.completed[0].level, world.level);
        // spawned counts what the wave put in, so neither the Vegans nor the mobs that have left
        // change it.
        EXPECT_EQ(world.completed[0].spawned, 3);
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].waveNumber, std::optional(7));
        // The next round expects mobs() to give exactly its own three grunts, so whatever is left
        // of this one, dead or converted, is taken out of the World.
        for (Entity* mob : world.mobs()) World::unregisterEntity(*mob);
        world.stepMs(4 * FRAME);
    }
}

TEST_F(Waves, AWaveWhoseMobsAreGoneBeforeItsLastActionCompletesWhenThatActionEnds) {
    int started = 0;
    engine::WaveDefinition w = world.wave({spawn("grunt", 1, 0, 0), pause(1000)});
    w.onStarted = [&](const engine::WaveInfo& info) {
        ++started;
        EXPECT_EQ(info.waveNumber, std::optional(1));
    };
    Wave::execute(std::move(w));
    // onStarted is called during execute, before any frame has passed.
    EXPECT_EQ(started, 1);
    world.kill(*world.mobs().front());
    // No mob is alive now, but the pause still has time to run. It starts within a frame or so of
    // the wave and ends after about 1000 ms, so 900 is too early and 1100 is enough.
    world.stepMs(900);
    EXPECT_TRUE(world.completed.empty());
    world.stepMs(200);
    EXPECT_EQ(world.completed.size(), 1u);
    // No actions at all: complete at once.
    Wave::execute(world.wave({}));
    EXPECT_EQ(world.completed.size(), 2u);
}

TEST_F(Waves, OnCompleteMayStartTheNextWaveButAWaveCompleteListenerMayNot) {
    std::vector<std::string> errors;
    auto listener = utils::EventBus::shared().registerListener("waveComplete", [&](const utils::EventArgs&) {
        try {
            // The finished wave still counts as running while waveComplete is fired, so this call
            // throws at each completion.
            Wave::execute(world.wave({}));
        } catch (const std::logic_error& e) {
            errors.push_back(e.what());
        }
    });
    int waves = 0;
    // next is held by name and captured by reference so that onComplete can call it again. It has
    // to outlive the waves that it starts.
    std::function<void()> next = [&] {
        engine::WaveDefinition w = world.wave({pause(100)}, ++waves);
        // This replaces the callback that notes completions. By the time it is called the finished
        // wave no longer counts as running, so execute accepts the next one from inside it.
        w.onComplete = [&](const engine::WaveInfo&) {
            if (waves < 3) next();
        };
        Wave::execute(std::move(w));
    };
    next();
    // Three pauses of 100 ms, each up to a frame or so late, fit well within 1000 ms.
    world.stepMs(1000);
    EXPECT_EQ(waves, 3);
    EXPECT_FALSE(Wave::isRunning());
    EXPECT_EQ(errors, std::vector<std::string>(3, "There is already a wave in progress"));
}

TEST_F(Waves, APausedWorldHoldsTheWavesTimers) {
    Wave::execute(world.wave({spawn("grunt", 3, 1000, 0)}));
    // Taken after execute, but no frame has passed since, so the first grunt's time is still 0.
    const double start = World::getWorldTime();
    world.stepMs(500);
    World::pause();
    // Half of the first interval has passed when the World pauses. Ten seconds by the clock must
    // not use up the other half.
    world.stepMs(10000);
    EXPECT_EQ(world.built.size(), 1u);
    World::resume();
    world.stepMs(2000);
    // In World time the spawns keep their pace; by the clock the pause came in between.
    expectAbout(timesOf("grunt", start), {0, 1000, 2000}, "world time");
    EXPECT_EQ(world.built.size(), 3u);

    // A spawn that starts while the World is paused puts its first mob in at once; the rest
    // wait for the World.
    Wave::stop();
    world.built.clear();
    World::pause();
    Wave::execute(world.wave({spawn("grunt", 2, 100, 0)}));
    EXPECT_EQ(world.built.size(), 1u);
    world.stepMs(1000);
    EXPECT_EQ(world.built.size(), 1u);
    World::resume();
    world.stepMs(200);
    EXPECT_EQ(world.built.size(), 2u);
}

TEST(WaveLifetime, AWaveStoppedCompletedOrCutShortByItsWorldsEndLeavesNoTimerOrListenerBehind) {
    for (const std::string way : {"stopped", "the World destroyed", "the level restarted", "completed"}) {
        SCOPED_TRACE(way);
        WaveWorld world;
        // Taken with the World already running, so the baseline includes its tick timer.
        const std::size_t timers = world.liveTimers(), listeners = world.busListeners();
        Wave::execute(world.wave({spawn("grunt", 5, 300, 200), pause(5000), spawn("grunt", 1, 0, 0)}));
        // At 300 ms apart, 700 ms bring in grunts at 0, 300 and 600. The cut therefore comes in
        // the middle of a group, with a spawn timer pending and mobs alive.
        world.stepMs(700);
        EXPECT_GT(world.liveTimers(), timers);
        EXPECT_GT(world.busListeners(), listeners);
        EXPECT_EQ(Wave::spawnedCount(), 3);
        std::size_t timersAfter = timers;
        if (way == "stopped") Wave::stop();
        if (way == "the World destroyed") {
            World::destroy();
            --timersAfter;  // the World's tick timer
        }
        // The old World takes its tick timer with it and the new one makes another, so the
        // expected count stays at the baseline.
        if (way == "the level restarted") world.restart();
        if (way == "completed") {
            // The fifth grunt comes at 1200, the pause runs from about 1400 to 6400 and the last
            // grunt follows. The third round, at 6700, kills that one, and 5 + 1 mobs were
            // spawned.
            for (int i = 0; i < 5; ++i) {
                world.stepMs(2000);
                for (Entity* mob : world.mobs()) world.kill(*mob);
            }
            EXPECT_EQ(world.completed.size(), 1u);
            EXPECT_EQ(world.completed[0].spawned, 6);
        } else {
            EXPECT_TRUE(world.completed.empty());
        }
        EXPECT_FALSE(Wave::isRunning());
        EXPECT_EQ(Wave::current(), nullptr);
        EXPECT_EQ(Wave::aliveCount(), 0);
        EXPECT_EQ(world.liveTimers(), timersAfter);
        EXPECT_EQ(world.busListeners(), listeners);
        // Pausing and resuming no longer reach it, and nothing more is spawned.
        const std::size_t built = world.built.size();
        // After World::destroy there is no map and no World to pause.
        if (World::getMap()) {
            World::pause();
            World::resume();
        }
        // Had the wave kept its timers, its last grunt would come about 5700 ms from here, so 8000
        // ms would show it.
        world.stepMs(8000);
        EXPECT_EQ(world.built.size(), built);
        Wave::stop();  // nothing to stop
        if (way != "the level restarted") continue;
        // The new level's waves run on their own, and its World's end cuts them short too.
        Wave::execute(world.wave({spawn("grunt", 2, 300, 0)}));
        world.stepMs(400);
        EXPECT_EQ(world.built.size(), 2u);
        // Both grunts are in and the only action has ended by 300 ms, so the last kill completes
        // the wave at once, without another frame.
        for (Entity* mob : world.mobs()) world.kill(*mob);
        EXPECT_EQ(world.completed.size(), 1u);
        Wave::execute(world.wave({spawn("grunt", 1, 0, 0), pause(5000)}));
        world.restart();
        EXPECT_FALSE(Wave::isRunning());
        EXPECT_EQ(world.liveTimers(), timers);
        EXPECT_EQ(world.busListeners(), listeners);
    }
}

TEST_F(Waves, WavesMissingWhatTheyNeedAreRefusedWithTheirMessage) {
    const auto refused = [](engine::WaveDefinition w) -> std::string {
        try {
            Wave::execute(std::move(w));
        } catch (const std::logic_error& e) {
            // Some mistakes may only show once the wave has begun. Stopping here keeps whatever is
            // left of it from refusing the next case with the message about a wave in progress.
            Wave::stop();
            return e.what();
        }
        Wave::stop();
        return "accepted";
    };
    engine::WaveDefinition noLevel = world.wave({});
    noLevel.level = nullptr;
    engine::WaveDefinition noActions = world.wave({});
    noActions.actions.reset();
    engine::WaveDefinition noCallback = world.wave({});
    noCallback.onComplete = nullptr;
    engine::WaveDefinition badVariance = world.wave({});
    badVariance.spawnLocationVariance = -1;
    engine::WaveAction unknownKind = spawn("grunt", 1, 0, 0);
    unknownKind.actionType = static_cast<engine::ActionType>(7);
    engine::WaveAction noTime = pause(0);
    noTime.time.reset();
    engine::WaveAction textCount = spawn("grunt", 1, 0, 0);
    textCount.spawningDetails.count = utils::Value("many");
    engine::WaveAction hugeCount = spawn("grunt", 1, 0, 0);
    engine::PropertyModifier growing;
    // At wave 1 the step adds (1 - 1) * 1 = 0, so the count works out as exactly 2^31, one more
    // than a 32-bit int holds. The range has to be checked on the worked-out number, before it
    // becomes an int.
    growing.baseValue = 2147483648.0;
    // A linear modifier without any step would be refused for that instead, and the count's range
    // would not be reached.
    growing.perWave = 1;
    hugeCount.spawningDetails.count = growing;
    const struct {
        const char* label;
        engine::WaveDefinition wave;
        const char* message;
    } cases[] = {
        {"no level", noLevel, "The wave must have level to interact with."},
        {"no actions", noActions, "The wave must have actions to execute."},
        {"no onComplete", noCallback, "The wave must have an onComplete."},
        {"a negative variance", badVariance, "The wave's spawnLocationVariance must be 0 or more."},
        {"no mob type", world.wave({spawn("", 1, 0, 0)}), "No mobType provided for wave spawn."},
        {"an unknown action type", world.wave({unknownKind}), "Action type [7] does not have a registered actionExecutor."},
        {"a pause without time", world.wave({noTime}), "A PAUSE action must have a time."},
        {"a count that is no number", world.wave({textCount}), "The spawning detail [count] of a wave's spawn is not a number."},
        {"a worked-out count of 2^31", world.wave({hugeCount}),
         "The spawning detail [count] of a wave's grunt spawn is 2147483648, outside 0 to 1000."},
        {"an unknown mob kind", world.wave({spawn("dragon", 1, 0, 0)}),
         "The entity [dragon] is not registered with the World and so cannot be constructed."},
    };
    for (const auto& c : cases) EXPECT_EQ(refused(c.wave), c.message) << c.label;

    // One wave at a time.
    Wave::execute(world.wave({pause(100)}));
    EXPECT_EQ(refused(world.wave({})), "There is already a wave in progress");
}

TEST_F(Waves, ASpawnWithNoPlaceIsSkippedAndTheWaveGoesOn) {
    engine::WaveAction nowhere = spawn("grunt", 2, 100, 0, "NoSuchPoint");
    engine::WaveAction unplaced = spawn("grunt", 2, 100, 0);
    // With the action's details gone, no level names a spawn point.
    unplaced.mobDetails.clear();
    Wave::execute(world.wave({nowhere, unplaced, spawn("brute", 1, 0, 0)}));
    // Two grunts at 100 ms hand over after 100 ms. Even if both skipped spawns used up that time,
    // the brute would be in well before 500 ms.
    world.stepMs(500);
    ASSERT_EQ(world.built.size(), 1u);
    EXPECT_EQ(world.built[0].kind, "brute");
}

}  // namespace
