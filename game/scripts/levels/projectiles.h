#pragma once
// The projectile launcher: turns the hero's fire input and his use of items into things in the
// World. It fires single shots of the current ammunition (at most one per `fireCooldown` per
// firer, aimed at the locked-on enemy when there is one, else along the firer's turret), keeps
// one auto-fire running, oinks (a push of what the firer's force cone holds, which also sends
// Vegans to work), fires barrages, lays mines, and runs the on-screen aiming mode of a thrown item.
//
// Its module state is the one auto-fire timer and the aiming mode while it runs; both end at
// `destroy`, and with the running game. Everything it starts (the auto-fire timer, the reveal of
// a new shot, the aiming mode's stick timer) belongs to the World and ends with it; auto-fire
// also ends when the World pauses, and the aiming mode ends quietly, without its callback, when
// the World ends under it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/timer/timers.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/composite.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/engine/equipment.h"
#include "scripts/scenes/common.h"

namespace levels::Projectiles {

inline constexpr double DEFAULT_FIRE_COOLDOWN = 75;        // ms between two single shots of one firer
inline constexpr double DEFAULT_AUTO_FIRE_COOLDOWN = 150;  // ms between two auto-fire shots
inline constexpr int OINK_COOLDOWN_TICKS = 5;              // pushed at tick t, pushed again from t + 6 on
inline constexpr const char* GAME_CONTROLLER_ID = "projectileLauncher";
inline constexpr double DEFAULT_OINK_VELOCITY = 25;
inline constexpr int FIRED_FORCE_TICKS = 3;     // the firer shows his oink this long
inline constexpr int OINK_PARALYSIS_TICKS = 2;  // a pushed walker is carried by the push this long
inline constexpr double SHOT_REVEAL_DELAY = 100;  // ms a new shot stays hidden (it leaves from inside the firer)
// The aiming mode: the marks lie this far below the firer's centre, squashed to the ground.
inline constexpr double AIM_OFFSET_Y = 64;
inline constexpr double AIM_Y_SCALE = 0.9;
inline constexpr double RANGE_RING_SCALE = 0.9;  // of the target range
inline constexpr double AIM_STEP = 15;           // px per step of the stick
inline constexpr double AIM_STEP_TIME = 5;       // ms
inline constexpr double AIM_BOUND = 0.8;         // of the target range squared: how far a stick step may go
inline constexpr const char* CROSSHAIR_IMAGE = "images/controls/target/crosshair.png";
inline constexpr const char* RANGE_SHADOW_IMAGE = "images/controls/target/range_shadow.png";

// A shot to fire.
struct ProjectileParams {
    std::string entityName;  // the shot's kind
    std::optional<double> fireCooldown, autoFireCooldown;  // ms
    std::optional<int> soundId;
    std::vector<int> soundIds;             // one of them, when there is no soundId
    std::optional<double> startDistance;   // px ahead of the firer's centre
    std::optional<double> damageMultiplier;
    std::optional<bool> pierce;
};

// The oink.
struct ForceParams {
    std::optional<double> velocity;  // the push's force; DEFAULT_OINK_VELOCITY when unset
    std::optional<int> soundId;
    std::vector<int> soundIds;
};

// A shot, else an oink.
struct FireParams {
    engine::EntityHandle firingEntity;
    std::optional<ProjectileParams> projectile;
    std::optional<ForceParams> force;
};

struct ItemUseParams {
    engine::EntityHandle firingEntity;
    engine::EquipmentPtr item;  // the consumable item used
    // Where the aiming mode's Ok and Cancel buttons go: the level's layout.
    components::ComponentPtr levelLayout;
    // The aiming mode's end: called once, with true when the item was thrown.
    std::function<void(bool launched)> callback;
};

// A single shot or an oink. Nothing while the firer charges.
void fire(const FireParams& params);
// Fires now and every `autoFireCooldown` ms until stopped or the World pauses or ends, on one
// timer; an oink fires once.
void startAutoFiring(const FireParams& params);
void stopAutoFiring();
bool isAutoFiring();
// A ring of the item's `numProjectiles` shots around the firer, the last due east.
void fireBarrage(const ItemUseParams& params);
// The item's mine where the firer stands.
void layMine(const ItemUseParams& params);
// The aiming mode of a thrown item; its end calls the callback. The caller has paused the World.
void prepareItemForLaunch(ItemUseParams params);
// Stops auto-fire and ends a running aiming mode without its callback: the level is over.
void destroy();

// What the aiming mode holds while it runs.
struct AimingMode {
    ItemUseParams use;
    std::shared_ptr<components::AbsoluteLayout> mapLayout;
    bool launched = false;
    std::shared_ptr<components::Composite> rangeComposite, rangeShadowComposite, effectComposite;
    controls::ButtonPtr okButton, cancelButton;
    controls::FocusManagerPtr focusManager;
    SceneCommon::BackHandlePtr backHandle;
    // The aim point, in map coordinates.
    double targetX = 0, targetY = 0;
    bool isMoving = false;
    double movementAngle = 0;  // degrees
    platform::TimerHandle movementTimer;
    int run = 0;  // tells this mode from a later one
};

// The running aiming mode, or null.
const AimingMode* aimingMode();

}  // namespace levels::Projectiles
