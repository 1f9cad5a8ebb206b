// The mine on headless physics: what sets it off (a live enemy's hit box in its 50 px circle, and
// nothing else), the one blast it makes, whom that blast reaches, and what it counts.
#include "scripts/entities/mine01_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "scripts/components/animation.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/enums.h"

namespace {

using namespace projectiletest;
using services::StatsService;
const std::string MINE(Enums::EntityName::MINE_01);

// The mine lies west of the wall column.
constexpr double MINE_X = 1200, MINE_Y = 400;

struct Minefield {
    Minefield() {
        run.init();
        hero = run.firer(MINE_X, MINE_Y);
        run.step(2);
        mine = run.add(MINE, MINE_X, MINE_Y, {{"firingEntity", engine::handleValue(hero)}});
        run.step(3);
    }
    int explosions() {
        int count = 0;
        for (const components::Child& child : run.tileMap->getMapLayout()->children())
            if (std::dynamic_pointer_cast<components::Animation>(child.component)) ++count;
        return count;
    }
    PropsRun run;
    EntityHandle hero, mine;
};

// The hero who laid it stands on it in every case.
TEST(Mine, LiesUntilALiveEnemysHitBoxEntersItsDetectionCircle) {
    const struct {
        const char* what;
        double dx;
        utils::Value values;
        bool setsOff;
    } cases[] = {
        {"an enemy whose hit box stops 5 px short", 75, utils::Value::object(), false},
        {"an enemy whose hit box reaches in", 65, utils::Value::object(), true},
        {"an enemy lying dead on it", 0, {{"hps", 0.5}, {"disablePhysicsOnDeath", false}}, false},
        {"an ally", 0, {{"categories", {"ally"}}}, false},
        {"a Vegan", 0, {{"categories", {"neutral_third_party"}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Minefield m;
        const EntityHandle foe = m.run.foe(MINE_X - c.dx, MINE_Y, c.values);
        if (c.values.value("hps", 100.0) < 1) m.run.foeAt(foe).damageable()->applyDamage(1);
        m.run.ticks(3);
        EXPECT_EQ(m.run.exists(m.mine), !c.setsOff);
        EXPECT_EQ(m.explosions(), c.setsOff ? 1 : 0);
    }
}

TEST(Mine, OneBlastHitsEveryEnemyInSightWithinTwoHundredPixelsOnce) {
    Minefield m;
    const EntityHandle weak = m.run.foe(MINE_X - 150, MINE_Y, {{"hps", 100}});
    const EntityHandle strong = m.run.foe(MINE_X, MINE_Y + 170, {{"hps", 400}});
    const EntityHandle hidden = m.run.foe(MINE_X + 190, MINE_Y);  // beyond the wall column
    const EntityHandle far = m.run.foe(MINE_X - 230, MINE_Y);
    m.run.ticks(3);
    ASSERT_TRUE(m.run.exists(m.mine));
    // Two enemies step onto it in one tick.
    const EntityHandle first = m.run.foe(MINE_X + 30, MINE_Y, {{"hps", 400}});
    const EntityHandle second = m.run.foe(MINE_X - 30, MINE_Y, {{"hps", 400}});
    m.run.ticks(3);
    EXPECT_FALSE(m.run.exists(m.mine));
    EXPECT_EQ(m.explosions(), 1);
    EXPECT_DOUBLE_EQ(m.run.foeAt(weak).hps(), 0);
    for (const EntityHandle& h : {strong, first, second}) EXPECT_DOUBLE_EQ(m.run.foeAt(h).hps(), 250);
    EXPECT_DOUBLE_EQ(m.run.foeAt(hidden).hps(), 100);
    EXPECT_DOUBLE_EQ(m.run.foeAt(far).hps(), 100);
    EXPECT_DOUBLE_EQ(m.run.entity(m.hero)->damageable()->hps, 100) << "never the hero";
    EXPECT_EQ(PropsRun::stat(StatsService::Type::HIT, MINE), 4);
    EXPECT_EQ(PropsRun::stat(StatsService::Type::KILLED, "foe"), 1);
}

}  // namespace
