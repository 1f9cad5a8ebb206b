// The twelve slots: what fits, whether they may stay empty, their price and when they open.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scripts/engine/equipment_slot.h"
#include "scripts/enums.h"
#include "scripts/equipment/type_lookup.h"

namespace {

// Expected values for one slot.
struct SlotRow {
    const char* name;
    const char* slotType;
    // False for face, legs and feet, which must always hold something; the other slots may be
    // empty.
    bool nullable;
    std::optional<int> cost;
    engine::UnlockInfo unlock;
};

// A slot that is owned on opening has no price, and one that is not must be bought. Level 11 of
// world 1 opens both ammo3, which comes free, and ammo4, which costs 5000.
engine::UnlockInfo opensWith(int world, int level, bool owned) {
    return {.worldIndex = world, .levelIndex = level, .purchasedOnUnlock = owned};
}

const SlotRow SLOTS[] = {
    {"ammo1", "ammo", true, std::nullopt, {.initiallyUnlocked = true}},
    {"ammo2", "ammo", true, std::nullopt, opensWith(1, 4, true)},
    {"ammo3", "ammo", true, std::nullopt, opensWith(1, 11, true)},
    {"ammo4", "ammo", true, 5000, opensWith(1, 11, false)},
    {"item1", "item", true, std::nullopt, opensWith(1, 7, true)},
    {"item2", "item", true, 2500, opensWith(1, 7, false)},
    {"item3", "item", true, 5000, opensWith(1, 7, false)},
    {"head", "accessory", true, std::nullopt, {.initiallyUnlocked = true}},
    {"face", "accessory", false, std::nullopt, {.initiallyUnlocked = true}},
    {"chest", "accessory", true, std::nullopt, {.initiallyUnlocked = true}},
    {"legs", "accessory", false, std::nullopt, {.initiallyUnlocked = true}},
    {"feet", "accessory", false, std::nullopt, {.initiallyUnlocked = true}},
};

class SlotCatalogue : public testing::TestWithParam<SlotRow> {};

TEST_P(SlotCatalogue, HasItsTypePriceAndRule) {
    // Building the slot through the lookup also checks that it is registered under the name it
    // reports.
    const SlotRow& row = GetParam();
    const auto slot = equipment::slotTypeLookup().at(row.name)();
    EXPECT_EQ(slot->getName(), row.name);
    EXPECT_EQ(slot->getType(), row.slotType);
    EXPECT_EQ(slot->allowEmpty(), row.nullable);
    EXPECT_EQ(slot->cost, row.cost);
    // Compares the complete rule, so a field left at its default in the row must be at its default
    // in the slot too.
    EXPECT_EQ(slot->getUnlockInfo(), row.unlock);
    EXPECT_FALSE(slot->getUnlockInfo().toast);  // a slot has no icon to show
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotCatalogue, testing::ValuesIn(SLOTS),
                         [](const testing::TestParamInfo<SlotRow>& info) { return std::string(info.param.name); });

// The catalogue does contain equipment of type "ability", the charge, yet no slot accepts that
// type.
TEST(SlotCatalogueNames, EverySlotNameHasOneSlotAndNoneIsForAbilities) {
    const auto& lookup = equipment::slotTypeLookup();
    EXPECT_EQ(lookup.size(), Enums::SlotName::MEMBERS.size());
    for (const auto& member : Enums::SlotName::MEMBERS) {
        // Stops before the next line would dereference a failed find.
        ASSERT_TRUE(lookup.contains(member.value)) << member.value;
        EXPECT_NE(lookup.find(member.value)->second()->getType(), "ability");
    }
}

}  // namespace
