#pragma once
// The named loading steps of a level, queued in the resource loader in their fixed order when the
// level scene is created: controllers, the map and its camera, the World made paused, the hero,
// the input, the HUD, statistics, sounds and lock-on. Six are left out when their condition fails
// (conditions are read once, at queueing).
#include <memory>
#include <string>
#include <vector>

#include "scripts/components/rectangle.h"
#include "scripts/levels/factory.h"

namespace levels::LevelSteps {

// Fewer tries than this per enemy and the scattering gives up with a warning: a map with too
// little free room never hangs the load.
inline constexpr int MAX_PLACEMENT_TRIES = 200;

// The hidden dim rectangle over the whole screen that the pause overlay shows: it takes every
// touch on the level while shown.
std::shared_ptr<components::Rectangle> pauseOverlayBackground(const components::ComponentPtr& parent);

// Queues the steps and returns their names in order.
std::vector<std::string> queue(const LevelPtr& level, const std::shared_ptr<const FactoryParams>& factory,
                               const std::shared_ptr<LevelParams>& params);

}  // namespace levels::LevelSteps
