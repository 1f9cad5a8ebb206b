/*
 * Turns what the boar senses into attack orders and its strikes into damage. Each tick looks at
 * the visible contacts of the sensing circle and may put one attack on top of the current orders;
 * the strike itself reads the attack circle afresh and does not depend on the order's target. The
 * order hooks mirror a running attack into the entity's state. Contacts are passed around as
 * handles and resolved again before use.
 */
#include "scripts/entities/ally02_entity.h"

#include <utility>
#include <vector>

#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/enums.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;
namespace Category = Enums::EntityCategory;
namespace World = engine::World;
using engine::Entity;
using Enums::OrderType;

// Its hit box and its walking footprint.
platform::PolygonShape boarOutline() {
    // The outline is 40 px wide and runs from -40 to 55 in y, so it is not centred on the entity's
    // position. A change here alters both bodies that use it.
    return platform::PolygonShape{{{-20, -30}, {-10, -40}, {10, -40}, {20, -30}, {20, 45}, {10, 55}, {-10, 55}, {-20, 45}}};
}

// What it senses in the group and can see: the entities of the contacts that go on, alive or
// without a life to lose, in the order the contacts come.
std::vector<engine::EntityHandle> seenIn(Entity& self, std::string_view group) {
    std::vector<engine::EntityHandle> seen;
    for (engine::CollisionRecord* record : self.getCurrentCollisions(std::string(group), {.requireVisibility = true})) {
        // A record can stay in the list after its contact has ended, so an end time rules it out.
        if (record->endedTime) continue;
        const Entity* other = World::resolve(record->entity);
        // Comparing with false keeps an entity that has no life at all, which a plain test for
        // true would drop; a shot without hit points still counts as seen.
        if (other && other->isAlive() != false) seen.push_back(other->handle());
    }
    return seen;
}

}  // namespace

engine::EntityParams Ally02Entity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::ALLY_02));
    engine::fillMissing(params.values, "categories", utils::Value::array({std::string(Category::ALLY)}));
    engine::fillMissing(params.values, "hps", HPS);
    engine::fillMissing(params.values, "velocity", VELOCITY);
    engine::fillMissing(params.values, "damageable", {{"damageTicks", DAMAGE_TICKS}});
    // The attack circle admits enemies only, but the sensing circle needs projectiles too: without
    // them a shot could not lead back to a thrower standing outside the 96 px.
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::ATTACK_RANGE), utils::Value::array({std::string(Category::ENEMY)})},
                         {std::string(G::SENSING_RADIUS), utils::Value::array({std::string(Category::ENEMY), std::string(Category::PROJECTILE)})}});
    return params;
}

Ally02Entity::Ally02Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    map::BodyElement hitbox = element(boarOutline(), G::HITBOX, false);
    hitbox.density = 1;
    bodies.physicsBodies = {element(platform::CircleShape{REACH, 0, 0}, G::ATTACK_RANGE, true), std::move(hitbox),
                            element(platform::CircleShape{REACH, 0, 0}, G::SENSING_RADIUS, true),
                            element(boarOutline(), G::WALKING_FOOTPRINT, false)};
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void Ally02Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    if (isAlive() == false) return;
    // Without this check an enemy that stays in sight would add one more attack order on every
    // tick.
    if (const engine::Order* top = getCurrentOrder(); top && top->type == OrderType::ATTACK) return;
    const std::vector<engine::EntityHandle> seen = seenIn(*this, G::SENSING_RADIUS);
    if (seen.empty()) return;
    // The first decides: the hero's shot sensed first hides an enemy sensed beside it.
    Entity* attacker = World::resolve(seen.front());
    // seenIn resolved the first handle just before, so it still resolves here. The thrower of a
    // shot may be long gone, which is why null is tested only after this step.
    if (attacker->isCategory({Category::PROJECTILE})) attacker = World::resolve(attacker->firingEntity);
    if (!attacker || !attacker->isCategory({Category::ENEMY})) return;
    engine::Order attack;
    attack.type = OrderType::ATTACK;
    attack.target = attacker->handle();
    attack.requireVisibility = true;
    prependOrder(std::move(attack));
}

// The enemies are gathered first: a blow that kills one changes the contacts being read.
void Ally02Entity::doAttack(Entity& target) {
    (void)target;
    // The target is ignored because the gathered list decides who is struck: with three visible
    // enemies in reach, applyDamage is called three times with 100 each.
    for (const engine::EntityHandle& seen : seenIn(*this, G::ATTACK_RANGE)) {
        // An earlier blow in this loop may have had effects on the others, so each handle is
        // resolved anew.
        Entity* enemy = World::resolve(seen);
        if (!enemy || !enemy->isCategory({Category::ENEMY})) continue;
        if (engine::Damageable* struck = enemy->damageable()) struck->applyDamage(DAMAGE_BUCKS, this);
    }
}

void Ally02Entity::orderStarted(engine::Order& order) { showAttacking(order, true); }

void Ally02Entity::orderStopped(engine::Order& order) { showAttacking(order, false); }

void Ally02Entity::showAttacking(const engine::Order& order, bool attacking) {
    // Other orders leave the flag alone, so a PATH that starts or stops never changes it.
    if (order.type != OrderType::ATTACK) return;
    state[ATTACKING] = attacking;
    updated();
}

}  // namespace entities
