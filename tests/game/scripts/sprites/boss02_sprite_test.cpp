// The Ruvavar's look: the rise from the grave on a timer of real time that ends with the World,
// and which state each redraw shows.
#include "scripts/sprites/boss02_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/entities/boss02_entity.h"

namespace {

using chartest::CharacterRun;
using entities::Boss02Entity;
using sprites::Boss02Sprite;
namespace World = engine::World;

constexpr int RISE_FRAMES = static_cast<int>(Boss02Sprite::RISE_SHOWN / World::PHYSICS_STEP_MS);  // 180

class RuvavarLook : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string& sheet : Boss02Sprite::sheetFiles())
            platform::testing::writeSolidPng(run.folders.folders.resources() / sheet, 8, 8, {120, 160, 110, 255});
        run.init(7, {{std::string(Enums::EntityName::BOSS_02),
                      {[](engine::EntityParams p) { return std::make_unique<Boss02Entity>(std::move(p)); },
                       [](engine::SpriteParams p) { return std::make_unique<Boss02Sprite>(std::move(p)); }}}});
    }
    Boss02Entity& ruvavar(bool skipRise) { return run.make<Boss02Entity>("boss-02", 1500, 1000, {{"skipRise", skipRise}}); }
    Boss02Sprite& look(const engine::Entity& e) { return dynamic_cast<Boss02Sprite&>(*World::getSprite(e.worldIndex)); }
    CharacterRun run;
};

// Six seconds of the rise, counted on while the World is paused (as it is during the intro);
// at their end he is redrawn at once, though the paused World draws nothing itself.
TEST_F(RuvavarLook, RisesForSixSecondsOfRealTimeThroughAPause) {
    Boss02Entity& boss = ruvavar(false);
    EXPECT_TRUE(boss.hasState(Boss02Entity::RISING));
    EXPECT_EQ(look(boss).currentState(), std::optional<std::string>(Boss02Sprite::RISING_STATE));
    World::pause();
    run.step(RISE_FRAMES - 10);
    EXPECT_TRUE(boss.hasState(Boss02Entity::RISING));
    run.step(15);
    EXPECT_FALSE(boss.hasState(Boss02Entity::RISING));
    EXPECT_EQ(look(boss).currentState(), std::optional<std::string>(Boss02Sprite::IDLE_STATE));
}

TEST_F(RuvavarLook, BuiltWithSkipRiseHeNeverShowsTheRise) {
    Boss02Entity& boss = ruvavar(true);
    EXPECT_FALSE(boss.hasState(Boss02Entity::RISING));
    EXPECT_EQ(look(boss).currentState(), std::optional<std::string>(Boss02Sprite::IDLE_STATE));
}

// The level ends his rise before his first walk; the look follows at his next redraw.
TEST_F(RuvavarLook, SetRisingChangesTheLookAtHisNextRedraw) {
    Boss02Entity& boss = ruvavar(false);
    run.step(3);
    boss.setRising(false);
    run.step(3);
    EXPECT_EQ(look(boss).currentState(), std::optional<std::string>(Boss02Sprite::RISING_STATE));
    boss.updated();
    run.step(2);
    EXPECT_EQ(look(boss).currentState(), std::optional<std::string>(Boss02Sprite::IDLE_STATE));
}

// Gone before his rise is over, with the World running on or ended: the timer finds no boss and
// touches nothing (the entity tests count that it ends with the World).
TEST_F(RuvavarLook, TheRiseTimerTouchesNothingOnceHeOrTheWorldIsGone) {
    Boss02Entity& removed = ruvavar(false);
    const engine::EntityHandle handle = removed.handle();
    World::unregisterEntity(removed);
    run.step(RISE_FRAMES + 10);
    EXPECT_EQ(World::resolve(handle), nullptr);
    ruvavar(false);
    run.step(RISE_FRAMES / 2);
    World::destroy();
    run.step(RISE_FRAMES);
}

// Highest first: dead, chewing, damaged (walking or standing), walking, rising, standing; the
// facing ones show the direction of his last steering, among eight. Every picture is 1.15 times
// its size.
TEST_F(RuvavarLook, ItShowsTheStateOfHighestPriorityFacingHisLastWalk) {
    Boss02Entity& boss = ruvavar(false);
    Boss02Sprite& sprite = look(boss);
    struct Case {
        const char* name;
        bool dead, gobbling, damaged, moving, rising;
        double angle;
        const char* state;
        const char* sequence;
    };
    const Case cases[] = {
        {"rising", false, false, false, false, true, 90, Boss02Sprite::RISING_STATE, "rising"},
        {"walking over rising", false, false, false, true, true, 22.5, Boss02Sprite::MOVING_STATE, "45"},
        {"damaged standing", false, false, true, false, true, 180, Boss02Sprite::IDLE_DAMAGED_STATE, "180"},
        {"damaged walking", false, false, true, true, false, 300, Boss02Sprite::MOVING_DAMAGED_STATE, "315"},
        {"chewing over damaged", false, true, true, true, false, 0, Boss02Sprite::GOBBLING_STATE, "gobble"},
        {"standing", false, false, false, false, false, 337.5, Boss02Sprite::IDLE_STATE, "0"},
        {"dead over chewing", true, true, false, false, false, 0, Boss02Sprite::DEAD_STATE, "dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dead) boss.damageable()->hps = 0;
        boss.state[Boss02Entity::GOBBLING] = c.gobbling;
        boss.state["damaged"] = c.damaged;
        boss.state["moving"] = c.moving;
        boss.state[Boss02Entity::RISING] = c.rising;
        sprite.movementAngle = c.angle;
        boss.updated();
        run.step(2);
        ASSERT_EQ(sprite.currentState(), std::optional<std::string>(c.state));
        const auto& shown = sprite.stateSets().at(c.state).members.front();
        EXPECT_EQ(static_cast<const platform::Sprite&>(*shown->display.primaryObject).sequence(), c.sequence);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_DOUBLE_EQ(shown->display.primaryObject->xScale(), Boss02Sprite::SCALE);
    }
}

}  // namespace
