// A destructable tile of the map is shot away by its hits: at the fourth hit of 25 it leaves the
// World and the map takes the tile's picture and block, opening its cells to paths.
#include <gtest/gtest.h>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/destructable_tile_entity.h"
#include "scripts/map/map.h"

namespace {

using namespace proptest;
using entities::DestructableTileEntity;

TEST(DestructableTiles, TheFourthHitOfTwentyFiveTakesTheTileAwayAndOpensItsCells) {
    PropWorld world;
    world.init();
    DestructableTileEntity* tile = nullptr;
    for (const EntityHandle& h : World::getEntitiesByCategory({"destructable"}))
        if (auto* found = dynamic_cast<DestructableTileEntity*>(World::resolve(h))) tile = found;
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->tileProperties);
    EXPECT_EQ(tile->bodies.bodyType, std::optional<std::string>("static"));
    const EntityHandle handle = tile->handle();
    leapwise::WalkabilityMap& walk = World::getMap()->getPathfindingMap();
    const int column = tile->tileProperties->column * 2, row = tile->tileProperties->row * 2;
    const int blockedBefore = walk.get(column, row);
    ASSERT_GT(blockedBefore, 0);
    for (int hit = 1; hit <= 3; ++hit) tile->damageable()->applyDamage(25);
    EXPECT_FALSE(tile->tileProperties->destroyed);
    EXPECT_TRUE(tile->exists());
    tile->damageable()->applyDamage(25);
    EXPECT_FALSE(tile->exists());
    EXPECT_TRUE(tile->tileProperties->destroyed);
    EXPECT_FALSE(tile->tileProperties->tileImage->isValid());
    EXPECT_LT(walk.get(column, row), blockedBefore);
    world.ticks(3);
    EXPECT_EQ(World::resolve(handle), nullptr);
}

}  // namespace
