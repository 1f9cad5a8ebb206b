// The hero's rule for blows and his shield's duration.
#include "scripts/entities/player01_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"

namespace {

using chartest::CharacterRun;
using engine::Entity;
using entities::Player01Entity;
namespace World = engine::World;

enum class Attacker { none, fork, car, boss };

// The shield outranks the charge: an attacker with ignoreShield hurts a shielded hero even while
// he charges, yet is turned away when he charges without a shield. The car gets through either
// state, while the fork and a blow without an attacker are stopped by either.
TEST(Player01Entity, BlowsGlanceOffWhileHeChargesOrIsShielded) {
    CharacterRun run;
    run.init();
    Entity& fork = run.make("pewpew-03", 300, 1700);
    Entity& car = run.make("car", 400, 1700);
    Entity& boss = run.make("walker", 500, 1700, {{"ignoreShield", true}});
    struct Case {
        bool charging, shielded;
        Attacker attacker;
        bool applies;
    };
    const Case cases[] = {
        {false, false, Attacker::none, true},  {false, false, Attacker::fork, true},  {false, false, Attacker::boss, true},
        {true, false, Attacker::none, false},  {true, false, Attacker::fork, false},  {true, false, Attacker::car, true},
        {true, false, Attacker::boss, false},  {false, true, Attacker::none, false},  {false, true, Attacker::fork, false},
        {false, true, Attacker::boss, true},   {false, true, Attacker::car, true},    {true, true, Attacker::boss, true},
        {true, true, Attacker::fork, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "charging " << c.charging << ", shielded " << c.shielded << ", attacker "
                                        << static_cast<int>(c.attacker));
        // A new hero for each row starts with 100 hit points and no damaged state, so an applied
        // blow of 10 leaves 90.
        auto& hero = run.make<Player01Entity>("player-01", 1200, 1100);
        hero.state["charging"] = c.charging;
        hero.state["shielded"] = c.shielded;
        Entity* attacker = c.attacker == Attacker::fork ? &fork : c.attacker == Attacker::car ? &car : c.attacker == Attacker::boss ? &boss : nullptr;
        // The event's name carries this hero's worldIndex, so the listener is registered anew for
        // each row.
        run.listen({"damage.player-01." + std::to_string(hero.worldIndex)});
        run.heard.clear();
        EXPECT_EQ(hero.damageable()->applyDamage(10, attacker), c.applies);
        EXPECT_EQ(hero.damageable()->hps, c.applies ? 90 : 100);
        EXPECT_EQ(hero.hasState("damaged"), c.applies);
        EXPECT_EQ(run.heard.size(), c.applies ? 1u : 0u);
        World::unregisterEntity(hero);
    }
}

// A second shield mushroom 50 ticks in: the shield ends 100 ticks after it, and comes up once.
TEST(Player01Entity, ASecondShieldMovesTheEndAndDoesNotComeUpTwice) {
    CharacterRun run;
    run.init();
    auto& hero = run.make<Player01Entity>("player-01", 1200, 1100);
    hero.activateShield();
    EXPECT_TRUE(hero.hasState("shielded"));
    run.ticks(50);
    hero.state["shielded"] = false;  // a second apply would raise it again
    hero.activateShield();
    // Still false, so the second activation did not raise the state; it is set back by hand below
    // so that the end can be seen to lower it.
    EXPECT_FALSE(hero.hasState("shielded"));
    hero.state["shielded"] = true;
    EXPECT_EQ(hero.statusEffects.size(), 1u);
    // Tick 50 + 98 = 148 is past the first shield's end at 100 and short of the new one at 150;
    // the four ticks after that reach 152.
    run.ticks(98);
    EXPECT_TRUE(hero.hasState("shielded"));
    run.ticks(4);
    EXPECT_FALSE(hero.hasState("shielded"));
    EXPECT_EQ(hero.statusEffects.size(), 0u);
}

}  // namespace
