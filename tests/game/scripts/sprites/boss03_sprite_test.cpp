// Grandma's and the wolf's look: which of the nine looks each redraw shows, and which way it
// faces, for the boss and for the puppet a story level poses.
#include "scripts/sprites/boss03_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/runners_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/engine/damageable.h"

namespace {

using runnertest::BossRun;
using entities::Boss03Entity;
using sprites::Boss03Sprite;
namespace World = engine::World;

// The flags are set from outside, as the story level does with its puppet: the puppet's look
// snaps and howls like the boss's.
TEST(Boss03Sprite, EachRedrawShowsTheLookItsFlagsRankHighest) {
    BossRun run;
    run.init();
    auto& boss = run.grandma(1000, 1000, {{"unmotivated", true}});
    // Casting to a reference throws if the World holds another kind of sprite for her, so the test
    // fails here and not later on a bad pointer.
    auto& look = dynamic_cast<Boss03Sprite&>(*World::getSprite(boss.worldIndex));
    // A row names only the flags that are set; death stands apart because it is set through the
    // hit points. The rows pair flags to show which wins: the transition over an attack, walking
    // over howling, an attack over a charge. Escaping shares the charging look. The attack has
    // just two sides: 90 and 269 give "180", while 89 and 270 give "0", so the left side runs from
    // 90 up to but not including 270.
    const struct Case {
        std::vector<const char*> flags;
        double angle;
        bool dead;
        const char* state;
        const char* sequence;
    } cases[] = {
        {{}, 90, false, Boss03Sprite::GRANDMA_IDLE, "90"},
        {{"moving"}, 22.5, false, Boss03Sprite::GRANDMA_MOVING, "45"},
        {{Boss03Entity::TRANSITIONING}, 90, false, Boss03Sprite::TRANSITION, "transition"},
        {{Boss03Entity::IS_WOLF, Boss03Entity::TRANSITIONING, Boss03Entity::ATTACKING}, 90, false, Boss03Sprite::TRANSITION, "transition"},
        {{Boss03Entity::IS_WOLF}, 337.5, false, Boss03Sprite::WOLF_IDLE, "0"},
        {{Boss03Entity::IS_WOLF, "moving"}, 200, false, Boss03Sprite::WOLF_MOVING, "180"},
        {{Boss03Entity::IS_WOLF, "moving", Boss03Entity::HOWLING}, 200, false, Boss03Sprite::WOLF_MOVING, "180"},
        {{Boss03Entity::IS_WOLF, Boss03Entity::HOWLING}, 200, false, Boss03Sprite::WOLF_HOWLING, "howling"},
        {{Boss03Entity::IS_WOLF, "moving", Boss03Entity::CHARGING}, 45, false, Boss03Sprite::WOLF_CHARGING, "45"},
        {{Boss03Entity::IS_WOLF, "moving", Boss03Entity::ESCAPING}, 135, false, Boss03Sprite::WOLF_CHARGING, "135"},
        {{Boss03Entity::IS_WOLF, Boss03Entity::ATTACKING, Boss03Entity::CHARGING}, 90, false, Boss03Sprite::WOLF_ATTACKING, "180"},
        {{Boss03Entity::IS_WOLF, Boss03Entity::ATTACKING}, 269, false, Boss03Sprite::WOLF_ATTACKING, "180"},
        {{Boss03Entity::IS_WOLF, Boss03Entity::ATTACKING}, 270, false, Boss03Sprite::WOLF_ATTACKING, "0"},
        {{Boss03Entity::IS_WOLF, Boss03Entity::ATTACKING}, 89, false, Boss03Sprite::WOLF_ATTACKING, "0"},
        {{Boss03Entity::IS_WOLF, Boss03Entity::ATTACKING, Boss03Entity::HOWLING}, 0, true, Boss03Sprite::DEAD, "dead"},
    };
    for (const auto& c : cases) {
        // Several rows share a state, so the trace adds the sequence and the angle to tell them
        // apart.
        SCOPED_TRACE(testing::Message() << c.state << " " << c.sequence << " at " << c.angle);
        // Clearing the whole map keeps one row's flags out of the next; a flag that is missing
        // must count as not set.
        boss.state.clear();
        for (const char* flag : c.flags) boss.state[flag] = true;
        boss.damageable()->hps = c.dead ? 0 : 500;
        look.movementAngle = c.angle;
        // The look is read only after the update and two steps, once the new flags, hit points and
        // angle are all in place.
        boss.updated();
        run.step(2);
        EXPECT_EQ(look.currentState(), std::optional<std::string>(c.state));
        // Looked up by the expected state, not the current one, so the checks below are about the
        // picture that should be showing.
        const auto& shown = look.stateSets().at(c.state).members.front();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(static_cast<const platform::Sprite&>(*shown->display.primaryObject).sequence(), c.sequence);
    }
    // The direction is told by the sequence shown, with automatic rotation off.
    EXPECT_FALSE(look.autoRotate);
    // One child for each of the nine states in the table; a look added under "base" changes this
    // count.
    EXPECT_EQ(look.rotatables.at("base").children.size(), 9u);
}

}  // namespace
