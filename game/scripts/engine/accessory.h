#pragma once
// The equipment kind of accessories: something the hero wears, drawn as one layer per hero state.
#include <optional>
#include <string_view>

#include "scripts/engine/equipment.h"

namespace engine {

class Accessory : public Equipment {
public:
    using Equipment::Equipment;

    // Accessory's layer of a composition: it adds no defaults, but throws "Accessory must have
    // spriteInfo." without layers.
    static void construct(EquipmentFields& record);

    // A new layer for that hero state with the entry's tint and scale (absent when the entry has
    // none), or nothing when the entry has no layer for the state. The shared layer is left as it is.
    SpriteInfoPtr getSpriteInfo(std::string_view playerStateName) const;
    std::optional<Rgb> getColor() const { return color; }
    std::optional<double> getScale() const { return scale; }

    const Accessory* asAccessory() const override { return this; }
};

}  // namespace engine
