#pragma once
// The running level: one record per play of a level scene, made when the scene is created and
// emptied after it has exited. The loading steps fill it (map, World pieces, hero, HUD), the level
// rules and the flavours read and write it, and the HUD, the overlays and the level scripts reach
// the level's pieces through it. It owns what lives exactly as long as one play: the physics world
// and the map under the World, the HUD readouts, the item buttons and the level's own scope (its
// timers and listeners end with the play).
//
// A level ends once: the first userWon or userLost wins, every later one (a second death, a second
// entity in the exit area, a script's own call while the results wait) is ignored.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/display/display_object.h"
#include "platform/physics/physics_world.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/camerainput.h"
#include "scripts/controls/equipment_button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/collisionfilters.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/engine/equipment.h"
#include "scripts/levels/level_scene_params.h"
#include "scripts/map/map.h"

namespace controls {
class HealthBar;
class VeganCounter;
}  // namespace controls

namespace levels {

// When a level is won besides the exit area: every enemy gone, or one named enemy dead. The exit
// area counts unless exitArea is false.
struct EndConditions {
    std::optional<bool> noMoreBadGuys;
    std::optional<std::string> badGuyDied;
    std::optional<bool> exitArea;
};

// One extra line of a campaign level's results: both functions are asked once, when the result
// record is built.
struct ExtraResult {
    std::string caption;
    std::function<double()> getOutOf;
    std::function<double()> getValue;
};

class Level;

// What ends a level and plays its cut scenes: the level scene fills them in when it makes the Level.
struct LevelActions {
    std::function<void(Level&, double waitTime)> userWon;
    std::function<void(Level&, double waitTime, std::optional<std::string> lostCaption)> userLost;
    std::function<void(Level&, engine::CutSceneScript)> executeCutScene;
};

class Level : public std::enable_shared_from_this<Level> {
public:
    explicit Level(LevelActions actions) : actions_(std::move(actions)) {}
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level();

    // End the level as won or lost after `waitTime` ms of the results wait (the flavour shows the
    // results then). Only the first end of a play counts; later ones are logged and ignored.
    void userWon(double waitTime);
    void userLost(double waitTime, std::optional<std::string> lostCaption = {});
    bool hasEnded() const { return ended_; }
    // Plays a cut scene over the level with the HUD put away while it runs.
    void executeCutScene(engine::CutSceneScript cutScene);

    // The scene's display group and its layout, the parent of everything the level shows.
    platform::GroupPtr view;
    std::shared_ptr<components::SceneLayout> layout;
    // The platform's millisecond timer when the scene was created (which may be its very start,
    // 0, for a level the game starts in).
    std::optional<double> startedTime;

    // Which level this is: a campaign level's world and level, or a survival level.
    std::optional<int> worldIndex, levelIndex, survivalLevelIndex;
    // Shown in the pause overlay (levelName when unset); levelName names the level in analytics.
    std::optional<std::string> levelCaption;
    std::string levelName;
    std::string captionOrName() const { return levelCaption ? *levelCaption : levelName; }

    std::vector<ExtraResult> extraResults;
    EndConditions endConditions;
    // Enemies killed or converted.
    int killedEnemies = 0;

    // The event-bus listeners the rules and the level script registered, by the name each was
    // registered under, and the level script's own end hook.
    std::vector<std::pair<std::string, platform::Subscription>> listeners;
    std::function<void(Level&)> onLevelEnd;

    // The physics world and the tile map under the World; the World destroys the map's contents
    // at its end, the Level keeps the objects until the play is over.
    std::unique_ptr<platform::PhysicsWorld> physics;
    std::unique_ptr<engine::CollisionFilters> collisionFilters;
    std::unique_ptr<map::MapParams> mapParams;
    std::unique_ptr<map::Map> map;
    std::unique_ptr<controls::CameraInput> cameraInputs;
    // The level's camera; the next scene may have set up its own before the level exits.
    engine::CameraOwner cameraOwner;

    engine::EntityHandle playerEntity;
    // The hero's hit points over his total as the level was left (read before the World ends).
    std::optional<double> finalHealth;
    platform::Subscription orientationHandler;

    // The HUD: the dim rectangle the pause overlay shows, the top strip, the readouts.
    std::shared_ptr<components::Rectangle> pauseOverlayBackground;
    std::shared_ptr<components::AbsoluteLayout> headerLayout;
    std::shared_ptr<controls::HealthBar> playerHealthBar;
    std::shared_ptr<controls::VeganCounter> veganCounter;
    controls::GemCounterPtr gemCounter;
    // A boss fight's bar under the hero's and the boss's name above it, while shown.
    std::shared_ptr<controls::HealthBar> bossHealthBar;
    std::shared_ptr<components::Text> bossHealthBarText;

    // The equipment record of the ammunition fired now; nothing when every ammo slot is empty.
    engine::EquipmentPtr currentWeapon;

    // The three item buttons (slots item1 to item3), their layouts and their focus ring.
    std::vector<std::shared_ptr<controls::EquipmentButton>> itemButtons;
    std::shared_ptr<components::AbsoluteLayout> itemButtonsLayout;
    std::shared_ptr<components::LinearLayout> itemButtonsRow;
    controls::FocusManagerPtr focusManager;

    std::optional<LevelIntro> intro;
    bool executingCutScene = false;

    // The campaign flavour's: enemies to beat, and how the level ended.
    int startingEnemies = 0;
    std::optional<bool> won;
    // The survival flavour's: waves completed, whether this run set a record, the wave counter.
    int wavesCompleted = 0;
    bool newRecord = false;
    std::shared_ptr<components::Text> waveCounter;

    // Set by a level script: the campaign reward for four stars, or by star count (index 0 to 4).
    std::optional<double> gemReward;
    std::optional<std::vector<double>> gemRewards;
    // The oink's force instead of the default.
    std::optional<double> oinkMagnitude;

    // The play's own timers, transitions and listeners: they end when the level scene exits.
    components::Scope scope;

private:
    LevelActions actions_;
    bool ended_ = false;
};

using LevelPtr = std::shared_ptr<Level>;

}  // namespace levels
