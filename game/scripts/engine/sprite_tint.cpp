/*
 * Paints colour tints over a fixed list of parts and takes them off again in whatever order they
 * end. The first addTint saves the colours, each tint is then painted over the last, and
 * removeTint repaints from the newest entry left or, with none left, puts the saved colours back.
 */
#include "scripts/engine/sprite_tint.h"

#include <algorithm>
#include <variant>

namespace engine {

namespace {

double channel(const components::ColorList& color, std::size_t i) { return i < color.size() ? color[i] : 0.0; }

// A colour on the 0..1 scale has no number above 1.
bool unitScale(const components::ColorList& color) {
    return std::none_of(color.begin(), color.end(), [](double c) { return c > 1; });
}

}  // namespace

components::ColorList tintColor(const components::ColorList& color, const std::optional<components::ComponentColor>& present) {
    // For {100, 50, 0} m is 100, which gives {255, 205, 155}; for black m is 0 and the tint is
    // white.
    const double m = std::max({0.0, channel(color, 0), channel(color, 1), channel(color, 2)});
    components::ColorList tint{255 - m + channel(color, 0), 255 - m + channel(color, 1), 255 - m + channel(color, 2)};
    if (present) {
        // A list with fewer than four numbers has no alpha, so the tint keeps three channels. An
        // alpha of 0.5 in {1, 1, 1, 0.5} becomes 127.5.
        if (const auto* list = std::get_if<components::ColorList>(&*present); list && list->size() >= 4) {
            // The tint is on the 0..255 scale, so an alpha written on the 0..1 scale is brought onto it.
            tint.push_back(unitScale(*list) ? (*list)[3] * 255 : (*list)[3]);
        }
    }
    return tint;
}

void SpriteTints::apply(const components::ColorList& color) {
    for (const components::ComponentPtr& part : parts_) {
        components::ColorList tint = tintColor(color, part->getColor());
        part->setColor(tint);
    }
}

void SpriteTints::addTint(const std::string& modifierId, const components::ColorList& color) {
    // Saved only while no tint is active: later on the parts already wear a tint, which would be
    // saved as their own colour.
    if (tintInfo_.empty()) {
        tintRemovalInfo_.clear();
        for (const components::ComponentPtr& part : parts_) tintRemovalInfo_.push_back({part, part->getColor()});
    }
    apply(color);
    tintInfo_.push_back({color, modifierId});
}

void SpriteTints::removeTint(const std::string& modifierId) {
    auto found = std::find_if(tintInfo_.begin(), tintInfo_.end(), [&](const TintEntry& e) { return e.modifierId == modifierId; });
    if (found == tintInfo_.end()) return;
    tintInfo_.erase(found);
    if (!tintInfo_.empty()) {
        apply(tintInfo_.back().color);
        return;
    }
    for (TintRemoval& removal : tintRemovalInfo_) {
        components::ComponentColor restored = removal.color.value_or(components::ComponentColor{components::ColorList{255, 255, 255}});
        removal.component->setColor(restored);
    }
    tintRemovalInfo_.clear();
}

}  // namespace engine
