// Every ammunition, consumable item and the charge with the fields level play reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scripts/engine/equipment.h"
#include "scripts/enums.h"
#include "scripts/equipment/type_lookup.h"

namespace {

using engine::QuantityPack;
using engine::UnlockInfo;

// Expected values for one kind of ammunition.
struct AmmoRow {
    const char* name;
    // Empty for oink, the one row that names no projectile entity.
    std::optional<std::string> entityName;
    double fireCooldown;
    double autoFireCooldown;
    // Empty when the ammunition is not sold: it is then either unlocked from the start or marked
    // as purchased on unlock. The two rows with a price, ice and sausage_link, carry neither mark.
    std::optional<int> cost;
    UnlockInfo unlock;
};

// In every row the automatic fire cooldown is longer than the one for single shots, for example 75
// against 150.
const AmmoRow AMMUNITION[] = {
    {"oink", std::nullopt, 75, 150, std::nullopt, {.initiallyUnlocked = true}},
    {"bacon", "pewpew-01", 75, 150, std::nullopt,
     {.worldIndex = 1, .levelIndex = 4, .purchasedOnUnlock = true, .autoEquipSlot = "ammo2", .toast = true}},
    {"carrot", "pewpew-02", 75, 150, std::nullopt,
     {.worldIndex = 1, .levelIndex = 11, .purchasedOnUnlock = true, .autoEquipSlot = "ammo3", .toast = true}},
    {"ice", "pewpew-05", 200, 250, 2500, {.worldIndex = 2, .levelIndex = 1, .toast = true}},
    {"sausage_link", "pewpew-06", 50, 100, 2500, {.survivalLevelIndex = 1, .survivalHighestWave = 5, .toast = true}},
};

class AmmoCatalogue : public testing::TestWithParam<AmmoRow> {};

TEST_P(AmmoCatalogue, HasItsShotCooldownsPriceAndRule) {
    const AmmoRow& row = GetParam();
    const auto record = equipment::equipmentTypeLookup().at(row.name)();
    EXPECT_EQ(record->getName(), row.name);
    EXPECT_EQ(record->imageName, row.name);
    EXPECT_EQ(record->slotType, "ammo");
    EXPECT_EQ(record->entityName, row.entityName);
    EXPECT_EQ(record->fireCooldown, row.fireCooldown);
    EXPECT_EQ(record->autoFireCooldown, row.autoFireCooldown);
    EXPECT_EQ(record->getCost(), row.cost);
    EXPECT_EQ(record->getUnlockInfo(), row.unlock);
    // Ammunition has no quantity at all, which differs from an item, whose quantity is present and
    // starts at 0.
    EXPECT_FALSE(record->qty.has_value());
}

INSTANTIATE_TEST_SUITE_P(Ammunition, AmmoCatalogue, testing::ValuesIn(AMMUNITION),
                         [](const testing::TestParamInfo<AmmoRow>& info) { return std::string(info.param.name); });

// The family an item belongs to. It decides which flag must be set and which extra fields are
// compared.
enum class Base { none, barrage, launchable, mine };

struct ItemRow {
    const char* name;
    Base base;
    std::optional<std::string> entityName;
    double cooldown;
    // Compared as a whole vector, so the order of the packs counts as well as their contents.
    std::vector<QuantityPack> packs;
    UnlockInfo unlock;
};

const std::vector<QuantityPack> BIG_PACKS{{500, 1}, {4000, 10}, {9000, 25}};
const std::vector<QuantityPack> SMALL_PACKS{{250, 1}, {2000, 10}, {4000, 25}};

// Covers the items unlocked by a level that are not put into a slot automatically. The toast can
// be switched off because carrot_barrage unlocks without one.
UnlockInfo itemLevel(int world, int level, bool toast = true) {
    return {.worldIndex = world, .levelIndex = level, .initialQty = 2, .toast = toast};
}

const ItemRow ITEMS[] = {
    {"healing_apples", Base::none, std::nullopt, 3, {{300, 1}, {2500, 10}, {6000, 25}},
     {.worldIndex = 1, .levelIndex = 7, .initialQty = 2, .autoEquipSlot = "item1", .toast = true}},
    {"shield_mushroom", Base::none, std::nullopt, 3, BIG_PACKS, itemLevel(1, 9)},
    {"ham_grenade", Base::launchable, "launchable-01", 3, SMALL_PACKS, itemLevel(1, 10)},
    {"bacon_barrage", Base::barrage, "pewpew-01", 15, BIG_PACKS,
     {.survivalLevelIndex = 1, .survivalHighestWave = 7, .initialQty = 2, .toast = true}},
    {"sausage_mine", Base::mine, "mine-01", 3, SMALL_PACKS, itemLevel(2, 2)},
    {"pineapple_grenade", Base::launchable, "launchable-02", 3, SMALL_PACKS, itemLevel(3, 1)},
    {"carrot_barrage", Base::barrage, "pewpew-02", 15, BIG_PACKS, itemLevel(1, 14, false)},
    {"ice_barrage", Base::barrage, "pewpew-05", 15, BIG_PACKS, itemLevel(2, 10)},
};

class ItemCatalogue : public testing::TestWithParam<ItemRow> {};

TEST_P(ItemCatalogue, HasItsEffectPacksAndRule) {
    const ItemRow& row = GetParam();
    const auto record = equipment::equipmentTypeLookup().at(row.name)();
    EXPECT_EQ(record->getName(), row.name);
    EXPECT_EQ(record->imageName, row.name);
    EXPECT_EQ(record->slotType, "item");
    EXPECT_EQ(record->entityName, row.entityName);
    EXPECT_EQ(record->cooldown, row.cooldown);
    // An empty optional is not equal to 0, so this also proves that the quantity is present. The 2
    // units in each unlock rule are not yet part of a freshly built record.
    EXPECT_EQ(record->qty, 0);
    EXPECT_EQ(record->costs, row.packs);
    // An item has no single price; what it costs is held in its packs.
    EXPECT_FALSE(record->getCost().has_value());
    EXPECT_EQ(record->getUnlockInfo(), row.unlock);

    // An unset flag counts as false, so a record need only set the flag of its own family. With
    // Base::none all three must be unset or false.
    EXPECT_EQ(record->isBarrage.value_or(false), row.base == Base::barrage);
    EXPECT_EQ(record->isLaunchable.value_or(false), row.base == Base::launchable);
    EXPECT_EQ(record->isMine.value_or(false), row.base == Base::mine);
    // Fields shared by all barrages, whichever projectile they use; the row itself holds only what
    // differs between them.
    if (row.base == Base::barrage) {
        EXPECT_EQ(record->numProjectiles, 20);
        EXPECT_EQ(record->damageMultiplier, 2);
        EXPECT_EQ(record->pierce, true);
    }
    if (row.base == Base::launchable) {
        EXPECT_EQ(record->effectRadius, 150);
        EXPECT_EQ(record->targetRange, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, ItemCatalogue, testing::ValuesIn(ITEMS),
                         [](const testing::TestParamInfo<ItemRow>& info) { return std::string(info.param.name); });

// The charge has no price because its rule marks it as purchased on unlock, and no quantity
// because it is not an item.
TEST(AbilityCatalogue, TheChargeIsAnAbilityWithoutPrice) {
    const auto charge = equipment::equipmentTypeLookup().at("charge")();
    EXPECT_EQ(charge->getName(), "charge");
    EXPECT_EQ(charge->imageName, "charge");
    EXPECT_EQ(charge->slotType, "ability");
    EXPECT_FALSE(charge->getCost().has_value());
    EXPECT_FALSE(charge->qty.has_value());
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(charge->getUnlockInfo(), (UnlockInfo{.worldIndex = 2, .levelIndex = 11, .purchasedOnUnlock = true, .toast = true}));
}

// Equal sizes plus every name being found leave no room for an additional entry in the lookup,
// provided the names differ across the four tables.
TEST(CatalogueLookup, BuildsARecordOfThatNameForEveryNameAndNothingElse) {
    std::vector<std::string_view> names;
    for (const auto& m : Enums::AccessoryName::MEMBERS) names.push_back(m.value);
    for (const auto& m : Enums::AmmoName::MEMBERS) names.push_back(m.value);
    for (const auto& m : Enums::ItemName::MEMBERS) names.push_back(m.value);
    for (const auto& m : Enums::AbilityName::MEMBERS) names.push_back(m.value);
    const auto& lookup = equipment::equipmentTypeLookup();
    EXPECT_EQ(lookup.size(), names.size());
    for (std::string_view name : names) {
        // Must stop the test on a missing name, because the next line dereferences the result of
        // find.
        ASSERT_TRUE(lookup.contains(name)) << name;
        const auto record = lookup.find(name)->second();
        EXPECT_EQ(record->getName(), name);
        // Holds in both directions: each item has a quantity and nothing else does.
        EXPECT_EQ(record->qty.has_value(), record->slotType == "item") << name;
    }
    // Keeps the tables above complete: a new ammunition or item name without a row makes the
    // counts differ.
    EXPECT_EQ(std::size(AMMUNITION), Enums::AmmoName::MEMBERS.size());
    EXPECT_EQ(std::size(ITEMS), Enums::ItemName::MEMBERS.size());
}

// The lookup holds functions that build, not finished records. Both results are alive while they
// are compared, so being unequal means two separate records.
TEST(CatalogueLookup, EachCallBuildsAFreshRecord) {
    const auto& make = equipment::equipmentTypeLookup().at("bacon");
    EXPECT_NE(make(), make());
}

}  // namespace
