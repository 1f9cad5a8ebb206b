/*
 * Wires the barn level's hooks and event listeners to one shared BarnLevel object, whose fields
 * hold the state of the play. Creating the scene resets that state, and the patrol's handles are
 * gathered once the scene stands. Entrance and exit events switch map layers, and what they show
 * depends on whether the laboratory trigger has fired. That trigger starts the arm cut scene,
 * which hands over the bacon, swaps the hero entity and removes Dr. Vaze. Hits on the mobs are
 * checked against the patrol's handles to decide the early win.
 */
#include "r/worlds/paradise/levels/1-3/level.h"

#include <string>
#include <utility>

#include "r/templates/pan_dialogue.h"
#include "scripts/controls/ammo.h"
#include "scripts/controls/grabber.h"
#include "scripts/controls/health_bar.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/lock_on.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/settings.h"
#include "scripts/services/strings.h"

namespace levels::paradise {

namespace {

namespace World = engine::World;
using templates::Speaker::HOGSWORTH;
using Transition = engine::CutScene::TransitionType;

constexpr const char* OUTSIDE = "outside";
constexpr const char* INSIDE = "inside";
constexpr const char* TRAPDOOR_OPEN = "trapdoorOpen";
constexpr const char* TRAPDOOR_CLOSED = "trapdoorClosed";
constexpr const char* ARM_INSTALLATION = "r/worlds/paradise/levels/1-3/arm_installation/";

void showSubset(const char* subset) { World::getMap()->showLayerSubset(subset); }
void hideSubset(const char* subset) { World::getMap()->hideLayerSubset(subset); }

// Looked up by name at each call, since giveBacon() unregisters him; callers must test for null.
engine::Entity* drVaze() { return World::resolve(World::getEntityByMapName(BarnLevel::DR_VAZE)); }

// The number picks the file, so 2 gives "arm_installation/2.png" in the level's folder. How a
// picture leaves the screen is not set here: laboratoryReached() does that for the last one.
engine::CutSceneAction armPicture(int number, double time, std::optional<Transition> transitionIn) {
    return {.kind = engine::ImageAction{.image = ARM_INSTALLATION + std::to_string(number) + ".png", .transitionIn = transitionIn},
            .time = time};
}

// The hero's look is chosen as he is built, so the armed hero is a new one, at the trapdoor.
void rebuildHero(Level& level) {
    // The map must hold a point of this name, as its x and y are read straight from the optional.
    const std::optional<map::MapPoint> place = World::getCoordinatesByMapName(BarnLevel::AFTER_LAB_LOCATION);
    engine::EntityParams params;
    params.values = {{"x", place->x}, {"y", place->y}};
    const engine::EntityHandle rebuilt =
        World::registerEntity(World::constructEntity(std::string(Enums::EntityName::PLAYER_01), std::move(params)));
    // The grabber, the health bar, the camera and lock-on are each handed the new hero in turn,
    // because he is a different entity from the one they were given before.
    controls::GrabberControl::updatePlayerEntity(rebuilt);
    // The old hero is reached through level.playerEntity, so he has to go before the handle is
    // overwritten below.
    if (engine::Entity* old = World::resolve(level.playerEntity)) World::unregisterEntity(*old);
    level.playerEntity = rebuilt;
    engine::Entity& hero = *World::resolve(rebuilt);
    // The new hero comes whole: the bar shows him, not the hits the old one took.
    if (level.playerHealthBar && hero.damageable()) level.playerHealthBar->setHealth(hero.damageable()->getHps());
    World::centerCameraOnEntity(hero);
    World::anchorCameraToEntity(hero, {.mode = engine::AnchorMode::keepMovedPlace});
    if (services::SettingsService::get<bool>(services::SettingsService::Setting::LOCK_ON, true)) engine::LockOn::setPlayerEntity(hero);
}

}  // namespace

platform::SceneManager::Factory BarnLevel::build() { return CampaignFactory::build(params(std::make_shared<BarnLevel>())); }

LevelParams BarnLevel::params(const std::shared_ptr<BarnLevel>& module) {
    LevelParams params;
    params.mapName = MAP_NAME;
    params.hps = 100;
    params.hasVegans = false;
    params.onCreateScene = [module](Level& level) { module->startPlay(level); };
    params.onSceneCreated = [module](Level&) { module->findPenPatrol(); };
    params.onLevelStart = [module](Level& level, std::function<void()> onStart) { module->showIntroduction(level, std::move(onStart)); };
    params.onLevelEnd = [module](Level&) { module->endPlay(); };
    params.eventListeners.emplace_back("callback.barn.entrance", [module](Level&, const utils::EventArgs&) { module->barnEntered(); });
    params.eventListeners.emplace_back("callback.barn.exit", [module](Level&, const utils::EventArgs&) { module->barnLeft(); });
    params.eventListeners.emplace_back("callback.laboratory", [module](Level& level, const utils::EventArgs&) { module->laboratoryReached(level); });
    params.eventListeners.emplace_back("damage.mob-01", [module](Level& level, const utils::EventArgs&) { module->penPatrolHit(level); });
    return params;
}

// Puts the flags, the counter and both one-time steps back to their start, so nothing carries over
// from an earlier play. The patrol list is left to findPenPatrol(), which replaces it whole.
void BarnLevel::startPlay(Level& level) {
    inside_ = false;
    nbrOfEnters_ = 0;
    laboratory_.reset();
    giveBacon_.reset();
    penPatrolWinAsked_ = false;
    // Held weakly, so the module does not keep the level alive and giveBacon() can tell when it is
    // gone.
    level_ = level.weak_from_this();
}

// The handles are copied once, so guards who fall stay in the list and are told apart by their
// state. A null group gives an empty list, in which penPatrolHit() finds nobody alive.
void BarnLevel::findPenPatrol() {
    const std::vector<engine::EntityHandle>* patrol = World::getEntitiesByGroup(PEN_PATROL);
    penPatrolEntities_ = patrol ? *patrol : std::vector<engine::EntityHandle>{};
}

// With level_ dropped, a bacon step that runs after the end of play returns at its lock.
void BarnLevel::endPlay() {
    penPatrolEntities_.clear();
    level_.reset();
}

// The pen, then the barn. The level's intro may have set the World running already; the pans
// need it to stand still, and the start of play sets it going again.
void BarnLevel::showIntroduction(Level& level, std::function<void()> onStart) {
    using services::StringsService::getString;
    level.executeCutScene(templates::panAndDialogueAtStart({templates::panAlong("pigs"),
                                                            templates::dialogue(getString("levels.1-3.rescuePigs"), HOGSWORTH),
                                                            templates::panAlong("barn"),
                                                            templates::dialogue(getString("levels.1-3.barnHint"), HOGSWORTH)},
                                                           std::move(onStart)));
}

void BarnLevel::barnEntered() {
    // A repeated entrance event during one visit changes nothing, so each visit is counted once.
    if (inside_) return;
    inside_ = true;
    hideSubset(OUTSIDE);
    showSubset(INSIDE);
    showSubset(laboratoryEntered() ? TRAPDOOR_CLOSED : TRAPDOOR_OPEN);
    if (!laboratoryEntered()) {
        if (engine::Entity* vaze = drVaze()) {
            // The counter is read before it goes up: the first visit sees 0 and gets "vazeFirst",
            // the second sees 1 and gets "vazeAgain".
            const char* line = nbrOfEnters_ == 0 ? "levels.1-3.vazeFirst" : "levels.1-3.vazeAgain";
            vaze->setSpeech(services::StringsService::getString(line), SPEECH_TICKS, true);
        }
    }
    ++nbrOfEnters_;
}

// Undoes barnEntered(). Both trapdoor layers are hidden, because the laboratory may have changed
// which one was showing during the visit.
void BarnLevel::barnLeft() {
    if (!inside_) return;
    inside_ = false;
    showSubset(OUTSIDE);
    hideSubset(INSIDE);
    hideSubset(TRAPDOOR_CLOSED);
    hideSubset(TRAPDOOR_OPEN);
}

void BarnLevel::laboratoryReached(Level& level) {
    laboratory_.fire([&] {
        engine::CutSceneScript arm;
        arm.pauseWorld = true;
        arm.actions = {armPicture(1, 5000, Transition::FROM_RIGHT), armPicture(2, 2000, Transition::FROM_RIGHT),
                       giveBacon_.action(), armPicture(3, 3000, std::nullopt), armPicture(4, 5000, Transition::FROM_RIGHT)};
        // The script must end with a picture: std::get throws if the last action is of another
        // kind.
        auto& last = std::get<engine::ImageAction>(arm.actions.back().kind);
        last.transitionOut = Transition::FADE;
        last.autoRemove = true;
        for (int number = 1; number <= 4; ++number) arm.imagesFilesForPreload.push_back(ARM_INSTALLATION + std::to_string(number) + ".png");
        arm.onComplete = [this] {
            // The same step stands in the script between pictures 2 and 3. Running it here too
            // covers a cut scene that completes without having reached it.
            giveBacon_.run();
            World::resume();
        };
        level.executeCutScene(std::move(arm));
    });
}

void BarnLevel::giveBacon() {
    const std::shared_ptr<Level> level = level_.lock();
    if (!level) return;
    services::EquipmentService& equipment = services::gameEquipment();
    const std::string slot(Enums::SlotName::AMMO2), bacon(Enums::AmmoName::BACON);
    // Only an explicit false leads to the unlocking and the new hero; an unset value counts as
    // available. The trapdoor and Dr. Vaze are dealt with below in either case.
    if (!equipment.getEquipment(bacon)->available.value_or(true)) {
        equipment.unlockSlot(slot);
        equipment.unlockEquipment(bacon);
        const engine::EquipmentPtr record = equipment.getEquipment(bacon);
        record->slotName = slot;
        controls::AmmoControl::addAmmo(record);
        equipment.setEquipedItem(slot, bacon);
        // Comes after the bacon is equipped, because the new hero takes his look from what is set
        // when he is built.
        rebuildHero(*level);
    }
    // The hero is still in the barn, so the layers are swapped at once; barnEntered() would do it
    // only on his next visit.
    hideSubset(TRAPDOOR_OPEN);
    showSubset(TRAPDOOR_CLOSED);
    if (engine::Entity* vaze = drVaze()) World::unregisterEntity(*vaze);
}

// The event comes from "mob-01" as a kind, so the whole patrol is checked whoever was hit. One
// living guard is enough to return; a handle that no longer resolves, or an unset isAlive(),
// counts as dead.
void BarnLevel::penPatrolHit(Level& level) {
    if (penPatrolWinAsked_) return;
    for (const engine::EntityHandle& guard : penPatrolEntities_) {
        const engine::Entity* entity = World::resolve(guard);
        if (entity && entity->isAlive().value_or(false)) return;
    }
    penPatrolWinAsked_ = true;
    level.userWon(WIN_WAIT);
}

}  // namespace levels::paradise
