/*
 * Checks that an accessory record has layers, and hands out per-state copies carrying the entry's
 * own tint and scale.
 */
#include "scripts/engine/accessory.h"

#include <stdexcept>

namespace engine {

void Accessory::construct(EquipmentFields& record) {
    if (!record.spriteInfo) throw std::logic_error("Accessory must have spriteInfo.");
}

SpriteInfoPtr Accessory::getSpriteInfo(std::string_view playerStateName) const {
    if (!spriteInfo) return nullptr;
    const auto found = spriteInfo->find(playerStateName);
    // A state listed with a null layer counts as having none.
    if (found == spriteInfo->end() || !found->second) return nullptr;
    auto layer = std::make_shared<SpriteInfo>(*found->second);
    // Overwrites the copied tint even when the entry has none.
    layer->color = getColor();
    layer->scale = getScale();
    return layer;
}

}  // namespace engine
