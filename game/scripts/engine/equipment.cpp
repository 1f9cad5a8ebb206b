/*
 * Checks a composed record and turns it into what the player reads and sees: icon, display name
 * and unlock text. The text methods work through a string lookup and fall back when it yields
 * nothing. `construct` has to accept the record first, because the other methods dereference
 * `name` and `imageName` unchecked.
 */
#include "scripts/engine/equipment.h"

#include <stdexcept>

#include "scripts/utils/format.h"
#include "scripts/utils/string.h"

namespace engine {

namespace {

std::string textOr(const StringLookup& strings, const std::string& id, const std::string& fallback) {
    // An empty `std::function` throws when called, so a missing lookup is treated as one that
    // found nothing.
    std::string text = strings ? strings(id) : std::string();
    return text.empty() ? fallback : text;
}

}  // namespace

void Equipment::construct(EquipmentFields& record) {
    if (!record.name) throw std::logic_error("Equipment must have a unique name.");
    if (!record.imageName) throw std::logic_error("Equipment must have an imageName.");
}

ImageInfo Equipment::getImageInfo() const {
    // An unset `available` is not equal to false, so it gives the normal icon. With imageName
    // "bow", false gives "images/equipment/bow_preview.png".
    const bool locked = available == false;
    return ImageInfo{std::string(EQUIPMENT_IMAGE_PATH) + *imageName + (locked ? "_preview" : "") + ".png", color};
}

std::string Equipment::getDisplayName(const StringLookup& strings) const {
    if (available == false) return "Locked";
    return textOr(strings, "equipmentNames." + *name, *name);
}

std::string Equipment::getUnlockText(const StringLookup& strings) const {
    const std::string kind = slotType.value_or("");
    const std::string kindText = strings ? strings("equipmentSlotTypeName." + kind) : std::string();
    const std::string kindWord = kindText.empty() ? kind : utils::initcap(kindText);
    const std::string templateText = strings ? strings("formatted.unlockBasic") : std::string();
    return utils::formatText(templateText, kindWord, textOr(strings, "equipmentNames." + *name, *name));
}

}  // namespace engine
