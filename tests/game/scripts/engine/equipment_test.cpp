// Composition of entries and slots (first to give a field wins) and the operations of the records.
#include "scripts/engine/equipment.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "scripts/engine/accessory.h"
#include "scripts/engine/ammo.h"
#include "scripts/engine/composition.h"
#include "scripts/engine/consumable_item.h"
#include "scripts/engine/equipment_slot.h"
#include "scripts/equipment/abilities/charge.h"
#include "scripts/equipment/accessories/player01/baseball_hat.h"
#include "scripts/equipment/accessories/player01/baseball_hat_blue.h"
#include "scripts/equipment/accessories/player01/plain_pants.h"
#include "scripts/equipment/accessories/player01/plain_pants_black.h"
#include "scripts/equipment/accessories/player01/plain_pants_gray.h"
#include "scripts/equipment/accessories/player01/top_hat.h"
#include "scripts/equipment/ammo/bacon.h"
#include "scripts/equipment/ammo/ice.h"
#include "scripts/equipment/ammo/sausage_link.h"
#include "scripts/equipment/consumable_items/bacon_barrage.h"
#include "scripts/equipment/consumable_items/barrage_item.h"
#include "scripts/equipment/consumable_items/healing_apples.h"
#include "scripts/equipment/consumable_items/launchable_item.h"
#include "scripts/equipment/consumable_items/mine_item.h"
#include "scripts/equipment_slot/ammo1.h"
#include "scripts/equipment_slot/face.h"

namespace {

using namespace equipment;
using engine::EquipmentFields;
using engine::EquipmentPtr;

template <typename T>
std::string text(const std::optional<T>& value) {
    if (!value) return "absent";
    if constexpr (std::is_same_v<T, std::string>) return *value;
    else if constexpr (std::is_same_v<T, bool>) return *value ? "true" : "false";
    else if constexpr (std::is_same_v<T, engine::Rgb>) return std::to_string(int(value->r)) + "," + std::to_string(int(value->g)) + "," + std::to_string(int(value->b));
    else return std::to_string(static_cast<long long>(*value));
}

EquipmentFields withFireCooldown(double ms) {
    EquipmentFields fields;
    fields.fireCooldown = ms;
    return fields;
}
EquipmentFields withNameAndImage(std::string name, std::string image) {
    EquipmentFields fields;
    fields.name = std::move(name);
    fields.imageName = std::move(image);
    return fields;
}

struct ResolvedField {
    const char* label;
    std::function<EquipmentPtr()> build;
    std::function<std::string(const engine::Equipment&)> field;
    std::string expected;
};

class Composition : public testing::TestWithParam<ResolvedField> {};

TEST_P(Composition, TheFirstLayerToGiveAFieldWins) {
    const ResolvedField& c = GetParam();
    EXPECT_EQ(c.field(*c.build()), c.expected);
}

auto fireCooldown = [](const engine::Equipment& r) { return text(r.fireCooldown); };
auto autoFireCooldown = [](const engine::Equipment& r) { return text(r.autoFireCooldown); };
auto cooldown = [](const engine::Equipment& r) { return text(r.cooldown); };
auto qty = [](const engine::Equipment& r) { return text(r.qty); };
auto name = [](const engine::Equipment& r) { return text(r.name); };
auto imageName = [](const engine::Equipment& r) { return text(r.imageName); };
auto slotName = [](const engine::Equipment& r) { return text(r.slotName); };
auto slotType = [](const engine::Equipment& r) { return text(r.slotType); };
auto color = [](const engine::Equipment& r) { return text(r.color); };
auto cost = [](const engine::Equipment& r) { return text(r.cost); };
auto numProjectiles = [](const engine::Equipment& r) { return text(r.numProjectiles); };
auto pierce = [](const engine::Equipment& r) { return text(r.pierce); };
auto costOfFirstPack = [](const engine::Equipment& r) { return r.costs ? std::to_string(r.costs->front().cost) : "absent"; };

INSTANTIATE_TEST_SUITE_P(
    Records, Composition,
    testing::Values(
        ResolvedField{"IceOwnCooldownBeatsTheDefault", [] { return ammo::Ice::create(); }, fireCooldown, "200"},
        ResolvedField{"IceOwnAutoFireBeatsTheDefault", [] { return ammo::Ice::create(); }, autoFireCooldown, "250"},
        ResolvedField{"AFieldPassedInBeatsTheEntry", [] { return ammo::Ice::create(withFireCooldown(10)); }, fireCooldown, "10"},
        ResolvedField{"OnlyTheFieldPassedInChanges", [] { return ammo::Ice::create(withFireCooldown(10)); }, autoFireCooldown, "250"},
        ResolvedField{"SausageLinkOwnCooldown", [] { return ammo::SausageLink::create(); }, fireCooldown, "50"},
        ResolvedField{"AmmoWithoutCooldownsGetsTheDefault", [] { return ammo::Bacon::create(); }, fireCooldown, "75"},
        ResolvedField{"AmmoWithoutCooldownsGetsTheAutoDefault", [] { return ammo::Bacon::create(); }, autoFireCooldown, "150"},
        ResolvedField{"TheChargeIsComposedLikeAmmunition", [] { return abilities::Charge::create(); }, fireCooldown, "75"},
        ResolvedField{"BarrageBaseCooldownBeatsTheItemDefault", [] { return consumable_items::BaconBarrage::create(); }, cooldown, "15"},
        ResolvedField{"PlainItemGetsTheItemDefault", [] { return consumable_items::HealingApples::create(); }, cooldown, "3"},
        ResolvedField{"BarrageFieldsComeFromTheBase", [] { return consumable_items::BaconBarrage::create(); }, numProjectiles, "20"},
        ResolvedField{"BarragePierceComesFromTheBase", [] { return consumable_items::BaconBarrage::create(); }, pierce, "true"},
        ResolvedField{"BarragePacksComeFromTheBase", [] { return consumable_items::BaconBarrage::create(); }, costOfFirstPack, "500"},
        ResolvedField{"AnItemOwnPacksStand", [] { return consumable_items::HealingApples::create(); }, costOfFirstPack, "300"},
        ResolvedField{"AnItemStartsWithNone", [] { return consumable_items::BaconBarrage::create(); }, qty, "0"},
        ResolvedField{"AmmunitionHasNoQuantity", [] { return ammo::Ice::create(); }, qty, "absent"},
        ResolvedField{"AnAbilityHasNoQuantity", [] { return abilities::Charge::create(); }, qty, "absent"},
        ResolvedField{"AnAccessoryHasNoQuantity", [] { return accessories::player01::TopHat::create(); }, qty, "absent"},
        ResolvedField{"AVariantTakesTheIconOfItsBase", [] { return accessories::player01::BaseballHatBlue::create(); }, imageName, "baseball_hat"},
        ResolvedField{"AVariantTakesTheSlotOfItsBase", [] { return accessories::player01::BaseballHatBlue::create(); }, slotName, "head"},
        ResolvedField{"AVariantTakesTheSlotTypeOfItsBase", [] { return accessories::player01::BaseballHatBlue::create(); }, slotType, "accessory"},
        ResolvedField{"AVariantGivesItsOwnName", [] { return accessories::player01::BaseballHatBlue::create(); }, name, "baseball_hat_blue"},
        ResolvedField{"AVariantGivesItsOwnTint", [] { return accessories::player01::BaseballHatBlue::create(); }, color, "0,28,250"},
        ResolvedField{"AVariantGivesItsOwnPrice", [] { return accessories::player01::BaseballHatBlue::create(); }, cost, "500"},
        ResolvedField{"AFieldPassedInBeatsTheBaseStyle",
                      [] { return accessories::player01::BaseballHatBlue::create(withNameAndImage("cap", "cap_icon")); }, imageName, "cap_icon"},
        ResolvedField{"ANamePassedInBeatsTheVariant",
                      [] { return accessories::player01::BaseballHatBlue::create(withNameAndImage("cap", "cap_icon")); }, name, "cap"},
        ResolvedField{"AStandaloneAccessoryHasNoTint", [] { return accessories::player01::TopHat::create(); }, color, "absent"}),
    [](const testing::TestParamInfo<ResolvedField>& info) { return std::string(info.param.label); });

struct FailedCheck {
    const char* label;
    std::function<void()> build;
    const char* message;
};

class Checks : public testing::TestWithParam<FailedCheck> {};

TEST_P(Checks, AMissingRequiredFieldStopsWithItsMessage) {
    try {
        GetParam().build();
        FAIL() << "built without a required field";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

EquipmentFields unlockedOnly() {
    EquipmentFields fields;
    fields.unlockInfo = engine::UnlockInfo{.initiallyUnlocked = true};
    return fields;
}

INSTANTIATE_TEST_SUITE_P(
    Records, Checks,
    testing::Values(
        FailedCheck{"NoUnlockInfo",
                    [] { engine::compose<engine::Ammo>(withNameAndImage("x", "x"), {engine::Unlockable::construct, engine::Ammo::construct, engine::Equipment::construct}); },
                    "Unlockable must have unlockInfo."},
        FailedCheck{"NoName",
                    [] { engine::compose<engine::Ammo>(unlockedOnly(), {engine::Unlockable::construct, engine::Ammo::construct, engine::Equipment::construct}); },
                    "Equipment must have a unique name."},
        FailedCheck{"NoImageName",
                    [] {
                        auto fields = unlockedOnly();
                        fields.name = "x";
                        engine::compose<engine::Ammo>(fields, {engine::Unlockable::construct, engine::Ammo::construct, engine::Equipment::construct});
                    },
                    "Equipment must have an imageName."},
        FailedCheck{"AccessoryWithoutLayers",
                    [] {
                        auto fields = unlockedOnly();
                        fields.name = fields.imageName = "x";
                        engine::compose<engine::Accessory>(fields, {engine::Unlockable::construct, engine::Accessory::construct, engine::Equipment::construct});
                    },
                    "Accessory must have spriteInfo."},
        FailedCheck{"ABaseStyleAlone", [] { accessories::player01::BaseballHat::create(); }, "Equipment must have a unique name."},
        FailedCheck{"ABarrageBaseAlone", [] { consumable_items::BarrageItem::create(); }, "Equipment must have a unique name."},
        FailedCheck{"ALaunchableBaseAlone", [] { consumable_items::LaunchableItem::create(); }, "Equipment must have a unique name."},
        FailedCheck{"AMineBaseAlone", [] { consumable_items::MineItem::create(); }, "Equipment must have a unique name."},
        FailedCheck{"ASlotWithoutUnlockInfo",
                    [] {
                        engine::SlotFields fields;
                        fields.name = "ammo1";
                        fields.slotType = "ammo";
                        engine::compose<engine::EquipmentSlot>(fields, {engine::Unlockable::construct, engine::EquipmentSlot::construct});
                    },
                    "Unlockable must have unlockInfo."},
        FailedCheck{"ASlotWithoutName",
                    [] {
                        engine::SlotFields fields;
                        fields.unlockInfo = engine::UnlockInfo{};
                        fields.slotType = "ammo";
                        engine::compose<engine::EquipmentSlot>(fields, {engine::Unlockable::construct, engine::EquipmentSlot::construct});
                    },
                    "Equipment slot must have a unique name."},
        FailedCheck{"ASlotWithoutType",
                    [] {
                        engine::SlotFields fields;
                        fields.unlockInfo = engine::UnlockInfo{};
                        fields.name = "ammo1";
                        engine::compose<engine::EquipmentSlot>(fields, {engine::Unlockable::construct, engine::EquipmentSlot::construct});
                    },
                    "Equipment slot must have a slotType."}),
    [](const testing::TestParamInfo<FailedCheck>& info) { return std::string(info.param.label); });

engine::StringLookup strings(std::map<std::string, std::string> texts) {
    return [texts = std::move(texts)](std::string_view id) {
        const auto found = texts.find(std::string(id));
        return found == texts.end() ? std::string() : found->second;
    };
}

TEST(EquipmentIcon, ALockedEntryShowsItsPreviewPictureAndNameLocked) {
    auto bacon = ammo::Bacon::create();
    const auto names = strings({{"equipmentNames.bacon", "Bacon"}});
    EXPECT_EQ(bacon->getImageInfo().file, "images/equipment/bacon.png");  // availability never set
    EXPECT_EQ(bacon->getDisplayName(names), "Bacon");
    bacon->available = false;
    EXPECT_EQ(bacon->getImageInfo().file, "images/equipment/bacon_preview.png");
    EXPECT_EQ(bacon->getDisplayName(names), "Locked");
    bacon->available = true;
    EXPECT_EQ(bacon->getImageInfo().file, "images/equipment/bacon.png");
    EXPECT_FALSE(bacon->getImageInfo().color.has_value());
}

TEST(EquipmentIcon, AVariantShowsItsBaseIconWithItsTint) {
    const auto hat = accessories::player01::BaseballHatBlue::create();
    const auto info = hat->getImageInfo();
    EXPECT_EQ(info.file, "images/equipment/baseball_hat.png");
    EXPECT_EQ(info.color, (engine::Rgb{0, 28, 250}));
}

TEST(EquipmentName, WithoutATextTheNameItselfIsShown) {
    const auto sausage = ammo::SausageLink::create();
    EXPECT_EQ(sausage->getDisplayName(strings({})), "sausage_link");
    EXPECT_EQ(sausage->getDisplayName(nullptr), "sausage_link");
}

TEST(EquipmentName, TheUnlockTextNamesTheSlotKindCapitalisedAndTheEntry) {
    auto bacon = ammo::Bacon::create();
    bacon->available = false;  // plays no part
    const auto texts = strings({{"formatted.unlockBasic", "New %s: %s!"},
                                {"equipmentSlotTypeName.ammo", "ammunition"},
                                {"equipmentNames.bacon", "Bacon"}});
    EXPECT_EQ(bacon->getUnlockText(texts), "New Ammunition: Bacon!");
}

TEST(EquipmentName, TheUnlockTextFallsBackToTheSlotTypeAndNameUnchanged) {
    const auto sausage = ammo::SausageLink::create();
    EXPECT_EQ(sausage->getUnlockText(strings({{"formatted.unlockBasic", "New %s: %s!"}})), "New ammo: sausage_link!");
}

TEST(AccessoryLayers, AreTintedCopiesAndTheSharedLayersStayUntinted) {
    const auto gray = accessories::player01::PlainPantsGray::create();
    const auto black = accessories::player01::PlainPantsBlack::create();
    const auto grayIdle = gray->asAccessory()->getSpriteInfo("idle");
    const auto blackIdle = black->asAccessory()->getSpriteInfo("idle");
    ASSERT_TRUE(grayIdle && blackIdle);
    EXPECT_EQ(grayIdle->color, (engine::Rgb{155, 155, 155}));
    EXPECT_EQ(blackIdle->color, (engine::Rgb{25, 25, 25}));
    EXPECT_EQ(gray->getImageInfo().color, (engine::Rgb{155, 155, 155}));
    // One look, shared by every variant: the nested sheet is the same object, the layer is not.
    ASSERT_EQ(gray->spriteInfo, black->spriteInfo);
    const auto& shared = gray->spriteInfo->at("idle");
    EXPECT_NE(grayIdle.get(), shared.get());
    EXPECT_EQ(grayIdle->rotatableSpriteParams, shared->rotatableSpriteParams);
    EXPECT_FALSE(shared->color.has_value());
    EXPECT_FALSE(shared->scale.has_value());
}

TEST(AccessoryLayers, TheEntryScaleReplacesTheLayerScale) {
    EquipmentFields fields;
    fields.scale = 1.5;
    const auto hat = accessories::player01::TopHat::create(fields);
    EXPECT_EQ(hat->asAccessory()->getSpriteInfo("charging")->scale, 1.5);
    EXPECT_FALSE(hat->asAccessory()->getSpriteInfo("charging")->color.has_value());
    EXPECT_FALSE(accessories::player01::TopHat::create()->asAccessory()->getSpriteInfo("idle")->scale.has_value());
}

TEST(AccessoryLayers, AStateWithoutALayerGivesNothing) {
    const auto hat = accessories::player01::TopHat::create();
    EXPECT_EQ(hat->asAccessory()->getSpriteInfo("dead"), nullptr);
    EXPECT_NE(hat->asAccessory()->getSpriteInfo("preview"), nullptr);
    EXPECT_EQ(ammo::Bacon::create()->asAccessory(), nullptr);
}

TEST(Slots, NullableDefaultsToFalse) {
    EXPECT_TRUE(equipment_slot::Ammo1::create()->allowEmpty());
    EXPECT_FALSE(equipment_slot::Face::create()->allowEmpty());
    engine::SlotFields fields;
    fields.nullable = true;
    EXPECT_TRUE(equipment_slot::Face::create(fields)->allowEmpty());
}

}  // namespace
