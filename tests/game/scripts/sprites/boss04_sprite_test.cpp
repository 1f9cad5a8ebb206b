// The Sauce Boss's look: which state each redraw shows, and where his pictures stand.
#include "scripts/sprites/boss04_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/characters_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/entities/boss04_entity.h"

namespace {

using chartest::CharacterRun;
using entities::Boss04Entity;
using sprites::Boss04Sprite;
namespace World = engine::World;

class SauceBossLook : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string& sheet : Boss04Sprite::sheetFiles())
            platform::testing::writeSolidPng(run.folders.folders.resources() / sheet, 8, 8, {240, 236, 224, 255});
        run.init(7, {{std::string(Enums::EntityName::BOSS_04),
                      {[](engine::EntityParams p) { return std::make_unique<Boss04Entity>(std::move(p)); },
                       [](engine::SpriteParams p) { return std::make_unique<Boss04Sprite>(std::move(p)); }}}});
    }
    CharacterRun run;
};

// Highest first: dead, the cleaver throw, the sauce throw, walking facing his last steering
// among eight directions, and standing, which faces down the screen whatever he last faced.
// Every picture stands 32 px above his position, the throws and the death play from their start.
TEST_F(SauceBossLook, ItShowsTheStateOfHighestPriority) {
    auto& boss = run.make<Boss04Entity>("boss-04", 1500, 600);
    World::stopTicks(boss);
    auto& sprite = dynamic_cast<Boss04Sprite&>(*World::getSprite(boss.worldIndex));
    struct Case {
        const char* name;
        bool dead, cleaver, sauce, moving;
        double angle;
        const char* state;
        const char* sequence;
    };
    const Case cases[] = {
        {"standing", false, false, false, false, 180, Boss04Sprite::MOVING_STATE, "90"},
        {"walking", false, false, false, true, 22.5, Boss04Sprite::MOVING_STATE, "45"},
        {"sauce over walking", false, false, true, true, 0, Boss04Sprite::SAUCE_THROW_STATE, "throw"},
        {"cleaver over sauce", false, true, true, false, 0, Boss04Sprite::CLEAVER_THROW_STATE, "throw"},
        {"walking west", false, false, false, true, 180, Boss04Sprite::MOVING_STATE, "180"},
        {"dead over the throws", true, true, true, true, 0, Boss04Sprite::DEATH_STATE, "throw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dead) boss.damageable()->hps = 0;
        boss.state[Boss04Entity::ATTACKING_WITH_CLEAVER] = c.cleaver;
        boss.state[Boss04Entity::ATTACKING_WITH_SAUCE] = c.sauce;
        boss.state["moving"] = c.moving;
        sprite.movementAngle = c.angle;
        boss.updated();
        run.step(2);
        ASSERT_EQ(sprite.currentState(), std::optional<std::string>(c.state));
        const auto& shown = sprite.stateSets().at(c.state).members.front();
        const auto& frames = static_cast<const platform::Sprite&>(*shown->display.primaryObject);
        EXPECT_EQ(frames.sequence(), c.sequence);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->getY(), Boss04Sprite::PICTURE_OFFSET_Y);
    }
}

}  // namespace
