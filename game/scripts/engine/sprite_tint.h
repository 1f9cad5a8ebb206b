#pragma once
// Colour tints laid over a sprite's parts (a frozen mob turns icy blue). Tints stack: the newest
// one shows, removing it shows the one before, and removing the last gives every part back the
// colour it had before the first.
#include <string>
#include <vector>

#include "scripts/components/component_api.h"

namespace engine {

// The tint of a colour {r, g, b} (a missing channel counts as 0) on the 0..255 scale: the
// strongest channel becomes 255 and the others keep their distance below it, so {0, 0, 50} gives
// {205, 205, 255}. The alpha of `present`, the part's colour now, is kept.
components::ColorList tintColor(const components::ColorList& color, const std::optional<components::ComponentColor>& present);

struct TintEntry {
    components::ColorList color;
    std::string modifierId;
};

struct TintRemoval {
    components::ComponentPtr component;
    std::optional<components::ComponentColor> color;  // unset: none was given, white
};

class SpriteTints {
public:
    // `parts`: the components that take tints, fixed for the sprite's life.
    explicit SpriteTints(std::vector<components::ComponentPtr> parts = {}) : parts_(std::move(parts)) {}

    void addTint(const std::string& modifierId, const components::ColorList& color);
    // Removes the oldest tint of that id; an id that is not active changes nothing.
    void removeTint(const std::string& modifierId);

    const std::vector<TintEntry>& tintInfo() const { return tintInfo_; }
    // While tints are active: each part with the colour it had before the first of them.
    const std::vector<TintRemoval>& tintRemovalInfo() const { return tintRemovalInfo_; }
    const std::vector<components::ComponentPtr>& parts() const { return parts_; }

private:
    void apply(const components::ColorList& color);

    std::vector<components::ComponentPtr> parts_;
    std::vector<TintEntry> tintInfo_;
    std::vector<TintRemoval> tintRemovalInfo_;
};

}  // namespace engine
