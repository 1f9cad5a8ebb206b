/*
 * Checks how inventory counts are saved and read back, and how a gem amount is broken into
 * denominations. The inventory tests run on the documents fixture: they call the service, then
 * look at the folder and the events the fixture recorded. The loot tests call plain functions and
 * need no fixture, and the last of them takes its amounts and expected gems from a table.
 */
#include "scripts/services/inventory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scripts/services/loot.h"
#include "tests/game/scripts/services/documents_fixture.h"

namespace {

using namespace services;

class Inventory : public DocumentsFixture {};

TEST_F(Inventory, AnAbsentKeyIsZeroAndNoFileIsMadeUntilASave) {
    EXPECT_EQ(InventoryService::get(InventoryService::Item::GEM), 0);
    EXPECT_FALSE(std::filesystem::exists(documents() / "inventory.json"));
    InventoryService::save("equipment.healing_apples", 3);
    EXPECT_EQ(InventoryService::get("equipment.healing_apples"), 3);
    EXPECT_EQ(InventoryService::get("gem"), 0);
}

TEST_F(Inventory, OnlyAChangedValueIsLogged) {
    InventoryService::save("gem", 500);
    InventoryService::save("gem", 500);
    InventoryService::save("gem", -20);  // no bounds
    // Three saves leave two events, because the second 500 equals the value already stored.
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].first, "inventory.changed[gem]");
    EXPECT_EQ(events_[0].second.at("value"), "500");
    EXPECT_EQ(events_[1].second.at("value"), "-20");
    EXPECT_EQ(InventoryService::get("gem"), -20);
}

TEST(Loot, GemColoursByValue) {
    EXPECT_EQ(LootService::getGemColor(1000), (engine::Rgb{238, 173, 45}));
    EXPECT_EQ(LootService::getGemColor(1), (engine::Rgb{239, 54, 49}));
    EXPECT_FALSE(LootService::getGemColor(2).has_value());
}

TEST(Loot, TheDenominationsAreACopy) {
    auto mine = LootService::getGemDenominations();
    mine.clear();
    EXPECT_EQ(LootService::getGemDenominations(), (std::vector<int>{1000, 100, 10, 5, 1}));
}

struct Split {
    double amount;
    std::vector<LootService::GemCount> gems;
};

class LootSplit : public testing::TestWithParam<Split> {};

TEST_P(LootSplit, AnAmountIsTheLargestGemsThatFit) { EXPECT_EQ(LootService::splitIntoGems(GetParam().amount), GetParam().gems); }

// 2615 takes two 1000s, leaving 615, then six 100s, one 10 and one 5; a denomination that is not
// used gets no entry. Fractions are dropped, so 6.75 gives a 5 and a 1.
INSTANTIATE_TEST_SUITE_P(Amounts, LootSplit,
                         testing::Values(Split{234, {{100, 2}, {10, 3}, {1, 4}}}, Split{17, {{10, 1}, {5, 1}, {1, 2}}},
                                         Split{1000, {{1000, 1}}}, Split{2615, {{1000, 2}, {100, 6}, {10, 1}, {5, 1}}},
                                         Split{0.5, {}}, Split{6.75, {{5, 1}, {1, 1}}}, Split{0, {}}));

}  // namespace
