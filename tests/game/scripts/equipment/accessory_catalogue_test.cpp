// Every accessory of the catalogue with its slot, look, tint, price, unlock rule and pictures.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scripts/engine/accessory.h"
#include "scripts/enums.h"
#include "scripts/equipment/type_lookup.h"

namespace {

// The drawing data that depends on the shape alone. Tint is kept in the row, so accessories that
// differ only in colour can use one Look.
struct Look {
    const char* look;
    // True means separate idle and moving sheets, the moving one with 4 frames per direction;
    // false means one single-frame sheet serves both states.
    bool walks;
    // Height of one frame. A sheet stacks 16 rows of them, so 96 gives a sheet height of 1536.
    double frameHeight;
    // Applies to the idle, moving and charging layers; the preview picture has its own offsets
    // below.
    double offsetY;
    double previewWidth, previewHeight, previewOffsetX, previewOffsetY;
};

// name, slot, look, tint, cost, unlock rule, automatic slot
struct AccessoryRow {
    const char* name;
    const char* slot;
    Look look;
    // Empty for an accessory without a tint; the test then expects both the accessory and its
    // layers to report no colour.
    std::optional<engine::Rgb> tint;
    int cost;
    engine::UnlockInfo unlock;
};

// The six looks that are used with a tint. PLAIN_PANTS serves three rows and BOOTS two, so
// changing one of these constants changes the expectation for every variant.
constexpr Look BASEBALL_HAT{"baseball_hat", false, 96, -48, 160, 128, 16, -96};
constexpr Look BOOTS{"boots", true, 32, 48, 182, 64, 0, 160};
constexpr Look HEADBAND{"headband", false, 64, -32, 128, 64, 0, -96};
constexpr Look PLAIN_PANTS{"plain_pants", true, 64, 32, 192, 64, 0, 128};
constexpr Look PLAIN_SHIRT{"plain_shirt", false, 96, 16, 224, 160, 16, 48};
constexpr Look PLAIN_SHOES{"plain_shoes", true, 32, 48, 160, 64, 16, 160};

// The fields not named here keep their defaults, and the whole rule is compared later, so a record
// that sets an extra field fails too.
engine::UnlockInfo level(int world, int level) { return {.worldIndex = world, .levelIndex = level, .toast = true}; }
engine::UnlockInfo wave(int survivalLevel, int wave) { return {.survivalLevelIndex = survivalLevel, .survivalHighestWave = wave, .toast = true}; }
// For accessories owned from the start: these rows cost 0, show no toast and name the slot they
// are put into automatically.
engine::UnlockInfo initially(const char* slot) { return {.initiallyUnlocked = true, .autoEquipSlot = slot}; }

// Each row becomes one instance of both parameterised tests, and its name becomes part of the test
// name, so names must be unique and use only letters, digits and underscores.
const AccessoryRow ACCESSORIES[] = {
    {"baseball_hat_blue", "head", BASEBALL_HAT, engine::Rgb{0, 28, 250}, 500, wave(1, 1)},
    {"top_hat", "head", {"top_hat", false, 96, -48, 192, 128, 0, -128}, std::nullopt, 1500, level(1, 11)},
    {"gold_hair", "head", {"gold_hair", false, 96, -48, 192, 224, 0, -144}, std::nullopt, 5000, wave(1, 20)},
    {"ninja_hat", "head", {"ninja_hat", false, 96, -16, 192, 192, 0, -64}, std::nullopt, 2500, level(2, 6)},
    {"headband_red", "head", HEADBAND, engine::Rgb{250, 0, 0}, 5000, level(2, 4)},
    {"cowboy_hat", "head", {"cowboy_hat", false, 64, -64, 160, 96, 0, -112}, std::nullopt, 5000, level(3, 4)},
    {"greaser_hair", "head", {"greaser_hair", false, 96, -48, 192, 128, 0, -96}, std::nullopt, 5000, level(3, 9)},
    {"sombrero", "head", {"sombrero", false, 96, -48, 256, 160, 0, -128}, std::nullopt, 5000, level(3, 14)},
    {"sunglasses", "face", {"sunglasses", false, 96, -16, 128, 160, 0, -48}, std::nullopt, 0, initially("face")},
    {"eyepatch", "face", {"eyepatch", false, 96, -16, 128, 160, 0, -48}, std::nullopt, 500, level(1, 8)},
    {"monocle", "face", {"monocle", false, 96, -16, 128, 96, 0, -16}, std::nullopt, 1500, level(1, 13)},
    {"shiney_eyes", "face", {"shiney_eyes", false, 96, -16, 128, 160, 0, -48}, std::nullopt, 2500, level(2, 13)},
    {"plain_shirt_brown", "chest", PLAIN_SHIRT, engine::Rgb{76, 49, 44}, 0, initially("chest")},
    {"doctor_jacket", "chest", {"doctor_jacket", false, 96, 16, 224, 160, 16, 48}, std::nullopt, 100, level(1, 5)},
    {"tuxedo_shirt", "chest", {"tuxedo_shirt", false, 96, 16, 224, 160, 16, 48}, std::nullopt, 1500, level(1, 12)},
    {"super_shirt", "chest", {"super_shirt", false, 96, 16, 256, 192, 32, 64}, std::nullopt, 2500, wave(1, 10)},
    {"ninja_shirt", "chest", {"ninja_shirt", false, 96, 16, 224, 160, 16, 48}, std::nullopt, 2500, level(2, 7)},
    {"leather_jacket", "chest", {"leather_jacket", false, 96, 16, 224, 160, 16, 48}, std::nullopt, 5000, level(3, 6)},
    {"plain_pants_blue", "legs", PLAIN_PANTS, engine::Rgb{34, 62, 115}, 0, initially("legs")},
    {"plain_pants_gray", "legs", PLAIN_PANTS, engine::Rgb{155, 155, 155}, 1500, level(1, 15)},
    {"plain_pants_black", "legs", PLAIN_PANTS, engine::Rgb{25, 25, 25}, 2500, level(2, 8)},
    {"plain_shoes_black", "feet", PLAIN_SHOES, engine::Rgb{0, 0, 0}, 0, initially("feet")},
    {"boots_brown", "feet", BOOTS, engine::Rgb{100, 72, 53}, 5000, level(3, 12)},
    {"boots_red", "feet", BOOTS, engine::Rgb{255, 4, 2}, 5000, wave(1, 15)},
};

const std::string FOLDER = "images/sprites/mobs/player01/";

class AccessoryCatalogue : public testing::TestWithParam<AccessoryRow> {};

TEST_P(AccessoryCatalogue, HasItsSlotPriceRuleAndTint) {
    const AccessoryRow& row = GetParam();
    const auto record = equipment::equipmentTypeLookup().at(row.name)();
    // Stops the test here, since the colour and scale checks below call through this pointer.
    ASSERT_NE(record->asAccessory(), nullptr);
    EXPECT_EQ(record->getName(), row.name);
    EXPECT_EQ(record->slotType, "accessory");
    EXPECT_EQ(record->getSlotName(), row.slot);
    // The icon follows the look, not the accessory name: boots_brown and boots_red both expect
    // "boots" and therefore the same icon file.
    EXPECT_EQ(record->imageName, row.look.look);
    EXPECT_EQ(record->getImageInfo().file, "images/equipment/" + std::string(row.look.look) + ".png");
    EXPECT_EQ(record->asAccessory()->getColor(), row.tint);
    EXPECT_EQ(record->getCost(), row.cost);
    EXPECT_EQ(record->getUnlockInfo(), row.unlock);
    EXPECT_FALSE(record->asAccessory()->getScale().has_value());
}

TEST_P(AccessoryCatalogue, DrawsItsLookInEveryState) {
    const AccessoryRow& row = GetParam();
    const Look& look = row.look;
    const auto record = equipment::equipmentTypeLookup().at(row.name)();
    const auto* accessory = record->asAccessory();
    ASSERT_NE(accessory, nullptr);
    const std::string name = look.look;
    // For boots this gives idle_boots.png and moving_boots.png, while top_hat uses top_hat.png in
    // both states. The charging sheet always has a name of its own, whether the look walks or not.
    const std::string idleImage = FOLDER + (look.walks ? "idle_" + name : name) + ".png";
    const std::string movingImage = FOLDER + (look.walks ? "moving_" + name : name) + ".png";
    const struct {
        const char* state;
        std::string image;
        int frames;
    } sheets[] = {{"idle", idleImage, 1}, {"moving", movingImage, look.walks ? 4 : 1}, {"charging", FOLDER + "charging_" + name + ".png", 1}};
    for (const auto& sheet : sheets) {
        // Adds the state to each failure message, because the checks are the same for all three
        // sheets.
        SCOPED_TRACE(sheet.state);
        const auto layer = accessory->getSpriteInfo(sheet.state);
        ASSERT_TRUE(layer && layer->rotatableSpriteParams);
        const auto& params = *layer->rotatableSpriteParams;
        EXPECT_EQ(params.image, sheet.image);
        EXPECT_EQ(params.width, 128);
        EXPECT_EQ(params.height, look.frameHeight);
        // Frames lie side by side and directions below each other: moving boots give 128 * 4 = 512
        // wide and 16 * 32 = 512 high.
        EXPECT_EQ(params.sheetWidth, 128 * sheet.frames);
        EXPECT_EQ(params.sheetHeight, 16 * look.frameHeight);
        EXPECT_EQ(params.framesPerDirection, sheet.frames);
        EXPECT_EQ(params.startingAngle, 90);
        EXPECT_FALSE(params.directionTime.has_value());
        EXPECT_EQ(layer->offsetX, 0);
        EXPECT_EQ(layer->offsetY, look.offsetY);
        // The tint has to reach the layer that is drawn, not only the accessory's own getColor.
        EXPECT_EQ(layer->color, row.tint);
    }
    // The preview is a single picture instead of a rotatable sheet, so its size and both offsets
    // come from the preview fields of the look.
    const auto preview = accessory->getSpriteInfo("preview");
    ASSERT_TRUE(preview && preview->imageParams);
    EXPECT_EQ(preview->imageParams->file, FOLDER + "preview_" + name + ".png");
    EXPECT_EQ(preview->imageParams->width, look.previewWidth);
    EXPECT_EQ(preview->imageParams->height, look.previewHeight);
    EXPECT_EQ(preview->offsetX, look.previewOffsetX);
    EXPECT_EQ(preview->offsetY, look.previewOffsetY);
}

INSTANTIATE_TEST_SUITE_P(Accessories, AccessoryCatalogue, testing::ValuesIn(ACCESSORIES),
                         [](const testing::TestParamInfo<AccessoryRow>& info) { return std::string(info.param.name); });

// Equal counts together with every member being found mean that the table has no spare or repeated
// row, as long as the member values are distinct.
TEST(AccessoryCatalogueNames, EveryAccessoryNameIsInTheTable) {
    ASSERT_EQ(std::size(ACCESSORIES), Enums::AccessoryName::MEMBERS.size());
    for (const auto& member : Enums::AccessoryName::MEMBERS) {
        bool listed = false;
        // A string_view compared with a C string compares the characters, not the pointers.
        for (const auto& row : ACCESSORIES) listed = listed || member.value == row.name;
        EXPECT_TRUE(listed) << member.value;
    }
}

// The two boots have different tints and still compare equal here, so spriteInfo does not include
// the tint; the layers from getSpriteInfo do carry it.
TEST(AccessoryCatalogueNames, VariantsOfOneLookShareItsLayers) {
    const auto& lookup = equipment::equipmentTypeLookup();
    EXPECT_EQ(lookup.at("boots_brown")()->spriteInfo, lookup.at("boots_red")()->spriteInfo);
    EXPECT_NE(lookup.at("boots_brown")()->spriteInfo, lookup.at("plain_shoes_black")()->spriteInfo);
}

}  // namespace
