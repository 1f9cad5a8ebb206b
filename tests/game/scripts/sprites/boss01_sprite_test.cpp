// The Farmer's look: which state each redraw shows, facing which way, every picture at 1.75.
#include "scripts/sprites/boss01_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/allies_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/engine/damageable.h"

namespace {

using allytest::AllyRun;
using entities::Boss01Entity;
using sprites::Boss01Sprite;
namespace World = engine::World;

// The cast is unchecked, so pass it only a part whose primary object is a platform::Sprite.
const platform::Sprite& framesOf(const components::ComponentPtr& part) {
    return static_cast<const platform::Sprite&>(*part->display.primaryObject);
}

TEST(Boss01Sprite, ShowsDeadOverHurtOverEatingOverWalkingOverStanding) {
    AllyRun run;
    run.init();
    auto& farmer = run.make<Boss01Entity>("boss-01", 600, 1100);
    farmer.unmotivated = true;
    auto& sprite = dynamic_cast<Boss01Sprite&>(*World::getSprite(farmer.worldIndex));
    // Flags pile up down the table to show the ranking: walking and eating together show eating,
    // adding the hurt shows hurt, and no hit points beats all three. Two angles sit on the border
    // between eight directions: 22.5 / 45 = 0.5 rounds up to "45", and 337.5 / 45 = 7.5 rounds up
    // to 8, which wraps to "0".
    const struct {
        bool moving, gobbling, damaged, alive;
        double angle;
        const char* state;
        const char* sequence;
    } cases[] = {
        {false, false, false, true, 90, Boss01Sprite::IDLE_STATE, "90"},       {true, false, false, true, 22.5, Boss01Sprite::MOVING_STATE, "45"},
        {false, false, false, true, 337.5, Boss01Sprite::IDLE_STATE, "0"},     {true, true, false, true, 180, Boss01Sprite::EATING_STATE, "gobble"},
        {true, true, true, true, 180, Boss01Sprite::HURT_STATE, "hurt"},       {true, true, true, false, 180, Boss01Sprite::DEAD_STATE, "dead"},
    };
    // One farmer goes through all rows, so each row writes every flag, false ones too, or the last
    // row's would linger.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        farmer.state["moving"] = c.moving;
        farmer.state[Boss01Entity::GOBBLING] = c.gobbling;
        farmer.state["damaged"] = c.damaged;
        // Death comes from the hit points here, not from a state flag.
        farmer.damageable()->hps = c.alive ? 200 : 0;
        sprite.movementAngle = c.angle;
        farmer.updated();
        run.step(3);
        // A wrong state ends the test, since the picture checks below look up the expected state's
        // set.
        ASSERT_EQ(sprite.currentState(), std::optional<std::string>(c.state));
        const components::ComponentPtr& shown = sprite.stateSets().at(c.state).members.front();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(framesOf(shown).sequence(), c.sequence);
    }
    // 1.75 is exact in binary, so plain equality is enough.
    for (const auto& [id, set] : sprite.stateSets()) EXPECT_EQ(set.members.front()->getXScale(), 1.75) << "state " << id;
}

}  // namespace
