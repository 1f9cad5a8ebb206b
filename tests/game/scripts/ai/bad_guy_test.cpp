// The Vido Enthusiasts' shared thinking: feeding to twice the hit points converts (and which path
// a conversion takes), fatness and speed, whom they pick to attack, and whom they turn on.
#include "scripts/ai/bad_guy.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/utils/number.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using Enums::OrderType;
namespace World = engine::World;

constexpr double Y = 512;

class BadGuyTest : public testing::Test {
protected:
    void SetUp() override { run.init(); }
    CharacterRun run;
};

// The world index tells apart mobs of the same kind, so a test that listens for one mob does not
// hear another's conversion.
std::string convertedName(const Entity& e) { return "converted." + e.name + "." + std::to_string(e.worldIndex); }
std::string damageName(const Entity& e) { return "damage." + e.name + "." + std::to_string(e.worldIndex); }

// The Vegans standing in the World.
std::vector<Entity*> vegans() {
    // Vegans from earlier cases stay in the World and are found again, so callers compare counts
    // and take the last entry as the newest.
    std::vector<Entity*> found;
    for (const engine::EntityHandle& h : World::getEntitiesByCategory({"neutral_third_party"}))
        if (Entity* e = World::resolve(h); e && e->name == "mob-02") found.push_back(e);
    return found;
}

// Feeding is damage with a negative amount. A mob of 60 fed 60 reaches 120, twice its full hit
// points, and converts; fed 59 it stops at 119 and stays.
TEST_F(BadGuyTest, FedToTwiceTheFullHitPointsConvertsAndOnePointLessDoesNot) {
    struct Case {
        const char* kind;
        double total, feed;
        bool converts;
    };
    const Case cases[] = {{"mob-01", 100, -100, true}, {"mob-01", 100, -99, false}, {"mob-03", 100, -100, true},
                          {"mob-03", 100, -99, false}, {"mob-04", 60, -60, true},   {"mob-04", 60, -59, false}};
    Entity& hero = run.make("player-01", 1500, Y);
    double x = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " of " << c.total << " fed " << -c.feed);
        // Each mob stands 150 further along than the last, the first at 450, and 600 below the
        // hero's row.
        Entity& mob = run.make(c.kind, x += 150, Y + 600, {{"hps", c.total}});
        run.listen({convertedName(mob)});
        const std::size_t before = vegans().size();
        mob.damageable()->applyDamage(c.feed, &run.shot(hero, mob.x, mob.y));
        EXPECT_EQ(BadGuyAI::isTooHealthy(mob), c.converts);
        EXPECT_EQ(mob.exists(), !c.converts);
        // An assertion that stops the test, since the lines below take the last Vegan and would
        // have none to read if the list were empty.
        ASSERT_EQ(vegans().size(), before + (c.converts ? 1 : 0));
        if (!c.converts) continue;
        // The Vegan stands where the Vido Enthusiast stood and is named in the event.
        Entity* vegan = vegans().back();
        // The mob has left the World by now but can still be read, because no tick has run since
        // the blow.
        EXPECT_EQ(vegan->x, mob.x);
        EXPECT_EQ(vegan->y, mob.y);
        ASSERT_FALSE(run.heard.empty());
        // The order matters to listeners: first the one that was converted, then the Vegan that
        // replaces it.
        EXPECT_EQ(run.heard.back().entities, (std::vector<engine::EntityHandle>{mob.handle(), vegan->handle()}));
    }
}

// A conversion inside the damage step is followed by the death handling (loot and the death
// event) and then the damage event; one at the mob's tick fires only the converted event.
TEST_F(BadGuyTest, WhereAFeedingConvertsDecidesTheEventsAndTheLoot) {
    struct Case {
        const char* name;
        const char* kind;
        const char* feeder;
        bool frozen;
        bool atOnce;
    };
    const Case cases[] = {{"a carrot converts the biter at once", "mob-01", "hero", false, true},
                          {"a carrot converts the thrower at once", "mob-03", "hero", false, true},
                          {"a frozen biter still converts at once", "mob-01", "hero", true, true},
                          {"a Vegan's boost converts the thrower at its tick", "mob-03", "vegan", false, false},
                          {"a frozen thrower waits for its tick", "mob-04", "hero", true, false}};
    // Out of each other's sight.
    Entity& hero = run.make("player-01", 2900, 1900);
    Entity& vegan = run.make("mob-02", 2900, 300);
    double x = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& mob = run.make(c.kind, x += 200, 1100);
        // The flag keeps the mob from acting at its tick. It does not hold back the biter, which
        // converts inside the damage step, but it does hold back the thrower that waits for a
        // tick.
        mob.unmotivated = c.frozen;
        // Cleared before listening, so the list compared below holds this case's events alone and
        // in the order they fired.
        run.heard.clear();
        run.listen({convertedName(mob), "death." + mob.name, damageName(mob)});
        const int gems = run.gems;
        // Comparing with a string compares the text and not the pointers. The cast gives both
        // branches the same pointer type, since a shot is a kind of entity.
        Entity* source = c.feeder == std::string("hero") ? static_cast<Entity*>(&run.shot(hero, mob.x, mob.y)) : &vegan;
        mob.damageable()->applyDamage(-100, source);
        if (c.atOnce) {
            EXPECT_EQ(run.heardNames(), (std::vector<std::string>{convertedName(mob), "death." + mob.name, damageName(mob)}));
            // Loot belongs to the death handling, so the gem count rises only on this branch; the
            // other one checks that it has not moved.
            EXPECT_GT(run.gems, gems);
            EXPECT_FALSE(mob.exists());
        } else {
            const std::vector<std::string> events{damageName(mob), convertedName(mob)};
            // Taken before the ticks run, because a handle can still be asked about an entity that
            // is gone, while the reference may by then lead nowhere.
            const engine::EntityHandle handle = mob.handle();
            EXPECT_EQ(run.heardNames(), std::vector<std::string>{events[0]});
            EXPECT_TRUE(mob.exists());
            run.ticks(4);
            // After four ticks a mob that is free to act has converted, while the frozen one is
            // still waiting.
            EXPECT_EQ(CharacterRun::gone(handle), !c.frozen);
            // Resolves to null for a mob that has already converted, so just the frozen one is
            // thawed and gets its four ticks.
            if (Entity* frozen = World::resolve(handle)) frozen->unmotivated = false;
            run.ticks(4);
            EXPECT_TRUE(CharacterRun::gone(handle));
            // No death event appears between or after the two, as a conversion at the tick skips
            // the death handling.
            EXPECT_EQ(run.heardNames(), events);
            EXPECT_EQ(run.gems, gems);
        }
        // The death event's name has no world index, so a listener left over from the first biter
        // would also hear the third case's biter and put an extra entry in the list.
        run.subscriptions.clear();
    }
}

TEST_F(BadGuyTest, FatnessStagesSlowThemAndAttackingSpeedsThemUp) {
    struct Case {
        double hps;
        int stage;
        double speed, attackingSpeed;
    };
    // The stage rises at 87.5, 62.5 and 37.5, each bound already counting as the fatter stage. A
    // stage costs 0.2 of speed and attacking adds 0.8, so stage 2 gives 3.6 and 4.4. Hit points
    // above the full amount stay at stage 0.
    const Case cases[] = {{90, 0, 4, 4.8}, {87.5, 1, 3.8, 4.6}, {62.5, 2, 3.6, 4.4}, {37.5, 3, 3.4, 4.2}, {0, 3, 3.4, 4.2}, {150, 0, 4, 4.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.hps << " hit points");
        Entity& mob = run.make("mob-03", 600, Y);
        // Written directly, so no damage handling runs; the call to afterDamage with no damage and
        // no source is what brings the speed up to date.
        mob.damageable()->hps = c.hps;
        EXPECT_EQ(BadGuyAI::getFatnessStage(mob), c.stage);
        BadGuyAI::afterDamage(mob, 0, nullptr);
        EXPECT_NEAR(mob.movement()->getMaxVelocity(), c.speed, 1e-9);
        BadGuyAI::startedAttacking(mob);
        EXPECT_NEAR(mob.movement()->getMaxVelocity(), c.attackingSpeed, 1e-9);
        BadGuyAI::stoppedAttacking(mob);
        // The bonus goes away entirely when the attack stops, leaving the speed of the current
        // stage.
        EXPECT_NEAR(mob.movement()->getMaxVelocity(), c.speed, 1e-9);
        World::unregisterEntity(mob);
    }
}

// Whom a Vido Enthusiast turns on: the shooter of a shot that is not an enemy's; a blow without
// a shooter, or an enemy's, changes nothing but its fatness.
TEST_F(BadGuyTest, ItTurnsOnTheShooterOfAShotThatIsNotAnEnemys) {
    Entity& hero = run.make("player-01", 1500, Y);
    Entity& thrower = run.make("mob-03", 1500, Y + 700);
    struct Case {
        const char* name;
        Entity* shooter;
        bool viaShot;
        bool turns;
    };
    // The hero appears twice to show that the shot matters: struck by him directly the mob does
    // nothing, struck by a shot of his it turns on him.
    const Case cases[] = {{"a bite, no attacker", nullptr, false, false},
                          {"a blow from the hero himself", &hero, false, false},
                          {"an enemy's fork", &thrower, true, false},
                          {"the hero's bacon", &hero, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity& mob = run.make("mob-01", 500, Y + 400);
        // The shooter is dereferenced only for shots, so the case without an attacker passes a
        // null source on.
        Entity* source = c.viaShot ? &run.shot(*c.shooter, 400, Y + 400) : c.shooter;
        BadGuyAI::afterDamage(mob, 30, source);
        const engine::Order* top = mob.getCurrentOrder();
        // The mob is new in each case and has no order of its own, so an order found here comes
        // from the blow.
        ASSERT_EQ(top != nullptr, c.turns);
        if (c.turns) {
            EXPECT_EQ(top->type, OrderType::ATTACK);
            EXPECT_EQ(top->target, hero.handle());
            EXPECT_TRUE(top->requireVisibility);
        }
        World::unregisterEntity(mob);
    }
}

}  // namespace
