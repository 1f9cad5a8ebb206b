// The piglet: its squeal at every hurt, and its death under a Vido Enthusiast's bites as the
// level hears it.
#include "scripts/entities/ally01_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/allies_test_support.h"
#include "scripts/sprites/ally01_sprite.h"
#include "scripts/utils/event_bus.h"

namespace {

using allytest::AllyRun;
using engine::Entity;
using entities::Ally01Entity;
namespace World = engine::World;

// Hurt twice within five ticks it squeals once: the second hurt neither restarts nor prolongs
// the squeal. Hurt for one tick of its own, and any damage squeals, a carrot's too.
TEST(Ally01Entity, SquealsOnceForTwoHurtsWithinFiveTicks) {
    AllyRun run;
    run.init();
    auto& piglet = run.make<Ally01Entity>("ally-01", 600, 1100);
    run.ticks(2);
    piglet.damageable()->applyDamage(1);
    EXPECT_EQ(piglet.speech.text, "oink!");
    EXPECT_TRUE(piglet.hasState("damaged"));
    const int squealedAt = World::getCurrentTick();
    run.ticks(2);
    EXPECT_FALSE(piglet.hasState("damaged"));
    piglet.damageable()->applyDamage(1);
    ASSERT_TRUE(run.ticksUntil([&] { return piglet.speech.text.empty(); }, 10));
    EXPECT_LE(World::getCurrentTick() - squealedAt, 6) << "the second hurt made the squeal last longer";
    EXPECT_EQ(piglet.damageable()->hps, 28);
    piglet.damageable()->applyDamage(-5);
    EXPECT_EQ(piglet.speech.text, "oink!");
}

// A Vido Enthusiast bites it a point a tick until its 30 hit points are gone. The level hears a
// damage event after every bite; at the last bite the death comes first, with the piglet no
// longer alive, and that bite's damage event after it. It lies dead for 50 ticks.
TEST(Ally01Entity, BittenToDeathItsDeathComesBeforeTheLastBitesDamage) {
    AllyRun run;
    run.init();
    auto& piglet = run.make<Ally01Entity>("ally-01", 900, 1100);
    run.make("mob-01", 650, 1100);
    run.listen({"damage.ally-01", "death.ally-01"});
    std::optional<bool> aliveAtDeath;
    const platform::Subscription death =
        utils::EventBus::shared().registerListener("death.ally-01", [&](const utils::EventArgs&) { aliveAtDeath = piglet.isAlive(); });
    const engine::EntityHandle handle = piglet.handle();
    ASSERT_TRUE(run.ticksUntil([&] { return piglet.isAlive() == false; }, 200)) << "the mob never bit it to death";
    std::vector<std::string> expected(30, "damage.ally-01");
    expected.insert(expected.end() - 1, "death.ally-01");
    EXPECT_EQ(run.heardNames(), expected);
    EXPECT_EQ(aliveAtDeath, std::optional<bool>(false));
    run.step(3);
    EXPECT_EQ(World::getSprite(piglet.worldIndex)->currentState(), std::optional<std::string>(sprites::Ally01Sprite::DEAD_STATE));
    const int diedAt = World::getCurrentTick();
    ASSERT_TRUE(run.ticksUntil([&] { return AllyRun::gone(handle); }, 60));
    EXPECT_GE(World::getCurrentTick() - diedAt, 49);
}

}  // namespace
