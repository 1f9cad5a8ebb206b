// Terrain pre-collision filters: who a block lets through, and the speed and one-way rules.
#include <gtest/gtest.h>

#include "game/scripts/map/map_test_support.h"
#include "game/scripts/map/test_sprite.h"

namespace {

using namespace map;
using maptest::TestSprite;

class TerrainFilters : public testing::Test {
protected:
    TerrainFilters() {
        built = std::make_unique<Map>(params);
        built->addSprite(car);
        block = built->layerSets.at("default")->collisionObjects.at(0);
    }
    // Whether the block lets the car through at frame velocity (vx, vy) on map frame `frame`.
    bool passes(const std::string& filter, const utils::Value& parameter, double vx, double vy, int frame = 0) {
        built->frameNbr = frame;
        body().setLinearVelocity(vx * 60, vy * 60);
        platform::PreCollisionEvent event;
        event.self = block->body;
        event.other = body();
        built->applyTerrainFilter(*block, filter, parameter, event);
        return !event.isContactEnabled();
    }
    platform::PhysicsBody body() { return f.world.bodyOf(*car.getComposite()->getPhysicsBody()); }

    maptest::MapFolders f;
    MapParams params = f.params("review_old.json");
    std::unique_ptr<Map> built;
    TestSprite car{"car", 500, 500};
    std::shared_ptr<CollisionBlock> block;
};

TEST_F(TerrainFilters, NamesAndFloating) {
    EXPECT_TRUE(passes("entityName", "car", 1, 0));
    EXPECT_FALSE(passes("entityName", "boat", 1, 0));
    EXPECT_FALSE(passes("notEntityName", "car", 1, 0));
    EXPECT_TRUE(passes("notEntityName", "boat", 1, 0));
    EXPECT_FALSE(passes("canFloat", "x", 1, 0));
    car.floats = true;
    EXPECT_TRUE(passes("canFloat", "x", 1, 0));
}

TEST_F(TerrainFilters, OneWayBlocks) {
    EXPECT_FALSE(passes("direction", "north", 0, 0.2));  // moving south into a north-only block
    EXPECT_TRUE(passes("direction", "north", 0, -0.2, 10));
    EXPECT_TRUE(passes("direction", "north", 0.3, 0.2, 20));  // inside within 30 frames: south cancelled
    EXPECT_DOUBLE_EQ(body().linearVelocity().y, 0);
    EXPECT_NEAR(body().linearVelocity().x, 18, 1e-4);
    EXPECT_FALSE(passes("direction", "north", 0, 0.2, 60));  // too late: stopped again
}

TEST_F(TerrainFilters, FastBodiesPassAndKeepPassingWhileContactsFollow) {
    EXPECT_FALSE(passes("minXVelocity", 2.0, 1, 0));
    EXPECT_TRUE(passes("minXVelocity", 2.0, 3, 0.5, 100));
    EXPECT_TRUE(passes("minXVelocity", 2.0, 1, 0, 110));  // slowed inside: pushed at 110 %
    EXPECT_NEAR(body().linearVelocity().x, 3 * 60 * 1.1, 1e-3);
    EXPECT_NEAR(body().linearVelocity().y, 0.5 * 60 * 1.1, 1e-3);
    EXPECT_FALSE(passes("minXVelocity", 2.0, 1, 0, 130));  // 20 frames since: the record is gone
    EXPECT_TRUE(passes("minXVelocity", 2.0, 0, 1, 140));   // no motion across the axis
}

}  // namespace
