#include "scripts/levels/entity_types.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"

namespace {

using utils::Value;

// A map object of a standard kind whose required property is missing, or whose property is of
// the wrong kind, stops the map's loading with the map, the object and the property named.
TEST(StandardKinds, AMapObjectWithABadPropertyStopsTheMapNamingMapObjectAndProperty) {
    const struct {
        const char* kind;
        Value properties;
        const char* message;
    } cases[] = {
        {"car", Value::object(), "Car Objects need a carType."},
        {"car", {{"carType[n]", "5"}}, "The entity parameter [carType] cannot be 5."},
        {"car", {{"carType", "truck"}}, "The car type [truck] has no shape."},
        {"car", {{"carType", "sedan"}, {"property.movementDirection[n]", "1"}}, "The entity parameter [movementDirection] cannot be 1."},
        {"vegan-pushable-object", Value::object(), "Vegan Pushable Objects need a type."},
        {"vegan-pushable-object", {{"property.type", "boat"}}, "There is no entity initializer for Vegan Pushable Object type [boat]."},
        {"vegan-pushable-object", {{"property.type", "car"}, {"property.deltaX", "far"}}, "The entity parameter [deltaX] cannot be far."},
        {"push-switch", {{"targetAngle", "south"}}, "The entity parameter [targetAngle] cannot be south."},
        {"push-switch", {{"targetAngle[n]", "178"}}, "The push switch's targetAngle [178] must lie more than 4 degrees below its leverAngle [180]."},
        {"push-switch", {{"event[n]", "3"}}, "The entity parameter [event] cannot be 3."},
        {"piston", {{"angle", "north"}}, "The entity parameter [angle] cannot be north."},
    };
    for (const auto& c : cases) {
        Value properties = c.properties;
        properties["entityName"] = c.kind;
        worldtest::WorldRun run(Value::array({worldtest::object("Thing", "entity", 100, 100, properties)}));
        try {
            run.init(7, machinetest::machineKinds());
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), std::string("world.json: the object [Thing] of type [entity]: ") + c.message);
        }
    }
}

}  // namespace
