/*
 * Runs the farm boss: he charges heroes he senses, bites them, and can be halted by feeding him.
 * Each tick may turn a sensed hero, or the thrower of a sensed shot, into an attack order with a
 * temporary speed modifier. A hit goes through beforeDamage, which stops him and either treats it
 * as a meal or lets the damage run its course. The GOBBLING state links the two paths: a meal sets
 * it, and the next attack reads and clears it.
 */
#include "scripts/entities/boss01_entity.h"

#include <utility>

#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/entities/common/boss_basics.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/format.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;
namespace Category = Enums::EntityCategory;
namespace World = engine::World;
using engine::Entity;
using Enums::OrderType;
using services::SoundService;

// Both of his hit boxes have density 1.
map::BodyElement weighingOne(map::BodyElement e) {
    e.density = 1;
    return e;
}

}  // namespace

engine::EntityParams Boss01Entity::defaults(engine::EntityParams params) {
    utils::Value& v = params.values;
    fillBossDefaults(v, {Enums::EntityName::BOSS_01, HPS, VELOCITY});
    // Enemies are recorded by the sensing circle as well, but tick4realz passes over them when it
    // looks for someone to attack.
    engine::fillMissing(v, "collisionFilters",
                        {{std::string(G::ATTACK_RANGE), utils::Value::array({std::string(Category::HERO)})},
                         {std::string(G::SENSING_RADIUS),
                          utils::Value::array({std::string(Category::ENEMY), std::string(Category::HERO), std::string(Category::PROJECTILE)})}});
    return params;
}

Boss01Entity::Boss01Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    readBossFlags(*this);
    bodies.physicsBodies = {
        element(platform::CircleShape{ATTACK_RADIUS, 0, 0}, G::ATTACK_RANGE, true),
        element(platform::CircleShape{SENSING_RADIUS, 0, 0}, G::SENSING_RADIUS, true),
        weighingOne(element(platform::PolygonShape{{{-20, 0}, {-10, -81}, {10, -81}, {20, 0}, {20, 24}, {10, 104}, {-10, 104}, {-20, 24}}},
                        G::HITBOX, true)),
        weighingOne(element(platform::PolygonShape{{{-30, -40}, {-15, -60}, {5, -60}, {20, -40}, {20, 50}, {5, 70}, {-15, 70}, {-30, 50}}},
                        G::HITBOX, false)),
        element(platform::PolygonShape{{{-40, 0}, {-20, -81}, {10, -81}, {30, 0}, {30, 24}, {10, 104}, {-20, 104}, {-40, 24}}},
                G::WALKING_FOOTPRINT, false)};
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void Boss01Entity::stop() {
    cancelAllOrders();
    movement()->stopMoving();
}

std::optional<engine::DamageVerdict> Boss01Entity::beforeDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)damage;
    (void)bodyName;
    // Every hit interrupts him, food or not, so an attack under way is cancelled and has to be
    // ordered again by a later tick.
    stop();
    const bool bacon = source && source->name == Enums::EntityName::PEW_PEW_01;
    // Written on both outcomes: a meal followed by an ordinary hit before his next attack clears
    // the state, and that attack is then no straight charge.
    state[GOBBLING] = bacon;
    if (!bacon) return std::nullopt;
    // The cooldown is what keeps him standing while he chews, because tick4realz returns early
    // until it is over.
    setCooldown(CHEWING_TICKS);
    updated();
    if (SoundService* sound = SoundService::current()) sound->playRandom({SoundService::FAT_GUY_HURT2, SoundService::FAT_GUY_HURT3});
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::ENTITY_FED_FORMAT, name), handle());
    // The verdict withholds the damage itself but has the hit count as if it had been applied.
    return engine::DamageVerdict{.apply = false, .actAsApplied = true};
}

void Boss01Entity::afterDamage(double damage, Entity* source, const std::optional<std::string>& bodyName) {
    (void)damage;
    (void)source;
    (void)bodyName;
    // The sound depends on whether he is still alive now, after the damage, so the killing blow
    // plays the death sound.
    if (SoundService* sound = SoundService::current()) sound->play(isAlive() == true ? SoundService::FARM_BOSS_HURT : SoundService::FARM_BOSS_DEAD);
}

void Boss01Entity::doAttack(Entity& target) {
    if (engine::Damageable* bitten = target.damageable()) bitten->applyDamage(BITE_DAMAGE);
}

void Boss01Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    if (isAlive() == false || onCooldown()) return;
    // One attack at a time: a hero who stays in the circle does not pile up orders.
    if (const engine::Order* top = getCurrentOrder(); top && top->type == OrderType::ATTACK) return;
    // Unlike the boar's sensing, this asks for no visibility, so he also reacts to what he cannot
    // see.
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        if (record->endedTime) continue;
        Entity* other = World::resolve(record->entity);
        // Suppose the records are an enemy, a hero's shot and a hero. The enemy is skipped here,
        // the shot leads to its thrower, that hero is attacked, and the third record is never
        // read. The thrower may itself be outside the circle.
        if (!other || other->isAlive() == false || !other->isCategory({Category::HERO, Category::PROJECTILE})) continue;
        // The first such record decides: an enemy's shot sensed first keeps him standing this tick.
        if (other->isCategory({Category::PROJECTILE})) other = World::resolve(other->firingEntity);
        if (other && other->isCategory({Category::HERO})) attack(*other);
        return;
    }
}

// The first attack after a meal is a straight charge; then the charge is spent.
void Boss01Entity::attack(Entity& hero) {
    engine::Order order;
    order.type = OrderType::ATTACK;
    order.target = hero.handle();
    // Read before the state is cleared below; clearing it first would lose the charge.
    order.moveDirectly = hasState(GOBBLING);
    // The callbacks hold a handle and not the object, so one that runs after he has been dropped
    // finds nothing and does nothing. Both use the same modifier id, which is how stopping takes
    // away exactly what starting added.
    const engine::EntityHandle self = handle();
    order.onStarted = [self] {
        if (Entity* farmer = World::resolve(self)) farmer->movement()->addVelocityModifier(ATTACK_VELOCITY_MODIFIER_ID, ATTACK_VELOCITY_MODIFIER);
    };
    order.onStopped = [self] {
        if (Entity* farmer = World::resolve(self)) farmer->movement()->removeVelocityModifier(ATTACK_VELOCITY_MODIFIER_ID);
    };
    prependOrder(std::move(order));
    state[GOBBLING] = false;
    updated();
}

}  // namespace entities
