// The razorback's look: which state each redraw shows, the side its walk faces in every
// direction, and its death played once.
#include "scripts/sprites/ally02_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/allies_test_support.h"
#include "platform/display/sprite.h"

namespace {

using allytest::AllyRun;
using engine::Entity;
using entities::Ally02Entity;
using sprites::Ally02Sprite;
namespace World = engine::World;

const platform::Sprite& framesOf(const components::ComponentPtr& part) {
    return static_cast<const platform::Sprite&>(*part->display.primaryObject);
}

class BoarLook : public testing::Test {
protected:
    void SetUp() override {
        run.init();
        boar = &run.make("ally-02", 600, 1100);
        boar->unmotivated = true;
        sprite = &dynamic_cast<Ally02Sprite&>(*World::getSprite(boar->worldIndex));
    }
    void redraw() {
        boar->updated();
        run.step(3);
    }
    const components::ComponentPtr& shown() const { return sprite->stateSets().at(*sprite->currentState()).members.front(); }
    AllyRun run;
    Entity* boar = nullptr;
    Ally02Sprite* sprite = nullptr;
};

TEST_F(BoarLook, ShowsDeadOverStrikingOverWalkingOverStanding) {
    const struct {
        bool moving, attacking, dead;
        const char* state;
        const char* sequence;  // none for the standing picture
    } cases[] = {
        {false, false, false, Ally02Sprite::IDLE_STATE, nullptr},        {true, false, false, Ally02Sprite::MOVING_STATE, "180"},
        {true, true, false, Ally02Sprite::ATTACKING_STATE, "attacking"}, {false, true, true, Ally02Sprite::DEAD_STATE, "dead"},
    };
    sprite->movementAngle = 180;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        boar->state["moving"] = c.moving;
        boar->state[Ally02Entity::ATTACKING] = c.attacking;
        boar->state["dead"] = c.dead;
        redraw();
        ASSERT_EQ(sprite->currentState(), std::optional<std::string>(c.state));
        EXPECT_TRUE(shown()->isVisible());
        if (c.sequence) {
            EXPECT_EQ(framesOf(shown()).sequence(), c.sequence);
        }
    }
}

// Its walking sheet faces only left and right: a walk with a leftward part shows the left, one
// with a rightward part the right, straight up or down keeps the side (the left at first). The
// direction is the nearest of eight, halves rounded away from zero: 247.5 counts as straight down.
TEST_F(BoarLook, WalkingInAnyDirectionFacesLeftOrRightOrKeepsItsSide) {
    const struct {
        double angle;
        const char* facing;
    } walks[] = {{90, "180"}, {45, "0"},   {90, "0"},  {270, "0"},   {135, "180"}, {270, "180"},
                 {315, "0"},  {200, "180"}, {340, "0"}, {247.5, "0"}, {240, "180"}};
    boar->state["moving"] = true;
    for (const auto& w : walks) {
        SCOPED_TRACE(w.angle);
        sprite->movementAngle = w.angle;
        redraw();
        EXPECT_EQ(sprite->facing(), w.facing);
        EXPECT_EQ(framesOf(shown()).sequence(), w.facing);
    }
}

// A level's scripted death: the seven frames play once in 1.5 s and the last one stays, through
// later redraws too.
TEST_F(BoarLook, AScriptedDeathPlaysItsSevenFramesOnceAndHoldsTheLast) {
    boar->state["dead"] = true;
    redraw();
    EXPECT_EQ(framesOf(shown()).frame(), 1);
    run.step(60);
    EXPECT_EQ(framesOf(shown()).frame(), 7);
    EXPECT_FALSE(framesOf(shown()).isPlaying());
    redraw();
    EXPECT_EQ(framesOf(shown()).frame(), 7);
}

}  // namespace
