// The level's standard kinds refuse a map object whose property is missing or of the wrong kind
// while the map loads, naming the map, the object and the property, rather than failing later.
#include <gtest/gtest.h>

#include "game/scripts/entities/props_test_support.h"

namespace {

using namespace proptest;

struct BadObject {
    const char* type;
    Value properties;
    const char* named;  // what the message must name besides the map and the object
};

class BadMapObjects : public testing::TestWithParam<BadObject> {};

TEST_P(BadMapObjects, StopTheMapLoadingWithTheirNames) {
    Value object = worldtest::object("culprit", GetParam().type, 100, 100, GetParam().properties);
    if (std::string(GetParam().type).starts_with("object")) object["gid"] = 8;  // a tile object
    if (GetParam().properties.contains("point")) {
        object.erase("width");
        object.erase("height");
    }
    PropWorld world(Value::array({object}));
    try {
        world.init();
        FAIL() << "the map loaded";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        for (const char* part : {"world.json", "[culprit]", GetParam().named}) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

Value spawner(Value properties) {
    properties["entityName"] = "spawner";
    return properties;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadMapObjects,
    testing::Values(BadObject{"entity", spawner(Value::object()), "spawned.name"},
                    BadObject{"entity", spawner({{"spawned.entityName", "unicorn"}}), "unicorn"},
                    BadObject{"entity", spawner({{"spawned.entityName", "figure"}, {"cooldown", "soon"}}), "cooldown"},
                    BadObject{"entity", spawner({{"spawned.entityName", "figure"}, {"variance[n]", "-2"}}), "variance"},
                    BadObject{"entity", spawner({{"spawned.entityName", "figure"}, {"limit[n]", "2.5"}}), "limit"},
                    BadObject{"swarm", Value::object(), "swarmName"}, BadObject{"swarmTrigger.", Value::object(), "swarmName"},
                    BadObject{"callback.exit", {{"filter", "heroes"}}, "filter"},
                    BadObject{"callback.exit", {{"point", "yes"}}, "width"},
                    BadObject{"swarmTrigger.bees", {{"singleUse", "no"}}, "singleUse"},
                    BadObject{"swarm.bees", {{"hideMod", "four"}}, "hideMod"},
                    BadObject{"object.pushable", {{"bounce", "high"}}, "bounce"},
                    BadObject{"object.pickupable.pie", {{"sensingRadius", "far"}}, "sensingRadius"},
                    BadObject{"object.pickupable.pie", {{"filter[n]", "3"}}, "filter"},
                    BadObject{"entity", {{"entityName", "hurtful-object-01"}, {"density", "heavy"}}, "density"}));

}  // namespace
