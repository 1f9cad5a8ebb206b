#pragma once
// The gameplay scene of one level. A level script hands its LevelParams to a flavour (campaign or
// survival), which adds its own hooks (FactoryParams) and asks `LevelFactory::build` for the
// scene; the level script registers that scene under its name, and the level loader goes to it.
//
// Each entry of the scene makes a fresh Level, shows the pre-level equip overlay, runs the level's
// named loading steps behind the loading overlay once Play is pressed, then the level intro and
// the start chain of hooks, and plays with the World running. Leaving the scene tears the level
// down in a fixed order and clears the event bus. A replay reloads the scene: the parameters it was
// last entered with are used again.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "scripts/engine/wave_definition.h"
#include "scripts/engine/world.h"
#include "scripts/levels/level.h"
#include "scripts/levels/level_scene_params.h"
#include "scripts/utils/event_args.h"

namespace levels {

using LevelHook = std::function<void(Level&)>;
// A hook that must call its continuation for the level to go on; it may call it later.
using LevelStartHook = std::function<void(Level&, std::function<void()> onStart)>;
using LevelEventListener = std::function<void(Level&, const utils::EventArgs&)>;

// What a level script gives its flavour.
struct LevelParams {
    // Required ("A level requires a mapName."): the tile map's resource path.
    std::optional<std::string> mapName;
    // A tile's display size; the map's own default when unset.
    std::optional<double> tilesize;
    // The hero's hit points; build writes 100 when unset.
    std::optional<double> hps;
    // Fire while the fire control is held, else one shot on release; build writes true when unset.
    std::optional<bool> autoFire;
    // false leaves out the Vegan counter.
    std::optional<bool> hasVegans;
    EndConditions endConditions;
    std::vector<ExtraResult> extraResults;
    // Event name to listener; each hears the Level, then the event's arguments.
    std::vector<std::pair<std::string, LevelEventListener>> eventListeners;
    // Entity kinds the standard table lacks (an entry for a kind it has is ignored).
    engine::EntityTypeLookup entityTypeLookup;
    // Further sounds to preload.
    std::vector<int> sounds;
    // The level's music; the standard background when unset.
    std::optional<int> backgroundSoundId;
    double cameraOffsetX = 0, cameraOffsetY = 0;
    // A camera overlay by name ("night") and its starting opacity (1 when unset).
    std::optional<std::string> cameraOverlayImage;
    std::optional<double> cameraOverlayOpacity;
    // Further pictures to load before play.
    std::vector<std::string> imagesFilesForPreload;
    // Both set: melee enemies are scattered over the map (test levels).
    std::optional<int> onScreenEnemies, totalEnemies;
    LevelHook onCreateScene, onSceneCreated;
    LevelStartHook onLevelStart;
    LevelHook onLevelEnd, onPause, onResume;

    // Campaign: the enemies the results count against, and a hook called before a win is recorded.
    std::optional<int> targetEnemies;
    std::function<void()> onWin;
    // Survival: the waves (required there), and the level's own win hook.
    std::optional<std::vector<engine::WaveDefinition>> waves;
    std::function<void(Level&, double waitTime)> userWon;
};

// What a flavour adds to the level scene.
struct FactoryParams {
    // At creation, before the scene's own details: the level's indices and captions. The scene
    // parameters are those of this entry (or the kept ones of a replay); none for a scene entered
    // without any.
    std::function<void(Level&, const std::optional<LevelSceneParams>&, const LevelParams&)> saveLevelDetails;
    // The level's end, after the Level has put its own pieces away.
    std::function<void(Level&, double waitTime)> userWon;
    std::function<void(Level&, double waitTime, std::optional<std::string> lostCaption)> userLost;
    LevelHook onSceneCreated;
    LevelStartHook onLevelStart;
    LevelHook onLevelEnd;
};

// The kinds every level builds, with the level's own added.
engine::EntityTypeLookup levelEntityTypes(const engine::EntityTypeLookup& extra);

namespace LevelFactory {

inline constexpr const char* CONTROLLER_ID = "player1ui";
inline constexpr double AIMING_TIMEOUT = 1000;  // ms
inline constexpr double DEFAULT_OINK_MAGNITUDE = 30;
inline constexpr double EQUIPMENT_BUTTON_SIZE = 47;
inline constexpr int MAX_VEGANS = 5;
inline constexpr double HOGSWORTH_HURT_COOLDOWN = 1000;  // ms
inline constexpr double INITIAL_ZOOM = 0.35;

// components::AssertionError "A level requires a mapName." without one. Resets the hero's
// hurt-sound flag and writes the defaults of hps and autoFire into the parameters.
platform::SceneManager::Factory build(FactoryParams factoryParams, LevelParams levelParams);

}  // namespace LevelFactory

}  // namespace levels
