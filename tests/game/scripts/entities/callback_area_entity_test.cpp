// Callback areas announce who enters them, once per visit or for the whole stay when they also
// announce leaving, through their filters; the map names them by their object's type.
#include <gtest/gtest.h>

#include "game/scripts/entities/props_test_support.h"
#include "scripts/entities/callback_area_entity.h"

namespace {

using namespace proptest;
using entities::CallbackAreaEntity;

// The area built by the fixture covers 400 to 600 on both axes, so 500 on both is its centre,
// while 100 lies 300 short of its edge.
constexpr double INSIDE = 500, OUTSIDE = 100;

// Holds an initialised World that already listens for "area". Events reach listeners of a shorter
// dotted name, so "area.entered", "area.in" and "area.out" are all noted here, under the listened
// name "area" and not under their own.
class CallbackAreas : public testing::Test {
protected:
    CallbackAreas() {
        world.init();
        world.listen("area");
    }
    CallbackAreaEntity& area(Value values, Value properties = Value::object()) {
        return world.area<CallbackAreaEntity>("callback-area", 400, 400, 200, 200, std::move(properties), std::move(values));
    }
    // Starts outside, so that an entry happens only when a test places the figure.
    Entity& figure(Value values = Value::object()) { return world.add("figure", OUTSIDE, OUTSIDE, std::move(values)); }
    PropWorld world;
};

// Three ticks outside come first, to show that an area with nobody in it stays silent. The area
// drops the hero from its sensed items once he is announced, yet his staying must not count as a
// new entry; only going out and coming back raises the count from 1 to 2.
TEST_F(CallbackAreas, WithoutALeaveEventEachVisitIsAnnouncedOnceAndForgotten) {
    CallbackAreaEntity& a = area({{"callbackName", "area.entered"}});
    Entity& hero = figure();
    world.ticks(3);
    EXPECT_TRUE(world.heard.empty());
    PropWorld::place(hero, INSIDE, INSIDE);
    world.ticks(2);
    ASSERT_EQ(world.heardNames(), std::vector<std::string>{"area"});
    EXPECT_EQ(world.heard[0].entity, hero.handle());
    EXPECT_EQ(world.heard[0].source, a.handle());
    world.ticks(30);  // staying changes nothing, and the area no longer lists him
    EXPECT_EQ(world.heard.size(), 1u);
    EXPECT_TRUE(a.getSensedItems().empty());
    PropWorld::place(hero, OUTSIDE, OUTSIDE);
    world.ticks(2);
    PropWorld::place(hero, INSIDE, INSIDE);
    world.ticks(2);
    EXPECT_EQ(world.heard.size(), 2u);  // a new visit
}

TEST_F(CallbackAreas, WithALeaveEventTheStayIsSensedAndTheLeavingAnnouncedOnce) {
    // "gone.out" does not fall under "area", so a listener of its own is needed, and the names
    // heard then tell entry from leaving.
    world.listen("gone");
    CallbackAreaEntity& a = area({{"callbackName", "area.in"}, {"endedCallbackName", "gone.out"}});
    Entity& hero = figure();
    PropWorld::place(hero, INSIDE, INSIDE);
    world.ticks(2);
    world.ticks(100);  // ten seconds inside
    EXPECT_EQ(world.heardNames(), std::vector<std::string>{"area"});
    ASSERT_EQ(a.getSensedItems().size(), 1u);
    EXPECT_EQ(a.getSensedItems()[0]->entity, hero.handle());
    PropWorld::place(hero, OUTSIDE, OUTSIDE);
    world.ticks(2);
    // Ten more ticks outside would bring out a leave event that repeats.
    world.ticks(10);
    EXPECT_EQ(world.heardNames(), (std::vector<std::string>{"area", "gone"}));
    EXPECT_TRUE(a.getSensedItems().empty());
}

TEST_F(CallbackAreas, InAndOutBetweenTwoTicksGivesBothEventsEntryFirst) {
    world.listen("gone");
    area({{"callbackName", "area.in"}, {"endedCallbackName", "gone.out"}});
    Entity& hero = figure();
    world.ticks(1);
    PropWorld::place(hero, INSIDE, INSIDE);
    // A single frame is shorter than a World tick. It lets the entry be noticed before the next
    // placement overwrites the position, while both changes still fall between two ticks of the
    // area.
    world.run.step();
    PropWorld::place(hero, OUTSIDE, OUTSIDE);
    world.ticks(2);
    EXPECT_EQ(world.heardNames(), (std::vector<std::string>{"area", "gone"}));
}

TEST_F(CallbackAreas, ASecondHitBoxArrivingDuringTheStayAnnouncesTheEntityAgain) {
    // Both events fall under the listened "area", so a leave event fired between the two entries
    // would push the count past 2.
    area({{"callbackName", "area.in"}, {"endedCallbackName", "area.out"}});
    Entity& hero = figure({{"second", true}});
    PropWorld::place(hero, INSIDE, 405);  // the head (20 above) is still outside
    world.ticks(3);
    EXPECT_EQ(world.heard.size(), 1u);
    PropWorld::place(hero, INSIDE, INSIDE);
    world.ticks(3);
    EXPECT_EQ(world.heard.size(), 2u);
}

TEST_F(CallbackAreas, AnEntityThatStopsExistingInsideLeavesWithoutALeaveEvent) {
    world.listen("gone");
    CallbackAreaEntity& a = area({{"callbackName", "area.in"}, {"endedCallbackName", "gone.out"}});
    Entity& hero = figure();
    PropWorld::place(hero, INSIDE, INSIDE);
    world.ticks(2);
    // The hero is unregistered while still inside, and his reference is not used afterwards. The
    // area must drop him from its list without firing "gone.out".
    World::unregisterEntity(hero);
    world.ticks(5);
    EXPECT_EQ(world.heardNames(), std::vector<std::string>{"area"});
    EXPECT_TRUE(a.getSensedItems().empty());
}

struct FilterCase {
    const char* filter;  // nullptr: none
    const char* category;
    // Whether a figure of this category is expected to be heard under this filter.
    bool announced;
};

class CallbackAreaFilters : public CallbackAreas, public testing::WithParamInterface<FilterCase> {};

TEST_P(CallbackAreaFilters, OnlyTheNamedCategoriesAreAnnounced) {
    Value properties = Value::object();
    // With nullptr the property is left out altogether instead of being set to an empty text, and
    // then both categories tried are announced.
    if (GetParam().filter) properties["filter"] = GetParam().filter;
    area({{"callbackName", "area.in"}}, properties);
    Entity& someone = figure({{"category", GetParam().category}});
    PropWorld::place(someone, INSIDE, INSIDE);
    world.ticks(3);
    EXPECT_EQ(world.heard.size(), GetParam().announced ? 1u : 0u);
}

// The filter is a comma-separated list in which a space after the comma does not count: "hero,
// ally" lets "ally" in, and "hero,ally" keeps "enemy" out.
INSTANTIATE_TEST_SUITE_P(Cases, CallbackAreaFilters,
                         testing::Values(FilterCase{nullptr, "enemy", true}, FilterCase{nullptr, "object", true},
                                         FilterCase{"hero", "enemy", false}, FilterCase{"hero", "hero", true},
                                         FilterCase{"hero, ally", "ally", true}, FilterCase{"hero,ally", "enemy", false}));

// This test does without the fixture because the object has to be in the map before the World is
// initialised. No callbackName is given, so the area takes the object's type, "callback.exit", as
// its event name.
TEST(CallbackAreaMapObjects, TheObjectsTypeNamesTheEventAndShorterNamesHearIt) {
    PropWorld world(Value::array({worldtest::object("exit", "callback.exit", 200, 200, {{"filter", "hero"}})}));
    world.init();
    world.listen("callback");
    world.listen("callback.exit");
    auto* exit = dynamic_cast<CallbackAreaEntity*>(World::resolve(World::getEntityByMapName("exit")));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->callbackName, std::optional<std::string>("callback.exit"));
    EXPECT_FALSE(exit->cullable);
    EXPECT_EQ(exit->tickMod, 1);
    Entity& hero = world.add("figure", 100, 100);
    PropWorld::place(hero, 416, 416);  // the object covers 400 to 432 in map units
    world.ticks(2);
    // One entry reaches both listeners, the full name first and then the shorter one, although
    // "callback" was registered first.
    EXPECT_EQ(world.heardNames(), (std::vector<std::string>{"callback.exit", "callback"}));
}

TEST(CallbackAreaParams, AnAreaNeedsAnEventName) {
    PropWorld world;
    world.init();
    try {
        // The name sits inside mapProperties and not among the area's own params, so it does not
        // count and construction throws.
        world.area<CallbackAreaEntity>("callback-area", 0, 0, 10, 10, Value::object(), {{"mapProperties", {{"callbackName", "late"}}}});
        FAIL() << "made without a name of its own";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "A callback area needs a callbackName param.");
    }
    // A leave event alone is enough to make an area; callbackName then stays empty.
    CallbackAreaEntity& leaving = world.area<CallbackAreaEntity>("callback-area", 0, 0, 10, 10, Value::object(), {{"endedCallbackName", "out"}});
    EXPECT_FALSE(leaving.callbackName);
}

}  // namespace
