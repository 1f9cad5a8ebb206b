// The piglet's look: which state each redraw shows, facing which way, and a walk that runs on
// while its direction stays.
#include "scripts/sprites/ally01_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/allies_test_support.h"
#include "platform/display/sprite.h"

namespace {

using allytest::AllyRun;
using engine::Entity;
using sprites::Ally01Sprite;
namespace World = engine::World;

const platform::Sprite& framesOf(const components::ComponentPtr& part) {
    return static_cast<const platform::Sprite&>(*part->display.primaryObject);
}

class PigletLook : public testing::Test {
protected:
    void SetUp() override {
        run.init();
        piglet = &run.make("ally-01", 600, 1100);
        sprite = &dynamic_cast<Ally01Sprite&>(*World::getSprite(piglet->worldIndex));
    }
    void redraw() {
        piglet->updated();
        run.step(3);
    }
    const components::ComponentPtr& shown() const { return sprite->stateSets().at(*sprite->currentState()).members.front(); }
    AllyRun run;
    Entity* piglet = nullptr;
    Ally01Sprite* sprite = nullptr;
};

TEST_F(PigletLook, ShowsDeadOverHurtOverWalkingOverStandingFacingItsLastWalk) {
    const struct {
        bool moving, damaged, dead;
        double angle;
        const char* state;
        const char* sequence;  // none for the one dead picture
    } cases[] = {
        {false, false, false, 90, Ally01Sprite::IDLE_STATE, "90"},    {true, false, false, 22.5, Ally01Sprite::MOVING_STATE, "45"},
        {false, false, false, 337.5, Ally01Sprite::IDLE_STATE, "0"},  {true, true, false, 180, Ally01Sprite::DAMAGE_STATE, "180"},
        {false, true, false, 260, Ally01Sprite::DAMAGE_STATE, "270"}, {true, true, true, 0, Ally01Sprite::DEAD_STATE, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " at " << c.angle);
        piglet->state["moving"] = c.moving;
        piglet->state["damaged"] = c.damaged;
        piglet->state["dead"] = c.dead;
        sprite->movementAngle = c.angle;
        redraw();
        ASSERT_EQ(sprite->currentState(), std::optional<std::string>(c.state));
        EXPECT_TRUE(shown()->isVisible());
        if (c.sequence) {
            EXPECT_EQ(framesOf(shown()).sequence(), c.sequence);
        }
    }
}

// Its walk at 250 ms a frame runs on through a redraw facing the same way; a turn shows the new
// direction's walk from its first frame.
TEST_F(PigletLook, AWalkRunsOnWhileItsDirectionStaysAndATurnSwitchesIt) {
    piglet->state["moving"] = true;
    sprite->movementAngle = 0;
    redraw();
    run.step(9);
    ASSERT_EQ(framesOf(shown()).frame(), 2);
    redraw();
    EXPECT_EQ(framesOf(shown()).frame(), 2) << "the walk started again";
    sprite->movementAngle = 135;
    redraw();
    EXPECT_EQ(framesOf(shown()).sequence(), "135");
    EXPECT_EQ(framesOf(shown()).frame(), 1);
    EXPECT_TRUE(framesOf(shown()).isPlaying());
}

}  // namespace
