// Replays of the follow, piston and tint tests: levels with no script of their own, which only
// their exit area (or the hero's death) ends. Each play walks the hero from his start to the exit
// after trying what the level is there for; the checks read where things stand afterwards.
#include <cmath>
#include <string>

#include "game/r/worlds/testering/levels/replay_game.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/pressure_switch_entity.h"

namespace {

using replaytest::Replay;
using replaytest::TESTERING;

constexpr double TILE = 64;

// The middle of the map's tile (col, row).
double tileCentre(int index) { return (index + 0.5) * TILE; }

// The entity of that map name, or a null one once it has gone from the World.
engine::Entity* named(const std::string& mapName) { return engine::World::resolve(engine::World::getEntityByMapName(mapName)); }

double distanceFrom(const engine::Entity& entity, double x, double y) { return std::hypot(entity.x - x, entity.y - y); }

bool alive(const engine::Entity* entity) { return entity && entity->isAlive() != false; }

// The hero stands in (or touches) the exit area spanning these columns and rows.
void expectInExit(const engine::Entity* hero, int firstCol, int lastCol, int firstRow, int lastRow, const std::string& track) {
    ASSERT_NE(hero, nullptr) << track;
    const double reach = TILE;  // his bodies reach about a tile round his centre
    EXPECT_GE(hero->x, firstCol * TILE - reach) << track;
    EXPECT_LE(hero->x, (lastCol + 1) * TILE + reach) << track;
    EXPECT_GE(hero->y, firstRow * TILE - reach) << track;
    EXPECT_LE(hero->y, (lastRow + 1) * TILE + reach) << track;
}

TEST_F(Replay, TheFollowTestGoesRoundThePondPastTheWanderersToTheExitAndThePigletsLive) {
    play(TESTERING + "follow_test/follow_test", "follow_test.jsonl", 420, {"callback.exit", "death"});
    EXPECT_EQ(heard["callback.exit"], 1) << trackText();
    // The Vido Enthusiasts crowd the hero on the meadow but nobody dies: the level is won by
    // the exit alone.
    EXPECT_EQ(heard["death"], 0) << trackText();
    for (const char* vido : {"vido1", "vido2", "vido3", "vido4"}) EXPECT_TRUE(alive(named(vido))) << vido << "; " << trackText();
    // The level gives the piglets no orders, so they stay beside the hero's start, far from the
    // wanderers, unhurt.
    const struct {
        const char* name;
        int col, row;
    } piglets[] = {{"piglet1", 3, 4}, {"piglet2", 4, 8}, {"piglet3", 2, 8}};
    for (const auto& piglet : piglets) {
        const engine::Entity* found = named(piglet.name);
        ASSERT_TRUE(alive(found)) << piglet.name << "; " << trackText();
        EXPECT_LT(distanceFrom(*found, tileCentre(piglet.col), tileCentre(piglet.row)), TILE) << piglet.name;
        EXPECT_EQ(found->damageable()->getHps(), 30) << piglet.name;
    }
    expectInExit(hero(), 20, 20, 6, 8, trackText());
    expectWon();
}

TEST_F(Replay, ThePistonTestTurnsTheLeverStepsOnThePlateSoBothPistonsFireAndTheExitWins) {
    play(TESTERING + "piston_test/piston_test", "piston_test.jsonl", 360,
         {"switch.piston1.down", "switch.piston2.triggered", "callback.exit"});
    EXPECT_EQ(heard["switch.piston2.triggered"], 1) << trackText();
    EXPECT_GE(heard["switch.piston1.down"], 1) << trackText();
    EXPECT_EQ(heard["callback.exit"], 1) << trackText();
    // Nobody is left on the plate: nothing of the map holds it down.
    const auto* plate = dynamic_cast<const entities::PressureSwitchEntity*>(named("plate"));
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->isDown()) << trackText();
    // The first piston shoved the crate from beside it far east across the sand.
    const engine::Entity* crate = named("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_GT(crate->x, tileCentre(10) + 5 * TILE) << "crate at (" << crate->x << ", " << crate->y << ")";
    EXPECT_TRUE(alive(hero())) << trackText();
    expectInExit(hero(), 17, 18, 2, 3, trackText());
    expectWon();
}

// The piston test again on a console with a pad alone: A presses Play on the equip overlay, the
// left stick walks the same way round, the right stick aims down at the enthusiast who followed
// and the trigger oinks at him, and on the results A takes the focused Next.
TEST_F(Replay, ThePistonTestPlaysToItsEndWithAPadAlone) {
    device = "ouya";
    struct {
        bool aimedDown = false, oinked = false;
        std::optional<bool> won;
    } seen;
    play(TESTERING + "piston_test/piston_test", "piston_test_pad.jsonl", 560, {"switch.piston2.triggered", "callback.exit"},
         [&](int) {
             const engine::Entity* walker = hero();
             if (!walker) return;
             const auto turret = walker->bodies.rotatables.find("turret");
             if (turret != walker->bodies.rotatables.end() && turret->second.angle == std::optional<double>(90)) seen.aimedDown = true;
             if (walker->hasState("firedForce")) seen.oinked = true;
             if (const levels::Level* playing = level()) seen.won = playing->won;
         });
    EXPECT_EQ(heard["switch.piston2.triggered"], 1) << trackText();
    EXPECT_EQ(heard["callback.exit"], 1) << trackText();
    EXPECT_TRUE(seen.aimedDown) << trackText();
    EXPECT_TRUE(seen.oinked) << trackText();
    EXPECT_EQ(seen.won, std::optional<bool>(true)) << trackText();
    EXPECT_EQ(scene(), "scripts.scenes.level_chooser") << "the results' Next, by A";
}

TEST_F(Replay, TheTintTestOinksTheStillEnemiesAsideTheyStayAndOnlyTheExitWins) {
    play(TESTERING + "tint_test/tint_test", "tint_test.jsonl", 320, {"callback.exit", "death"});
    EXPECT_EQ(heard["callback.exit"], 1) << trackText();
    EXPECT_EQ(heard["death"], 0) << trackText();
    // The oink pushes without hurting; pushed, the unmotivated ones stand where they landed.
    const struct {
        const char* name;
        int col, row;
        bool pushed;
    } still[] = {{"tint1", 9, 4, true}, {"tint2", 11, 4, true}, {"tint3", 9, 8, true}, {"tint4", 11, 8, false}};
    for (const auto& enemy : still) {
        const engine::Entity* found = named(enemy.name);
        ASSERT_TRUE(alive(found)) << enemy.name << "; " << trackText();
        EXPECT_EQ(found->damageable()->getHps(), 100) << enemy.name;
        const double moved = distanceFrom(*found, tileCentre(enemy.col), tileCentre(enemy.row));
        if (enemy.pushed) {
            EXPECT_GT(moved, TILE) << enemy.name << " moved " << moved;
        }
    }
    expectInExit(hero(), 17, 17, 5, 6, trackText());
    expectWon();
}

}  // namespace
