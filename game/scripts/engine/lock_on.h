#pragma once
// The hero's aim assist. Of the enemies whose hit boxes touch the "aim" cone of his turret, it
// locks on to the nearest one he can see that lies within 30 degrees of the turret's angle, marks
// it with an animated reticle and turns the turret toward it every frame, until the target dies,
// leaves the world or moves more than 640 units away, or the player aims elsewhere. Shots fired
// meanwhile fly straight at the target.
//
// One at a time: `init` starts it for a hero, `destroy` ends it. Its state lives in the running
// game; its listeners (the World's "world.frame" and the contacts of the hero's turret body) end
// with `destroy`.
#include <memory>

#include "scripts/components/animation.h"
#include "scripts/engine/entity.h"

namespace engine::LockOn {

inline constexpr double TILE_SIZE = 64;
inline constexpr double MAX_DISTANCE = 10 * TILE_SIZE;  // a target farther away is dropped
inline constexpr double HALF_MAX_ARC = 30;              // degrees off the turret's angle, exclusive
inline constexpr const char* RETICLE_IMAGE = "images/sprites/reticle.png";
inline constexpr const char* TURRET = "turret";

// Starts lock-on for the hero, ending an earlier run first. std::logic_error when the hero has no
// sprite on the map or its turret rotatable has no body.
void init(Entity& hero);
// After the player turned the turret: keeps the target while it lies in the cone, else chooses
// anew.
void coneRotated();
// One frame of the running World: chooses a target when enemies joined the cone during the frame's
// physics step while there was none (so the nearest counts, whichever contact came first), drops
// a lost target, and turns the turret toward the target.
void frame();
bool isInitialized();
bool isLockedOn();
// The target, or null.
Entity* getLockedOnEntity();
// The reticle on the target, or null (none laid, or its picture could not be read).
std::shared_ptr<components::Animation> getReticle();
// Moves the watch to another hero; candidates and target stay. Nothing when not initialised.
void setPlayerEntity(Entity& hero);
// While paused no contact counts and frames and aiming change nothing; the target keeps its
// reticle.
void pause();
void resume();
bool isPaused();
// Ends lock-on and clears `paused`; nothing else when not initialised.
void destroy();

}  // namespace engine::LockOn
