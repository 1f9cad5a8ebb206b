#pragma once
// The base of every catalogue entry. An entry's record holds the fields its composition filled
// (see composition.h) and the state the equipment service keeps on it while the game runs; the
// service builds one record per name and shares it, so every holder sees state changes at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/engine/rgb.h"
#include "scripts/engine/sprite_info.h"
#include "scripts/engine/unlockable.h"

namespace engine {

inline constexpr std::string_view EQUIPMENT_IMAGE_PATH = "images/equipment/";

class Accessory;
class EquipmentSlot;

// A pack in which a consumable item is sold: `qty` items for `cost` gems.
struct QuantityPack {
    int cost = 0;
    int qty = 0;

    bool operator==(const QuantityPack&) const = default;
};

struct ImageInfo {
    std::string file;
    std::optional<Rgb> color;
};

// The localised text of a string id, empty when the strings document has none.
using StringLookup = std::function<std::string(std::string_view id)>;

struct EquipmentFields : Unlockable {
    std::optional<std::string> name;
    std::optional<std::string> imageName;  // icon file stem under EQUIPMENT_IMAGE_PATH
    std::optional<std::string> slotType;   // "accessory", "ammo", "item" or "ability"
    std::optional<int> cost;               // price of an entry sold whole
    std::optional<Rgb> color;              // tint of the icon and of every layer
    std::optional<std::string> slotName;   // accessories: their slot; ammunition: where it was last found
    std::shared_ptr<const SpriteInfoByState> spriteInfo;  // accessories; shared by every record of a look
    std::optional<double> scale;
    std::optional<std::string> entityName;  // what one shot, thrown item or mine creates
    std::optional<double> fireCooldown;     // ms
    std::optional<double> autoFireCooldown; // ms
    std::optional<double> cooldown;         // world ticks of 100 ms
    std::optional<int> qty;                 // present exactly on consumable items
    std::optional<std::vector<QuantityPack>> costs;
    std::optional<bool> isBarrage;
    std::optional<int> numProjectiles;
    std::optional<double> damageMultiplier;
    std::optional<bool> pierce;
    std::optional<bool> isLaunchable;
    std::optional<double> effectRadius;
    std::optional<double> targetRange;
    std::optional<bool> isMine;

    // Kept by the equipment service. Only `available` == false counts as locked.
    std::optional<bool> available;
    bool purchased = false;
    bool isNew = false;
    // The slot the record was last fetched from as equipped.
    std::shared_ptr<EquipmentSlot> slot;
};

class Equipment : public EquipmentFields {
public:
    explicit Equipment(EquipmentFields fields) : EquipmentFields(std::move(fields)) {}
    Equipment(const Equipment&) = delete;
    Equipment& operator=(const Equipment&) = delete;
    virtual ~Equipment() = default;

    // Equipment's layer of a composition, always the last: throws "Equipment must have a unique
    // name." or "Equipment must have an imageName.".
    static void construct(EquipmentFields& record);

    // The icon: the "_preview" picture while the entry is locked, tinted with the entry's colour.
    ImageInfo getImageInfo() const;
    std::optional<int> getCost() const { return cost; }
    std::optional<std::string> getSlotName() const { return slotName; }
    // std::bad_optional_access on the empty choice of a slot list, which has no name.
    const std::string& getName() const { return name.value(); }
    // "Locked" while locked; else the localised name, or the name itself when there is none.
    std::string getDisplayName(const StringLookup& strings) const;
    // The unlock toast's text: "formatted.unlockBasic" filled with the slot type's word and the name.
    std::string getUnlockText(const StringLookup& strings) const;

    // Capability query: the accessory part of the record, when it is one.
    virtual const Accessory* asAccessory() const { return nullptr; }
};

using EquipmentPtr = std::shared_ptr<Equipment>;

}  // namespace engine
