// Grimtrotter's look: which of its five looks each redraw shows, and which way it faces.
#include "scripts/sprites/mini_boss01_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/runners_test_support.h"
#include "platform/display/sprite.h"

namespace {

using runnertest::BossRun;
using entities::MiniBoss01Entity;
using sprites::MiniBoss01Sprite;
namespace World = engine::World;

// A held double, so that only the test sets its flags.
TEST(MiniBoss01Sprite, ItShowsDeadOverHurtOverWalkingFacingItsBurstWhileItFires) {
    BossRun run;
    run.init();
    auto& boss = run.grimtrotter(1000, 1000, {{"mapProperties", {{"unmotivated", true}}}});
    auto& look = dynamic_cast<MiniBoss01Sprite&>(*World::getSprite(boss.worldIndex));
    // Directions go to the nearest 45 degrees: 250 shows 270, 200 shows 180, and 337.5 goes up to
    // 360, shown as 0. With firing set, the firing angle of 200 wins over the movement's 0; the
    // next row keeps the 200 but stops firing, and the boss faces 0 again. The last row sets all
    // four flags, and dead wins.
    const struct Case {
        bool dead, damaged, moving, firing;
        double movementAngle, firingAngle;
        const char* state;
        const char* sequence;
    } cases[] = {{false, false, false, false, 90, 0, MiniBoss01Sprite::IDLE, "90"},
                 {false, false, true, false, 22.5, 0, MiniBoss01Sprite::MOVING, "45"},
                 {false, false, false, false, 337.5, 0, MiniBoss01Sprite::IDLE, "0"},
                 {false, true, false, false, 100, 0, MiniBoss01Sprite::IDLE_DAMAGE, "90"},
                 {false, true, true, false, 250, 0, MiniBoss01Sprite::MOVING_DAMAGE, "270"},
                 {false, false, true, true, 0, 200, MiniBoss01Sprite::MOVING, "180"},
                 {false, false, false, false, 0, 200, MiniBoss01Sprite::IDLE, "0"},
                 {true, true, true, true, 90, 90, MiniBoss01Sprite::DEAD, "dead"}};
    // One boss goes through all the rows, so each row sets every flag and both angles; one left
    // out would carry over from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.sequence);
        boss.state["dead"] = c.dead;
        boss.state["damaged"] = c.damaged;
        boss.state["moving"] = c.moving;
        boss.state[MiniBoss01Entity::FIRING] = c.firing;
        boss.firingAngle = c.firingAngle;
        look.movementAngle = c.movementAngle;
        boss.updated();
        run.step(2);
        EXPECT_EQ(look.currentState(), std::optional<std::string>(c.state));
        const auto& shown = look.stateSets().at(c.state).members.front();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(static_cast<const platform::Sprite&>(*shown->display.primaryObject).sequence(), c.sequence);
    }
    // The facing comes from the chosen sequence, so the sprite itself is not to turn. The five
    // children match the five states named in the table.
    EXPECT_FALSE(look.autoRotate);
    EXPECT_EQ(look.rotatables.at("base").children.size(), 5u);
}

}  // namespace
