// The oink on headless physics: what the hero's force cone holds and he can see is pushed away
// from him, with the hooks called around the push and walkers carried by it for two ticks; the
// hero shows his oink for three ticks; what was pushed waits out its cooldown; and it sounds.
// With a pressure switch or the heavy object in the cone it commands the (real) Vegans instead.
#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "game/scripts/entities/sound_probe.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/entities/pressure_switch_entity.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/levels/projectiles.h"
#include "scripts/services/sound.h"

namespace {

using namespace projectiletest;
namespace Projectiles = levels::Projectiles;
using services::SoundService;

// Sets a force and no projectile, which is what makes fire() treat it as an oink. Three sounds are
// offered, of which a single one is played each time.
Projectiles::FireParams oink(const EntityHandle& hero) {
    return {.firingEntity = hero,
            .force = Projectiles::ForceParams{.velocity = 30, .soundIds = {SoundService::OINK, SoundService::OINK1, SoundService::OINK2}}};
}

// The hero at (x, y), facing east: his force cone reaches from x + 70 to x + 200.
struct Oinking {
    // With the default place the cone reaches from x = 670 to x = 800; the tests lay out their
    // foes by these numbers.
    explicit Oinking(double x = 600, double y = 1100) {
        run.init();
        hero = run.firer(x, y);
        run.step(2);
    }
    // Looked up through the handle on each call, so no pointer to the hero is held across steps.
    Entity& heroEntity() { return *run.entity(hero); }
    PropsRun run;
    EntityHandle hero;
};

TEST(Oink, PushesWhatTheForceConeHoldsAwayFromTheHero) {
    Oinking o;
    const EntityHandle ahead = o.run.foe(700, 1100);
    const EntityHandle aside = o.run.foe(730, 1170);  // in the cone's wide end
    // Straight to the hero's side, 120 px away: nearer than some that are pushed, but not ahead of
    // him.
    const EntityHandle beside = o.run.foe(600, 1220);
    // 140 ahead and 40 aside, closer to the cone's axis than `aside`. Its position would get it
    // pushed, so only the cleared flag below spares it.
    const EntityHandle steadfast = o.run.foe(740, 1060);
    o.run.entity(steadfast)->oinkable = false;
    o.run.step(3);
    // Read before firing, as the steps that follow move the World on and the mark must carry the
    // tick of the oink.
    const int tick = World::getCurrentTick();
    Projectiles::fire(oink(o.hero));
    o.run.step(3);
    for (const EntityHandle& pushed : {ahead, aside}) {
        const Foe& foe = o.run.foeAt(pushed);
        EXPECT_EQ(foe.lastOinked, std::optional<int>(tick));
        // Exactly two calls, one before and one after the push; a foe pushed twice by one oink
        // would have four.
        ASSERT_EQ(foe.oinks.size(), 2u);
        EXPECT_EQ(foe.oinks[0].hook, "before");
        EXPECT_EQ(foe.oinks[1].hook, "after");
        // The hook is given a direction of length 1, not a speed. It is compared with the body's
        // velocity by angle, and the speed is checked on its own.
        const double away = std::atan2(foe.oinks[0].vY, foe.oinks[0].vX);
        const platform::Point v = o.run.body(pushed).linearVelocity();
        EXPECT_NEAR(std::atan2(v.y, v.x), away, 0.01) << "moving along the push";
        EXPECT_GT(std::hypot(v.x, v.y), 100);
        EXPECT_NEAR(std::hypot(foe.oinks[0].vX, foe.oinks[0].vY), 1, 1e-9);
        EXPECT_TRUE(foe.paralysedAfterOink);
    }
    // Pushed straight away from him: the one ahead due east, the other along its line from him.
    EXPECT_NEAR(o.run.foeAt(ahead).oinks[0].vY, 0, 1e-9);
    // The foe is 130 ahead and 70 below, so the push points atan2(70, 130), about 28 degrees off
    // east, and not along the hero's facing.
    EXPECT_NEAR(std::atan2(o.run.foeAt(aside).oinks[0].vY, o.run.foeAt(aside).oinks[0].vX), std::atan2(70, 130), 1e-6);
    for (const EntityHandle& left : {beside, steadfast}) {
        EXPECT_FALSE(o.run.foeAt(left).lastOinked);
        // No hook was called either: what is left out is not even asked.
        EXPECT_TRUE(o.run.foeAt(left).oinks.empty());
        EXPECT_NEAR(o.run.body(left).linearVelocity().x, 0, 1e-6);
    }
}

// West of the wall column, the cone reaches beyond it.
TEST(Oink, WhatTheHeroCannotSeeIsNotPushed) {
    // Here the cone spans x = 1250 to 1380. Both foes, at 1255 and 1370, are inside it, so only
    // the wall between them can tell them apart.
    Oinking o(1180, 400);
    const EntityHandle seen = o.run.foe(1255, 400);
    const EntityHandle hidden = o.run.foe(1370, 400);
    o.run.step(3);
    Projectiles::fire(oink(o.hero));
    // No step comes between: fire() marks what it pushes before it returns.
    EXPECT_TRUE(o.run.foeAt(seen).lastOinked);
    EXPECT_FALSE(o.run.foeAt(hidden).lastOinked);
}

TEST(Oink, TheHeroShowsItForThreeTicksAndAPushedWalkerIsCarriedForTwo) {
    Oinking o;
    const EntityHandle foe = o.run.foe(700, 1100);
    o.run.step(3);
    Projectiles::fire(oink(o.hero));
    // The state is set by fire() itself and shows before any tick has passed.
    EXPECT_TRUE(o.heroEntity().hasState("firedForce"));
    const int start = World::getCurrentTick();
    int shown = 0, carried = 0;
    // Six ticks outlast both the three of the hero's state and the two of the push, so the loop
    // sees each of them end.
    while (World::getCurrentTick() < start + 6) {
        o.run.ticks(1);
        if (o.heroEntity().hasState("firedForce")) ++shown;
        if (o.run.entity(foe)->movement()->movement.paralyzed) ++carried;
    }
    EXPECT_EQ(shown, Projectiles::FIRED_FORCE_TICKS);
    // An upper limit only, while the hero's state above must last its exact number of ticks. That
    // the carrying is over is checked below.
    EXPECT_LE(carried, Projectiles::OINK_PARALYSIS_TICKS);
    EXPECT_FALSE(o.heroEntity().hasState("firedForce"));
    EXPECT_FALSE(o.run.entity(foe)->movement()->movement.paralyzed);
}

TEST(Oink, WhatWasPushedIsPushedAgainOnlyFromTheSixthTickOn) {
    Oinking o;
    // A still foe stays in the cone however often it is pushed.
    const EntityHandle foe = o.run.foe(700, 1100, {{"still", true}, {"bodyType", "static"}});
    o.run.step(3);
    std::vector<int> pushedAt;
    const int start = World::getCurrentTick();
    // Fourteen ticks take in offsets 0 to 13, which leaves room for pushes at 0, 6 and 12 but not
    // for a fourth at 18.
    while (World::getCurrentTick() < start + 14) {
        Projectiles::fire(oink(o.hero));
        // An oink within the cooldown leaves the old tick in lastOinked, so only a fresh mark is
        // recorded. The comparison with the last entry keeps a tick from being listed twice.
        if (o.run.foeAt(foe).lastOinked == World::getCurrentTick() && (pushedAt.empty() || pushedAt.back() != World::getCurrentTick()))
            pushedAt.push_back(World::getCurrentTick());
        o.run.ticks(1);
    }
    // The refused oinks in between do not restart the wait; if they did, one oink a tick would
    // never let a second push through.
    EXPECT_EQ(pushedAt, (std::vector<int>{start, start + 6, start + 12}));
}

TEST(Oink, EveryOinkSoundsOneOfTheOinks) {
    Oinking o;
    // The probe covers all three sounds together, so a count of 1 means that one of them played
    // and the other two did not.
    SoundProbe sounds({SoundService::OINK, SoundService::OINK1, SoundService::OINK2});
    for (int i = 0; i < 4; ++i) {
        // No tick passes between the four and nothing is in the cone: neither the cooldown of a
        // pushed thing nor an empty cone silences an oink.
        Projectiles::fire(oink(o.hero));
        EXPECT_EQ(sounds.playsSince(), 1);
    }
}

}  // namespace

namespace {

using entities::Mob02Entity;
using entities::PressureSwitchEntity;
using Enums::OrderType;

// May give null for a Vegan without an order, but the Vegan itself has to exist.
engine::Order* orderOf(PropsRun& run, const EntityHandle& vegan) { return run.entity(vegan)->getCurrentOrder(); }
// False, not a crash, for a Vegan that has no order at all.
bool ordered(PropsRun& run, const EntityHandle& vegan, OrderType type) {
    const engine::Order* order = orderOf(run, vegan);
    return order && order->type == type;
}

// The hero at (600, 1100) facing east, a pressure switch 140 px ahead of him in his force cone,
// and two Vegans following him, out of the cone: one 209 px from the switch, one 304 px.
struct SwitchCommand {
    SwitchCommand() {
        plate = o.run.add(std::string(Enums::EntityName::PRESSURE_SWITCH), 740, 1100);
        // The farther Vegan is added first, so a launcher that simply took the first one it found
        // would pick the wrong one.
        farther = o.run.add(std::string(Enums::EntityName::MOB_02), 450, 1000);
        nearer = o.run.add(std::string(Enums::EntityName::MOB_02), 800, 1300);
        // Gives both Vegans time to take up their FOLLOW order, which the first command test
        // asserts before it fires.
        o.run.ticks(4);
    }
    Oinking o;
    EntityHandle plate, farther, nearer;
};

TEST(OinkCommand, TheFreeVeganNearestToASwitchThatIsUpGoesToStandOnIt) {
    SwitchCommand c;
    ASSERT_TRUE(ordered(c.o.run, c.nearer, OrderType::FOLLOW));
    ASSERT_TRUE(ordered(c.o.run, c.farther, OrderType::FOLLOW));
    Projectiles::fire(oink(c.o.hero));
    // Read straight after fire(): the order is given at once, before the Vegan has moved.
    const engine::Order* guard = orderOf(c.o.run, c.nearer);
    ASSERT_TRUE(guard && guard->type == OrderType::GUARD);
    EXPECT_EQ(guard->target, c.plate);
    EXPECT_EQ(guard->distance, 10.0);
    EXPECT_EQ(guard->autoReturn, false);
    EXPECT_TRUE(guard->cancelWhenUnreachable);
    // One switch takes one Vegan; the other goes on following the hero.
    EXPECT_TRUE(ordered(c.o.run, c.farther, OrderType::FOLLOW));
    EXPECT_FALSE(c.o.run.entity(c.plate)->lastOinked) << "a command pushes nothing";
    // Time for the walk of some 209 px. The order alone would satisfy the checks above; the switch
    // going down shows that it was carried out.
    c.o.run.ticks(40);
    EXPECT_TRUE(c.o.run.entity<PressureSwitchEntity>(c.plate)->isDown()) << "it went and stood on it";
}

TEST(OinkCommand, AnOinkThatCommandsNobodyPushesAsUsual) {
    const struct {
        // Each arrangement takes away one condition of a command: a switch that is up, a Vegan
        // that is free, or a Vegan that is there.
        const char* what;
        std::function<void(SwitchCommand&)> arrange;
    } cases[] = {
        {"the switch is down", [](SwitchCommand& c) { c.o.run.entity(c.plate)->state[PressureSwitchEntity::DOWN] = true; }},
        {"every Vegan guards a switch already",
         [](SwitchCommand& c) {
             for (const EntityHandle& vegan : {c.nearer, c.farther}) {
                 // A guard order to a bare point, without a target: having the order is enough to
                 // make a Vegan count as taken.
                 engine::Order guard;
                 guard.type = OrderType::GUARD;
                 guard.x = 300;
                 guard.y = 1500;
                 c.o.run.entity(vegan)->setOrder(guard);
             }
         }},
        {"no Vegan is in sight", [](SwitchCommand& c) {
             for (const EntityHandle& vegan : {c.nearer, c.farther}) World::unregisterEntity(*c.o.run.entity(vegan));
             c.o.run.ticks(1);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SwitchCommand c;
        // Stands in the cone as the witness: it is marked only if the oink went on to push.
        const EntityHandle foe = c.o.run.foe(700, 1160);
        c.o.run.ticks(1);
        k.arrange(c);
        // Only the kinds of the orders are kept. In the last case the Vegans are gone, so the
        // lookup gives null and both lists stay empty.
        std::vector<OrderType> before;
        for (const EntityHandle& vegan : {c.nearer, c.farther})
            if (c.o.run.entity(vegan)) before.push_back(orderOf(c.o.run, vegan)->type);
        Projectiles::fire(oink(c.o.hero));
        EXPECT_TRUE(c.o.run.foeAt(foe).lastOinked) << "pushed";
        // The opposite of the commanding oink, which leaves the switch unmarked.
        EXPECT_TRUE(c.o.run.entity(c.plate)->lastOinked) << "the switch too, for all it moves";
        std::vector<OrderType> after;
        for (const EntityHandle& vegan : {c.nearer, c.farther})
            if (c.o.run.entity(vegan)) after.push_back(orderOf(c.o.run, vegan)->type);
        EXPECT_EQ(after, before);
    }
}

// The hero at (600, 1100) facing east, the heavy object 150 px ahead, Vegans following him.
TEST(OinkCommand, EveryVeganNotPushingYetGoesToPushTheObjectAndTheOinkIsSpentEvenWhenAllPush) {
    Oinking o;
    const EntityHandle object = o.run.add(std::string(Enums::EntityName::VEGAN_PUSHABLE_OBJECT), 750, 1100);
    const std::vector<EntityHandle> vegans{o.run.add(std::string(Enums::EntityName::MOB_02), 450, 1000),
                                           o.run.add(std::string(Enums::EntityName::MOB_02), 500, 1300)};
    const EntityHandle beyondSight = o.run.add(std::string(Enums::EntityName::MOB_02), 1300, 1100);  // 700 px off
    // At the very place where the test above sees a foe pushed, so its being spared here is due to
    // the command and not to its position.
    const EntityHandle foe = o.run.foe(700, 1160, {{"categories", {"object"}}});  // nothing a Vegan goes for
    o.run.ticks(4);
    engine::Order pushing;
    pushing.type = OrderType::PUSH;
    pushing.target = object;
    o.run.entity(vegans[0])->setOrder(pushing);
    // The address of the order is kept, not its content: an equal order given anew would go
    // unnoticed if only the type and target were compared.
    const engine::Order* kept = orderOf(o.run, vegans[0]);
    Projectiles::fire(oink(o.hero));
    for (const EntityHandle& vegan : vegans) {
        ASSERT_TRUE(ordered(o.run, vegan, OrderType::PUSH));
        EXPECT_EQ(orderOf(o.run, vegan)->target, object);
    }
    EXPECT_EQ(orderOf(o.run, vegans[0]), kept) << "the one already pushing keeps its order";
    // 1300 - 600 = 700 px from the hero, it gets no order to push, while the two nearer ones do.
    EXPECT_FALSE(ordered(o.run, beyondSight, OrderType::PUSH));
    EXPECT_FALSE(o.run.foeAt(foe).lastOinked) << "nothing is pushed";
    o.run.ticks(2);
    Projectiles::fire(oink(o.hero));
    for (const EntityHandle& vegan : vegans) {
        // The first entry of the Vegan's list of orders; it must still be the push two ticks later
        // and after a second oink.
        const engine::Order& push = o.run.entity(vegan)->orders.front();
        EXPECT_EQ(push.type, OrderType::PUSH);
        EXPECT_EQ(push.target, object);
    }
    // Differs from a switch, where an oink that finds no taker falls back to pushing.
    EXPECT_FALSE(o.run.foeAt(foe).lastOinked) << "all push already, and still nothing is pushed";
}

}  // namespace
