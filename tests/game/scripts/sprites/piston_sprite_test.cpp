/*
 * Fires and resets a piston and watches its rod and block slide between their rest and out places.
 * The slides run as transitions, looked at before, during and after their 150 ms, and they have to
 * be gone from the runtime once the World is destroyed under them.
 */
#include "scripts/sprites/piston_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"
#include "scripts/engine/world.h"
#include "scripts/entities/piston_entity.h"

namespace {

using entities::PistonEntity;
using sprites::PistonSprite;
namespace World = engine::World;

class PistonLook : public testing::Test {
protected:
    PistonLook() : piston(run.add<PistonEntity>("piston", 400, 300)), sprite(dynamic_cast<PistonSprite&>(*World::getSprite(piston.worldIndex))) {
        run.step(2);
    }
    // Declared first because members are built in this order: the piston comes from the run, and
    // the sprite from the piston.
    machinetest::MachineRun run;
    PistonEntity& piston;
    PistonSprite& sprite;
};

TEST_F(PistonLook, FiringSlidesTheBlockOutAndItsEndSlidesItBackIn150Ms) {
    EXPECT_EQ(sprite.rod()->getY(), PistonSprite::ROD_REST_Y);
    EXPECT_EQ(sprite.block()->getY(), PistonSprite::BLOCK_REST_Y);
    piston.fire();
    run.step(2);
    // Two frames are 67 ms of the 150; the four after them reach 200 ms.
    EXPECT_GT(sprite.block()->getY(), PistonSprite::BLOCK_REST_Y) << "under way";
    EXPECT_LT(sprite.block()->getY(), PistonSprite::BLOCK_OUT_Y);
    run.step(4);
    EXPECT_EQ(sprite.rod()->getY(), PistonSprite::ROD_OUT_Y);
    EXPECT_EQ(sprite.block()->getY(), PistonSprite::BLOCK_OUT_Y);
    piston.reset();
    run.step(7);
    EXPECT_EQ(sprite.rod()->getY(), PistonSprite::ROD_REST_Y);
    EXPECT_EQ(sprite.block()->getY(), PistonSprite::BLOCK_REST_Y);
}

TEST_F(PistonLook, ASlideEndsWithThePistonWhenTheLevelEndsMidWay) {
    platform::Transitions& transitions = run.harness.runtime().transitions();
    const std::size_t before = transitions.activeCount();
    piston.fire();
    run.step();
    // One transition each for the rod and the block.
    EXPECT_EQ(transitions.activeCount(), before + 2);
    World::destroy();
    EXPECT_EQ(transitions.activeCount(), before);
    run.step(6);
}

}  // namespace
