/*
 * Checks the text form of generated identifiers: a hexadecimal time group, then groups drawn from
 * a random generator with a few bits held fixed. Calls given a generator and a time depend on
 * nothing else, while the call without arguments takes both from shared state, so those tests pin
 * the clock and the seed first.
 */
#include "scripts/utils/uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

// The fixed parts are the third group's last digit 4, the low two bits of the fourth group's
// second digit (1, 5, 9 and D end in binary 01) and the set top bit of the last group.
const std::regex LAYOUT("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{3}4-[0-9A-F][159D][0-9A-F]{2}-[89A-F][0-9A-F]{11}");

TEST(Uuid, LayoutOfGroupsAndFixedBits) {
    utils::Random random(7);
    for (int i = 0; i < 500; ++i) {
        const std::string id = utils::UUID::getUUID(random, 1'800'000'000);
        ASSERT_EQ(id.size(), 36u);
        ASSERT_TRUE(std::regex_match(id, LAYOUT)) << id;
        ASSERT_EQ(id.substr(0, 8), "6B49D200");  // 1800000000 in hexadecimal
    }
}

TEST(Uuid, TimeGroupIsPaddedAndKeepsEveryDigit) {
    utils::Random random(1);
    EXPECT_EQ(utils::UUID::getUUID(random, 255).substr(0, 9), "000000FF-");
    const std::string wide = utils::UUID::getUUID(random, 0x1'0000'0000LL);
    EXPECT_EQ(wide.size(), 37u);
    EXPECT_EQ(wide.substr(0, 10), "100000000-");
}

TEST(Uuid, IdentifiersOfTheSameSecondDiffer) {
    utils::UUID::setEpochSeconds([] { return 1'800'000'000; });
    utils::sharedRandom().seed(42);
    std::set<std::string> ids;
    for (int i = 0; i < 10000; ++i) ids.insert(utils::UUID::getUUID());
    EXPECT_EQ(ids.size(), 10000u);
}

TEST(Uuid, DrawsFromTheSharedGeneratorWithoutReseedingIt) {
    utils::UUID::setEpochSeconds([] { return 1'800'000'000; });
    utils::sharedRandom().seed(5);
    const std::string first = utils::UUID::getUUID();
    const std::string second = utils::UUID::getUUID();
    utils::sharedRandom().seed(5);
    EXPECT_EQ(utils::UUID::getUUID(), first);
    EXPECT_EQ(utils::UUID::getUUID(), second);
    EXPECT_NE(first, second);
}

}  // namespace
