/*
 * Checks the enum tables in two ways: where a table follows a naming rule, the expected value is
 * derived from each member's name, and where it does not, chosen values are compared with
 * literals. Table sizes are fixed separately, because a loop over a table cannot notice a member
 * that is gone. The last test looks a member up by its value, both at run time and at compile
 * time.
 */
#include "scripts/enums.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters because std::tolower has undefined behaviour for negative
    // values other than EOF, which a plain char may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

template <std::size_t N>
void expectValuesAreTheMembersLowerCased(const std::array<Enums::Member, N>& members) {
    for (const auto& member : members) EXPECT_EQ(member.value, lowerCased(member.name)) << member.name;
}

template <std::size_t N>
void expectDistinctValues(const std::array<Enums::Member, N>& members) {
    std::set<std::string_view> values;
    // insert reports false in second when the value is already in the set, so the repeated value
    // itself is printed.
    for (const auto& member : members) EXPECT_TRUE(values.insert(member.value).second) << member.value;
}

TEST(Enums, TablesWhoseValuesAreTheMemberLowerCased) {
    expectValuesAreTheMembersLowerCased(Enums::DoorSubtype::MEMBERS);
    expectValuesAreTheMembersLowerCased(Enums::SlotName::MEMBERS);
    expectValuesAreTheMembersLowerCased(Enums::AccessoryName::MEMBERS);
    expectValuesAreTheMembersLowerCased(Enums::AmmoName::MEMBERS);
    expectValuesAreTheMembersLowerCased(Enums::ItemName::MEMBERS);
    EXPECT_EQ(Enums::AmmoName::SAUSAGE_LINK, "sausage_link");
    EXPECT_EQ(Enums::DoorSubtype::INE, "ine");
}

// Adding or removing a member means changing the number here as well.
TEST(Enums, TableSizes) {
    EXPECT_EQ(Enums::EntityName::MEMBERS.size(), 38u);
    EXPECT_EQ(Enums::AccessoryName::MEMBERS.size(), 24u);
    EXPECT_EQ(Enums::SlotName::MEMBERS.size(), 12u);
    EXPECT_EQ(Enums::ItemName::MEMBERS.size(), 8u);
    EXPECT_EQ(Enums::AmmoName::MEMBERS.size(), 5u);
    EXPECT_EQ(Enums::CollisionGroups::MEMBERS.size(), 8u);
    EXPECT_EQ(Enums::EntityCategory::MEMBERS.size(), 8u);
    EXPECT_EQ(Enums::DoorSubtype::MEMBERS.size(), 10u);
}

// Underscores become hyphens, except in the projectiles, whose two words run together.
TEST(Enums, EntityNamesFollowTheHyphenRule) {
    expectDistinctValues(Enums::EntityName::MEMBERS);
    for (const auto& member : Enums::EntityName::MEMBERS) {
        std::string expected = lowerCased(member.name);
        for (char& c : expected)
            if (c == '_') c = '-';
        // PEW_PEW_01 first becomes "pew-pew-01"; erasing the one character at index 3 gives
        // "pewpew-01".
        if (expected.starts_with("pew-pew-")) expected.erase(3, 1);
        EXPECT_EQ(member.value, expected) << member.name;
    }
    EXPECT_EQ(Enums::EntityName::PEW_PEW_01, "pewpew-01");
    EXPECT_EQ(Enums::EntityName::DESTRUCTABLE_TILE, "destructable-tile");
    EXPECT_EQ(Enums::EntityName::PLAYER_01, "player-01");
}

// Literals are needed here because the styles differ: camel case in "negaBacon", a hyphen in
// "dr-vaze", underscores in "sliding_counter" and a bare digit for V2.
TEST(Enums, ValuesThatAreNotTheirMembersName) {
    EXPECT_EQ(Enums::CollisionGroups::UNWALKABLE, "canWalk");
    EXPECT_EQ(Enums::CollisionGroups::UNFLYABLE, "canFly");
    EXPECT_EQ(Enums::CollisionGroups::ATTACK_RANGE, "attackRange");
    EXPECT_EQ(Enums::CollisionGroups::SENSING_RADIUS, "sensingRadius");
    EXPECT_EQ(Enums::AmmoType::NEGA_BACON, "negaBacon");
    EXPECT_EQ(Enums::NpcType::DR_VAZE, "dr-vaze");
    EXPECT_EQ(Enums::EngineGraphicsVersion::V2, "2");
    EXPECT_EQ(Enums::EntityCategory::NEUTRAL_THIRD_PARTY, "neutral_third_party");
    EXPECT_EQ(Enums::DoorType::SLIDING_COUNTER, "sliding_counter");
    EXPECT_EQ(Enums::PlayerStateName::PREVIEW, "preview");
    EXPECT_EQ(Enums::LayoutOrientation::HORIZONTAL, "horizontal");
}

// Inserting or moving an implicitly numbered member ahead of these would shift 7 or 9 and fail the
// test.
TEST(Enums, OrderTypesAreTheirNumbers) {
    EXPECT_EQ(static_cast<int>(Enums::OrderType::ATTACK), 0);
    EXPECT_EQ(static_cast<int>(Enums::OrderType::RETURN_FIRE), 7);
    EXPECT_EQ(static_cast<int>(Enums::OrderType::WAIT), 9);
}

TEST(Enums, MemberOfFindsAValueFromData) {
    const auto found = Enums::memberOf(Enums::EntityName::MEMBERS, "mini-boss-01");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "MINI_BOSS_01");
    // The search compares values, not member names, so the upper-case spelling finds nothing.
    EXPECT_FALSE(Enums::memberOf(Enums::EntityName::MEMBERS, "MINI_BOSS_01"));
    // Also proves that the lookup works in a constant expression; a failure here stops the build
    // rather than the test run.
    static_assert(Enums::memberOf(Enums::SlotTypeName::MEMBERS, "ammo").has_value());
}

}  // namespace
