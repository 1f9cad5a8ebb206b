/*
 * Runs one boss through a repeating round of hiding, sliding and throwing. The tick starts a round
 * only when he is idle and off cooldown; the round is a queue of three move orders (sink, slide,
 * rise) whose callbacks change his speed and, at the end, pick a target and throw. `inCover` links
 * movement and damage: it goes up when a round starts, makes beforeDamage refuse hits, and comes
 * down when the rise stops. A throw schedules its shots and sets the cooldown that holds back the
 * next round. The order callbacks look him up through his handle, so one that runs after he has
 * gone does nothing.
 */
#include "scripts/entities/boss04_entity.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/entities/common/boss_basics.h"
#include "scripts/enums.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/number.h"
#include "scripts/utils/random.h"

namespace entities {

namespace World = engine::World;
namespace C = Enums::EntityCategory;
namespace G = Enums::CollisionGroups;
using engine::Entity;
using engine::Order;

namespace {

constexpr double FOOTPRINT_DENSITY = 1;

std::vector<map::BodyElement> bodies() {
    // The hit box has no shape of its own: the map sizes it to his picture.
    map::BodyElement footprint = element(platform::CircleShape{Boss04Entity::FOOTPRINT_RADIUS, 0, 0}, G::WALKING_FOOTPRINT, false);
    footprint.density = FOOTPRINT_DENSITY;
    return {element(platform::CircleShape{Boss04Entity::SIGHT_RADIUS, 0, 0}, G::SENSING_RADIUS, true),
            element(platform::BoundsShape{}, G::HITBOX, true), std::move(footprint)};
}

// The boss behind the handle, while the World holds him.
Boss04Entity* resolveBoss(const engine::EntityHandle& handle) { return dynamic_cast<Boss04Entity*>(World::resolve(handle)); }

// His sinking and rising go at the cover speed, without his speed modifiers.
void setSpeed(const engine::EntityHandle& handle, double velocity) {
    if (Boss04Entity* boss = resolveBoss(handle)) boss->movement()->setVelocityUnchecked(velocity);
}

Order straightMove(double x, double y) { return engine::Orders::moveOrder(x, y, true); }

}  // namespace

engine::EntityParams Boss04Entity::defaults(engine::EntityParams params) {
    fillBossDefaults(params.values, {Enums::EntityName::BOSS_04, HPS, VELOCITY, false});
    // PROJECTILE belongs in the sensing filter because findTarget also traces a sensed shot back
    // to the hero who fired it.
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::ATTACK_RANGE), utils::Value::array({std::string(C::HERO)})},
                         {std::string(G::SENSING_RADIUS),
                          utils::Value::array({std::string(C::ENEMY), std::string(C::HERO), std::string(C::PROJECTILE)})}});
    return params;
}

Boss04Entity::Boss04Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    readBossFlags(*this);
    // Both heights are fixed here from the starting y, so the rounds go back and forth between the
    // same two lines and cannot drift. A start at y 300 gives a cover line at 428.
    exposedY = y;
    coverY = y + COVER_DEPTH;
    // The qualifier is needed: inside the class the plain name means the inherited member, which
    // hides the function.
    bodies.physicsBodies = entities::bodies();
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

// In cover the damage is refused as not applied, so the shot flies on through him.
std::optional<engine::DamageVerdict> Boss04Entity::beforeDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)damage;
    (void)source;
    (void)bodyName;
    if (inCover) return engine::DamageVerdict{.apply = false};
    return std::nullopt;
}

void Boss04Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    // The comparison with false lets an entity that gives no answer on being alive go on with its
    // rounds; throwShots is stricter and wants a definite true.
    if (isAlive() == false || onCooldown()) return;
    // Both tests are needed to keep a round whole: a new one started midway would replace the
    // orders still queued and, with them, the callback that ends the cover.
    if (!movement()->isMoving() && !hasOrders()) startCoverCycle();
}

// Down at the cover speed, along the cover line at full speed, up again slowly, and the throw.
void Boss04Entity::startCoverCycle() {
    const double newX = slideTarget();
    // The cover counts from before the first step down until the rise stops, so he cannot be hurt
    // on the way down or up either. From a post at 500, 300 with 900 drawn as the new x, he goes
    // to 500, 428, then 900, 428, then 900, 300.
    inCover = true;
    const engine::EntityHandle self = handle();
    Order sink = straightMove(x, coverY);
    sink.onStarted = [self] { setSpeed(self, COVER_VELOCITY); };
    // Full speed must be back before the slide, since the slide order sets no speed of its own.
    sink.onStopped = [self] { setSpeed(self, VELOCITY); };
    setOrder(std::move(sink));
    appendOrder(straightMove(newX, coverY));
    Order rise = straightMove(newX, exposedY);
    rise.onStarted = [self] { setSpeed(self, COVER_VELOCITY); };
    rise.onStopped = [self] {
        Boss04Entity* boss = resolveBoss(self);
        if (!boss) return;
        // The cover ends whether or not a target is found. With a target, the cooldown set in
        // doAttack keeps him standing here exposed; without one, the next tick may start a new
        // round.
        boss->inCover = false;
        boss->movement()->setVelocityUnchecked(VELOCITY);
        if (Entity* target = boss->findTarget()) boss->doAttack(*target);
    };
    appendOrder(std::move(rise));
}

// A whole number at least the side margin from either side of the map. A map too narrow for
// that leaves him where he is: he comes up where he went down.
double Boss04Entity::slideTarget() const {
    const map::Map* tileMap = World::getMap();
    if (!tileMap) return x;
    // Rounding inward keeps both limits within the margin. A map 1000 wide gives 128 to 872, one
    // of 256 leaves only 128, and one of 200 gives 72 as the upper limit, which is below the lower
    // one.
    const auto lowest = static_cast<std::int64_t>(std::ceil(SIDE_MARGIN));
    const auto highest = static_cast<std::int64_t>(std::floor(tileMap->getDimensions().width - SIDE_MARGIN));
    if (highest < lowest) return x;
    return static_cast<double>(utils::sharedRandom().between(lowest, highest));
}

Entity* Boss04Entity::findTarget() {
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        // The list can still hold contacts that are over; those must not draw a throw.
        if (record->endedTime) continue;
        Entity* other = World::resolve(record->entity);
        if (!other || other->isAlive() == false) continue;
        const bool hero = other->isCategory({C::HERO});
        if (!hero && !other->isCategory({C::PROJECTILE})) continue;  // enemies are passed over
        // A shot stands in for whoever fired it, so a hero outside the sensing radius can still be
        // aimed at once his shot comes inside it.
        Entity* standIn = hero ? other : World::resolve(other->firingEntity);
        const bool aimable = standIn && standIn->isCategory({C::HERO}) && standIn->isAlive() != false;
        return aimable ? standIn : nullptr;
    }
    return nullptr;
}

void Boss04Entity::doAttack(Entity& target) {
    // Drawn once for the whole throw, so the shots of a fan share one ammo type and match the flag
    // that is shown.
    const bool cleaver = utils::sharedRandom().between(0, 1) == 0;
    const std::string ammoType(cleaver ? Enums::AmmoType::CLEAVER : Enums::AmmoType::SAUCE);
    state[cleaver ? ATTACKING_WITH_CLEAVER : ATTACKING_WITH_SAUCE] = true;
    // The target is kept as a handle because it may be gone when the delay runs out. The order of
    // the times matters: shots at 3 ticks, flags down at 8, cooldown 10, so the look of one throw
    // is over before the next round can start.
    scheduleAction([this, aim = target.handle(), ammoType] { throwShots(aim, ammoType); }, THROW_DELAY);
    scheduleAction(
        [this] {
            state[ATTACKING_WITH_CLEAVER] = false;
            state[ATTACKING_WITH_SAUCE] = false;
            updated();
        },
        THROW_LOOK);
    updated();
    setCooldown(THROW_COOLDOWN);
}

// Aimed where the target stands now. A boss who died since the throw began throws nothing.
void Boss04Entity::throwShots(const engine::EntityHandle& target, const std::string& ammoType) {
    const Entity* aimedAt = World::resolve(target);
    if (isAlive() != true || !aimedAt) return;
    const double aim = utils::Number::floorMod(utils::Geometry::degreesBetweenCoordinates(x, y, aimedAt->x, aimedAt->y), 360);
    if (utils::sharedRandom().between(0, 1) == 0) {
        throwShot(aim, ammoType);
        return;
    }
    // Five shots leave four gaps of 16.25 degrees. An aim of 90 gives 57.5, 73.75, 90, 106.25 and
    // 122.5, with the middle shot on the target; an aim of 10 starts at -22.5, which floorMod
    // turns into 337.5.
    const double step = FAN_SPREAD / (FAN_SHOTS - 1);
    for (int i = 0; i < FAN_SHOTS; ++i) throwShot(utils::Number::floorMod(aim - FAN_SPREAD / 2 + i * step, 360), ammoType);
}

void Boss04Entity::throwShot(double angle, const std::string& ammoType) {
    // The same direction sets the starting point and the flight, so the shots of a fan start
    // spread along an arc around him and not from one point.
    const utils::Geometry::Point direction = utils::Geometry::coordinatesFromDegrees(angle);
    engine::EntityParams shot;
    shot.values = {{"ammoType", ammoType},
                   {"angle", angle},
                   {"firingEntity", engine::handleValue(handle())},
                   {"velocity", SHOT_VELOCITY},
                   {"x", x + SHOT_START * direction.x},
                   {"y", y + SHOT_START * direction.y}};
    const engine::EntityHandle thrown = World::registerEntity(World::constructEntity(std::string(Enums::EntityName::PEW_PEW_03), std::move(shot)));
    if (Entity* flying = World::resolve(thrown))
        if (engine::SelfPropelled* flight = flying->movement()) flight->startMoving(direction.x, direction.y);
}

}  // namespace entities
