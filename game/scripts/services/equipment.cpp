/*
 * Keeps the equipment and slot records in memory in step with one JSON document, while quantities
 * and gems live in the inventory. The constructor builds the records, unlocks those whose rule is
 * already met, and then repairs what the slots hold; later the event listeners, unlocks, equips
 * and purchases change record and document together. Methods that edit the document mostly copy
 * it, alter the copy and write it back whole, so a copy must not be held across a call that writes
 * the document too, or that call's change is lost.
 */
#include "scripts/services/equipment.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "scripts/engine/accessory.h"
#include "scripts/enums.h"
#include "scripts/equipment/type_lookup.h"
#include "scripts/services/analytics_sink.h"
#include "scripts/services/inventory.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/file.h"
#include "scripts/utils/format.h"
#include "scripts/utils/log.h"
#include "scripts/utils/number.h"

namespace services {

namespace {

using engine::EquipmentPtr;
using Json = platform::Json;

// The order is the drawing order in getCurrentSpritesInfo, so moving a name changes which garment
// covers which.
const std::array<std::string_view, 5> ACCESSORY_SLOTS{"legs", "face", "chest", "head", "feet"};  // bottom layer first
const std::array<std::string_view, 4> AMMO_SLOTS{"ammo1", "ammo2", "ammo3", "ammo4"};
const std::array<std::string_view, 3> ITEM_SLOTS{"item1", "item2", "item3"};

// These lists do more than order the menu: repairEquipped accepts in a slot only what its list
// names. A catalogue entry left out here would be taken off the hero at the next start, and a name
// listed here without a record is skipped by getAvailableEquipment.
const std::map<std::string_view, std::vector<std::string_view>> ORDERED_ACCESSORIES{
    {"head", {"baseball_hat_blue", "top_hat", "gold_hair", "ninja_hat", "headband_red", "cowboy_hat", "greaser_hair", "sombrero"}},
    {"face", {"sunglasses", "eyepatch", "monocle", "shiney_eyes"}},
    {"chest", {"plain_shirt_brown", "doctor_jacket", "tuxedo_shirt", "super_shirt", "ninja_shirt", "leather_jacket"}},
    {"legs", {"plain_pants_blue", "plain_pants_gray", "plain_pants_black"}},
    {"feet", {"plain_shoes_black", "boots_brown", "boots_red"}},
};
const std::vector<std::string_view> ORDERED_AMMO{"oink", "bacon", "carrot", "ice", "sausage_link"};
const std::vector<std::string_view> ORDERED_ITEMS{"healing_apples", "shield_mushroom", "ham_grenade", "bacon_barrage",
                                                  "sausage_mine", "pineapple_grenade", "carrot_barrage", "ice_barrage"};

// Used both for a new document and as the replacement for a damaged slot. Slots that are not named
// here, such as "head", "ammo2" or the item slots, start empty and are emptied when damaged.
const std::array<std::pair<std::string_view, std::string_view>, 5> SLOT_DEFAULTS{{
    {"face", "sunglasses"}, {"chest", "plain_shirt_brown"}, {"legs", "plain_pants_blue"}, {"feet", "plain_shoes_black"}, {"ammo1", "oink"}}};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The entries a slot lists, in menu order.
const std::vector<std::string_view>& orderedEquipment(std::string_view slotName) {
    static const std::vector<std::string_view> NONE;
    if (among(AMMO_SLOTS, slotName)) return ORDERED_AMMO;
    if (among(ITEM_SLOTS, slotName)) return ORDERED_ITEMS;
    const auto found = ORDERED_ACCESSORIES.find(slotName);
    return found == ORDERED_ACCESSORIES.end() ? NONE : found->second;
}

// The document holds a slot's own record under its plain name and the entry it carries under the
// prefixed key, so the two must not be mixed up.
std::string equippedKey(std::string_view slotName) { return std::string(EQUIPPED_PREFIX) + std::string(slotName); }
// A key of the inventory, not of the equipment document.
std::string quantityKey(std::string_view name) { return std::string(InventoryService::EQUIPMENT_PREFIX) + std::string(name); }

std::optional<std::string> textAt(const Json& document, const std::string& key) {
    const auto found = document.find(key);
    if (found == document.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// A flag of a record: true only for a stored true; a value that is no flag is damage.
bool flagOf(const Json& document, std::string_view name, std::string_view flag) {
    const auto record = document.find(name);
    if (record == document.end() || !record->is_object()) return false;
    const auto value = record->find(flag);
    if (value == record->end()) return false;
    if (!value->is_boolean()) {
        utils::Documents::reportDamaged(EQUIPMENT_DOCUMENT, flag, *value);
        return false;
    }
    return value->get<bool>();
}

// A record's member that is no record (a name mapped to text or a number) is damage: reported,
// it is then made again as a record, the original having been copied aside.
bool isRecord(const Json& document, const std::string& name) {
    const auto found = document.find(name);
    if (found == document.end()) return false;
    if (!found->is_object()) utils::Documents::reportDamaged(EQUIPMENT_DOCUMENT, name, *found);
    return found->is_object();
}

std::optional<std::string_view> slotDefault(std::string_view slotName) {
    for (const auto& [slot, name] : SLOT_DEFAULTS)
        if (slot == slotName) return name;
    return std::nullopt;
}

// readDocument tests only that "initialized" is present; a document without it counts as unusable
// and is replaced, so the member must stay in each new one.
Json newDocument() {
    Json document = Json::object();
    document["initialized"] = true;
    for (const auto& [slot, name] : SLOT_DEFAULTS) document[equippedKey(slot)] = name;
    return document;
}

// A slot holding what it cannot hold (a number, an entry of another slot or of no catalogue), or
// an active ammunition slot that is none, is damage: reported, and put right with the slot's
// first-start entry (or nothing). The document is then written (only if that changes its text):
// whatever damage the load found is copied aside with the original and left out.
void repairEquipped() {
    Json document = utils::Documents::fromJson(EQUIPMENT_DOCUMENT);
    // The damaged value is reported before it is overwritten or erased, and as a copy, so the
    // report does not depend on the member that is about to change.
    const auto repair = [&](const std::string& key, std::optional<std::string_view> replacement) {
        utils::Documents::reportDamaged(EQUIPMENT_DOCUMENT, key, Json(document[key]));
        if (replacement) document[key] = *replacement;
        else document.erase(key);
    };
    for (const auto& member : Enums::SlotName::MEMBERS) {
        const std::string_view slotName = member.value;
        const std::string key = equippedKey(slotName);
        const auto found = document.find(key);
        // A missing key is an ordinary empty slot, not damage.
        if (found == document.end()) continue;
        const std::vector<std::string_view>& entries = orderedEquipment(slotName);
        const bool fits = found->is_string() &&
                          std::find(entries.begin(), entries.end(), found->get<std::string>()) != entries.end();
        if (!fits) repair(key, slotDefault(slotName));
    }
    // With the key erased, getEquippedAmmo begins at "ammo1", so no replacement is needed.
    const auto active = document.find(std::string(ACTIVE_AMMO_SLOT));
    if (active != document.end() && !(active->is_string() && among(AMMO_SLOTS, active->get<std::string>())))
        repair(std::string(ACTIVE_AMMO_SLOT), std::nullopt);
    utils::Documents::toJson(document, EQUIPMENT_DOCUMENT);
}

// The hero's own layers.
const std::string HERO_FOLDER = "images/sprites/mobs/player01/";

// In the calls below the sheet width is 128 times the frames: 4 frames make 512 and 5 make 640.
// With placed false the offsets stay unset, which is different from an offset of 0.
engine::SpriteInfoPtr heroSheet(std::string_view image, double sheetWidth, int frames, std::optional<double> directionTime = {},
                                std::optional<double> scale = {}, bool placed = true) {
    auto params = std::make_shared<const engine::RotatableSpriteParams>(engine::RotatableSpriteParams{
        .image = HERO_FOLDER + std::string(image), .width = 128, .height = 128, .sheetWidth = sheetWidth, .sheetHeight = 2048,
        .framesPerDirection = frames, .startingAngle = 90, .directionTime = directionTime});
    engine::SpriteInfo layer{.rotatableSpriteParams = std::move(params), .scale = scale};
    if (placed) layer.offsetX = layer.offsetY = 0;
    return std::make_shared<const engine::SpriteInfo>(std::move(layer));
}

engine::SpriteInfoPtr heroStill(std::string_view file, double width, double height) {
    return std::make_shared<const engine::SpriteInfo>(engine::SpriteInfo{
        .imageParams = std::make_shared<const engine::ImageParams>(engine::ImageParams{HERO_FOLDER + std::string(file), width, height}),
        .offsetX = 0, .offsetY = 0});
}

struct HeroLayers {
    engine::SpriteInfoPtr armed, unarmed, overlay;
};

// The layers are built on the first call and shared by later ones. An unknown state gives null,
// and a null member means that there is nothing to draw for that part: "charging" has no unarmed
// picture, and only it has an overlay.
const HeroLayers* heroLayers(std::string_view state) {
    static const auto armedTop = heroSheet("base_top.png", 128, 1);
    static const std::map<std::string_view, HeroLayers> LAYERS{
        {"charging", {heroSheet("charging_base_top.png", 128, 1, {}, {}, false), nullptr,
                      heroSheet("effect_charging.png", 640, 5, 50, 1.3, false)}},
        {"idle", {armedTop, heroSheet("unarmed_idle.png", 128, 1), nullptr}},
        {"moving", {armedTop, heroSheet("unarmed_moving.png", 512, 4), nullptr}},
        {"preview", {heroStill("preview_base_top.png", 256, 256), heroStill("preview_unarmed.png", 256, 320), nullptr}},
    };
    const auto found = LAYERS.find(state);
    return found == LAYERS.end() ? nullptr : &found->second;
}

void logChange(std::string_view slotName, const std::optional<std::string>& name) {
    AnalyticsSink::Params params;
    // Emptying a slot sends the event without "value", which sets it apart from equipping
    // something.
    if (name) params["value"] = *name;
    AnalyticsSink::logEvent(utils::formatText("equipment.changed[%s]", std::string(slotName)), params);
}

std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

EquipmentService::EquipmentService(EquipmentServiceHooks hooks) : hooks_(std::move(hooks)) {
    const auto namesOf = [](const auto& members) {
        std::vector<std::string_view> names;
        for (const auto& member : members) names.push_back(member.value);
        return names;
    };
    loadEquipment(namesOf(Enums::AccessoryName::MEMBERS));
    loadEquipment(namesOf(Enums::AmmoName::MEMBERS));
    loadEquipment(namesOf(Enums::ItemName::MEMBERS));
    loadEquipment(namesOf(Enums::AbilityName::MEMBERS));
    loadSlots();
    // Runs last so that it also checks what the loads above wrote into slots through
    // autoEquipSlot.
    repairEquipped();
}

// Returns the document by reference, creating it first when there is none. One that has content
// but lacks "initialized" is copied aside before being replaced; failing to keep the copy is
// logged and does not stop the new document from being written. Callers that change the document
// take a copy of the result.
const Json& EquipmentService::readDocument() const {
    const Json& document = utils::Documents::fromJson(EQUIPMENT_DOCUMENT);  // an unreadable one is kept aside there
    if (document.contains("initialized")) return document;
    const platform::Files& files = utils::FileUtil::files();
    if (!document.empty() && files.exists(platform::Folder::documents, EQUIPMENT_DOCUMENT)) {
        auto kept = files.keepAside(platform::Folder::documents, EQUIPMENT_DOCUMENT, nowSeconds());
        utils::log.error("Document [" + std::string(EQUIPMENT_DOCUMENT) + "] has no \"initialized\"; " +
                         (kept ? "kept it as [" + *kept + "]" : "could not keep it aside (" + kept.error() + ")") +
                         " and starting a new one.");
    }
    writeDocument(newDocument());
    return utils::Documents::fromJson(EQUIPMENT_DOCUMENT);
}

void EquipmentService::writeDocument(const Json& document) const { utils::Documents::toJson(document, EQUIPMENT_DOCUMENT); }

// Without the progress hook only initially unlocked entries pass. If an entry has both a level and
// a complete survival condition, the survival answer replaces the level's. An entry with neither
// is never met here and waits for a direct unlock call.
bool EquipmentService::ruleMet(const engine::UnlockInfo& info) const {
    if (info.initiallyUnlocked) return true;
    if (!hooks_.progress) return false;
    bool met = false;
    if (info.worldIndex && info.levelIndex) met = hooks_.progress->isLevelUnlocked(*info.worldIndex, *info.levelIndex);
    if (info.survivalLevelIndex && info.survivalHighestWave)
        met = hooks_.progress->survivalHighestWaveCompleted(*info.survivalLevelIndex) >= *info.survivalHighestWave;
    return met;
}

// Builds the records of one category and brings the document up to date with the unlock rules. All
// document changes gather in one copy that is written once at the end, and only if something
// changed; quantities go to the inventory straight away.
void EquipmentService::loadEquipment(const std::vector<std::string_view>& names) {
    Json document = readDocument();
    bool changed = false;
    for (std::string_view nameView : names) {
        const std::string name(nameView);
        EquipmentPtr record = equipment::equipmentTypeLookup().at(name)();
        const engine::UnlockInfo& info = record->getUnlockInfo();
        // A damaged record is made again, but the quantity the inventory holds of it is kept.
        const bool present = document.contains(name);
        const bool known = isRecord(document, name);
        if (!known || !flagOf(document, name, "available")) {
            if (ruleMet(info)) {
                // Found available at load (first start, or an unlock that happened while no level listened).
                Json& entry = document[name];
                if (!entry.is_object()) entry = Json::object();
                entry["available"] = true;
                if (info.initiallyUnlocked || info.purchasedOnUnlock) entry["purchased"] = true;
                if (!info.initiallyUnlocked) entry["isNew"] = true;
                if (record->qty) {
                    // A damaged record with 7 held and an initial quantity of 3 keeps 7; one
                    // absent from the document counts as holding 0 and gets 3. The presence was
                    // noted earlier because document[name] has created the member by now.
                    const int held = present ? InventoryService::quantity(quantityKey(name)) : 0;
                    InventoryService::save(quantityKey(name), std::max(held, info.initialQty.value_or(0)));
                }
                // Written into the local copy rather than through setEquipedItem: that method
                // writes the document itself, and the write at the end of this one would undo it.
                // No change event is logged for this.
                if (info.autoEquipSlot) document[equippedKey(*info.autoEquipSlot)] = name;
                changed = true;
            } else if (!known) {
                document[name] = Json{{"available", false}};
                // A locked entry starts at zero, but if a damaged record stood here the
                // inventory's quantity is left alone.
                if (record->qty && !present) InventoryService::save(quantityKey(name), 0);
                changed = true;
            }
        }
        // The flags are read back from the updated copy, so memory and document agree whichever
        // branch ran; a missing flag reads as false.
        record->available = flagOf(document, name, "available");
        record->purchased = flagOf(document, name, "purchased");
        record->isNew = flagOf(document, name, "isNew");
        // Whether qty is set marks an entry as one that is counted. The value the new record came
        // with is replaced by the inventory's.
        if (record->qty) record->qty = InventoryService::quantity(quantityKey(name));
        equipment_[name] = std::move(record);
    }
    if (changed) writeDocument(document);
}

// Follows the same path as loadEquipment, but slots have no quantity, are not marked as new and
// equip nothing.
void EquipmentService::loadSlots() {
    Json document = readDocument();
    bool changed = false;
    for (const auto& member : Enums::SlotName::MEMBERS) {
        const std::string name(member.value);
        engine::SlotPtr slot = equipment::slotTypeLookup().at(name)();
        const engine::UnlockInfo& info = slot->getUnlockInfo();
        const bool known = isRecord(document, name);
        if (!known || !flagOf(document, name, "available")) {
            if (ruleMet(info)) {
                Json& entry = document[name];
                if (!entry.is_object()) entry = Json::object();
                entry["available"] = true;
                if (info.initiallyUnlocked || info.purchasedOnUnlock) entry["purchased"] = true;
                changed = true;
            } else if (!known) {
                document[name] = Json{{"available", false}};
                changed = true;
            }
        }
        slot->available = flagOf(document, name, "available");
        slot->purchased = flagOf(document, name, "purchased");
        slots_[name] = std::move(slot);
    }
    if (changed) writeDocument(document);
}

EquipmentPtr EquipmentService::getEquipment(std::string_view name) const {
    const auto found = equipment_.find(name);
    return found == equipment_.end() ? nullptr : found->second;
}

engine::SlotPtr EquipmentService::getSlot(std::string_view slotName) const {
    const auto found = slots_.find(slotName);
    return found == slots_.end() ? nullptr : found->second;
}

EquipmentPtr EquipmentService::getEquipedItem(std::string_view slotName) const {
    const auto name = textAt(readDocument(), equippedKey(slotName));
    if (!name) return nullptr;
    EquipmentPtr record = getEquipment(*name);
    if (!record) {
        utils::log.warn("Document [" + std::string(EQUIPMENT_DOCUMENT) + "]: slot [" + std::string(slotName) + "] holds [" +
                        *name + "], which is not in the catalogue.");
        return nullptr;
    }
    // The slot is set on the shared catalogue record, not on a copy, so every holder of that
    // record sees it.
    record->slot = getSlot(slotName);
    return record;
}

// Lists the filled ammunition slots beginning with the active one and wrapping round. With "ammo3"
// active, start is 2 and the order is ammo3, ammo4, ammo1, ammo2; empty slots and unknown names
// are left out, so the list may be shorter than four.
std::vector<EquipmentPtr> EquipmentService::getEquippedAmmo() const {
    const Json& document = readDocument();
    const auto active = textAt(document, std::string(ACTIVE_AMMO_SLOT));
    std::size_t start = 0;
    for (std::size_t i = 0; i < AMMO_SLOTS.size(); ++i)
        if (active && AMMO_SLOTS[i] == *active) start = i;
    std::vector<EquipmentPtr> ammunition;
    for (std::size_t k = 0; k < AMMO_SLOTS.size(); ++k) {
        const std::string_view slotName = AMMO_SLOTS[(start + k) % AMMO_SLOTS.size()];
        const auto name = textAt(document, equippedKey(slotName));
        EquipmentPtr record = name ? getEquipment(*name) : nullptr;
        if (!record) continue;
        // Set on the shared record as well, so it stays there after the returned list is gone.
        record->slotName = std::string(slotName);
        ammunition.push_back(std::move(record));
    }
    return ammunition;
}

// Locked and unpurchased entries are listed too, with their flags telling them apart; nothing is
// filtered by availability. Where a slot may be empty, the first choice is a new nameless record,
// marked available and purchased so that it reads like something the player owns.
std::vector<EquipmentPtr> EquipmentService::getAvailableEquipment(std::string_view slotName) const {
    std::vector<EquipmentPtr> choices;
    const engine::SlotPtr slot = getSlot(slotName);
    if (slot && slot->allowEmpty()) {
        engine::EquipmentFields empty;
        empty.available = true;
        empty.purchased = true;
        choices.push_back(std::make_shared<engine::Equipment>(std::move(empty)));
    }
    for (std::string_view name : orderedEquipment(slotName))
        if (EquipmentPtr record = getEquipment(name)) choices.push_back(std::move(record));
    return choices;
}

// Builds the layers from bottom to top: the armed base, the accessories in slot order, then the
// overlay. Until bacon is available the hero counts as unarmed and gets at most the one unarmed
// picture, without accessories. An unknown state gives an empty list.
std::vector<engine::SpriteInfoPtr> EquipmentService::getCurrentSpritesInfo(std::string_view playerStateName) const {
    std::vector<engine::SpriteInfoPtr> layers;
    const HeroLayers* hero = heroLayers(playerStateName);
    if (!hero) return layers;
    const EquipmentPtr bacon = getEquipment(Enums::AmmoName::BACON);
    const bool armed = bacon && bacon->available == true;
    if (!armed) {
        if (hero->unarmed) layers.push_back(hero->unarmed);
        return layers;
    }
    layers.push_back(hero->armed);
    const Json& document = readDocument();
    for (std::string_view slotName : ACCESSORY_SLOTS) {
        const auto name = textAt(document, equippedKey(slotName));
        const EquipmentPtr record = name ? getEquipment(*name) : nullptr;
        const engine::Accessory* accessory = record ? record->asAccessory() : nullptr;
        if (!accessory) continue;
        // An accessory without a picture for this state adds no layer.
        if (auto layer = accessory->getSpriteInfo(playerStateName)) layers.push_back(std::move(layer));
    }
    if (hero->overlay) layers.push_back(hero->overlay);
    return layers;
}

// Puts an entry into a slot, or empties the slot when name is empty. The name is not compared with
// the slot's list here, so the caller must pass a fitting one; otherwise repairEquipped replaces
// it at the next start. False means that nothing was changed.
bool EquipmentService::setEquipedItem(std::string_view slotName, std::optional<std::string> name) {
    Json document = readDocument();
    const std::string key = equippedKey(slotName);
    const auto previous = textAt(document, key);
    if (!name && previous && among(AMMO_SLOTS, slotName)) {
        // At least one ammunition slot must stay filled: with only "ammo1" in use, emptying it is
        // refused, while with "ammo2" filled as well it is allowed.
        const bool othersFilled = std::any_of(AMMO_SLOTS.begin(), AMMO_SLOTS.end(), [&](std::string_view other) {
            return other != slotName && textAt(document, equippedKey(other)).has_value();
        });
        if (!othersFilled) {
            utils::log.warn("Slot [" + std::string(slotName) + "] keeps the last equipped ammunition.");
            return false;
        }
    }
    if (name) document[key] = *name;
    else document.erase(key);
    // Putting the same entry back into its slot is not logged.
    if (!previous || previous != name) logChange(slotName, name);
    EquipmentPtr seen;
    if (name) {
        EquipmentPtr record = getEquipment(*name);
        if (record && record->isNew) {
            record->isNew = false;
            document[*name]["isNew"] = false;
            seen = std::move(record);
        }
    }
    writeDocument(document);
    // Fired after the write, so a listener that reads the document finds the new state. Equipping
    // something already seen fires nothing.
    if (seen) utils::EventBus::shared().fire(utils::formatText(utils::EventNames::EQUIPMENT_UPDATED_FORMAT, *name), seen);
    return true;
}

void EquipmentService::markEquipmentSeen(std::string_view name) {
    const EquipmentPtr record = getEquipment(name);
    // Leaves early for entries already seen, so markSlotAsSeen writes the document once per new
    // entry and not for the whole list. Unlike setEquipedItem, this fires no event.
    if (!record || !record->isNew) return;
    Json document = readDocument();
    record->isNew = false;
    document[std::string(name)]["isNew"] = false;
    writeDocument(document);
}

void EquipmentService::markSlotAsSeen(std::string_view slotName) {
    for (std::string_view name : orderedEquipment(slotName)) markEquipmentSeen(name);
}

void EquipmentService::unlockEquipment(std::string_view name) {
    // An unknown name is ignored here, whereas the purchase methods and useItem throw.
    if (const EquipmentPtr record = getEquipment(name)) unlock(*record);
}

void EquipmentService::unlockSlot(std::string_view slotName) {
    if (const engine::SlotPtr slot = getSlot(slotName)) unlock(*slot);
}

// Does nothing for a record that is already available, so repeated events neither show a second
// toast nor reset the quantity.
void EquipmentService::unlock(engine::Equipment& record) {
    if (record.available == true) return;
    const engine::UnlockInfo& info = record.getUnlockInfo();
    const std::string& name = record.getName();
    Json document = readDocument();
    record.available = true;
    record.isNew = true;
    document[name]["available"] = true;
    document[name]["isNew"] = true;
    if (info.purchasedOnUnlock) {
        record.purchased = true;
        document[name]["purchased"] = true;
    }
    // Must come before the auto-equip below, which reads the document afresh and writes it again.
    writeDocument(document);
    if (info.toast && hooks_.showToast) hooks_.showToast(UnlockToast{record.getUnlockText(hooks_.strings), record.getImageInfo()});
    if (record.qty && info.initialQty) {
        record.qty = *info.initialQty;
        InventoryService::save(quantityKey(name), *info.initialQty);
    }
    // setEquipedItem also clears isNew, so an entry equipped on unlocking does not stay marked as
    // new.
    if (info.autoEquipSlot) setEquipedItem(*info.autoEquipSlot, name);
}

// Slots have no toast, quantity or auto-equip, so the flags are the whole change.
void EquipmentService::unlock(engine::EquipmentSlot& slot) {
    if (slot.available == true) return;
    Json document = readDocument();
    slot.available = true;
    document[slot.getName()]["available"] = true;
    if (slot.getUnlockInfo().purchasedOnUnlock) {
        slot.purchased = true;
        document[slot.getName()]["purchased"] = true;
    }
    writeDocument(document);
}

void EquipmentService::unlockWhere(const std::function<bool(const engine::UnlockInfo&)>& named) {
    // unlock changes the records but adds or removes none, so the map can be walked meanwhile.
    // Each unlock writes the document for itself.
    for (const auto& [name, record] : equipment_)
        if (record->available != true && named(record->getUnlockInfo())) unlock(*record);
    for (const auto& [name, slot] : slots_)
        if (slot->available != true && named(slot->getUnlockInfo())) unlock(*slot);
}

// Adds the new gem balance to the caller's changes and writes them together: 120 gems less a cost
// of 50 are stored as 70. That the balance covers the cost is a precondition of both purchase
// methods.
void EquipmentService::pay(double cost, std::vector<utils::Documents::Change> changes, GemCounter* gemCounter) const {
    const std::string gem(InventoryService::Item::GEM);
    const double balance = InventoryService::get(gem) - cost;
    InventoryService::logIfChanged(gem, balance);
    changes.push_back(InventoryService::change(gem, balance));
    utils::Documents::changeTogether(changes);
    // The counter only shows the charge: the balance it saves is the one just written.
    if (gemCounter) gemCounter->deductGems(cost);
}

// Counted entries add to their quantity and can be bought again; the others are bought once. False
// means nothing was bought or charged, because a counted entry came without a quantity or the
// entry is already owned. An explicit cost, even 0, takes precedence over the record's own, and a
// record without a cost is free.
bool EquipmentService::purchaseEquipment(const PurchaseParams& params) {
    const EquipmentPtr record = getEquipment(params.equipmentName);
    if (!record) throw std::logic_error("No equipment is named [" + params.equipmentName + "].");
    const double cost = params.cost ? *params.cost : record->getCost().value_or(0);
    // The item and the gems are written together, so a purchase is never half made.
    std::vector<utils::Documents::Change> changes;
    std::optional<int> quantity;
    if (record->qty) {
        if (!params.qty) return false;
        // Added in 64 bits, so the sum cannot overflow before it is clamped: 3 held and 5 bought
        // give 8, a sum below zero gives 0 and one above the maximum gives the maximum.
        quantity = static_cast<int>(std::clamp<std::int64_t>(std::int64_t(*record->qty) + *params.qty, 0,
                                                             InventoryService::MAX_QUANTITY));
        InventoryService::logIfChanged(quantityKey(params.equipmentName), *quantity);
        changes.push_back(InventoryService::change(quantityKey(params.equipmentName), *quantity));
    } else {
        if (record->purchased) return false;
        // Names the single member to change instead of a whole document, which lets it go into the
        // same write as the gems.
        changes.push_back({std::string(EQUIPMENT_DOCUMENT), utils::Documents::pointerTo({params.equipmentName, "purchased"}), true});
    }
    AnalyticsSink::Params event{{"equipmentName", params.equipmentName}, {"cost", utils::Number::text(cost)}};
    if (params.qty) event["qty"] = std::to_string(*params.qty);
    AnalyticsSink::logEvent("equipment.purchased", event);
    pay(cost, std::move(changes), params.gemCounter);
    // The record changes only after pay has returned, so if pay throws, memory still shows the
    // entry as not bought.
    if (quantity) record->qty = *quantity;
    else record->purchased = true;
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::EQUIPMENT_UPDATED_FORMAT, params.equipmentName), record);
    return true;
}

bool EquipmentService::purchaseSlot(const SlotPurchaseParams& params) {
    const engine::SlotPtr slot = getSlot(params.slotName);
    if (!slot) throw std::logic_error("No slot is named [" + params.slotName + "].");
    if (slot->purchased) return false;
    const double cost = slot->cost.value_or(0);
    AnalyticsSink::logEvent("equipment.purchased", {{"equipmentName", params.slotName}, {"cost", utils::Number::text(cost)}});
    // The same order as in purchaseEquipment: the stored change and the charge first, then the
    // record, then the event.
    pay(cost, {{std::string(EQUIPMENT_DOCUMENT), utils::Documents::pointerTo({params.slotName, "purchased"}), true}},
        params.gemCounter);
    slot->purchased = true;
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::SLOT_UPDATED_FORMAT, params.slotName), slot);
    return true;
}

void EquipmentService::useItem(std::string_view name) {
    const EquipmentPtr record = getEquipment(name);
    if (!record) throw std::logic_error("No equipment is named [" + std::string(name) + "].");
    // Stops at 0, so using an entry with none left, or with no quantity set, does not make the
    // count negative.
    record->qty = std::max(0, record->qty.value_or(0) - 1);
    InventoryService::save(quantityKey(name), *record->qty);
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::EQUIPMENT_UPDATED_FORMAT, std::string(name)), record);
}

// The listeners capture this service, so they must not stay registered after it is destroyed.
std::vector<platform::Subscription> EquipmentService::registerEventListeners() {
    utils::EventBus& bus = utils::EventBus::shared();
    std::vector<platform::Subscription> subscriptions;
    subscriptions.push_back(bus.registerListener(utils::EventNames::AMMO_SWITCHED, [this](const utils::EventArgs& args) {
        const auto slotName = args.get<EquipmentPtr>(0)->getSlotName();
        if (!slotName) return;
        Json document = readDocument();
        // Stores the slot so that the next getEquippedAmmo starts with it; ammunition that names
        // no slot leaves the stored one unchanged.
        document[std::string(ACTIVE_AMMO_SLOT)] = *slotName;
        writeDocument(document);
    }));
    subscriptions.push_back(bus.registerListener(utils::EventNames::LEVEL_UNLOCKED, [this](const utils::EventArgs& args) {
        const double world = args.number(0), level = args.number(1);
        unlockWhere([&](const engine::UnlockInfo& info) {
            // Needs the exact world and level; an empty index is equal to no number. Rules tied to
            // a survival level are left to the listener below.
            return !info.survivalLevelIndex && info.worldIndex == world && info.levelIndex == level;
        });
    }));
    subscriptions.push_back(bus.registerListener(utils::EventNames::LEVEL_HIGHEST_WAVE_COMPLETED, [this](const utils::EventArgs& args) {
        const double survivalLevel = args.number(0), wave = args.number(1);
        unlockWhere([&](const engine::UnlockInfo& info) {
            // Lower waves count as well: completing wave 7 unlocks rules for waves 5 and 7 of that
            // survival level, but not for 8.
            return info.survivalLevelIndex == survivalLevel && info.survivalHighestWave && *info.survivalHighestWave <= wave;
        });
    }));
    return subscriptions;
}

}  // namespace services
