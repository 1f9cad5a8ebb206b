/*
 * Turns names into equipment records and slots from constant tables. createEntry searches the
 * accessory, firing and item tables in that order and hands the row to its builder, which puts the
 * row's values behind the caller's fields and composes the result with the engine's parts;
 * createSlot does the same for slots. The two lookup functions wrap these calls in one factory per
 * name, in maps built on first use. Rows refer to looks and item bases by name, so such a name
 * must match exactly or creating the record throws.
 */
#include "scripts/equipment/type_lookup.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/engine/accessory.h"
#include "scripts/engine/ammo.h"
#include "scripts/engine/composition.h"
#include "scripts/engine/consumable_item.h"
#include "scripts/equipment/accessory_look.h"

namespace equipment {

namespace {

using engine::EquipmentFields;
using engine::Rgb;
using engine::UnlockInfo;
using Packs = std::vector<engine::QuantityPack>;

// Opens with a level and announces it: level(1, 11) means level 11 of world 1.
UnlockInfo level(int world, int index) { return {.worldIndex = world, .levelIndex = index, .toast = true}; }
UnlockInfo wave(int survivalLevel, int highestWave) {
    return {.survivalLevelIndex = survivalLevel, .survivalHighestWave = highestWave, .toast = true};
}
// Owned from the start and worn in `slot` on a new game.
UnlockInfo initially(const char* slot) { return {.initiallyUnlocked = true, .autoEquipSlot = slot}; }
// Like level, with a starting quantity of 2. Item rows with a survival condition, an automatic
// slot or no toast spell out their UnlockInfo instead.
UnlockInfo itemLevel(int world, int index) { return {.worldIndex = world, .levelIndex = index, .initialQty = 2, .toast = true}; }

// --- Accessories, worn by the hero (player01) ------------------------------------------------
// A look is the set of pictures a base style or a standalone accessory owns, named after it; its
// layers are built once and shared by every record wearing it.
struct LookRow {
    // Taken over by each accessory that wears the look, so colour variants of one style share a
    // slot.
    const char* slot;
    // Its look name is the key for findLook and also part of the picture file names, so renaming a
    // look means renaming its files.
    LookGeometry geometry;
};

// slot, {look, walks, frame height, offset y, preview width, height, offset x, offset y}
const LookRow LOOKS[] = {
    // Base styles: never built alone, only worn through their colour variants.
    {"head", {"baseball_hat", false, 96, -48, 160, 128, 16, -96}},
    {"feet", {"boots", true, 32, 48, 182, 64, 0, 160}},
    {"head", {"headband", false, 64, -32, 128, 64, 0, -96}},
    {"legs", {"plain_pants", true, 64, 32, 192, 64, 0, 128}},
    {"chest", {"plain_shirt", false, 96, 16, 224, 160, 16, 48}},
    {"feet", {"plain_shoes", true, 32, 48, 160, 64, 16, 160}},
    // Standalone accessories.
    {"head", {"top_hat", false, 96, -48, 192, 128, 0, -128}},
    {"head", {"gold_hair", false, 96, -48, 192, 224, 0, -144}},
    {"head", {"ninja_hat", false, 96, -16, 192, 192, 0, -64}},
    {"head", {"cowboy_hat", false, 64, -64, 160, 96, 0, -112}},
    {"head", {"greaser_hair", false, 96, -48, 192, 128, 0, -96}},
    {"head", {"sombrero", false, 96, -48, 256, 160, 0, -128}},
    {"face", {"sunglasses", false, 96, -16, 128, 160, 0, -48}},
    {"face", {"eyepatch", false, 96, -16, 128, 160, 0, -48}},
    {"face", {"monocle", false, 96, -16, 128, 96, 0, -16}},
    {"face", {"shiney_eyes", false, 96, -16, 128, 160, 0, -48}},
    {"chest", {"doctor_jacket", false, 96, 16, 224, 160, 16, 48}},
    {"chest", {"tuxedo_shirt", false, 96, 16, 224, 160, 16, 48}},
    {"chest", {"super_shirt", false, 96, 16, 256, 192, 32, 64}},
    {"chest", {"ninja_shirt", false, 96, 16, 224, 160, 16, 48}},
    {"chest", {"leather_jacket", false, 96, 16, 224, 160, 16, 48}},
};

// Holds what differs between accessories of one look; slot, image name and pictures come from the
// look itself.
struct AccessoryRow {
    const char* name;
    const char* look;  // its own look, or the base style it is a colour variant of
    // Empty leaves the colour unset by the row. Black, as in plain_shoes_black, is a real tint and
    // not an empty one.
    std::optional<Rgb> tint;
    // 0 for the pieces owned from the start, which is a set value, so later defaults do not
    // replace it.
    int cost;
    UnlockInfo unlock;
};

const AccessoryRow ACCESSORIES[] = {
    {"baseball_hat_blue", "baseball_hat", Rgb{0, 28, 250}, 500, wave(1, 1)},
    {"top_hat", "top_hat", std::nullopt, 1500, level(1, 11)},
    {"gold_hair", "gold_hair", std::nullopt, 5000, wave(1, 20)},
    {"ninja_hat", "ninja_hat", std::nullopt, 2500, level(2, 6)},
    {"headband_red", "headband", Rgb{250, 0, 0}, 5000, level(2, 4)},
    {"cowboy_hat", "cowboy_hat", std::nullopt, 5000, level(3, 4)},
    {"greaser_hair", "greaser_hair", std::nullopt, 5000, level(3, 9)},
    {"sombrero", "sombrero", std::nullopt, 5000, level(3, 14)},
    {"sunglasses", "sunglasses", std::nullopt, 0, initially("face")},
    {"eyepatch", "eyepatch", std::nullopt, 500, level(1, 8)},
    {"monocle", "monocle", std::nullopt, 1500, level(1, 13)},
    {"shiney_eyes", "shiney_eyes", std::nullopt, 2500, level(2, 13)},
    {"plain_shirt_brown", "plain_shirt", Rgb{76, 49, 44}, 0, initially("chest")},
    {"doctor_jacket", "doctor_jacket", std::nullopt, 100, level(1, 5)},
    {"tuxedo_shirt", "tuxedo_shirt", std::nullopt, 1500, level(1, 12)},
    {"super_shirt", "super_shirt", std::nullopt, 2500, wave(1, 10)},
    {"ninja_shirt", "ninja_shirt", std::nullopt, 2500, level(2, 7)},
    {"leather_jacket", "leather_jacket", std::nullopt, 5000, level(3, 6)},
    {"plain_pants_blue", "plain_pants", Rgb{34, 62, 115}, 0, initially("legs")},
    {"plain_pants_gray", "plain_pants", Rgb{155, 155, 155}, 1500, level(1, 15)},
    {"plain_pants_black", "plain_pants", Rgb{25, 25, 25}, 2500, level(2, 8)},
    {"plain_shoes_black", "plain_shoes", Rgb{0, 0, 0}, 0, initially("feet")},
    {"boots_brown", "boots", Rgb{100, 72, 53}, 5000, level(3, 12)},
    {"boots_red", "boots", Rgb{255, 4, 2}, 5000, wave(1, 15)},
};

// --- Ammunition and the charge ability -----------------------------------------------------
// Built as ammunition; cooldowns left out are the ammunition's defaults.
struct FiringRow {
    const char* name;
    const char* slotType;
    std::optional<std::string> entityName;  // the shot
    std::optional<double> fireCooldown;     // ms
    std::optional<double> autoFireCooldown; // ms
    // Absent for entries that are not bought: those are owned from the start or on unlocking.
    std::optional<int> cost;
    UnlockInfo unlock;
};

// An autoEquipSlot has to open together with its entry: bacon and ammo2 share level 4 of world 1,
// carrot and ammo3 share level 11. Moving one means moving its partner in SLOTS too.
const FiringRow FIRING[] = {
    {"oink", "ammo", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {.initiallyUnlocked = true, .toast = false}},
    {"bacon", "ammo", "pewpew-01", std::nullopt, std::nullopt, std::nullopt,
     {.worldIndex = 1, .levelIndex = 4, .purchasedOnUnlock = true, .autoEquipSlot = "ammo2", .toast = true}},
    {"carrot", "ammo", "pewpew-02", std::nullopt, std::nullopt, std::nullopt,
     {.worldIndex = 1, .levelIndex = 11, .purchasedOnUnlock = true, .autoEquipSlot = "ammo3", .toast = true}},
    {"ice", "ammo", "pewpew-05", 200, 250, 2500, level(2, 1)},
    {"sausage_link", "ammo", "pewpew-06", 50, 100, 2500, wave(1, 5)},
    // The charge: never equipped, only available or not.
    {"charge", "ability", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
     {.worldIndex = 2, .levelIndex = 11, .purchasedOnUnlock = true, .toast = true}},
};

// --- Consumable items ----------------------------------------------------------------------
// What an item base gives the items built on it; never built alone.
struct ItemBaseRow {
    const char* name;
    std::optional<double> cooldown;  // world ticks; the item default where absent
    // Not optional, unlike the packs of an item, so a base has to bring prices.
    Packs packs;
    // From here down, fields that do not concern a base stay empty and createItem passes no value
    // on for them.
    std::optional<bool> isBarrage;
    std::optional<int> numProjectiles;
    std::optional<double> damageMultiplier;
    std::optional<bool> pierce;
    std::optional<bool> isLaunchable;
    std::optional<double> effectRadius;
    std::optional<double> targetRange;
    std::optional<bool> isMine;
};

// Defined above the tables that copy them, because globals in one file are initialised in order of
// definition. Apiece these packs cost 500, 400 and 360.
const Packs BIG_PACKS{{.cost = 500, .qty = 1}, {.cost = 4000, .qty = 10}, {.cost = 9000, .qty = 25}};
// Apiece 250, 200 and 160.
const Packs SMALL_PACKS{{.cost = 250, .qty = 1}, {.cost = 2000, .qty = 10}, {.cost = 4000, .qty = 25}};

const ItemBaseRow ITEM_BASES[] = {
    {.name = "barrage_item", .cooldown = 15, .packs = BIG_PACKS, .isBarrage = true, .numProjectiles = 20, .damageMultiplier = 2, .pierce = true},
    {.name = "launchable_item", .packs = SMALL_PACKS, .isLaunchable = true, .effectRadius = 150, .targetRange = 400},
    {.name = "mine_item", .packs = SMALL_PACKS, .isMine = true},
};

struct ItemRow {
    const char* name;
    // Has to match a name in ITEM_BASES, or createItem throws.
    const char* base;  // an item base, or nullptr
    std::optional<std::string> entityName;
    std::optional<Packs> packs;  // items without a base sell their own
    UnlockInfo unlock;
};

// healing_apples equips itself in item1, so its level 7 of world 1 has to agree with that slot's
// row in SLOTS.
const ItemRow ITEMS[] = {
    {"healing_apples", nullptr, std::nullopt, Packs{{.cost = 300, .qty = 1}, {.cost = 2500, .qty = 10}, {.cost = 6000, .qty = 25}},
     {.worldIndex = 1, .levelIndex = 7, .initialQty = 2, .autoEquipSlot = "item1", .toast = true}},
    {"shield_mushroom", nullptr, std::nullopt, BIG_PACKS, itemLevel(1, 9)},
    {"ham_grenade", "launchable_item", "launchable-01", std::nullopt, itemLevel(1, 10)},
    {"bacon_barrage", "barrage_item", "pewpew-01", std::nullopt,
     {.survivalLevelIndex = 1, .survivalHighestWave = 7, .initialQty = 2, .toast = true}},
    {"sausage_mine", "mine_item", "mine-01", std::nullopt, itemLevel(2, 2)},
    {"pineapple_grenade", "launchable_item", "launchable-02", std::nullopt, itemLevel(3, 1)},
    {"carrot_barrage", "barrage_item", "pewpew-02", std::nullopt, {.worldIndex = 1, .levelIndex = 14, .initialQty = 2, .toast = false}},
    {"ice_barrage", "barrage_item", "pewpew-05", std::nullopt, itemLevel(2, 10)},
};

// --- Slots ---------------------------------------------------------------------------------
struct SlotRow {
    const char* name;
    const char* slotType;  // entries of that type fit
    // Where absent, the row leaves the question to the parts composed after it.
    std::optional<bool> nullable;
    std::optional<int> cost;  // a slot that opens without being owned
    UnlockInfo unlock;
};

// Rows that pass false for owned carry a cost: ammo2 is simply there at level 4, while ammo4 opens
// at level 11 and still has to be bought for 5000.
UnlockInfo slotLevel(int world, int level, bool owned) {
    return {.worldIndex = world, .levelIndex = level, .purchasedOnUnlock = owned, .toast = false};
}

const SlotRow SLOTS[] = {
    {"ammo1", "ammo", true, std::nullopt, {.initiallyUnlocked = true, .toast = false}},
    {"ammo2", "ammo", true, std::nullopt, slotLevel(1, 4, true)},
    {"ammo3", "ammo", true, std::nullopt, slotLevel(1, 11, true)},
    {"ammo4", "ammo", true, 5000, slotLevel(1, 11, false)},
    {"item1", "item", true, std::nullopt, slotLevel(1, 7, true)},
    {"item2", "item", true, 2500, slotLevel(1, 7, false)},
    {"item3", "item", true, 5000, slotLevel(1, 7, false)},
    {"head", "accessory", true, std::nullopt, {.initiallyUnlocked = true}},
    {"face", "accessory", std::nullopt, std::nullopt, {.initiallyUnlocked = true}},
    {"chest", "accessory", true, std::nullopt, {.initiallyUnlocked = true}},
    {"legs", "accessory", std::nullopt, std::nullopt, {.initiallyUnlocked = true}},
    {"feet", "accessory", std::nullopt, std::nullopt, {.initiallyUnlocked = true}},
};

// --- Building records ----------------------------------------------------------------------

template <typename Row, std::size_t N>
const Row* findRow(const Row (&rows)[N], std::string_view name) {
    // Compares the text and not the pointers, since name is a string_view. The first match wins,
    // so a repeated name would hide the later row.
    for (const Row& row : rows)
        if (name == row.name) return &row;
    // A miss is left to the caller: createEntry goes on to the next table, createItem and
    // createSlot throw.
    return nullptr;
}

// A miss means the tables disagree with each other, hence logic_error. It shows when an accessory
// of the faulty row is created, not when the lookup map is built.
const LookRow& findLook(std::string_view look) {
    for (const LookRow& row : LOOKS)
        if (look == row.geometry.look) return row;
    throw std::logic_error("No accessory look is named [" + std::string(look) + "].");
}

std::shared_ptr<const engine::SpriteInfoByState> spriteInfoOf(const LookRow& look) {
    // Builds the layers of all looks on the first call. After that plain_pants_blue,
    // plain_pants_gray and plain_pants_black receive the same pointer. The string_view keys stay
    // valid because they point at the literals in LOOKS.
    static const auto BY_LOOK = [] {
        std::map<std::string_view, std::shared_ptr<const engine::SpriteInfoByState>> built;
        for (const LookRow& row : LOOKS) built[row.geometry.look] = makeLookSpriteInfo(row.geometry);
        return built;
    }();
    // Finds its key for any row of LOOKS, which is what findLook returns.
    return BY_LOOK.at(look.geometry.look);
}

// Joins a row with its look. For headband_red the name, the colour 250, 0, 0, the cost and the
// unlock condition come from the row; the image name headband, the slot head and the sheets come
// from the look.
engine::EquipmentPtr createAccessory(const AccessoryRow& row, EquipmentFields fields) {
    const LookRow& look = findLook(row.look);
    const auto own = [&](EquipmentFields& r) {
        engine::fillMissing(r.name, std::string(row.name));
        engine::fillMissing(r.color, row.tint);
        engine::fillMissing(r.cost, row.cost);
        engine::fillMissing(r.unlockInfo, row.unlock);
        engine::fillMissing(r.imageName, std::string(look.geometry.look));
        engine::fillMissing(r.slotName, std::string(look.slot));
        engine::fillMissing(r.slotType, std::string("accessory"));
        engine::fillMissing(r.spriteInfo, spriteInfoOf(look));
    };
    // own stands before the engine's parts so that the row beats their defaults, while the
    // caller's fields, already present, beat the row.
    return engine::compose<engine::Accessory>(std::move(fields),
                                              {own, engine::Unlockable::construct, engine::Accessory::construct, engine::Equipment::construct});
}

// Ammunition and the charge take the same path; the charge has the slot type ability but is
// composed as engine::Ammo all the same.
engine::EquipmentPtr createFiring(const FiringRow& row, EquipmentFields fields) {
    const auto own = [&](EquipmentFields& r) {
        engine::fillMissing(r.name, std::string(row.name));
        engine::fillMissing(r.imageName, std::string(row.name));
        engine::fillMissing(r.slotType, std::string(row.slotType));
        // This and the next three values may be empty. oink leaves them all to later parts, while
        // ice sets its shot, 200, 250 and 2500.
        engine::fillMissing(r.entityName, row.entityName);
        engine::fillMissing(r.fireCooldown, row.fireCooldown);
        engine::fillMissing(r.autoFireCooldown, row.autoFireCooldown);
        engine::fillMissing(r.cost, row.cost);
        engine::fillMissing(r.unlockInfo, row.unlock);
    };
    return engine::compose<engine::Ammo>(std::move(fields),
                                         {own, engine::Unlockable::construct, engine::Ammo::construct, engine::Equipment::construct});
}

// Lays an item over its base. ham_grenade takes its shot and unlock level from the row, then the
// small packs, a radius of 150 and a range of 400 from launchable_item; neither sets a cooldown,
// so the item default applies.
engine::EquipmentPtr createItem(const ItemRow& row, EquipmentFields fields) {
    const ItemBaseRow* base = row.base ? findRow(ITEM_BASES, row.base) : nullptr;
    // A null base is normal and means the item stands alone. A base that is named but not found
    // must stop here, or fromBase would quietly treat the item as having none.
    if (row.base && !base) throw std::logic_error("No item base is named [" + std::string(row.base) + "].");
    const auto own = [&](EquipmentFields& r) {
        engine::fillMissing(r.name, std::string(row.name));
        engine::fillMissing(r.imageName, std::string(row.name));
        engine::fillMissing(r.slotType, std::string("item"));
        engine::fillMissing(r.entityName, row.entityName);
        // Empty for the items with a base, which keeps costs open for fromBase; healing_apples and
        // shield_mushroom fill it here.
        engine::fillMissing(r.costs, row.packs);
        engine::fillMissing(r.unlockInfo, row.unlock);
    };
    const auto fromBase = [&](EquipmentFields& r) {
        if (!base) return;
        engine::fillMissing(r.cooldown, base->cooldown);
        engine::fillMissing(r.costs, base->packs);
        engine::fillMissing(r.isBarrage, base->isBarrage);
        engine::fillMissing(r.numProjectiles, base->numProjectiles);
        engine::fillMissing(r.damageMultiplier, base->damageMultiplier);
        engine::fillMissing(r.pierce, base->pierce);
        engine::fillMissing(r.isLaunchable, base->isLaunchable);
        engine::fillMissing(r.effectRadius, base->effectRadius);
        engine::fillMissing(r.targetRange, base->targetRange);
        engine::fillMissing(r.isMine, base->isMine);
    };
    // With own ahead of fromBase, an item row that names its own packs would override the prices
    // of its base.
    return engine::compose<engine::ConsumableItem>(
        std::move(fields), {own, fromBase, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace

// Each match returns at once, so fields is moved from in one branch only. Bases and bare looks are
// not searched: mine_item or plain_shirt ends in the throw.
engine::EquipmentPtr createEntry(std::string_view name, EquipmentFields fields) {
    if (const auto* row = findRow(ACCESSORIES, name)) return createAccessory(*row, std::move(fields));
    if (const auto* row = findRow(FIRING, name)) return createFiring(*row, std::move(fields));
    if (const auto* row = findRow(ITEMS, name)) return createItem(*row, std::move(fields));
    // Signals a name the caller got wrong. out_of_range derives from logic_error, so a handler
    // that tells this from a broken table has to catch it first.
    throw std::out_of_range("No catalogue entry is named [" + std::string(name) + "].");
}

engine::SlotPtr createSlot(std::string_view name, engine::SlotFields fields) {
    const SlotRow* row = findRow(SLOTS, name);
    if (!row) throw std::out_of_range("No slot is named [" + std::string(name) + "].");
    // Follows the entries' rule: fields given by the caller stay, and the row fills the rest.
    const auto own = [&](engine::SlotFields& r) {
        engine::fillMissing(r.name, std::string(row->name));
        engine::fillMissing(r.slotType, std::string(row->slotType));
        engine::fillMissing(r.nullable, row->nullable);
        // Set for ammo4, item2 and item3; the other slots pass an empty value.
        engine::fillMissing(r.cost, row->cost);
        engine::fillMissing(r.unlockInfo, row->unlock);
    };
    return engine::compose<engine::EquipmentSlot>(std::move(fields), {own, engine::Unlockable::construct, engine::EquipmentSlot::construct});
}

// Maps each entry name to a factory that composes a record whenever it is called; building the map
// creates no records. std::less<> lets callers search with a string_view without making a
// std::string.
const std::map<std::string, EquipmentFactory, std::less<>>& equipmentTypeLookup() {
    static const auto LOOKUP = [] {
        std::map<std::string, EquipmentFactory, std::less<>> lookup;
        // The factory copies the string_view, as the parameter is gone once add returns; the
        // literal behind it lasts as long as the program. emplace keeps the first of two equal
        // names, in line with the search order of createEntry.
        const auto add = [&](std::string_view name) { lookup.emplace(name, [name] { return createEntry(name); }); };
        for (const auto& row : ACCESSORIES) add(row.name);
        for (const auto& row : FIRING) add(row.name);
        for (const auto& row : ITEMS) add(row.name);
        return lookup;
    }();
    return LOOKUP;
}

// The slots have a map of their own, so a slot name is never found among the equipment names or
// the other way round.
const std::map<std::string, SlotFactory, std::less<>>& slotTypeLookup() {
    static const auto LOOKUP = [] {
        std::map<std::string, SlotFactory, std::less<>> lookup;
        // Captures the name by value and not row, which ends with its turn of the loop. createSlot
        // searches SLOTS again when the factory is called.
        for (const auto& row : SLOTS) lookup.emplace(row.name, [name = std::string_view(row.name)] { return createSlot(name); });
        return lookup;
    }();
    return LOOKUP;
}

}  // namespace equipment
