#pragma once
// The base of the twelve places on the hero where equipment is put.
#include <memory>
#include <optional>
#include <string>

#include "scripts/engine/unlockable.h"

namespace engine {

struct SlotFields : Unlockable {
    std::optional<std::string> name;      // a slot name: "ammo1", "head", ...
    std::optional<std::string> slotType;  // entries of the same slotType fit
    std::optional<bool> nullable;         // may be left empty
    std::optional<int> cost;              // price of a slot that opens without being owned

    // Kept by the equipment service, as for entries.
    std::optional<bool> available;
    bool purchased = false;
};

class EquipmentSlot : public SlotFields {
public:
    explicit EquipmentSlot(SlotFields fields) : SlotFields(std::move(fields)) {}
    EquipmentSlot(const EquipmentSlot&) = delete;
    EquipmentSlot& operator=(const EquipmentSlot&) = delete;

    // EquipmentSlot's layer of a composition, the last: throws "Equipment slot must have a unique
    // name." or "Equipment slot must have a slotType.", then makes the slot non-nullable unless
    // something said otherwise.
    static void construct(SlotFields& record);

    const std::string& getType() const { return *slotType; }
    bool allowEmpty() const { return nullable.value_or(false); }
    const std::string& getName() const { return *name; }
};

using SlotPtr = std::shared_ptr<EquipmentSlot>;

}  // namespace engine
