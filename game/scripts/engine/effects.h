#pragma once
// One-shot sheet animations laid over the map: a dust puff (below the point), an explosion
// (above it) and a healing sparkle (on it). Each plays its one sequence `loopCount` times and
// leaves the display when that is over; callers cannot stop or move it. Effects run on platform
// time: pausing the World neither holds their animation nor delays their removal.
//
// While the World runs, an effect's removal belongs to the World and ends with it, taking the
// animation off the display; otherwise it belongs to this module. A sheet image that cannot be
// read is warned about once and the effect plays without pixels.
#include <optional>

#include "scripts/components/component_api.h"

namespace engine::Effects {

inline constexpr double DUST_PUFF_ANIMATION_TIME = 1000;
inline constexpr double EXPLOSION_ANIMATION_TIME = 1000;
inline constexpr double HEALING_ANIMATION_TIME = 1500;

struct EffectParams {
    // In the parent's coordinates: map coordinates for the default parent.
    double x = 0, y = 0;
    // Unset: the root layout of the World's map. Without either the effect is skipped with a
    // warning.
    components::ComponentPtr parent;
    std::optional<double> alpha;  // 1
    std::optional<double> scale;  // the effect's own
    std::optional<double> time;   // ms for one pass of the sequence; the effect's own
    std::optional<int> loopCount;  // 1
};

void dustPuff(const EffectParams& params);
void explosion(const EffectParams& params);
void healing(const EffectParams& params);

}  // namespace engine::Effects
