// The grenades' landing on headless physics: whom the blast reaches (range, sight, its filter),
// what it deals, its statistics, and the explosion left where it landed.
#include "scripts/entities/common/grenade_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "scripts/components/animation.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/enums.h"

namespace {

using namespace projectiletest;
using services::StatsService;
namespace N = Enums::EntityName;

// The landing point lies west of the wall column; the hero throws from farther west.
constexpr double LAND_X = 1230, LAND_Y = 400;
constexpr int FLIGHT_FRAMES = 19;  // 600 ms and a frame

EntityHandle thrown(PropsRun& run, const std::string& kind, const EntityHandle& hero) {
    return run.add(kind, LAND_X, LAND_Y, {{"effectRadius", 150}, {"firingEntity", engine::handleValue(hero)}});
}

TEST(GrenadeLanding, TheBlastReachesWhatItsFilterAndCircleTakeInWhereItCanBeSeen) {
    const struct {
        std::string_view kind;
        // In sight within reach, the destructable one, out of sight, out of reach.
        double enemies, destructable, hidden, far;
        int hits, kills;
    } cases[] = {
        {N::LAUNCHABLE_01, 0, 0, 100, 100, 4, 4},
        {N::LAUNCHABLE_02, 250, 100, 100, 100, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PropsRun run;
        run.init();
        const EntityHandle hero = run.firer(700, LAND_Y);
        const std::vector<EntityHandle> enemies{run.foe(LAND_X - 100, LAND_Y), run.foe(LAND_X, LAND_Y - 150),
                                                run.foe(LAND_X + 20, LAND_Y + 120)};
        const EntityHandle destructable = run.foe(LAND_X - 80, LAND_Y + 80, {{"categories", {"destructable"}}});
        const EntityHandle hidden = run.foe(LAND_X + 140, LAND_Y);  // beyond the wall column
        const EntityHandle far = run.foe(LAND_X, LAND_Y + 175);     // its hit box ends 155 away
        run.step(2);
        const EntityHandle grenade = thrown(run, std::string(c.kind), hero);
        run.step(FLIGHT_FRAMES);
        for (const EntityHandle& enemy : enemies) EXPECT_DOUBLE_EQ(run.foeAt(enemy).hps(), c.enemies);
        EXPECT_DOUBLE_EQ(run.foeAt(destructable).hps(), c.destructable);
        EXPECT_DOUBLE_EQ(run.foeAt(hidden).hps(), c.hidden);
        EXPECT_DOUBLE_EQ(run.foeAt(far).hps(), c.far);
        EXPECT_EQ(PropsRun::stat(StatsService::Type::HIT, std::string(c.kind)), c.hits);
        EXPECT_EQ(PropsRun::stat(StatsService::Type::KILLED, "foe"), c.kills);
        EXPECT_FALSE(run.exists(grenade));
        // Its explosion: above the landing point, four times its size, three quarters seen.
        auto explosion = std::dynamic_pointer_cast<components::Animation>(run.tileMap->getMapLayout()->children().back().component);
        ASSERT_TRUE(explosion);
        EXPECT_NEAR(explosion->getX(), LAND_X, 0.01);
        EXPECT_NEAR(explosion->getY(), LAND_Y - 32 * 4, 0.01);
        EXPECT_DOUBLE_EQ(explosion->getXScale(), 4);
        EXPECT_DOUBLE_EQ(explosion->getAlpha(), 0.75);
    }
}

TEST(GrenadeLanding, ARefusedHitIsNeitherCountedNorTriedAgain) {
    PropsRun run;
    run.init();
    const EntityHandle hero = run.firer(700, LAND_Y);
    Foe& foe = run.foeAt(run.foe(LAND_X - 60, LAND_Y, {{"refuses", true}}));
    run.step(2);
    thrown(run, std::string(N::LAUNCHABLE_01), hero);
    run.step(FLIGHT_FRAMES + 10);
    EXPECT_EQ(foe.refusals, 1);
    EXPECT_EQ(PropsRun::stat(StatsService::Type::HIT, std::string(N::LAUNCHABLE_01)), 0);
}

TEST(GrenadeLanding, AGrenadeNeedsItsRadiusAndItsThrower) {
    PropsRun run;
    run.init();
    const EntityHandle hero = run.firer(700, LAND_Y);
    const struct {
        utils::Value values;
        const char* message;
    } cases[] = {
        {{{"firingEntity", engine::handleValue(hero)}}, "Launchable items must have effectRadius"},
        {{{"effectRadius", 150}}, "Launchable items must have firingEntity"},
    };
    for (const auto& c : cases) {
        engine::EntityParams params;
        params.values = c.values;
        try {
            World::constructEntity(std::string(N::LAUNCHABLE_01), std::move(params));
            ADD_FAILURE() << "made without " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
