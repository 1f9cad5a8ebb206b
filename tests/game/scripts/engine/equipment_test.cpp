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
#include "scripts/equipment/type_lookup.h"

namespace {

using namespace equipment;
using engine::EquipmentFields;
using engine::EquipmentPtr;

// Turns an optional field into a string so that one table can compare fields of different types.
// An empty optional gives "absent", which keeps a field nobody gave apart from one given as 0 or
// false. A colour prints as "0,28,250". Other types go through a cast to long long, which drops
// the fraction, so 1.5 would print as "1" and only whole numbers can be told apart here.
template <typename T>
std::string text(const std::optional<T>& value) {
    if (!value) return "absent";
    if constexpr (std::is_same_v<T, std::string>) return *value;
    else if constexpr (std::is_same_v<T, bool>) return *value ? "true" : "false";
    else if constexpr (std::is_same_v<T, engine::Rgb>) return std::to_string(int(value->r)) + "," + std::to_string(int(value->g)) + "," + std::to_string(int(value->b));
    else return std::to_string(static_cast<long long>(*value));
}

// Sets one field and leaves the others empty, so the layers below still supply them.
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

// One row of the composition table. The label becomes part of the test's name, so it must be
// unique and hold only characters that GoogleTest accepts there. The entry is built by a function,
// so the composing happens inside the running test and an exception fails only that row.
struct ResolvedField {
    const char* label;
    std::function<EquipmentPtr()> build;
    std::function<std::string(const engine::Equipment&)> field;
    std::string expected;
};

class Composition : public testing::TestWithParam<ResolvedField> {};

TEST_P(Composition, TheFirstLayerToGiveAFieldWins) {
    const ResolvedField& c = GetParam();
    // The entry returned by build() is a temporary that lives until the end of this expression,
    // long enough for the field to be read and returned as a string of its own.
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
// Reads the price of the first pack only. A missing list gives "absent"; a list that is present
// must hold at least one pack, because front() needs an element.
auto costOfFirstPack = [](const engine::Equipment& r) { return r.costs ? std::to_string(r.costs->front().cost) : "absent"; };

// Rows work in pairs to show which layer gave a value. Ice has 200 and 250 of its own, while
// bacon, which gives neither, ends with the defaults 75 and 150. Passing 10 in replaces the 200 of
// ice but leaves its 250, so layers are merged field by field and not as a whole. In the same way
// bacon_barrage gets 15 from its base where healing_apples falls through to the item default of 3.
INSTANTIATE_TEST_SUITE_P(
    Records, Composition,
    testing::Values(
        ResolvedField{"IceOwnCooldownBeatsTheDefault", [] { return createEntry("ice"); }, fireCooldown, "200"},
        ResolvedField{"IceOwnAutoFireBeatsTheDefault", [] { return createEntry("ice"); }, autoFireCooldown, "250"},
        ResolvedField{"AFieldPassedInBeatsTheEntry", [] { return createEntry("ice", withFireCooldown(10)); }, fireCooldown, "10"},
        ResolvedField{"OnlyTheFieldPassedInChanges", [] { return createEntry("ice", withFireCooldown(10)); }, autoFireCooldown, "250"},
        ResolvedField{"SausageLinkOwnCooldown", [] { return createEntry("sausage_link"); }, fireCooldown, "50"},
        ResolvedField{"AmmoWithoutCooldownsGetsTheDefault", [] { return createEntry("bacon"); }, fireCooldown, "75"},
        ResolvedField{"AmmoWithoutCooldownsGetsTheAutoDefault", [] { return createEntry("bacon"); }, autoFireCooldown, "150"},
        ResolvedField{"TheChargeIsComposedLikeAmmunition", [] { return createEntry("charge"); }, fireCooldown, "75"},
        ResolvedField{"BarrageBaseCooldownBeatsTheItemDefault", [] { return createEntry("bacon_barrage"); }, cooldown, "15"},
        ResolvedField{"PlainItemGetsTheItemDefault", [] { return createEntry("healing_apples"); }, cooldown, "3"},
        ResolvedField{"BarrageFieldsComeFromTheBase", [] { return createEntry("bacon_barrage"); }, numProjectiles, "20"},
        ResolvedField{"BarragePierceComesFromTheBase", [] { return createEntry("bacon_barrage"); }, pierce, "true"},
        ResolvedField{"BarragePacksComeFromTheBase", [] { return createEntry("bacon_barrage"); }, costOfFirstPack, "500"},
        ResolvedField{"AnItemOwnPacksStand", [] { return createEntry("healing_apples"); }, costOfFirstPack, "300"},
        ResolvedField{"AnItemStartsWithNone", [] { return createEntry("bacon_barrage"); }, qty, "0"},
        ResolvedField{"AmmunitionHasNoQuantity", [] { return createEntry("ice"); }, qty, "absent"},
        ResolvedField{"AnAbilityHasNoQuantity", [] { return createEntry("charge"); }, qty, "absent"},
        ResolvedField{"AnAccessoryHasNoQuantity", [] { return createEntry("top_hat"); }, qty, "absent"},
        ResolvedField{"AVariantTakesTheIconOfItsBase", [] { return createEntry("baseball_hat_blue"); }, imageName, "baseball_hat"},
        ResolvedField{"AVariantTakesTheSlotOfItsBase", [] { return createEntry("baseball_hat_blue"); }, slotName, "head"},
        ResolvedField{"AVariantTakesTheSlotTypeOfItsBase", [] { return createEntry("baseball_hat_blue"); }, slotType, "accessory"},
        ResolvedField{"AVariantGivesItsOwnName", [] { return createEntry("baseball_hat_blue"); }, name, "baseball_hat_blue"},
        ResolvedField{"AVariantGivesItsOwnTint", [] { return createEntry("baseball_hat_blue"); }, color, "0,28,250"},
        ResolvedField{"AVariantGivesItsOwnPrice", [] { return createEntry("baseball_hat_blue"); }, cost, "500"},
        ResolvedField{"AFieldPassedInBeatsTheBaseStyle",
                      [] { return createEntry("baseball_hat_blue", withNameAndImage("cap", "cap_icon")); }, imageName, "cap_icon"},
        ResolvedField{"ANamePassedInBeatsTheVariant",
                      [] { return createEntry("baseball_hat_blue", withNameAndImage("cap", "cap_icon")); }, name, "cap"},
        ResolvedField{"AStandaloneAccessoryHasNoTint", [] { return createEntry("top_hat"); }, color, "absent"}),
    [](const testing::TestParamInfo<ResolvedField>& info) { return std::string(info.param.label); });

// One row of the table of failures: an action that must throw, and the exact text of the
// exception.
struct FailedCheck {
    const char* label;
    std::function<void()> build;
    const char* message;
};

class Checks : public testing::TestWithParam<FailedCheck> {};

// FAIL() leaves the test at once when nothing was thrown. Only std::logic_error and its subclasses
// are caught here; an exception of another type reaches GoogleTest, which reports the row as
// failed.
TEST_P(Checks, AMissingRequiredFieldStopsWithItsMessage) {
    try {
        GetParam().build();
        FAIL() << "built without a required field";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Gives just enough to pass the Unlockable check, so that a row can reach the checks that come
// after it.
EquipmentFields unlockedOnly() {
    EquipmentFields fields;
    fields.unlockInfo = engine::UnlockInfo{.initiallyUnlocked = true};
    return fields;
}

// The check that throws is identified by its message alone. The NoName row lacks the image name as
// well, so it also fixes the order of the two checks: the name is asked for before the image. The
// rows that go through createEntry and createSlot show that a base style or base item cannot be
// built under its own name, and is reported just like an unknown entry.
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
                        // With the unlock info and the name present, composing gets past both of
                        // those checks and stops at the missing image name.
                        auto fields = unlockedOnly();
                        fields.name = "x";
                        engine::compose<engine::Ammo>(fields, {engine::Unlockable::construct, engine::Ammo::construct, engine::Equipment::construct});
                    },
                    "Equipment must have an imageName."},
        FailedCheck{"AccessoryWithoutLayers",
                    [] {
                        auto fields = unlockedOnly();
                        // The chained assignment gives both fields the same text, which leaves the
                        // sprite layers as the missing part.
                        fields.name = fields.imageName = "x";
                        engine::compose<engine::Accessory>(fields, {engine::Unlockable::construct, engine::Accessory::construct, engine::Equipment::construct});
                    },
                    "Accessory must have spriteInfo."},
        FailedCheck{"ABaseStyleAlone", [] { createEntry("baseball_hat"); }, "No catalogue entry is named [baseball_hat]."},
        FailedCheck{"ABarrageBaseAlone", [] { createEntry("barrage_item"); }, "No catalogue entry is named [barrage_item]."},
        FailedCheck{"ALaunchableBaseAlone", [] { createEntry("launchable_item"); }, "No catalogue entry is named [launchable_item]."},
        FailedCheck{"AMineBaseAlone", [] { createEntry("mine_item"); }, "No catalogue entry is named [mine_item]."},
        FailedCheck{"AnUnknownSlot", [] { createSlot("ammo5"); }, "No slot is named [ammo5]."},
        FailedCheck{"ASlotWithoutUnlockInfo",
                    [] {
                        // Name and type are both given, so the unlock info is the one required
                        // field left out.
                        engine::SlotFields fields;
                        fields.name = "ammo1";
                        fields.slotType = "ammo";
                        engine::compose<engine::EquipmentSlot>(fields, {engine::Unlockable::construct, engine::EquipmentSlot::construct});
                    },
                    "Unlockable must have unlockInfo."},
        FailedCheck{"ASlotWithoutName",
                    [] {
                        engine::SlotFields fields;
                        // A default UnlockInfo is enough: the check asks whether the field was
                        // given, not what it says.
                        fields.unlockInfo = engine::UnlockInfo{};
                        fields.slotType = "ammo";
                        engine::compose<engine::EquipmentSlot>(fields, {engine::Unlockable::construct, engine::EquipmentSlot::construct});
                    },
                    "Equipment slot must have a unique name."},
        FailedCheck{"ASlotWithoutType",
                    [] {
                        // The name is present here, so composing passes the name check and stops
                        // at the slot type.
                        engine::SlotFields fields;
                        fields.unlockInfo = engine::UnlockInfo{};
                        fields.name = "ammo1";
                        engine::compose<engine::EquipmentSlot>(fields, {engine::Unlockable::construct, engine::EquipmentSlot::construct});
                    },
                    "Equipment slot must have a slotType."}),
    [](const testing::TestParamInfo<FailedCheck>& info) { return std::string(info.param.label); });

// Builds a text lookup from a map. The returned function owns the map, so it stays usable after
// the argument is gone. An unknown id gives an empty string, which the naming methods take as "no
// text" and answer with their fallbacks.
engine::StringLookup strings(std::map<std::string, std::string> texts) {
    return [texts = std::move(texts)](std::string_view id) {
        // A map with the default ordering cannot be searched by string_view, so the id is first
        // made into a string.
        const auto found = texts.find(std::string(id));
        return found == texts.end() ? std::string() : found->second;
    };
}

// Availability has three states: unset and true both show the normal picture, and only an explicit
// false locks the entry.
TEST(EquipmentIcon, ALockedEntryShowsItsPreviewPictureAndNameLocked) {
    auto bacon = createEntry("bacon");
    const auto names = strings({{"equipmentNames.bacon", "Bacon"}});
    EXPECT_EQ(bacon->getImageInfo().file, "images/equipment/bacon.png");  // availability never set
    EXPECT_EQ(bacon->getDisplayName(names), "Bacon");
    bacon->available = false;
    EXPECT_EQ(bacon->getImageInfo().file, "images/equipment/bacon_preview.png");
    // The lookup holds nothing but bacon's name, so "Locked" appears even when no text is supplied
    // for it.
    EXPECT_EQ(bacon->getDisplayName(names), "Locked");
    bacon->available = true;
    EXPECT_EQ(bacon->getImageInfo().file, "images/equipment/bacon.png");
    EXPECT_FALSE(bacon->getImageInfo().color.has_value());
}

// The two halves of the icon come from different layers: the file name is built from the base's
// imageName, the tint from the variant's own colour.
TEST(EquipmentIcon, AVariantShowsItsBaseIconWithItsTint) {
    const auto hat = createEntry("baseball_hat_blue");
    const auto info = hat->getImageInfo();
    EXPECT_EQ(info.file, "images/equipment/baseball_hat.png");
    EXPECT_EQ(info.color, (engine::Rgb{0, 28, 250}));
}

// Covers two ways of having no text: a lookup that answers with an empty string, and no lookup at
// all. Both must end in the entry's own name.
TEST(EquipmentName, WithoutATextTheNameItselfIsShown) {
    const auto sausage = createEntry("sausage_link");
    EXPECT_EQ(sausage->getDisplayName(strings({})), "sausage_link");
    EXPECT_EQ(sausage->getDisplayName(nullptr), "sausage_link");
}

TEST(EquipmentName, TheUnlockTextNamesTheSlotKindCapitalisedAndTheEntry) {
    auto bacon = createEntry("bacon");
    // With this flag getDisplayName would answer "Locked"; the unlock text must still say "Bacon".
    bacon->available = false;  // plays no part
    const auto texts = strings({{"formatted.unlockBasic", "New %s: %s!"},
                                {"equipmentSlotTypeName.ammo", "ammunition"},
                                {"equipmentNames.bacon", "Bacon"}});
    // The slot type "ammo" is looked up as "ammunition", gets its capital letter and fills the
    // first %s; the entry's name fills the second.
    EXPECT_EQ(bacon->getUnlockText(texts), "New Ammunition: Bacon!");
}

// Without a text for the slot type the raw "ammo" goes in with its small letter, so only a
// looked-up text is capitalised. The format itself still has to come from the lookup.
TEST(EquipmentName, TheUnlockTextFallsBackToTheSlotTypeAndNameUnchanged) {
    const auto sausage = createEntry("sausage_link");
    EXPECT_EQ(sausage->getUnlockText(strings({{"formatted.unlockBasic", "New %s: %s!"}})), "New ammo: sausage_link!");
}

TEST(AccessoryLayers, AreTintedCopiesAndTheSharedLayersStayUntinted) {
    const auto gray = createEntry("plain_pants_gray");
    const auto black = createEntry("plain_pants_black");
    // Both variants ask for their layer before the shared one is examined, so a tint written into
    // the shared layer by either call would show up in the checks below.
    const auto grayIdle = gray->asAccessory()->getSpriteInfo("idle");
    const auto blackIdle = black->asAccessory()->getSpriteInfo("idle");
    ASSERT_TRUE(grayIdle && blackIdle);
    EXPECT_EQ(grayIdle->color, (engine::Rgb{155, 155, 155}));
    EXPECT_EQ(blackIdle->color, (engine::Rgb{25, 25, 25}));
    EXPECT_EQ(gray->getImageInfo().color, (engine::Rgb{155, 155, 155}));
    // One look, shared by every variant: the nested sheet is the same object, the layer is not.
    ASSERT_EQ(gray->spriteInfo, black->spriteInfo);
    // A reference into the map owned through gray, so gray must outlive it.
    const auto& shared = gray->spriteInfo->at("idle");
    // The layer handed out has to be a copy: tinting the shared one would recolour the other
    // variants too.
    EXPECT_NE(grayIdle.get(), shared.get());
    EXPECT_EQ(grayIdle->rotatableSpriteParams, shared->rotatableSpriteParams);
    EXPECT_FALSE(shared->color.has_value());
    EXPECT_FALSE(shared->scale.has_value());
}

// A scale given to the entry ends up on the copy of the layer, and giving one does not bring a
// colour with it. An entry without a scale leaves the layer's own value, here none.
TEST(AccessoryLayers, TheEntryScaleReplacesTheLayerScale) {
    EquipmentFields fields;
    fields.scale = 1.5;
    const auto hat = createEntry("top_hat", fields);
    EXPECT_EQ(hat->asAccessory()->getSpriteInfo("charging")->scale, 1.5);
    EXPECT_FALSE(hat->asAccessory()->getSpriteInfo("charging")->color.has_value());
    EXPECT_FALSE(createEntry("top_hat")->asAccessory()->getSpriteInfo("idle")->scale.has_value());
}

// A null pointer is the normal answer for a state the accessory has no picture for, and also for
// asAccessory() on an entry of another kind, so callers must test both before using them.
TEST(AccessoryLayers, AStateWithoutALayerGivesNothing) {
    const auto hat = createEntry("top_hat");
    EXPECT_EQ(hat->asAccessory()->getSpriteInfo("dead"), nullptr);
    EXPECT_NE(hat->asAccessory()->getSpriteInfo("preview"), nullptr);
    EXPECT_EQ(createEntry("bacon")->asAccessory(), nullptr);
}

TEST(Slots, NullableDefaultsToFalse) {
    EXPECT_TRUE(createSlot("ammo1")->allowEmpty());
    EXPECT_FALSE(createSlot("face")->allowEmpty());
    // Slots are composed like entries: a field passed in beats the catalogue, so "face", which
    // does not allow empty by itself, does so here.
    engine::SlotFields fields;
    fields.nullable = true;
    EXPECT_TRUE(createSlot("face", fields)->allowEmpty());
}

}  // namespace
