/*
 * Runs a test scene in which a line drawn with one finger becomes the path of a walker. Creating
 * the scene sets up the map, the camera and the World in that order, then picks the walker and
 * lays an invisible touch layer over the screen. Touches on that layer collect map points, and
 * lifting the finger sends the walker along them. The id of the drawing finger and the list of
 * points are the state shared between touch events. Leaving the scene takes the World down before
 * the map it points to.
 */
#include "r/worlds/testering/levels/path_test/path_test.h"

#include <string>
#include <string_view>
#include <utility>

#include "scripts/controls/pause.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/boss01_entity.h"
#include "scripts/entities/boss02_entity.h"
#include "scripts/entities/boss04_entity.h"
#include "scripts/enums.h"
#include "scripts/levels/entity_types.h"
#include "scripts/levels/level_map.h"
#include "scripts/scenes/common.h"
#include "scripts/services/stats.h"
#include "scripts/sprites/boss01_sprite.h"
#include "scripts/sprites/boss02_sprite.h"
#include "scripts/sprites/boss04_sprite.h"
#include "scripts/utils/screen.h"

namespace levels::testering {

namespace {

namespace World = engine::World;
namespace Camera = engine::Camera;
namespace Groups = Enums::CollisionGroups;
namespace Names = Enums::EntityName;
namespace Screen = utils::Screen;
namespace Pause = controls::PauseControl;

constexpr const char* MAP_NAME = "r/worlds/testering/levels/path_test/path_test.json";
constexpr double ZOOM = 0.5;
constexpr double PAUSE_INSET = 25;
// Where the stand-in walker of a map without a hero starts.
constexpr double STAND_IN_X = 600, STAND_IN_Y = 600;
// A drawn line needs more points than this to be walked as drawn.
constexpr std::size_t LEAST_PATH_POINTS = 3;

// Hit boxes do not meet each other here: walkers pass through one another on their way.
const CollisionPair COLLISION_PAIRS[] = {
    {Groups::UNWALKABLE, Groups::WALKING_FOOTPRINT}, {Groups::UNFLYABLE, Groups::FLYING_FOOTPRINT},
    {Groups::SENSING_RADIUS, Groups::HITBOX},        {Groups::ATTACK_RANGE, Groups::HITBOX},
    {Groups::CONE, Groups::HITBOX}};

// The kinds a map of this scene may hold: the standard ones it needs and three bosses.
engine::EntityTypeLookup entityTypes() {
    // The standard lookup is only a source to copy from. The bosses must be put into it before the
    // loop, because at() throws for a name it does not hold.
    engine::EntityTypeLookup standard = defaultEntityTypes();
    standard[std::string(Names::BOSS_01)] = kind<entities::Boss01Entity, sprites::Boss01Sprite>();
    standard[std::string(Names::BOSS_02)] = kind<entities::Boss02Entity, sprites::Boss02Sprite>();
    standard[std::string(Names::BOSS_04)] = kind<entities::Boss04Entity, sprites::Boss04Sprite>();
    engine::EntityTypeLookup types;
    for (std::string_view name :
         {Names::ALLY_01, Names::BASIC_NPC, Names::BOSS_01, Names::BOSS_02, Names::BOSS_04, Names::CALLBACK_AREA,
          Names::DESTRUCTABLE_TILE, Names::DOOR, Names::HURTFUL_OBJECT_01, Names::MOB_01, Names::MOB_02, Names::MOB_03,
          Names::MOB_04, Names::PEW_PEW_01, Names::PEW_PEW_02, Names::PEW_PEW_03, Names::PICKUPABLE_OBJECT, Names::PISTON,
          Names::PLAYER_01, Names::PRESSURE_SWITCH, Names::PUSH_SWITCH, Names::PUSHABLE_OBJECT, Names::SPAWNER,
          Names::SWARM_AREA, Names::SWARM_TRIGGER}) {
        const std::string key(name);
        types[key] = standard.at(key);
    }
    return types;
}

// Both buttons get the same size and the same place, 25 in from the top right corner, so only one
// of them may be visible at a time; showPaused() sees to that.
controls::ButtonPtr pictureButton(const components::ComponentPtr& parent, const char* up, const char* down, const char* focused,
                                  const char* name, std::function<void()> onRelease) {
    controls::ButtonParams p;
    p.backgrounds = controls::ButtonBackgrounds{.up = up, .down = down};
    p.width = Pause::BUTTON_SIZE;
    p.height = Pause::BUTTON_SIZE;
    p.parent = parent;
    p.x = Screen::width() - PAUSE_INSET;
    p.y = Screen::top() + PAUSE_INSET;
    p.outlineOnFocus = false;
    p.images.push_back(controls::focusPicture(focused, Pause::BUTTON_SIZE));
    p.onRelease = std::move(onRelease);
    controls::ButtonPtr button = controls::Button::create(p);
    button->getLayout()->display.primaryObject->name = name;
    return button;
}

}  // namespace

// Prefers the first living hero; with none alive, a MOB_01 is built at (600, 600) and registered.
// The World must have been initialised before this is called.
engine::EntityHandle PathTestScene::findOrMakeWalker() {
    const std::vector<engine::EntityHandle> heroes = World::getAlive({std::string(Enums::EntityCategory::HERO)});
    if (!heroes.empty()) return heroes.front();
    engine::EntityParams standIn;
    standIn.values = {{"x", STAND_IN_X}, {"y", STAND_IN_Y}};
    return World::registerEntity(World::constructEntity(std::string(Names::MOB_01), std::move(standIn)));
}

void PathTestScene::create(const platform::SceneEvent&) {
    // Made first, since the map, the camera, the drawing layer and the buttons are all built on
    // it.
    layout_ = components::SceneLayout::create({.group = viewPtr()});

    sceneMap_ = buildSceneMap(MAP_NAME, std::nullopt, layout_, COLLISION_PAIRS);
    cameraOwner_ = cameraOverMap(layout_, *sceneMap_.map, ZOOM);
    // One finger is the pen: the view moves with two.
    cameraInput_ = std::make_unique<controls::CameraInput>(cameraGestures(layout_));

    engine::WorldParams world;
    // The World gets a bare pointer while sceneMap_ keeps the ownership, so the map has to outlive
    // the World.
    world.tileMap = sceneMap_.map.get();
    world.entityTypes = entityTypes();
    world.cameraFrame = [] { Camera::frame(); };
    World::init(std::move(world));

    // Kept as a handle and resolved at each use, so a walker who has gone in the meantime shows up
    // as null.
    walker_ = findOrMakeWalker();
    if (engine::Entity* walker = World::resolve(walker_)) {
        World::centerCameraOnEntity(*walker);
        World::anchorCameraToEntity(*walker, {.mode = engine::AnchorMode::keepMovedPlace});
    }

    components::RectangleParams drawing;
    drawing.parent = layout_;
    drawing.left = Screen::left();
    drawing.top = Screen::top();
    drawing.width = Screen::width();
    drawing.height = Screen::height();
    // Alpha 0 makes the layer invisible, which is why it must be told below to take touches all
    // the same.
    drawing.color = components::ColorList{0, 0, 0, 0};
    drawing.touchableWhenInvisible = true;
    drawing.onTouch = [this](const platform::TouchEvent& event) { return onDrawingTouch(event); };
    drawingLayer_ = components::Rectangle::create(drawing);
    drawingLayer_->display.primaryObject->name = "pathDrawing";
    buildPauseButtons();
    services::StatsService::shared().startSession();
}

void PathTestScene::enter(const platform::SceneEvent&) { SceneCommon::orientationEnterSceneHandler(*this); }

void PathTestScene::exit(const platform::SceneEvent&) {
    // Goes first, because the World still points to the tile map that the next line releases.
    World::destroy();
    sceneMap_ = {};
    Camera::destroy(cameraOwner_);
    cameraInput_->destroy();
    SceneCommon::orientationExitSceneHandler(*this);
    // The buttons are children of the layout, so they are destroyed before it is removed.
    pauseButton_->destroy();
    resumeButton_->destroy();
    layout_->remove();
    // Clears the walker and the drawing finger. Points left over need no clearing, as the next
    // touch that begins a line empties the list.
    walker_ = {};
    drawingFinger_.reset();
}

// Each button changes the World's state and then swaps the pair, so the visible button always
// offers the opposite of the last press. The scene starts with the pause button showing.
void PathTestScene::buildPauseButtons() {
    pauseButton_ = pictureButton(layout_, Pause::PAUSE_UP, Pause::PAUSE_DOWN, Pause::PAUSE_FOCUSED, "pauseButton", [this] {
        World::pause();
        showPaused(true);
    });
    resumeButton_ = pictureButton(layout_, Pause::RESUME_UP, Pause::RESUME_DOWN, Pause::RESUME_FOCUSED, "resumeButton", [this] {
        World::resume();
        showPaused(false);
    });
    showPaused(false);
}

void PathTestScene::showPaused(bool paused) {
    pauseButton_->setVisible(!paused);
    resumeButton_->setVisible(paused);
}

// Never claims the touch: the camera input beneath hears every finger too.
bool PathTestScene::onDrawingTouch(const platform::TouchEvent& event) {
    using Phase = platform::TouchPhase;
    // An empty optional equals no id, so this is false for every finger while no line is being
    // drawn.
    const bool drawingFinger = drawingFinger_ == event.id;
    switch (event.phase) {
        case Phase::began:
            // A second finger means the view is being moved, so the line is dropped. With no
            // drawing finger set, further moves and lifts of both fingers are ignored until
            // another touch begins.
            if (drawingFinger_ && !drawingFinger) {
                drawingFinger_.reset();
                points_.clear();
                break;
            }
            drawingFinger_ = event.id;
            // The points of the last line are still here, as sendWalker() does not empty the list.
            points_.clear();
            addPoint(event);
            break;
        case Phase::moved:
            if (drawingFinger) addPoint(event);
            break;
        case Phase::ended:
            // Lifting a finger after a two-finger move ends up here, and the walker stays on his
            // way.
            if (!drawingFinger) break;
            // The place of the lift counts too, so a plain tap gives two points: one from its
            // start and one from its end.
            addPoint(event);
            drawingFinger_.reset();
            sendWalker();
            break;
        case Phase::cancelled:
            // A cancelled touch throws the line away and sends the walker nowhere.
            if (!drawingFinger) break;
            drawingFinger_.reset();
            points_.clear();
            break;
    }
    return false;
}

// Converted as the touch arrives, because the camera is anchored to the walker and may move during
// the drawing; the stored point keeps its place on the map.
void PathTestScene::addPoint(const platform::TouchEvent& event) {
    const platform::Point at = sceneMap_.map->screenToMapCoordinates(event.x, event.y);
    points_.push_back({at.x, at.y});
}

void PathTestScene::sendWalker() {
    engine::Entity* walker = World::resolve(walker_);
    // The walker may have died or been removed since the line was begun, or may be of a kind that
    // cannot move.
    if (!walker || !walker->movement() || points_.empty()) return;
    // It takes four points to walk a path: a start, two moves and a lift are enough. A tap with
    // its two points, or a short stroke with three, falls through to the plain order.
    if (points_.size() > LEAST_PATH_POINTS) {
        // The drawn line replaces whatever the walker was sent to before.
        walker->cancelAllOrders();
        walker->movement()->startMovingAlongPath(points_);
        return;
    }
    // Only the last point matters here, so the walker heads for the spot where the finger was
    // lifted.
    walker->setOrder(engine::Orders::moveOrder(points_.back().x, points_.back().y));
}

// Each call of the factory makes a new scene, so no drawing state is shared between two of them.
platform::SceneManager::Factory pathTest() {
    return [] { return std::make_unique<PathTestScene>(); };
}

}  // namespace levels::testering
