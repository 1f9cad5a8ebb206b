// The story NPC: a map object that names no kind, or a kind without a row, stops the map's
// loading with the map, the object and the missing thing named (the entity's and the sprite's
// check alike); Dr. Vaze stands on a static body the size of his picture.
#include "scripts/entities/basic_npc_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/allies_test_support.h"
#include "scripts/levels/entity_types.h"
#include "scripts/sprites/basic_npc_sprite.h"

namespace {

using entities::BasicNpcEntity;
using utils::Value;
namespace World = engine::World;

// The standard kinds, or the NPC's sprite over an entity of another class, which does not
// check the kind itself.
engine::EntityTypeLookup kindsFor(bool spriteChecks) {
    engine::EntityTypeLookup kinds = levels::defaultEntityTypes();
    if (spriteChecks) kinds["basic-npc"].entity = worldtest::named<worldtest::Beacon>("basic-npc");
    return kinds;
}

TEST(BasicNpcEntity, AnNpcWithoutAKnownKindStopsTheMapLoadingWithItsName) {
    const struct {
        Value properties;
        const char* message;
    } cases[] = {
        {Value::object(), "Basic NPCs require an npcType map property."},
        {{{"npcType", "dr-who"}}, "The basic npc npcType [dr-who] does not have an initializer."},
        {{{"npcType[n]", "3"}}, "The entity parameter [npcType] cannot be 3."},
    };
    for (bool spriteChecks : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.message << (spriteChecks ? " (the sprite's check)" : ""));
            Value properties = c.properties;
            properties["entityName"] = "basic-npc";
            worldtest::WorldRun run(Value::array({worldtest::object("Vaze", "entity", 100, 100, properties)}));
            try {
                run.init(7, kindsFor(spriteChecks));
                ADD_FAILURE() << "the map loaded";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(e.what(), std::string("world.json: the object [Vaze] of type [entity]: ") + c.message);
            }
        }
}

// Dr. Vaze's two bodies have no shape of their own: the platform gives them his picture's
// 128 x 128. His body is static: a shove does not move him.
TEST(BasicNpcEntity, DrVazeStandsOnAStaticBodyTheSizeOfHisPicture) {
    allytest::AllyRun run;
    run.init();
    auto& vaze = run.make<BasicNpcEntity>("basic-npc", 1000, 1100, {{"mapProperties", {{"npcType", "dr-vaze"}}}});
    EXPECT_EQ(vaze.npcType, "dr-vaze");
    EXPECT_TRUE(vaze.categories.empty());
    const platform::PhysicsBody body = World::getSprite(vaze.worldIndex)->mainBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(body.type(), platform::BodyType::static_);
    EXPECT_EQ(body.fixtureCount(), 2);
    const auto found = [&](double dx, double dy) {
        const auto bodies = run.params.physics->queryRegion(platform::Rect::fromCenter(vaze.x + dx, vaze.y + dy, 2, 2));
        return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
    };
    for (const auto& [dx, dy] : {std::pair{60, 0}, {-60, 0}, {0, 60}, {0, -60}, {58, 58}}) EXPECT_TRUE(found(dx, dy)) << dx << ", " << dy;
    for (const auto& [dx, dy] : {std::pair{70, 0}, {-70, 0}, {0, 70}, {0, -70}}) EXPECT_FALSE(found(dx, dy)) << dx << ", " << dy;
    vaze.applyForce(5000, 3000);  // an oink's shove
    run.ticks(6);
    EXPECT_EQ(vaze.x, 1000);
    EXPECT_EQ(vaze.y, 1100);
}

}  // namespace
