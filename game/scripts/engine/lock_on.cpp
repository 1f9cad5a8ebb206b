/*
 * Keeps the hero's turret pointed at one enemy. Contacts of the turret's aim cone maintain a map
 * of candidates, from which the nearest eligible one becomes the target and gets a reticle. Each
 * "world.frame" event drops a target that is dead, removed or too far away, looks for another and
 * turns the turret. All functions share one `State` taken from the running game. `init` comes
 * first: until then frames, cone rotations and a change of hero do nothing.
 */
#include "scripts/engine/lock_on.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "scripts/components/line.h"
#include "scripts/components/scope.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/globals.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace engine::LockOn {

namespace {

// Entities are held as handles and resolved at each use, so one that has ceased to exist comes
// back as null instead of leaving a dangling pointer.
struct State {
    EntityHandle playerEntity;
    // Enemies whose hit box touches the aim cone, by world index.
    std::map<int, EntityHandle> lockOnableEntities;
    EntityHandle lockedOnEntity;
    bool initialized = false;
    // While set, contacts are ignored along with frames, so the candidates stay as they were at
    // the pause.
    bool paused = false;
    // An enemy joined the candidates while there was no target: the choice waits for the end of
    // the frame, so that every contact of the physics step counts, whatever order they came in.
    bool refreshDue = false;
    // Laid on the target's sprite, which owns it; it goes with that sprite.
    std::weak_ptr<components::Animation> reticle;
    // The "world.frame" listener, and the contact listener on the present hero's turret body.
    std::unique_ptr<components::Scope> scope;
    std::unique_ptr<components::Scope> heroScope;
};

State& state() { return utils::runningGame().state<State>(); }

// `fmod` keeps the sign of its argument, hence the added turn and the second `fmod`: -90 becomes
// 270, and 450 becomes 90.
double wrapDegrees(double degrees) { return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); }

// An entity whose `isAlive` has no value does not count as dead.
bool gone(const Entity& entity) { return entity.removeMe || entity.isAlive() == std::optional<bool>(false); }

bool inCone(const Entity& hero, const Entity& other) {
    auto turret = hero.bodies.rotatables.find(TURRET);
    // 270 stands in both when the hero has no turret and when the turret has no angle yet.
    const double cone = wrapDegrees(turret == hero.bodies.rotatables.end() ? 270 : turret->second.angle.value_or(270));
    const double toOther = wrapDegrees(utils::Geometry::degreesBetweenCoordinates(hero.x, hero.y, other.x, other.y));
    const double d = std::abs(toOther - cone);
    // The second test covers the wrap at 360: a cone at 350 and an enemy at 10 give d = 340, but
    // they are only 20 degrees apart.
    return d < HALF_MAX_ARC || 360 - d < HALF_MAX_ARC;
}

double distanceBetween(const Entity& a, const Entity& b) { return utils::Geometry::distance(a.x, a.y, b.x, b.y); }

void removeReticle(State& s) {
    // The target's sprite may already have taken the reticle with it, so both the pointer and its
    // validity are checked.
    if (auto reticle = s.reticle.lock(); reticle && reticle->isValid()) reticle->remove();
    s.reticle.reset();
}

void layReticle(State& s, const Entity& target) {
    const Sprite* sprite = World::getSprite(target.worldIndex);
    if (!sprite) return;
    const auto composite = sprite->getComposite();
    double size = std::ceil(0.8 * composite->getWidth());
    // Written as a negation so that NaN, too, gets the default. A sprite 64 wide gives 51.2,
    // rounded up to 52, and thus a sheet of 104 x 52.
    if (!(size > 0)) {
        utils::log.warn("Invalid sprite size detected when attemping to lock on, using default size");
        size = 64;
    }
    // The sheet's two frames side by side, scaled so that each is size x size.
    components::AnimationParams params;
    params.file = RETICLE_IMAGE;
    params.frameWidth = size;
    params.frameHeight = size;
    params.nbrOfFrames = 2;
    params.sheetWidth = 2 * size;
    params.sheetHeight = size;
    components::AnimationSequence pulse;
    pulse.name = std::string("reticle");
    pulse.frames = {1, 2};
    pulse.time = 1000;
    pulse.loopDirection = "forward";
    params.sequences = std::vector{pulse};
    params.parent = composite;
    try {
        auto reticle = components::Animation::create(params);
        reticle->play();
        s.reticle = reticle;
    } catch (const std::exception& error) {
        // Lock-on goes on without its mark.
        utils::log.warn("The lock-on reticle [" + std::string(RETICLE_IMAGE) + "] cannot be shown:", error.what());
    }
}

// The nearest eligible candidate; candidates that have ceased to exist are taken out on the way.
EntityHandle choose(State& s, const Entity& hero) {
    // Stays empty when no candidate qualifies, which the caller stores as "no target".
    EntityHandle best;
    double bestDistance = 0;
    for (auto candidate = s.lockOnableEntities.begin(); candidate != s.lockOnableEntities.end();) {
        const Entity* other = World::resolve(candidate->second);
        if (!other || gone(*other)) {
            candidate = s.lockOnableEntities.erase(candidate);
            continue;
        }
        const double d = distanceBetween(hero, *other);
        // `!best` lets the first eligible candidate in, as bestDistance starts at 0. On equal
        // distances the lower world index wins, because the map is walked in order and the
        // comparison is strict. Candidates that fail here stay listed and may qualify later.
        if (other->lockOnable && hero.canSee(*other) && inCone(hero, *other) && (!best || d < bestDistance)) {
            best = candidate->second;
            bestDistance = d;
        }
        ++candidate;
    }
    return best;
}

void refresh(State& s) {
    const Entity* hero = World::resolve(s.playerEntity);
    if (!hero) return;
    // A held target stays while it is a candidate in the cone; sight and lockOnable are not
    // asked again.
    if (const Entity* target = World::resolve(s.lockedOnEntity);
        target && s.lockOnableEntities.contains(target->worldIndex) && inCone(*hero, *target))
        return;
    // The old target may live on, and its sprite would otherwise keep the mark beside the new
    // target's.
    removeReticle(s);
    s.lockedOnEntity = choose(s, *hero);
    if (const Entity* chosen = World::resolve(s.lockedOnEntity)) layReticle(s, *chosen);
}

// The element of the body a contact names: in the entity's own list, or in its rotatable's when
// the body is one of its rotatables'.
const map::BodyElement* elementOf(const Entity& entity, const std::optional<std::string>& rotatableName, int element) {
    const std::vector<map::BodyElement>* elements = &entity.bodies.physicsBodies;
    if (rotatableName) {
        auto rotatable = entity.bodies.rotatables.find(*rotatableName);
        if (rotatable == entity.bodies.rotatables.end()) return nullptr;
        elements = &rotatable->second.physicsBodies;
    }
    // Contacts number elements from 1, so element 1 is index 0, and 0 or a number past the end
    // names nothing.
    if (element < 1 || element > static_cast<int>(elements->size())) return nullptr;
    return &(*elements)[static_cast<std::size_t>(element - 1)];
}

void contact(const platform::ContactEvent& event) {
    State& s = state();
    if (s.paused) return;
    const Entity* hero = World::resolve(s.playerEntity);
    if (!hero) return;
    // The listener sits on the turret's body, so `selfElement` counts within the turret's
    // elements. The body can carry others besides the aim cone, and their contacts are passed
    // over.
    const map::BodyElement* own = elementOf(*hero, std::string(TURRET), event.selfElement);
    if (!own || own->name != std::optional<std::string>(Enums::ConeTypes::AIM)) return;
    const map::MapBodyInfo* otherInfo = map::bodyInfo(event.other);
    const auto* otherSprite = otherInfo ? dynamic_cast<const Sprite*>(otherInfo->sprite) : nullptr;
    if (!otherSprite) return;
    const Entity& other = otherSprite->entity();
    if (!other.isCategory({Enums::EntityCategory::ENEMY})) return;
    const map::BodyElement* touched = elementOf(other, otherInfo->rotatableName, event.otherElement);
    // Only a solid hitbox element makes an enemy a candidate; touching its sensors or other parts
    // does not.
    if (!touched || touched->collisionGroup != std::optional<std::string>(Enums::CollisionGroups::HITBOX) || touched->isSensor) return;
    if (event.phase == platform::ContactPhase::began) {
        s.lockOnableEntities[other.worldIndex] = other.handle();
        if (!s.lockedOnEntity) s.refreshDue = true;
    } else {
        // A held target is not released here. It merely stops being a candidate, so the next
        // `refresh` will not keep it.
        s.lockOnableEntities.erase(other.worldIndex);
    }
}

// The aim cone's outline, from the turret's centre round its corners.
void drawOutline(const Entity& hero, const components::ComponentPtr& turret) {
    if (!Globals::isDebugOn(&Globals::DebugFlags::lockOn)) return;
    for (const map::BodyElement& element : hero.bodies.rotatables.at(TURRET).physicsBodies) {
        const auto* cone = std::get_if<platform::PolygonShape>(&element.shape);
        if (!cone || element.name != std::optional<std::string>(Enums::ConeTypes::AIM) || cone->points.empty()) continue;
        // The centre comes first and the first corner is repeated at the end to close the shape:
        // four corners give 12 numbers.
        std::vector<double> points{0, 0};
        for (const platform::Point& corner : cone->points) points.insert(points.end(), {corner.x, corner.y});
        points.insert(points.end(), {cone->points.front().x, cone->points.front().y});
        components::LineParams line;
        line.points = std::move(points);
        line.strokeColor = components::ColorList{255, 0, 255};
        line.strokeWidth = 2;
        line.parent = turret;
        components::Line::create(line);
    }
}

// Listens to the contacts of the hero's turret body.
void watch(State& s, const Entity& hero) {
    const Sprite* sprite = World::getSprite(hero.worldIndex);
    if (!sprite) throw std::logic_error("Lock-on needs the hero [" + hero.name + "] on the map.");
    auto part = sprite->rotatables.find(TURRET);
    map::Map* tileMap = World::getMap();
    if (part == sprite->rotatables.end() || !part->second.composite || !tileMap)
        throw std::logic_error("Lock-on needs the hero [" + hero.name + "] to have a turret rotatable.");
    const platform::PhysicsBody body = tileMap->params.physics->bodyOf(*part->second.composite->getPhysicsBody());
    if (!body) throw std::logic_error("Lock-on needs a body on the turret of the hero [" + hero.name + "].");
    drawOutline(hero, part->second.composite);
    // Needs `heroScope` to exist already. It comes after every check, so a hero that is refused
    // leaves no listener behind.
    s.heroScope->keep(body.onCollision(contact));
}

}  // namespace

void init(Entity& hero) {
    // A repeated `init` would otherwise leave the previous candidates and target in place; this
    // also lifts a pause.
    destroy();
    State& s = state();
    s.heroScope = std::make_unique<components::Scope>();
    watch(s, hero);
    s.playerEntity = hero.handle();
    s.scope = std::make_unique<components::Scope>();
    s.scope->keep(utils::EventBus::shared().registerListener("world.frame", [](const utils::EventArgs&) { frame(); }));
    // Set last, so that when `watch` throws, lock-on still counts as uninitialised.
    s.initialized = true;
}

// To be called once the turret has its new angle, since `refresh` measures the cone from it: the
// target is kept if still inside, else replaced at once.
void coneRotated() {
    State& s = state();
    if (!s.initialized || s.paused) return;
    refresh(s);
}

void frame() {
    State& s = state();
    if (!s.initialized || s.paused) return;
    Entity* hero = World::resolve(s.playerEntity);
    if (!hero) return;
    // The flag is cleared even when a target has been found in the meantime, so an old request
    // cannot trigger a choice later.
    if (std::exchange(s.refreshDue, false) && !s.lockedOnEntity) refresh(s);
    if (s.lockedOnEntity) {
        const Entity* target = World::resolve(s.lockedOnEntity);
        if (!target || gone(*target) || distanceBetween(*hero, *target) > MAX_DISTANCE) {
            removeReticle(s);
            // Emptied before `refresh`, whose early return would otherwise keep a dead or distant
            // target that is still listed and in the cone.
            s.lockedOnEntity = {};
            refresh(s);
        }
    }
    // Resolved anew because `refresh` may have changed the target or left none. Turning the turret
    // every frame makes the cone follow a moving enemy.
    if (const Entity* target = World::resolve(s.lockedOnEntity))
        hero->setAngle(TURRET, utils::Geometry::degreesBetweenCoordinates(hero->x, hero->y, target->x, target->y));
}

bool isInitialized() { return state().initialized; }

bool isLockedOn() {
    const State& s = state();
    // The handle can outlive its entity until the next frame, so it is resolved, not just tested
    // for being set.
    return s.initialized && World::resolve(s.lockedOnEntity);
}

Entity* getLockedOnEntity() { return World::resolve(state().lockedOnEntity); }

// Null does not mean that nothing is locked on: the reticle's creation may have failed while the
// target stands.
std::shared_ptr<components::Animation> getReticle() {
    auto reticle = state().reticle.lock();
    return reticle && reticle->isValid() ? reticle : nullptr;
}

void setPlayerEntity(Entity& hero) {
    State& s = state();
    if (!s.initialized) return;
    // Ends the former hero's contact listener before the new one is added to the same scope.
    // Candidates and target carry over and are judged from the new hero's position afterwards.
    s.heroScope->end();
    watch(s, hero);
    s.playerEntity = hero.handle();
}

void pause() { state().paused = true; }
// Chooses nothing by itself; the next frame carries on with the target held before the pause.
void resume() { state().paused = false; }
bool isPaused() { return state().paused; }

void destroy() {
    State& s = state();
    // Leaving a level during a cut scene must not leave the next level's lock-on dead.
    s.paused = false;
    if (!s.initialized) return;
    s.scope.reset();
    s.heroScope.reset();
    s.lockOnableEntities.clear();
    s.lockedOnEntity = {};
    s.playerEntity = {};
    // Only the weak reference is let go; the animation itself stays with the sprite that owns it.
    s.reticle.reset();
    s.refreshDue = false;
    s.initialized = false;
}

}  // namespace engine::LockOn
