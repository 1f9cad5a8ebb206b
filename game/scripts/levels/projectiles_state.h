#pragma once
// The projectile launcher's state and the steps its files share; for the launcher's own files
// only (projectiles.cpp, projectiles_oink.cpp, projectiles_aiming.cpp).
#include <memory>
#include <optional>
#include <vector>

#include "scripts/components/scope.h"
#include "scripts/engine/entity.h"
#include "scripts/levels/projectiles.h"

namespace levels::Projectiles::detail {

struct State {
    // The one auto-fire timer, made in the World's scope.
    platform::TimerHandle autoFireTimer;
    // Whether the running World's pause ends auto-fire already.
    bool watchingPause = false;
    std::optional<AimingMode> aiming;
    int aimingRuns = 0;
};

State& state();

// One of the given sounds: `soundId`, else one of `soundIds` at random; nothing for neither.
void playSound(const std::optional<int>& soundId, const std::vector<int>& soundIds);
void fireForce(engine::Entity& firer, const ForceParams& force);
// Ends a running aiming mode without calling its callback.
void endAimingQuietly();

}  // namespace levels::Projectiles::detail
