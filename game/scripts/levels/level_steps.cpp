/*
 * Turns a level's parameters into a list of loading steps that build the playable level one after
 * another. Queueing ties each step to the level weakly and to its parameters by sharing, so a step
 * does its work only when the resource loader runs it. What one step leaves in the level is what
 * later ones read: the map comes before the camera and the World, the World before the hero, and
 * the pause control before the health bar and the gem counter that line up with it. Moving a step
 * therefore means checking what it reads.
 */
#include "scripts/levels/level_steps.h"

#include <algorithm>
#include <functional>

#include "platform/runtime/runtime.h"
#include "scripts/components/image.h"
#include "scripts/controls/ammo.h"
#include "scripts/controls/game_controller.h"
#include "scripts/controls/grabber.h"
#include "scripts/controls/health_bar.h"
#include "scripts/controls/input.h"
#include "scripts/controls/pause.h"
#include "scripts/controls/vegan_counter.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/lock_on.h"
#include "scripts/engine/map_objects.h"
#include "scripts/engine/player_movement.h"
#include "scripts/enums.h"
#include "scripts/globals.h"
#include "scripts/levels/level_hud.h"
#include "scripts/levels/level_input.h"
#include "scripts/levels/level_map.h"
#include "scripts/levels/level_items.h"
#include "scripts/levels/level_rules.h"
#include "scripts/scenes/common.h"
#include "scripts/services/ads.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/resource_loader.h"
#include "scripts/services/settings.h"
#include "scripts/services/sound.h"
#include "scripts/services/stats.h"
#include "scripts/sprites/common/vido_enthusiast.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/random.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace levels::LevelSteps {

namespace {

namespace World = engine::World;
namespace Camera = engine::Camera;
namespace Groups = Enums::CollisionGroups;
namespace Screen = utils::Screen;
using Sounds = services::SoundService;

constexpr double PAUSE_CONTROL_INSET = 25;
constexpr double HEALTH_BAR_MAX_WIDTH = 190;
// Half the side of the square around the hero where no enemy may be scattered. With the hero at x
// 1000, the closed band from 750 to 1250 is too near, unless y lies outside its own band.
constexpr double HERO_CLEARANCE = 250;
constexpr double PRELOAD_OFFSCREEN = -100;
const components::ColorList HEALTH_BAR_COLOR{255, 192, 203, 192};
const components::ColorList DIM_COLOR{0, 0, 0, 128};

// What meets what in a level.
const CollisionPair COLLISION_PAIRS[] = {
    {Groups::UNWALKABLE, Groups::WALKING_FOOTPRINT}, {Groups::UNFLYABLE, Groups::FLYING_FOOTPRINT},
    {Groups::SENSING_RADIUS, Groups::HITBOX},        {Groups::ATTACK_RANGE, Groups::HITBOX},
    {Groups::HITBOX, Groups::HITBOX},                {Groups::CONE, Groups::HITBOX}};

// Preloaded for every level; a level's own sounds come on top through LevelParams::sounds.
const int STANDARD_SOUNDS[] = {Sounds::ALERT,         Sounds::ALERT2,       Sounds::ALERT3,        Sounds::CARROT_CRUNCH,
                               Sounds::CHARGE,        Sounds::FAT_GUY_DEAD, Sounds::FAT_GUY_HURT2, Sounds::FAT_GUY_HURT3,
                               Sounds::FAT_GUY_HURT,  Sounds::FORK_THROW,   Sounds::GATE,          Sounds::OINK,
                               Sounds::OINK1,         Sounds::OINK2,        Sounds::PEW_PEW,       Sounds::VEGAN,
                               Sounds::VEGAN2,        Sounds::VEGAN3};

// What a queued step carries until it runs. Each step holds its own copy, but all copies point to
// the same level, factory and parameters.
struct Context {
    // Weak, so that steps still waiting in the loader do not keep a level alive after its scene
    // was left.
    std::weak_ptr<Level> level;
    std::shared_ptr<const FactoryParams> factory;
    std::shared_ptr<LevelParams> params;
};

// Resolves the handle afresh on each call, as the hero may be gone by then; callers must expect
// null.
engine::Entity* heroOf(const Level& level) { return World::resolve(level.playerEntity); }

// Looks for a controller only at the moment of the call: without one nothing is registered, and
// one connected later does not get this listener. The "Controllers" step runs first for that
// reason.
void listenToController(GameController::EventType type, std::function<void()> action) {
    if (!GameController::isControllerConnected()) return;
    GameController::registerListener(LevelFactory::CONTROLLER_ID, type, [action = std::move(action)](GameController::Payload) {
        action();
        return true;
    });
}

// Needs params.mapName, which is read unchecked. The physics, filters, parameters and map move out
// of the temporary SceneMap into the level, which owns them from then on.
void buildMap(Level& level, const LevelParams& params) {
    SceneMap built = buildSceneMap(*params.mapName, params.tilesize, level.layout, COLLISION_PAIRS);
    level.physics = std::move(built.physics);
    level.collisionFilters = std::move(built.collisionFilters);
    level.mapParams = std::move(built.params);
    level.map = std::move(built.map);
}

// Creates a tiny hidden image for each file, so that the pictures are asked for during loading and
// not in the middle of play. The files every level needs come first, then the level's own.
void preloadGraphics(Level& level, const LevelParams& params) {
    std::vector<std::string> files = sprites::VidoEnthusiastSprite::getImagesFilesForPreload();
    files.insert(files.end(), params.imagesFilesForPreload.begin(), params.imagesFilesForPreload.end());
    for (const std::string& file : files) {
        components::ImageParams image;
        image.file = file;
        image.width = 1;
        image.height = 1;
        image.x = PRELOAD_OFFSCREEN;
        image.y = PRELOAD_OFFSCREEN;
        image.visible = false;
        image.parent = level.layout;
        components::Image::create(image);
    }
}

// Reads level.map, so the map must be built already. An overlay without an opacity of its own is
// drawn fully opaque.
void buildViewport(Level& level, const LevelParams& params) {
    level.cameraOwner = cameraOverMap(level.layout, *level.map, LevelFactory::INITIAL_ZOOM);
    if (params.cameraOverlayImage) Camera::addOverlay(*params.cameraOverlayImage, params.cameraOverlayOpacity.value_or(1));
    // Players never move the level's camera by hand; developers may, to look around a map.
    controls::CameraInputParams gestures = cameraGestures(level.layout);
    // Only the drag and pinch callbacks are dropped; whatever else cameraGestures set up stays in
    // force, and the input object is made either way.
    if (!Globals::dev()) {
        gestures.dragCallback = nullptr;
        gestures.pinchCallback = nullptr;
    }
    level.cameraInputs = std::make_unique<controls::CameraInput>(gestures);
}

// Must follow the map step and come before anything that places or looks up entities.
void buildWorld(Level& level, const LevelParams& params) {
    engine::WorldParams world;
    // A plain pointer: the level keeps the ownership, so its map has to stay in place for as long
    // as the World uses it.
    world.tileMap = level.map.get();
    world.entityTypes = levelEntityTypes(params.entityTypeLookup);
    world.cameraFrame = [] { Camera::frame(); };
    World::init(std::move(world));
    // Paused at once, so that the entities do not start to act while the remaining steps are still
    // building around them.
    World::pause();
}

// The map places the hero, exactly one: without one the level would have none to play with where
// its design wants him, and with several the extra ones would stand about unplayed.
void placeHero(Level& level, const LevelParams& params) {
    const std::vector<engine::EntityHandle> heroes = World::getAlive({std::string(Enums::EntityCategory::HERO)});
    // Has to stay ahead of front(), which is undefined on an empty list.
    engine::MapObjects::requireOneHero(heroes.size(), level.map->params.filename);
    level.playerEntity = heroes.front();
    engine::Entity* hero = heroOf(level);
    if (!hero) return;
    // A hero without a damageable part is left as he is. Otherwise the total and the current
    // points both get params.hps, so he starts at full health; the health bar is later given the
    // same number.
    if (engine::Damageable* life = hero->damageable()) {
        life->setTotalHps(*params.hps);
        life->hps = *params.hps;
    }
    // The order counts: the camera is centred on the hero, then shifted by the level's offsets,
    // and anchored last in the mode that keeps the moved place. Centring after the shift would
    // undo it.
    World::centerCameraOnEntity(*hero);
    Camera::move({.xDistance = params.cameraOffsetX, .yDistance = params.cameraOffsetY});
    World::anchorCameraToEntity(*hero, {.mode = engine::AnchorMode::keepMovedPlace});
}

// A random point of the rectangle, clipped to the map, where the probe fits on walkable ground
// and which keeps clear of the hero; nothing after MAX_PLACEMENT_TRIES draws.
std::optional<platform::Point> freeSpot(Level& level, engine::Entity& probe, double left, double right, double top, double bottom) {
    // Without a hero the clearance is kept around the map's origin instead.
    const engine::Entity* hero = heroOf(level);
    const double heroX = hero ? hero->x : 0, heroY = hero ? hero->y : 0;
    left = std::max(left, 0.0);
    top = std::max(top, 0.0);
    right = std::min(right, level.map->dimensions.width);
    bottom = std::min(bottom, level.map->dimensions.height);
    // Clipping can leave nothing, for instance when the rectangle lies wholly beyond the map's
    // edge; then no draw is made.
    if (right < left || bottom < top) return std::nullopt;
    utils::Random& random = utils::sharedRandom();
    for (int attempt = 0; attempt < MAX_PLACEMENT_TRIES; ++attempt) {
        // The bounds are cut to whole numbers before the draw, so a left edge of 10.7 draws from
        // 10 on.
        const auto x = static_cast<double>(random.between(static_cast<std::int64_t>(left), static_cast<std::int64_t>(right)));
        const auto y = static_cast<double>(random.between(static_cast<std::int64_t>(top), static_cast<std::int64_t>(bottom)));
        // Being outside the band on one axis is enough. With the hero at (1000, 1000), the point
        // (1251, 1000) is clear and (1250, 1250) is not.
        const bool clearOfHero = x < heroX - HERO_CLEARANCE || x > heroX + HERO_CLEARANCE || y < heroY - HERO_CLEARANCE ||
                                 y > heroY + HERO_CLEARANCE;
        if (!clearOfHero) continue;
        // A tile the map gives no answer for counts as free here; the World's own test below still
        // has to accept the point.
        if (level.map->willCollide({level.map->mapToCollisionTileCoordinates(x, y)}).value_or(false)) continue;
        if (World::canPlace(probe, x, y)) return platform::Point{x, y};
    }
    // Running out of tries does not prove the map full, only that no draw fitted; the caller
    // treats both alike.
    return std::nullopt;
}

// Melee enemies scattered over the map: the first ones within a screen of the hero, the rest
// anywhere on it.
void scatterEnemies(Level& level, const LevelParams& params) {
    // One extra enemy, put far off the map, serves as the measure for every spot. It is a
    // registered entity like the others, so it has to be removed again at the end.
    engine::EntityParams probeParams;
    probeParams.values = {{"x", -5000}, {"y", -5000}};
    const engine::EntityHandle probeHandle =
        World::registerEntity(World::constructEntity(std::string(Enums::EntityName::MOB_01), std::move(probeParams)));
    engine::Entity* probe = World::resolve(probeHandle);
    if (!probe) return;
    const engine::Entity* hero = heroOf(level);
    const double heroX = hero ? hero->x : 0, heroY = hero ? hero->y : 0;
    // Shared by both calls of placeUpTo, which makes their counts running totals. With
    // onScreenEnemies 5 and totalEnemies 20, the first call places 5 and the second 15 more; with
    // a total of 3, the second adds none and the 5 stay.
    int placed = 0;
    const auto placeUpTo = [&](int count, double left, double right, double top, double bottom) {
        while (placed < count) {
            const std::optional<platform::Point> spot = freeSpot(level, *probe, left, right, top, bottom);
            // The enemies placed so far stay. The false result also skips the wider second round,
            // so a crowded screen around the hero ends the scattering even if the rest of the map
            // has room.
            if (!spot) {
                utils::log.warn("The map [" + *params.mapName + "] has no free room for enemy " + std::to_string(placed + 1) +
                                "; it gets " + std::to_string(placed) + ".");
                return false;
            }
            engine::EntityParams enemy;
            enemy.values = {{"x", spot->x}, {"y", spot->y}};
            World::registerEntity(World::constructEntity(std::string(Enums::EntityName::MOB_01), std::move(enemy)));
            ++placed;
        }
        return true;
    };
    const double w = level.map->dimensions.width, h = level.map->dimensions.height;
    // One screen to each side of the hero: at (1000, 1000) on a 480 by 320 screen, x runs from 520
    // to 1480 and y from 680 to 1320, less the clearance around him. The second round then draws
    // from the whole map.
    if (placeUpTo(*params.onScreenEnemies, heroX - Screen::width(), heroX + Screen::width(), heroY - Screen::height(),
                  heroY + Screen::height()))
        placeUpTo(*params.totalEnemies, 0, w, 0, h);
    // Reached after success and failure alike. The handle is resolved again in place of trusting
    // the old pointer.
    if (engine::Entity* stillThere = World::resolve(probeHandle)) World::unregisterEntity(*stillThere);
}

// Without a runtime the level simply gets no handler. The level holds the registration, and the
// callback captures nothing of the level: it works on the camera and the controls directly.
void handleOrientation(Level& level) {
    platform::Runtime* runtime = utils::runningGame().runtime();
    if (!runtime) return;
    level.orientationHandler = runtime->onOrientation([](platform::Orientation orientation) {
        if (!SceneCommon::isValidOrientationChange(orientation)) return;
        // The screen size is read anew inside the callback, so the pause control goes to the new
        // right edge: at a width of 1024 it lands at x 999.
        Camera::centerViewport();
        controls::PauseControl::position(Screen::width() - PAUSE_CONTROL_INSET, PAUSE_CONTROL_INSET);
        InputControl::reposition();
    });
}

// The pause control, the health bar and the gem counter are made as children of this layout, so it
// must exist before their steps run.
void buildHeader(Level& level) {
    components::LayoutParams header;
    header.parent = level.layout;
    header.left = Screen::left();
    header.top = Screen::top();
    level.headerLayout = components::AbsoluteLayout::create(header);
}

// Needs the header and the dim background from the two steps before it, since both are handed over
// here.
void buildPause(const LevelPtr& level) {
    // The callbacks hold the level weakly: the control does not keep it alive, and pausing or
    // resuming does nothing once it has gone.
    std::weak_ptr<Level> weak = level;
    controls::PauseControl::init({.x = Screen::width() - PAUSE_CONTROL_INSET,
                                  .top = 0,
                                  .parent = level->headerLayout,
                                  .level = weak,
                                  .headerLayout = level->headerLayout,
                                  .pauseOverlayBackground = level->pauseOverlayBackground,
                                  .levelCaption = level->captionOrName(),
                                  .onPause = [weak] { if (const LevelPtr l = weak.lock()) LevelHud::pauseLevel(*l); },
                                  .onResume = [weak] { if (const LevelPtr l = weak.lock()) LevelHud::resumeLevel(*l); }});
    listenToController(GameController::EventType::MENU_BUTTON, controls::PauseControl::trigger);
    listenToController(GameController::EventType::START_BUTTON, controls::PauseControl::trigger);
}

// The first equipped ammunition becomes the current weapon. With none, the weapon is cleared and
// neither the ammunition control nor its controller button is set up.
void buildAmmo(Level& level) {
    const std::vector<engine::EquipmentPtr> ammo = services::gameEquipment().getEquippedAmmo();
    if (ammo.empty()) {
        // The equip screens never take off the last ammunition; a damaged document might.
        utils::log.warn("No ammunition is equipped: the level is played without firing.");
        level.currentWeapon.reset();
        return;
    }
    level.currentWeapon = ammo.front();
    const platform::Point at = InputControl::getAmmoPosition(controls::AmmoControl::getSize());
    controls::AmmoControl::init({.x = at.x, .y = at.y, .parent = level.layout, .ammoEntities = ammo});
    listenToController(GameController::EventType::Y_BUTTON, controls::AmmoControl::nextAmmo);
}

// Placed from the pause control's height, so it has to come after the "Pause" step.
void buildHealthBar(Level& level, const LevelParams& params) {
    // A simulator or a connected controller counts as physical input, unless the debug flag forces
    // the virtual controls. The bar then starts at 50 in place of 5.
    const bool physicalInput = (utils::Platform::flags().IS_SIMULATOR || GameController::isControllerConnected()) &&
                               !Globals::isDebugOn(&Globals::DebugFlags::forceVirtualInput);
    const double left = physicalInput ? 50 : 5;
    const services::AdsService* ads = services::AdsService::current();
    // With ads enabled the bar's greatest width depends on the screen: a centre at 512 and a left
    // edge of 5 give 512 - 5 - 160 + 50 = 397. Otherwise the fixed width applies.
    const double maxWidth = ads && ads->isEnabled() ? Screen::centerX() - left - 320.0 / 2 + 50 : HEALTH_BAR_MAX_WIDTH;
    level.playerHealthBar = controls::HealthBar::create({.hps = *params.hps,
                                                         .maxWidth = maxWidth,
                                                         .color = HEALTH_BAR_COLOR,
                                                         .parent = level.headerLayout,
                                                         .left = left,
                                                         .y = controls::PauseControl::getY()});
}

void buildVeganCounter(Level& level) {
    // The counter hangs in the level's layout and not in the header, so the header's top is added
    // to the bar's bottom. A header at 20 and a bar ending at 40 put it at 70.
    const double top = level.headerLayout->getTop() + level.playerHealthBar->getBottom() + 10;
    level.veganCounter = controls::VeganCounter::create({.parent = level.layout,
                                                         .initialVeganEntities = World::getAlive({std::string(Enums::EntityCategory::NEUTRAL_THIRD_PARTY)}),
                                                         .left = level.playerHealthBar->getLeft(),
                                                         .top = top});
}

// Its right edge is the pause control's left edge, so the two sit side by side; this too needs the
// "Pause" step done.
void buildGemCounter(const LevelPtr& level) {
    controls::GemCounterParams params;
    params.parent = level->headerLayout;
    params.level = level;
    params.right = controls::PauseControl::getLeft();
    params.y = controls::PauseControl::getY();
    params.runtime = utils::runningGame().runtime();
    level->gemCounter = controls::GemCounter::create(std::move(params));
}

// Without a sound service the step does nothing and the level loads silently.
void preloadSounds(const LevelParams& params) {
    Sounds* sound = Sounds::current();
    if (!sound) return;
    for (int id : STANDARD_SOUNDS) sound->preloadSound(id);
    for (int id : params.sounds) sound->preloadSound(id);
}

// Sets the flag both ways, so a hero without the ability has charging switched off explicitly. An
// ability with no availability recorded counts as available.
void chargeAbility() {
    const engine::EquipmentPtr charge = services::gameEquipment().getEquipment(Enums::AbilityName::CHARGE);
    PlayerMovement::setChargeEnabled(charge && charge->available.value_or(true));
}

}  // namespace

std::shared_ptr<components::Rectangle> pauseOverlayBackground(const components::ComponentPtr& parent) {
    components::RectangleParams dim;
    dim.parent = parent;
    dim.left = 0;
    dim.top = Screen::top();
    dim.width = Screen::width();
    dim.height = Screen::height();
    dim.color = DIM_COLOR;
    dim.visible = false;
    dim.onTouch = [](const platform::TouchEvent&) { return true; };
    return components::Rectangle::create(dim);
}

// The condition of a step is judged now and its work is done later, so a hook that changes the
// parameters during loading cannot bring a skipped step back. The returned names cover just the
// steps that were queued.
std::vector<std::string> queue(const LevelPtr& level, const std::shared_ptr<const FactoryParams>& factory,
                               const std::shared_ptr<LevelParams>& params) {
    namespace Loader = services::ResourceLoader;
    const Context c{level, factory, params};
    std::vector<std::string> names;
    const auto add = [&](const char* name, bool condition, std::function<void(const LevelPtr&, const Context&)> step) {
        if (!condition) return;
        names.emplace_back(name);
        Loader::addStep(name, [c, step = std::move(step)] {
            // A step of a level that has gone (its scene was left mid-load) has nothing to build.
            if (const LevelPtr running = c.level.lock()) step(running, c);
        });
    };
    const LevelParams& p = *params;
    add("Controllers", true, [](const LevelPtr&, const Context&) { GameController::detectControllers(); });
    // Runs before the map, the World and the hero are built, so the hook must not count on them.
    add("Initial State", static_cast<bool>(p.onCreateScene), [](const LevelPtr& l, const Context& x) { x.params->onCreateScene(*l); });
    add("Ad", true, [](const LevelPtr&, const Context&) {
        if (services::AdsService* ads = services::AdsService::current()) ads->cacheInterstitial();
    });
    // In place before the World exists, so the listeners are already registered while the later
    // steps build it.
    add("Event Listeners", true, [](const LevelPtr& l, const Context& x) { LevelRules::registerListeners(l, *x.params); });
    add("Map", true, [](const LevelPtr& l, const Context& x) { buildMap(*l, *x.params); });
    add("Preload Graphics", true, [](const LevelPtr& l, const Context& x) { preloadGraphics(*l, *x.params); });
    add("Viewport", true, [](const LevelPtr& l, const Context& x) { buildViewport(*l, *x.params); });
    add("World", true, [](const LevelPtr& l, const Context& x) { buildWorld(*l, *x.params); });
    add("Player", true, [](const LevelPtr& l, const Context& x) { placeHero(*l, *x.params); });
    // Both counts must be set, as scatterEnemies reads both unchecked. It follows "Player" because
    // the distances are measured from the hero.
    add("Enemies", p.onScreenEnemies && p.totalEnemies, [](const LevelPtr& l, const Context& x) { scatterEnemies(*l, *x.params); });
    add("Orientation Handling", true, [](const LevelPtr& l, const Context&) { handleOrientation(*l); });
    add("Input", true, [](const LevelPtr& l, const Context& x) { LevelInput::start(l, *x.params); });
    add("Grabber", true, [](const LevelPtr& l, const Context&) {
        const platform::Point at = InputControl::getGrabberPosition(controls::AmmoControl::getSize());
        controls::GrabberControl::init({.x = at.x, .y = at.y, .parent = l->layout, .playerEntity = l->playerEntity});
    });
    add("Abilities", true, [](const LevelPtr&, const Context&) { chargeAbility(); });
    // Made ahead of "Pause", which passes this rectangle on to the pause control.
    add("Pause Overlay", true, [](const LevelPtr& l, const Context&) { l->pauseOverlayBackground = pauseOverlayBackground(l->layout); });
    add("Header", true, [](const LevelPtr& l, const Context&) { buildHeader(*l); });
    add("Pause", true, [](const LevelPtr& l, const Context&) { buildPause(l); });
    add("Ammo", true, [](const LevelPtr& l, const Context&) { buildAmmo(*l); });
    add("Health", true, [](const LevelPtr& l, const Context& x) { buildHealthBar(*l, *x.params); });
    // A level that says nothing about Vegans gets the counter. It takes its first list from the
    // World, so the entities must be placed by now.
    add("Vegan Counter", p.hasVegans.value_or(true), [](const LevelPtr& l, const Context&) { buildVeganCounter(*l); });
    add("Gem Counter", true, [](const LevelPtr& l, const Context&) { buildGemCounter(l); });
    add("Items", true, [](const LevelPtr& l, const Context&) { LevelItems::build(l); });
    add("Stats", true, [](const LevelPtr&, const Context&) { services::StatsService::shared().startSession(); });
    add("Sounds", true, [](const LevelPtr&, const Context& x) { preloadSounds(*x.params); });
    // The player's setting is read at queueing, and counts as on when none is stored.
    add("Lock On", services::SettingsService::get<bool>(services::SettingsService::Setting::LOCK_ON, true),
        [](const LevelPtr& l, const Context&) {
            if (engine::Entity* hero = heroOf(*l)) engine::LockOn::init(*hero);
        });
    // The factory's hook comes before the level's own, so the level has the last word on a fully
    // built scene.
    add("Miscellaneous", static_cast<bool>(factory->onSceneCreated),
        [](const LevelPtr& l, const Context& x) { x.factory->onSceneCreated(*l); });
    add("Final State", static_cast<bool>(p.onSceneCreated), [](const LevelPtr& l, const Context& x) { x.params->onSceneCreated(*l); });
    return names;
}

}  // namespace levels::LevelSteps
