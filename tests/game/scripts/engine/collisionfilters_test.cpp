// Collision filters: the bits each group gets from the pairs declared, in any case.
#include "scripts/engine/collisionfilters.h"

#include <gtest/gtest.h>

#include <string>

#include "scripts/enums.h"

namespace {

using engine::CollisionFilters;
namespace Groups = Enums::CollisionGroups;

CollisionFilters levelFilters() {
    CollisionFilters filters;
    // Groups take their bits in the order they first appear here, from 2 upwards: UNWALKABLE gets
    // 2, WALKING_FOOTPRINT 4, and so on to CONE with 256. Reordering the pairs changes the numbers
    // the first test expects. HITBOX paired with itself puts its own bit into its own mask.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {Groups::UNWALKABLE, Groups::WALKING_FOOTPRINT}, {Groups::UNFLYABLE, Groups::FLYING_FOOTPRINT},
        {Groups::SENSING_RADIUS, Groups::HITBOX},        {Groups::ATTACK_RANGE, Groups::HITBOX},
        {Groups::HITBOX, Groups::HITBOX},                {Groups::CONE, Groups::HITBOX}};
    for (const auto& [a, b] : pairs) filters.addCollision({std::string(a), std::string(b)});
    return filters;
}

TEST(CollisionFilters, TheLevelsPairsGiveEachGroupItsBitsAndMask) {
    const CollisionFilters filters = levelFilters();
    // A group's mask joins the category bits of its partners. For hitbox that is 32 + 64 + 128 +
    // 256 = 480: sensingradius, itself, attackrange and cone.
    const struct {
        const char* group;
        int category, mask;
    } expected[] = {{"canwalk", 2, 4},        {"walkingfootprint", 4, 2}, {"canfly", 8, 16},   {"flyingfootprint", 16, 8},
                    {"sensingradius", 32, 64}, {"hitbox", 64, 480},        {"attackrange", 128, 64}, {"cone", 256, 64}};
    for (const auto& row : expected) {
        const platform::CollisionFilter* filter = filters.getFilter(row.group);
        ASSERT_NE(filter, nullptr) << row.group;
        EXPECT_EQ(filter->categoryBits, row.category) << row.group;
        EXPECT_EQ(filter->maskBits, row.mask) << row.group;
    }
    // Pointers are compared, so both spellings must lead to the same stored filter, not to two
    // equal ones.
    EXPECT_EQ(filters.getFilter("HITBOX"), filters.getFilter("hitbox"));
    EXPECT_EQ(filters.getFilter("canWalk"), filters.getFilter("canwalk"));
    EXPECT_EQ(filters.getFilter("nothing"), nullptr);
}

TEST(CollisionFilters, APairDeclaredAgainInEitherOrderAddsNothing) {
    CollisionFilters filters = levelFilters();
    filters.addCollision({"hitbox", "sensingRadius"});
    filters.addCollision({"HITBOX", "CONE"});
    EXPECT_EQ(filters.getFilter("hitbox")->maskBits, 480);
    EXPECT_EQ(filters.getFilter("sensingradius")->maskBits, 64);
    EXPECT_EQ(filters.getFilter("cone")->maskBits, 64);
}

TEST(CollisionFilters, FifteenGroupsFitAndTheSixteenthFails) {
    CollisionFilters filters;
    for (int i = 0; i < 15; ++i) filters.addGroup("g" + std::to_string(i));
    EXPECT_EQ(filters.getFilter("g0")->categoryBits, 2);
    // The value 1 goes to none of the groups, so fifteen of them fill 1 << 1 up to 1 << 15, the
    // top bit of sixteen.
    EXPECT_EQ(filters.getFilter("g14")->categoryBits, 1 << 15);
    filters.addGroup("G3");  // an existing group in other letters is no new group
    try {
        filters.addGroup("g15");
        FAIL() << "a sixteenth group was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Too many collision filter groups, the limit is 16");
    }
    // g0 exists already, so the empty second name is what has to be refused.
    EXPECT_THROW(filters.addCollision({"g0", ""}), std::invalid_argument);
}

}  // namespace
