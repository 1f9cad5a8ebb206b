// Loot: rolls of the built-in and given rows on the seeded generator, their separate split over
// the gem values, the gem multiplier, the sides the gems land on and how low each value lies.
#include "scripts/engine/lootable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/scripts/engine/damage_test_support.h"

namespace {

using namespace damagetest;
namespace World = engine::World;

// The first seed whose generator passes the test: the shared generator is seeded with it just
// before a death, so the loot rolls come out as a case needs.
std::uint32_t seedWhere(const std::function<bool(utils::Random&)>& test) {
    // Each seed gets a fresh generator, so `test` sees exactly the first draws that follow
    // seeding. The result only helps if the code under test makes the same draws in the same
    // order, with none before them. When no seed fits, the failure is recorded but the test runs
    // on with seed 0.
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
        utils::Random random(seed);
        if (test(random)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// Both chance rows of a built-in table taken (0.5, then 0.25), or neither.
enum class Rolls { all, alwaysOnly };

std::uint32_t seedFor(Rolls rolls) {
    return seedWhere([rolls](utils::Random& random) {
        // Initialisers in one declaration run left to right, so `half` is the first draw and
        // `quarter` the second. Seeds that take just one of the two rows fit neither case and are
        // passed over.
        const double half = random.fraction(), quarter = random.fraction();
        return rolls == Rolls::all ? half < 0.5 && quarter < 0.25 : half >= 0.5 && quarter >= 0.25;
    });
}

// Keeps the order of the drop, so comparing the result checks the order of the gems as well as
// their values.
std::vector<double> values(const std::vector<Gem*>& gems) {
    std::vector<double> found;
    for (const Gem* gem : gems) found.push_back(gem->value());
    return found;
}

class LootDrops : public testing::Test {
protected:
    // Kills the entity with the shared generator seeded first.
    void kill(Target& target, std::uint32_t seed) {
        // Seeding comes after the target is built, so draws made while building it cannot shift
        // the loot rolls. A failed ASSERT here leaves only this helper; the calling test goes on.
        utils::sharedRandom().seed(seed);
        ASSERT_TRUE(target.damageable()->applyDamage(1000));
    }
    // GoogleTest builds a new fixture for each TEST_F, but the cases looped over inside one test
    // share this world.
    DamageWorld world;
};

// Each list is split largest value first. The mob-04's first row pays 8, which gives 5+1+1+1, and
// the given 2 gives 1+1; added together first they would have come out as a single 10. The
// multiplier acts before the split: 8 at 2.5 is 20, two 10-gems, while 3 at 0.5 is 1.5, which pays
// one 1-gem.
TEST_F(LootDrops, RollsSplitEachListOverTheGemValuesSeparately) {
    const utils::Value two = utils::Value::array({{{"probability", 1}, {"quantity", 2}, {"type", "gem"}}});
    const utils::Value three = utils::Value::array({{{"probability", 1}, {"quantity", 3}, {"type", "gem"}}});
    const struct {
        const char* label;
        const char* kind;
        utils::Value fields;
        Rolls rolls;
        std::vector<double> gems;
    } cases[] = {
        {"a mob-04 taking all three rows drops 14", "mob-04", utils::Value::object(), Rolls::all, {10, 1, 1, 1, 1}},
        {"a mob-04 at 2.5 times with the first row only drops 20", "mob-04", {{"gemMultiplier", 2.5}}, Rolls::alwaysOnly, {10, 10}},
        {"a mob-01 always drops a 1-gem", "mob-01", utils::Value::object(), Rolls::alwaysOnly, {1}},
        {"a mob-01 taking all drops 4", "mob-01", utils::Value::object(), Rolls::all, {1, 1, 1, 1}},
        {"a mob-03 taking all drops 7", "mob-03", utils::Value::object(), Rolls::all, {5, 1, 1}},
        {"a name without rows drops nothing", "target", utils::Value::object(), Rolls::all, {}},
        {"8 built in and 2 given are split apart", "mob-04", {{"additionalLoot", two}}, Rolls::alwaysOnly, {5, 1, 1, 1, 1, 1}},
        {"without basic loot only the given rows drop", "mob-04", {{"dropBasicLoot", false}, {"additionalLoot", three}}, Rolls::all, {1, 1, 1}},
        {"a fraction left by the multiplier is not dropped", "target", {{"gemMultiplier", 0.5}, {"additionalLoot", three}}, Rolls::all, {1}},
    };
    for (const auto& c : cases) {
        // Gems of the case before would otherwise be counted in this one.
        world.gems.clear();
        Target& mob = world.target(c.kind, c.fields);
        kill(mob, seedFor(c.rolls));
        EXPECT_EQ(values(world.gems), c.gems) << c.label;
        // Set even where no gem falls, as for the name without rows: it records that the drop took
        // place, not that it paid anything.
        EXPECT_TRUE(mob.lootable()->lootable.hasDroppedLoot) << c.label;
        // A dropped gem must be registered in the World, with a handle that leads back to the same
        // object.
        for (const Gem* gem : world.gems) EXPECT_TRUE(gem->exists() && World::resolve(gem->handle()) == gem) << c.label;
    }
}

TEST_F(LootDrops, RowsWithAChanceAreRolledInOrderOnTheSharedGenerator) {
    // {chance, quantity}: one gem value each, so the drop shows which rows the draws took.
    const std::pair<double, double> chances[] = {{0.9, 1}, {0.5, 10}, {0.1, 100}};
    utils::Value rows = utils::Value::array();
    for (auto [chance, quantity] : chances) rows.push_back({{"probability", chance}, {"quantity", quantity}, {"type", "gem"}});
    for (std::uint32_t seed : {3u, 11u, 42u, 1234u}) {
        // The "target" kind has no rows of its own, so the first draws after seeding belong to the
        // given rows. One draw is made for each row, taken or not, and a draw equal to the chance
        // does not take it.
        utils::Random replay(seed);
        std::vector<double> expected;
        for (auto [chance, quantity] : chances)
            if (replay.fraction() < chance) expected.push_back(quantity);
        std::reverse(expected.begin(), expected.end());  // dropped largest first
        world.gems.clear();
        // The argument is evaluated before `kill` seeds the generator, so the target already
        // exists when the replayed sequence starts.
        kill(world.target("target", {{"additionalLoot", rows}}), seed);
        EXPECT_EQ(values(world.gems), expected) << seed;
    }
}

TEST_F(LootDrops, FieldsComeFromTheRecordFirstThenTheMapObjectThenTheParameters) {
    const struct {
        const char* label;
        utils::Value fields;
        bool dropBasicLoot;
        double gemMultiplier;
    } cases[] = {
        {"defaults", utils::Value::object(), true, 1},
        {"parameters", {{"dropBasicLoot", false}, {"gemMultiplier", 3}}, false, 3},
        {"the map object's beat the parameters",
         {{"dropBasicLoot", true}, {"gemMultiplier", 3}, {"mapProperties", {{"dropBasicLoot", false}, {"gemMultiplier", 2}}}}, false, 2},
        {"the record's own beat both",
         {{"lootable", {{"dropBasicLoot", true}, {"gemMultiplier", 5}}}, {"mapProperties", {{"dropBasicLoot", false}, {"gemMultiplier", 2}}}},
         true, 5},
    };
    for (const auto& c : cases) {
        // Nothing is killed here: the fields are settled by the time the entity is built, so the
        // record can be read at once.
        const engine::LootRecord& record = world.target("mob-01", c.fields).lootable()->lootable;
        EXPECT_EQ(record.dropBasicLoot, c.dropBasicLoot) << c.label;
        EXPECT_EQ(record.gemMultiplier, c.gemMultiplier) << c.label;
        EXPECT_FALSE(record.hasDroppedLoot) << c.label;
    }
}

TEST_F(LootDrops, AMultiplierOrQuantityBeyondWhatALevelPaysIsRefusedByName) {
    const struct {
        const char* label;
        utils::Value fields;
        const char* message;
    } cases[] = {
        {"a huge multiplier from the map", {{"mapProperties", {{"gemMultiplier", 1e300}}}},
         "The entity parameter [gemMultiplier] cannot be 1e+300: it must be from 0 to 1000."},
        {"a negative multiplier", {{"gemMultiplier", -2}}, "The entity parameter [gemMultiplier] cannot be -2: it must be from 0 to 1000."},
        {"a huge row", {{"additionalLoot", utils::Value::array({{{"quantity", 2147483648.0}, {"type", "gem"}}})}},
         "The entity parameter [quantity] cannot be 2147483648: it must be from 0 to 100000."},
    };
    for (const auto& c : cases) {
        // The refusal has to come while the entity is being built, long before any loot is rolled.
        // Both ends of the range are named in the message, which is compared whole, number format
        // included.
        try {
            world.target("target", c.fields);
            ADD_FAILURE() << c.label;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message) << c.label;
        }
    }
}

TEST_F(LootDrops, ARowOfAnotherTypeIsLeftOutWithAWarningNamingIt) {
    std::vector<std::string> lines;
    utils::log.setWriter([&](std::string_view line) { lines.emplace_back(line); });
    const utils::Value rows = utils::Value::array({{{"probability", 1}, {"quantity", 5}, {"type", "apple"}},
                                                   {{"probability", 1}, {"quantity", 1}, {"type", "gem"}}});
    Target& mob = world.target("target", {{"additionalLoot", rows}});
    // The writer above holds a reference to the local `lines`, so it must be replaced before that
    // vector goes out of scope.
    utils::log.setWriter(utils::Log::standardOutput());
    // The row is dropped when the entity is built, not at its death, and the good row beside it is
    // kept.
    ASSERT_EQ(mob.lootable()->additionalLoot.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[apple]"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("target"), std::string::npos) << lines[0];
    kill(mob, 5);
    EXPECT_EQ(values(world.gems), (std::vector<double>{1}));
    // A value that is not a list at all is refused outright instead of being skipped with a
    // warning.
    EXPECT_THROW(world.target("target", {{"additionalLoot", "many"}}), std::invalid_argument);
}

TEST_F(LootDrops, GemsAlternateSidesAcrossEntitiesFrom50To82PxAwayAndSmallerValuesLieLower) {
    // 1116 in value: one gem of each value from the first entity, then a 1-gem from another.
    auto row = [](double quantity) { return utils::Value::array({{{"probability", 1}, {"quantity", quantity}, {"type", "gem"}}}); };
    Target& first = world.target("target", {{"additionalLoot", row(1116)}}, 400, 300);
    Target& second = world.target("target", {{"additionalLoot", row(1)}}, 100, 100);
    const double bodies[][2] = {{first.x, first.y}, {second.x, second.y}};
    // The order matters: the checks below take gems 0 to 4 as the first entity's and gem 5 as the
    // second's.
    kill(first, 9);
    kill(second, 10);
    ASSERT_EQ(values(world.gems), (std::vector<double>{1000, 100, 10, 5, 1, 1}));
    const std::vector<int> GEM_VALUES = {1000, 100, 10, 5, 1};
    std::optional<bool> lastRight;
    for (std::size_t i = 0; i < world.gems.size(); ++i) {
        const Gem& gem = *world.gems[i];
        const double bodyX = bodies[i < 5 ? 0 : 1][0], bodyY = bodies[i < 5 ? 0 : 1][1];
        EXPECT_EQ(gem.x, bodyX) << i;  // made at the body, it moves out to targetX itself
        const double offset = gem.targetX() - bodyX;
        EXPECT_GE(std::abs(offset), 50) << i;
        EXPECT_LE(std::abs(offset), 82) << i;
        const bool right = offset > 0;
        // Gem 5 is compared with gem 4, so the side last used must carry over from one entity to
        // the next.
        if (lastRight) {
            EXPECT_NE(right, *lastRight) << i;
        }
        lastRight = right;
        // The place in the list sets the depth: a 1000-gem is step 0 and lies 0 to 3 below the
        // body, a 1-gem is step 4 and lies 12 to 15 below.
        const auto step = std::find(GEM_VALUES.begin(), GEM_VALUES.end(), static_cast<int>(gem.value())) - GEM_VALUES.begin();
        EXPECT_GE(gem.y - bodyY, 3 * step) << i;
        EXPECT_LE(gem.y - bodyY, 3 * step + 3) << i;
    }
}

// The draw is pushed 50 outwards: -7 lands at -57. After a 5 has landed on the right, a 10 would
// fall there too, so it is turned over to -10 and lands at -60. A 0 turned over is still 0, so it
// lands at 50 even straight after a gem on the right.
TEST(LootSides, ADrawOnTheLastGemsSideIsTurnedOverAndZeroCountsAsRight) {
    // {draw for a first gem, or none; draw for the second; the second gem's offset}
    const struct {
        std::optional<int> first;
        int second;
        double offset;
    } cases[] = {
        {std::nullopt, -7, -57}, {std::nullopt, 0, 50}, {5, 10, -60}, {5, 0, 50}, {5, -10, -60},
        {-5, -10, 60},           {-5, 0, 50},          {-5, 32, 82}, {0, 32, -82},
    };
    const utils::Value one = utils::Value::array({{{"probability", 1}, {"quantity", 1}, {"type", "gem"}}});
    for (const auto& c : cases) {
        DamageWorld world;  // a fresh running game each time: no gem has dropped yet
        auto dropOne = [&](int draw) {
            world.gems.clear();
            Target& mob = world.target("target", {{"additionalLoot", one}});
            const double bodyX = mob.x;
            // Needs the side to be the first draw of the death; the row's probability of 1 must
            // therefore use up none.
            utils::sharedRandom().seed(seedWhere([draw](utils::Random& random) { return random.between(-32, 32) == draw; }));
            mob.damageable()->applyDamage(1000);
            return world.gems.at(0)->targetX() - bodyX;
        };
        // Run only to set the side last used; its offset is not needed.
        if (c.first) dropOne(*c.first);
        // 99 lies outside the range of draws, so in a failure message it stands for no first gem.
        EXPECT_EQ(dropOne(c.second), c.offset) << c.first.value_or(99) << " then " << c.second;
    }
}

TEST_F(LootDrops, EachDropDropsAgain) {
    Target& mob = world.target("mob-01");
    utils::sharedRandom().seed(seedFor(Rolls::alwaysOnly));
    mob.lootable()->dropLoot();
    // Seeded again so the second drop also takes just the sure row. `dropLoot` is called directly,
    // without a death, and the flag set by the first call does not stop the second.
    utils::sharedRandom().seed(seedFor(Rolls::alwaysOnly));
    mob.lootable()->dropLoot();
    EXPECT_EQ(values(world.gems), (std::vector<double>{1, 1}));
}

}  // namespace
