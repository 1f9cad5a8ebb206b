// The aiming mode of a thrown item: marks on the map around the firer (the range ring, the blast
// circle at the aim point, the range's shadow), Ok and Cancel buttons, the back key, and the
// controller's left stick, which walks the aim point in steps inside the range. Touching the ring
// puts the aim point where the finger is. Ok throws the item at the aim point; Ok, Cancel and back
// all end the mode through the one cleanup, which calls the callback once.
#include <cmath>
#include <numbers>

#include "scripts/components/circle.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/levels/projectiles_state.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace levels::Projectiles {

namespace World = engine::World;
using detail::state;
using engine::Entity;

namespace {

void launchItem();
void cleanupItemLaunch();

std::shared_ptr<components::Composite> markGroup(AimingMode& mode, const Entity& firer) {
    components::ComponentParams p;
    p.parent = mode.mapLayout;
    auto group = components::Composite::create(p);
    group->setX(firer.x);
    group->setY(firer.y + AIM_OFFSET_Y);
    group->setYScale(AIM_Y_SCALE);
    // Beneath everything on the layer, each mark beneath the one made before it.
    group->toBack();
    return group;
}

std::shared_ptr<components::Circle> circle(const std::shared_ptr<components::Composite>& parent, double radius,
                                           components::ColorList color) {
    components::CircleParams p;
    p.parent = parent;
    p.radius = radius;
    p.color = std::move(color);
    return components::Circle::create(p);
}

std::shared_ptr<components::Image> image(const std::shared_ptr<components::Composite>& parent, const char* file, double size,
                                         double alpha = 1) {
    components::ImageParams p;
    p.parent = parent;
    p.file = file;
    p.width = size;
    p.height = size;
    p.alpha = alpha;
    return components::Image::create(p);
}

void aimAt(AimingMode& mode, double x, double y) {
    mode.effectComposite->setX(x);
    mode.effectComposite->setY(y);
    mode.targetX = x;
    mode.targetY = y;
}

void makeRangeRing(AimingMode& mode, const Entity& firer, double targetRange) {
    mode.rangeComposite = markGroup(mode, firer);
    components::CircleParams p;
    p.parent = mode.rangeComposite;
    p.radius = RANGE_RING_SCALE * targetRange;
    p.color = components::ColorList{255, 255, 255, 10};
    p.strokeColor = components::ColorList{255, 255, 255, 100};
    p.strokeWidth = 3;
    p.touchableWhenInvisible = true;
    // Any point of the disc is accepted: touches get no range test.
    p.onTouch = [run = mode.run](const platform::TouchEvent& event) {
        AimingMode* running = state().aiming ? &*state().aiming : nullptr;
        map::Map* tileMap = World::getMap();
        if (!running || running->run != run || !tileMap) return true;
        const platform::Point at = tileMap->screenToMapCoordinates(event.x, event.y);
        aimAt(*running, at.x, at.y);
        return true;
    };
    components::Circle::create(p);
}

void makeEffect(AimingMode& mode, const Entity& firer, double effectRadius) {
    mode.effectComposite = markGroup(mode, firer);
    auto shadow = circle(mode.effectComposite, effectRadius + 5, {0, 0, 0, 40});
    shadow->setX(2);
    shadow->setY(6);
    circle(mode.effectComposite, effectRadius, {255, 100, 100, 40});
    image(mode.effectComposite, CROSSHAIR_IMAGE, effectRadius / 2, 0.75);
}

void makeRangeShadow(AimingMode& mode, const Entity& firer, double targetRange) {
    mode.rangeShadowComposite = markGroup(mode, firer);
    image(mode.rangeShadowComposite, RANGE_SHADOW_IMAGE, 1.95 * targetRange);
}

controls::ButtonPtr button(const AimingMode& mode, const char* caption, double x, bool isBack, std::function<void()> listener) {
    SceneCommon::CommonButtonParams p;
    p.caption = caption;
    p.listener = std::move(listener);
    p.parent = mode.use.levelLayout;
    p.x = x;
    p.bottom = utils::Screen::bottom() - 10;
    p.isBack = isBack;
    return SceneCommon::renderCommonButton(p);
}

// One step of the stick along its angle, unless it would leave the bound round the ring's centre.
void stepAim() {
    if (!state().aiming) return;
    AimingMode& mode = *state().aiming;
    const double radians = mode.movementAngle * std::numbers::pi / 180;
    const double x = mode.effectComposite->getX() + AIM_STEP * std::cos(radians);
    const double y = mode.effectComposite->getY() + AIM_STEP * std::sin(radians);
    const double dx = x - mode.rangeComposite->getX(), dy = y - mode.rangeComposite->getY();
    const double range = mode.use.item->targetRange.value_or(0);
    if (dx * dx + dy * dy < AIM_BOUND * range * range) aimAt(mode, x, y);
}

void stopStick(AimingMode& mode) {
    if (mode.movementTimer) components::services::timers().cancel(mode.movementTimer);
    mode.movementTimer = {};
    mode.isMoving = false;
}

void listenToController() {
    using GameController::EventType;
    GameController::registerListener(GAME_CONTROLLER_ID, EventType::LEFT_JOYSTICK_MOVED, [](GameController::Payload angle) {
        if (!state().aiming || !angle) return false;
        AimingMode& running = *state().aiming;
        running.movementAngle = *angle;
        if (!running.isMoving) {
            running.isMoving = true;
            running.movementTimer = World::scope().performWithDelay(AIM_STEP_TIME, [](const platform::TimerEvent&) { stepAim(); },
                                                                    platform::TIMER_ENDLESS);
        }
        return true;
    });
    GameController::registerListener(GAME_CONTROLLER_ID, EventType::LEFT_JOYSTICK_STOPPED, [](GameController::Payload) {
        if (!state().aiming) return false;
        stopStick(*state().aiming);
        return true;
    });
}

void launchItem() {
    if (!state().aiming) return;
    AimingMode& mode = *state().aiming;
    const engine::Equipment& item = *mode.use.item;
    engine::EntityParams params;
    params.values = {{"effectRadius", item.effectRadius.value_or(0)},
                     {"firingEntity", engine::handleValue(mode.use.firingEntity)},
                     {"x", mode.targetX},
                     {"y", mode.targetY}};
    std::unique_ptr<Entity> thrown = World::constructEntity(item.entityName.value_or(""), std::move(params));
    mode.launched = true;
    World::registerEntity(std::move(thrown));
    cleanupItemLaunch();
}

// The mode ends, in this order: the stick, its timer, the marks and buttons, the callback (which
// may start another mode), the focus ring and the back handler.
void end(bool withCallback) {
    if (!state().aiming) return;
    AimingMode mode = std::move(*state().aiming);
    state().aiming.reset();
    GameController::unregisterId(GAME_CONTROLLER_ID);
    stopStick(mode);
    for (const auto& group : {mode.rangeComposite, mode.rangeShadowComposite, mode.effectComposite})
        if (group) group->remove();
    for (const auto& pressed : {mode.cancelButton, mode.okButton})
        if (pressed) pressed->destroy();
    if (withCallback && mode.use.callback) mode.use.callback(mode.launched);
    if (mode.focusManager) mode.focusManager->destroy();
    SceneCommon::removeBackHandler(mode.backHandle);
}

void cleanupItemLaunch() { end(true); }

}  // namespace

namespace detail {

void endAimingQuietly() { end(false); }

}  // namespace detail

void prepareItemForLaunch(ItemUseParams params) {
    Entity* firer = World::resolve(params.firingEntity);
    if (!params.item || !firer) return;
    // One mode at a time: an earlier one is cancelled first.
    cleanupItemLaunch();
    detail::State& s = state();
    AimingMode& mode = s.aiming.emplace();
    mode.use = std::move(params);
    mode.run = ++s.aimingRuns;
    mode.mapLayout = World::getMap()->getLayerLayout();
    const double targetRange = mode.use.item->targetRange.value_or(0);
    makeRangeRing(mode, *firer, targetRange);
    makeEffect(mode, *firer, mode.use.item->effectRadius.value_or(0));
    makeRangeShadow(mode, *firer, targetRange);

    mode.backHandle = SceneCommon::addBackHandler([] {
        cleanupItemLaunch();
        return true;
    });
    mode.focusManager = controls::FocusManager::create({.dpadOnly = true});
    const double width = utils::Screen::width();
    mode.cancelButton = button(mode, "Cancel", 0.75 * width, true, [] { cleanupItemLaunch(); });
    mode.okButton = button(mode, "Ok", 0.25 * width, false, [] { launchItem(); });
    mode.focusManager->insert(controls::FocusablePtr(mode.okButton));
    mode.focusManager->insert(controls::FocusablePtr(mode.cancelButton));
    aimAt(mode, firer->x, firer->y + AIM_OFFSET_Y);
    mode.isMoving = false;
    listenToController();
    // The level may end under the mode: it then ends with the World, without its callback.
    World::scope().keep(platform::Subscription([run = mode.run] {
        const detail::State* ending = utils::runningGame().find<detail::State>();
        if (ending && ending->aiming && ending->aiming->run == run) detail::endAimingQuietly();
    }));
}

const AimingMode* aimingMode() {
    const detail::State& s = state();
    return s.aiming ? &*s.aiming : nullptr;
}

}  // namespace levels::Projectiles
