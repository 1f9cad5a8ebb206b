// The entity base: defaults and parameter precedence, scheduled actions (overdue ones included),
// the order stack's hooks, status effects, speech, cooldown, angles and lookups.
#include "scripts/engine/entity.h"

#include <gtest/gtest.h>

#include "game/scripts/engine/movement_test_support.h"
#include "game/scripts/engine/world_test_support.h"

namespace {

using namespace worldtest;
namespace World = engine::World;

// Builds entities and checks what they do with parameters, ticks, orders, effects and lookups.
// Most tests add walkers to the World that the fixture starts and then drive it with untilTick;
// the tests of orders and mixins construct entities directly, since those calls need no ticks.
// Expected tick numbers depend on the entity's period and phase, so tests that compare them create
// their walkers through the helper that fixes the phase. Entities made with run.add stay in the
// World until the test ends, so callbacks given to them must not outlive what they refer to.
class EntityBase : public testing::Test {
protected:
    EntityBase() { run.init(); }
    // Stops once the World's counter shows `tick`, which is the next tick to run and has not run
    // yet: untilTick(21) leaves an entity of even ticks at 20. The guard ends the loop after 2000
    // frames if the counter no longer moves.
    void untilTick(int tick) {
        for (int guard = 0; World::getCurrentTick() < tick && guard < 2000; ++guard) run.step();
    }
    // The phase drawn at creation is overwritten, because expected ticks would otherwise vary.
    // With a period of 2, phase 0 ticks on even numbers and phase 1 on odd ones.
    Walker& walker(int tickMod, int phase) {
        auto handle = run.add("walker", 100, 100, {{"tickMod", tickMod}});
        Walker& w = *run.entity<Walker>(handle);
        w.tickModValue = phase;
        return w;
    }
    WorldRun run;
};

TEST_F(EntityBase, DefaultsFillOnlyWhatTheClassAndTheCallerLeftUnset) {
    auto handle = run.add("walker", 10, 20, {{"cullable", false}, {"mapProperties", {{"unmotivated", true}}}});
    Walker& w = *run.entity<Walker>(handle);
    EXPECT_EQ(w.name, "walker");
    EXPECT_EQ(w.categories, (std::set<std::string>{"enemy"}));  // the class's
    EXPECT_FALSE(w.cullable);                                   // the caller's
    EXPECT_EQ(w.bodies.linearDamping, 0);                       // the class's over the base's 4
    EXPECT_TRUE(w.bodies.isFixedRotation);
    EXPECT_EQ(w.ricochetLimit, -1);
    EXPECT_EQ(w.tickMod, 2);
    EXPECT_TRUE(w.unmotivated);
    EXPECT_EQ(w.x, 10);
    EXPECT_TRUE(w.currentCollisions.contains("sensingRadius"));
    EXPECT_TRUE(w.handledCollisions.contains("sensingRadius"));
    EXPECT_EQ(w.getAttackRange(), std::nullopt);
    // The names are tried as alternatives: this walker has no attack range, so its hit box answers
    // for it.
    ASSERT_NE(w.getPhysicsBody({"attackRange", "hitbox"}), nullptr);
    EXPECT_EQ(w.getPhysicsBody({"hitbox"})->name, std::optional<std::string>("body"));
    // One shared category is enough; the walker is not a hero.
    EXPECT_TRUE(w.isCategory({"hero", "enemy"}));
    EXPECT_FALSE(w.isCategory({"hero"}));
    // Unmotivated: its own tick work does not run.
    untilTick(4);
    EXPECT_TRUE(w.ticks.empty());
}

TEST_F(EntityBase, ATickModOf1AlwaysHasPhase0AndTheDefaultDrawsPhase0Or1) {
    std::set<int> phases;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(run.entity(run.add("walker", 0, 0, {{"tickMod", 1}}))->tickModValue, 0);
        // Drawn twenty times so that both phases turn up. With a period of 1 there is only one
        // slot to draw.
        phases.insert(run.entity(run.add("walker", 0, 0))->tickModValue);
    }
    EXPECT_EQ(phases, (std::set<int>{0, 1}));
}

TEST_F(EntityBase, ScheduledActionsFallDueAtTheEntitysOwnSlots) {
    // Scheduled in the entity's own tick: {tickMod, phase, tick, duration, due tick}.
    const struct {
        // The due ticks fit t - t % tickMod + phase, where t is the tick plus the duration. For
        // {2, 1, 11, 1} that is 12 - 0 + 1 = 13, later than asked; for {2, 0, 10, 1} it is 11 - 1
        // + 0 = 10, the very tick of the call.
        int tickMod, phase, tick, duration, due;
    } cases[] = {{2, 1, 11, 10, 21}, {2, 1, 11, 1, 13}, {2, 0, 10, 0, 10}, {2, 0, 10, 1, 10}, {1, 0, 7, 3, 10}};
    for (const auto& c : cases) {
        // The same ticks, moved on by an even number: the World has run on since the last case.
        const int base = (World::getCurrentTick() / 2 + 1) * 2;
        Walker& w = walker(c.tickMod, c.phase);
        engine::ActionHandlePtr handle;
        int ranAt = -1;
        w.onTick = [&](Walker&, int tick) {
            // Scheduling happens inside the entity's own tick, where a due tick equal to the
            // current one can still be met.
            if (tick == base + c.tick) handle = w.scheduleAction([&] { ranAt = World::getCurrentTick(); }, c.duration);
        };
        untilTick(base + c.due + 3);
        ASSERT_TRUE(handle) << c.tick;
        EXPECT_EQ(handle->expiration, base + c.due) << c.tick << "+" << c.duration;
        EXPECT_EQ(ranAt, base + c.due) << c.tick << "+" << c.duration;  // a duration of 0 runs at the end of that tick
        EXPECT_TRUE(handle->expired);
        // The callback refers to variables of this pass of the loop, while the walker goes on
        // ticking during later cases. It has to be cleared before those variables go away.
        w.onTick = nullptr;
    }
}

TEST_F(EntityBase, OverdueActionsRunAtTheEntitysNextTick) {
    // Phase 0 of 2, scheduled between ticks while the next tick is odd: due at the tick before.
    Walker& early = walker(2, 0);
    untilTick(5);
    // The World stands at 5, so the slot is 5 - 1 + 0 = 4, which has already passed. The action is
    // not lost but waits for the walker's next tick.
    auto fromOutside = early.scheduleAction([] {}, 0);
    EXPECT_EQ(fromOutside->expiration, 4);
    // Added for the current tick by an action of that tick.
    Walker& chained = walker(1, 0);
    engine::ActionHandlePtr inner;
    int innerRan = -1;
    // The outer action falls due at 5 + 1 = 6. The inner one is given the same tick 6, but that
    // tick's actions are already being run, so it follows at 7.
    chained.scheduleAction([&] { inner = chained.scheduleAction([&] { innerRan = World::getCurrentTick(); }, 0); }, 1);
    // Due while the entity's ticks are disabled.
    Walker& hidden = walker(1, 0);
    int hiddenRan = -1;
    // Due at 7, while the walker's ticks are stopped. It runs at 11, the first tick after they are
    // started again.
    hidden.scheduleAction([&] { hiddenRan = World::getCurrentTick(); }, 2);
    World::stopTicks(hidden);
    untilTick(11);
    World::startTicks(hidden);
    untilTick(13);
    EXPECT_TRUE(fromOutside->expired);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->expiration, 6);
    EXPECT_EQ(innerRan, 7);
    EXPECT_EQ(hiddenRan, 11);
}

TEST_F(EntityBase, ACancelledActionNeverRunsAndCancellingARunActionChangesNothing) {
    Walker& w = walker(1, 0);
    int runs = 0;
    auto cancelled = w.scheduleAction([&] { ++runs; }, 2);
    auto kept = w.scheduleAction([&] { ++runs; }, 2);
    w.cancelScheduledAction(cancelled);
    untilTick(4);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(cancelled->cancelled);
    // The action has already run, so this call must leave its handle as it is: expired and not
    // cancelled.
    w.cancelScheduledAction(kept);
    EXPECT_FALSE(kept->cancelled);
    EXPECT_TRUE(kept->expired);
    EXPECT_EQ(kept->index, 2);
}

TEST_F(EntityBase, TheOrderStackStartsAndStopsOnlyTheTop) {
    struct Hooked : Walker {
        using Walker::Walker;
        // Orders are noted by the number of their type, and an asterisk marks a first run, so the
        // log shows both the order of calls and whether an order began afresh.
        void orderStarted(engine::Order& o) override { log.push_back("start " + std::to_string(static_cast<int>(o.type)) + (o.firstRun ? "*" : "")); }
        void orderStopped(engine::Order& o) override { log.push_back("stop " + std::to_string(static_cast<int>(o.type))); }
        std::vector<std::string> log;
    };
    EntityParams p;
    p.values = {{"name", "walker"}};
    Hooked h(std::move(p));
    auto order = [](Enums::OrderType type) {
        engine::Order o;
        o.type = type;
        return o;
    };
    using T = Enums::OrderType;
    h.appendOrder(order(T::WAIT));    // 9: started at once on an empty stack
    h.appendOrder(order(T::PATROL));  // 5: waits below
    EXPECT_EQ(h.log, (std::vector<std::string>{"start 9*"}));
    h.prependOrder(order(T::GUARD));  // 2: covers the wait
    EXPECT_EQ(h.getCurrentOrder()->type, T::GUARD);
    // Positions count from 0 at the top: guard is 0, wait is 1 and patrol is 2, so 3 is past the
    // end and gives null.
    EXPECT_EQ(h.getNthOrder(2)->type, T::PATROL);
    EXPECT_EQ(h.getNthOrder(3), nullptr);
    h.log.clear();
    EXPECT_EQ(h.cancelCurrentOrder()->type, T::GUARD);
    EXPECT_EQ(h.log, (std::vector<std::string>{"stop 2", "start 9*"}));  // uncovered: afresh
    h.log.clear();
    // Added below two others, the wander order never becomes the top. It is therefore neither
    // started nor stopped when the stack is emptied.
    h.appendOrder(order(T::WANDER));
    h.cancelAllOrders();
    EXPECT_EQ(h.log, (std::vector<std::string>{"stop 9"}));  // once, for the top
    EXPECT_FALSE(h.hasOrders());
    EXPECT_FALSE(h.cancelCurrentOrder());
    int started = 0, stopped = 0;
    // An order can bring its own callbacks besides the entity's hooks. The second setOrder pushes
    // this one out, which is what calls onStopped.
    engine::Order withCallbacks = order(T::ATTACK);
    withCallbacks.onStarted = [&] { ++started; };
    withCallbacks.onStopped = [&] { ++stopped; };
    h.setOrder(withCallbacks);
    h.setOrder(order(T::WAIT));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
}

TEST_F(EntityBase, SetOrderOverAMoveStartsMovingToTheNewOrdersPlaceAtOnce) {
    EntityParams p;
    p.values = {{"name", "mover"}};
    movetest::Mover m(std::move(p));
    // A reference to the live record, so each call of the lambda below reads the current
    // destination.
    engine::MovementRecord& moving = m.move().movement;
    auto destination = [&] { return std::pair{moving.endPositionX, moving.endPositionY}; };
    using Place = std::pair<std::optional<double>, std::optional<double>>;
    engine::Order move;
    move.type = Enums::OrderType::MOVE;
    move.x = 10;
    move.y = 20;
    m.setOrder(move);
    EXPECT_EQ(destination(), Place());  // nothing was moving before
    engine::Order attack;
    attack.type = Enums::OrderType::ATTACK;
    attack.x = 300;
    attack.y = 400;
    m.setOrder(attack);
    EXPECT_EQ(destination(), Place(300, 400));
    // Clears the destination left by the attack order. Otherwise the empty result expected below
    // could not show that an order without a place starts no movement.
    m.move().stopMoving();
    m.setOrder(move);
    m.setOrder(engine::Order{});  // no place of its own: no move
    EXPECT_EQ(destination(), Place());

    EntityParams q;
    q.values = {{"name", "walker"}};
    Walker still(std::move(q));
    try {
        still.setOrder(move);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "A move order was queued for an entity that is not self-propelled.");
    }
}

TEST_F(EntityBase, AStatusEffectAppliedAgainByTheSameApplicantIsAppliedAndRemovedOnce) {
    Walker& w = walker(1, 0);
    int applied = 0, removed = 0, removedAt = -1;
    // Every call builds a new object, so the second effect of applicant 1 has to be recognised by
    // its fields and not by its address.
    auto effect = [&](int applicant) {
        auto e = std::make_shared<engine::StatusEffect>();
        e->applicantId = applicant;
        e->statusType = "slow";
        e->duration = 4;
        e->apply = [&](Entity&) { ++applied; };
        e->remove = [&](Entity&) {
            ++removed;
            removedAt = World::getCurrentTick();
        };
        return e;
    };
    untilTick(2);
    w.applyStatusEffect(effect(1));
    untilTick(4);
    // Renews the effect applied at 2: its end moves from 6 to 8, and apply is not called again.
    w.applyStatusEffect(effect(1));
    w.applyStatusEffect(effect(2));
    EXPECT_EQ(applied, 2);  // applicant 1 once, applicant 2 once
    EXPECT_EQ(w.statusEffects.size(), 2u);
    untilTick(12);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(removedAt, 8);  // 4 ticks after the second application
    EXPECT_EQ(w.statusEffects.size(), 0u);
}

TEST_F(EntityBase, SpeechHoldsUnlessReplacedAndClearsAfterItsDuration) {
    Walker& w = walker(1, 0);
    w.setSpeech("oink", 3);
    w.setSpeech("ignored", 3);
    EXPECT_EQ(w.speech.text, "oink");
    // The third argument lets a new text replace one that is still showing; without it the call is
    // ignored.
    w.setSpeech("squeal", 3, true);
    EXPECT_EQ(w.speech.text, "squeal");
    const double stamped = w.lastUpdated;
    untilTick(4);
    EXPECT_EQ(w.speech.text, "");
    // Clearing the text counts as a change, so it moves the update stamp on.
    EXPECT_GT(w.lastUpdated, stamped);
    auto talker = run.add("walker", 0, 0, {{"speech", {{"text", "hello"}, {"duration", 2}}}});
    EXPECT_EQ(run.entity(talker)->speech.text, "hello");
    // The duration is used up at creation and taken out of the parameters, which keep the text.
    EXPECT_FALSE(run.entity(talker)->params["speech"].contains("duration"));
}

TEST_F(EntityBase, ACooldownOf3TicksSetAtTick20HoldsAt22AndEndsAt24) {
    Walker& w = walker(2, 0);
    untilTick(21);
    EXPECT_EQ(w.currentTick, 20);
    // 20 + 3 = 23 is not a tick of this walker, so the cooldown still holds at 22 and is found
    // over at 24.
    w.setCooldown(3);
    untilTick(23);
    EXPECT_EQ(w.currentTick, 22);
    EXPECT_TRUE(w.onCooldown());
    untilTick(25);
    EXPECT_FALSE(w.onCooldown());
    EXPECT_FALSE(w.cooldown);
    auto started = run.add("walker", 0, 0, {{"startingCooldown", 5}});
    EXPECT_TRUE(run.entity(started)->onCooldown());
}

TEST_F(EntityBase, SetAngleOfAMissingRotatableWarnsAndChangesNothing) {
    Walker& w = walker(1, 0);
    const double stamped = w.lastUpdated;
    w.setAngle("turret", 45);
    EXPECT_TRUE(w.bodies.rotatables.empty());
    // An unmoved stamp shows that the refused call did not count as a change; no rotatable was
    // created for it either.
    EXPECT_EQ(w.lastUpdated, stamped);
    bool warned = false;
    for (const std::string& line : run.folders.folders.logLines())
        warned = warned || line.find("Trying to set rotatable turret's angle when that rotatable does not exist.") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_THROW(w.registerOnTick(nullptr), std::logic_error);
    w.applyForce(1, 2);
    w.applyForce(3, 4);
    // Reading the forces also empties the list, so the second read finds nothing. A caller has to
    // use what the first read returned.
    EXPECT_EQ(w.getOutsideForces().size(), 2u);
    EXPECT_TRUE(w.getOutsideForces().empty());
}

TEST_F(EntityBase, LineOfSightIsBlockedByFlyingTerrain) {
    // The review map is walled all round, one tile (64) thick.
    auto inWall = run.add("walker", 20, 500);
    auto near = run.add("walker", 100, 500);
    auto far = run.add("walker", 900, 700);
    // An x of 20 lies inside the left wall, which reaches to 64. The view is blocked both into the
    // wall and out of it, even to the walker only 80 away, while the two in the open see each
    // other over more than 800.
    EXPECT_FALSE(run.entity(far)->canSee(*run.entity(inWall)));
    EXPECT_FALSE(run.entity(inWall)->canSee(*run.entity(near)));
    EXPECT_TRUE(run.entity(near)->canSee(*run.entity(far)));
}

}  // namespace

namespace {

TEST_F(EntityBase, MixinsAreComposedOnceEachInTheFixedOrder) {
    struct Layer : engine::EntityMixin {};
    EntityParams p;
    p.values = {{"name", "walker"}};
    Walker w(std::move(p));
    // Kinds may be left out: grabber can come first with nothing before it.
    w.compose(engine::MixinKind::grabber, std::make_unique<Layer>());
    w.compose(engine::MixinKind::hittable, std::make_unique<Layer>());
    EXPECT_TRUE(w.hasMixin(engine::MixinKind::grabber));
    EXPECT_FALSE(w.hasMixin(engine::MixinKind::selfPropelled));
    // The first two kinds belong before hittable and come too late, and the third is a repeat. The
    // refusals change nothing, so damageable, which comes later in the order, is still accepted
    // afterwards.
    for (engine::MixinKind late : {engine::MixinKind::lootable, engine::MixinKind::selfPropelled, engine::MixinKind::hittable})
        EXPECT_THROW(w.compose(late, std::make_unique<Layer>()), std::logic_error);
    w.compose(engine::MixinKind::damageable, std::make_unique<Layer>());
    EXPECT_TRUE(w.hasMixin(engine::MixinKind::damageable));
}

}  // namespace
