// The level's standard kinds refuse a map object whose property is missing or of the wrong kind
// while the map loads, naming the map, the object and the property, rather than failing later.
#include <gtest/gtest.h>

#include "game/scripts/entities/machines_test_support.h"
#include "game/scripts/entities/props_test_support.h"

namespace {

using namespace proptest;

// Puts one faulty object into a small map, starts the world and checks the std::invalid_argument
// that comes out. The BadObject cases run as a parameterised test that looks for parts of the
// message, while the machine cases share one looping test that compares the message in full. Both
// give a kind by entityName where the map type is "entity". A case should hold a single fault, or
// the message may be about another one.
struct BadObject {
    const char* type;
    Value properties;
    const char* named;  // what the message must name besides the map and the object
};

class BadMapObjects : public testing::TestWithParam<BadObject> {};

TEST_P(BadMapObjects, StopTheMapLoadingWithTheirNames) {
    // The object's name comes back in the message as [culprit], which the search below relies on.
    Value object = worldtest::object("culprit", GetParam().type, 100, 100, GetParam().properties);
    if (std::string(GetParam().type).starts_with("object")) object["gid"] = 8;  // a tile object
    // Leaving out the size is what makes the "point" case name "width".
    if (GetParam().properties.contains("point")) {
        object.erase("width");
        object.erase("height");
    }
    // Built outside the try block, so that only a refusal by init() can pass the test.
    PropWorld world(Value::array({object}));
    try {
        world.init();
        FAIL() << "the map loaded";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        // EXPECT rather than ASSERT, so one run reports every part that is absent, along with the
        // message itself.
        for (const char* part : {"world.json", "[culprit]", GetParam().named}) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

// Works on its own copy of the properties. The cases after "unicorn" give a valid spawned kind,
// "figure", so that the later property is the one at fault.
Value spawner(Value properties) {
    properties["entityName"] = "spawner";
    return properties;
}

// Some values are refused for their amount and not their kind: a variance of -2, a limit of 2.5.
// The message is searched for the bare name, without the key's [n].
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

// A map object of a standard kind whose required property is missing, or whose property is of
// the wrong kind, stops the map's loading with the map, the object and the property named.
TEST(BadMachineObjects, StopTheMapLoadingWithTheMapTheObjectAndThePropertyNamed) {
    // The message column leaves out the common prefix, which the comparison adds. Names are
    // expected without "property." or "[n]". For the push switch, 178 is only 2 degrees below 180,
    // so it breaks the rule of more than 4.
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
    // Every case gets a fresh world, so a start that broke off halfway cannot affect the next.
    for (const auto& c : cases) {
        Value properties = c.properties;
        properties["entityName"] = c.kind;
        worldtest::WorldRun run(Value::array({worldtest::object("Thing", "entity", 100, 100, properties)}));
        try {
            run.init(7, machinetest::machineKinds());
            // Unlike FAIL(), this does not return, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), std::string("world.json: the object [Thing] of type [entity]: ") + c.message);
        }
    }
}

}  // namespace
