/*
 * Runs a neutral helper whose tick depends on the order on top. Without one, lookAround picks a
 * hero to follow, a raised switch to guard or an enemy to attack; a GUARD keeps it by its switch,
 * a FOLLOW still lets it look for enemies, and other orders are left to finish. doAttack slows its
 * target and sometimes feeds it. leaveOutOfBoredom sets BORED, which halts the tick until the
 * scheduled removal, and takes its turn to speak from a permit held in the running game's state.
 */
#include "scripts/entities/mob02_entity.h"

#include <cstdint>
#include <utility>

#include "scripts/components/scope.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/person_bodies.h"
#include "scripts/entities/pressure_switch_entity.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/format.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/random.h"
#include "scripts/utils/running_game.h"

namespace entities {

namespace World = engine::World;
namespace Category = Enums::EntityCategory;
using engine::Entity;
using engine::Order;
using Enums::OrderType;

namespace {

// The speech permit every Vegan shares. Its timer is its own, so it ends with this state and
// never writes into a later game's; a permit lowered in another level (another World generation)
// counts as up, so a level that ended while the timer ran leaves the next one its permit.
struct BoredomPermit {
    bool up = true;
    std::uint32_t loweredIn = 0;
    components::Scope timers;
};

BoredomPermit& permit() { return utils::runningGame().state<BoredomPermit>(); }

void lowerPermit(const Entity& vegan) {
    BoredomPermit& p = permit();
    // Ends a timer still running from an earlier lowering, which would otherwise raise the permit
    // before the new cooldown is over.
    p.timers.end();
    p.up = false;
    p.loweredIn = vegan.generation;
    p.timers.performWithDelay(Mob02Entity::BOREDOM_SPEECH_COOLDOWN, [&p](const platform::TimerEvent&) { p.up = true; });
}

}  // namespace

// A permit lowered in generation 3 holds back a Vegan of generation 3, but not one of generation
// 4.
bool mayTalkAboutBeingBored(const Entity& vegan) {
    const BoredomPermit& p = permit();
    return p.up || p.loweredIn != vegan.generation;
}

engine::EntityParams Mob02Entity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::MOB_02));
    engine::fillMissing(params.values, "categories", utils::Value::array({std::string(Category::NEUTRAL_THIRD_PARTY)}));
    engine::fillMissing(params.values, "velocity", VELOCITY);
    engine::fillMissing(params.values, "linearDamping", 0);
    engine::fillMissing(params.values, "conversionPercentage", CONVERSION_PERCENTAGE);
    namespace G = Enums::CollisionGroups;
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::ATTACK_RANGE), utils::Value::array({std::string(Category::ENEMY)})},
                         {std::string(G::SENSING_RADIUS),
                          utils::Value::array({std::string(Category::ENEMY), std::string(Category::HERO), std::string(Category::OBJECT),
                                               std::string(Category::PROJECTILE)})}});
    return params;
}

Mob02Entity::Mob02Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    conversionPercentage = engine::numberIn(this->params, "conversionPercentage").value_or(CONVERSION_PERCENTAGE);
    // The constructor parameter wins over the map property, and the constant applies when neither
    // gives a number.
    damageBucks = engine::numberIn(this->params, "damageBucks").value_or(engine::numberIn(mapProperties, "damageBucks").value_or(DAMAGE_BUCKS));
    bodies.physicsBodies = personBodies(ATTACK_RADIUS, SIGHT_RADIUS);
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void Mob02Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    if (hasState(engine::Entity::DEAD) || hasState(BORED)) return;
    Order* top = getCurrentOrder();
    if (!top) {
        lookAround();
        return;
    }
    if (top->type == OrderType::GUARD) {
        if (auto* plate = dynamic_cast<PressureSwitchEntity*>(World::resolve(top->target))) keepToSwitch(*plate);
        return;
    }
    if (top->type == OrderType::FOLLOW) lookForEnemy();
}

// A free Vegan follows the hero it sees, unless it just followed him; then it takes a switch
// that is up, or looks for an enemy.
void Mob02Entity::lookAround() {
    Entity* hero = nullptr;
    PressureSwitchEntity* plate = nullptr;
    for (engine::CollisionRecord* record :
         getCurrentCollisions(std::string(Enums::CollisionGroups::SENSING_RADIUS), {.requireVisibility = true})) {
        if (record->endedTime) continue;
        Entity* other = World::resolve(record->entity);
        if (!other) continue;
        if (!hero && other->isCategory({Category::HERO}) && other->isAlive() != false) hero = other;
        if (!plate) plate = dynamic_cast<PressureSwitchEntity*>(other);
    }
    // The flag makes following take turns: the first look that finds a hero sets it and follows;
    // once that order is gone, the next look clears it and tries a switch or an enemy, and the
    // look after that may follow again.
    if (!hasState(PLAYER_SENSED) && hero) {
        state[PLAYER_SENSED] = true;
        Order follow;
        follow.type = OrderType::FOLLOW;
        follow.target = hero->handle();
        follow.followDistance = FOLLOW_DISTANCE;
        follow.cancelWhenUnreachable = true;
        setOrder(std::move(follow));
        return;
    }
    state[PLAYER_SENSED] = false;
    if (!plate) {
        lookForEnemy();
        return;
    }
    // A switch that is down needs no guard, and this look ends without a search for enemies.
    if (plate->isDown()) return;
    Order guard;
    guard.type = OrderType::GUARD;
    guard.target = plate->handle();
    guard.distance = GUARD_DISTANCE;
    guard.autoReturn = false;
    guard.cancelWhenUnreachable = true;
    setOrder(std::move(guard));
}

void Mob02Entity::lookForEnemy() {
    for (engine::CollisionRecord* record :
         getCurrentCollisions(std::string(Enums::CollisionGroups::SENSING_RADIUS), {.requireVisibility = true})) {
        if (record->endedTime) continue;
        Entity* other = World::resolve(record->entity);
        if (!other || other->isAlive() == false) continue;
        // A sensed shot stands for whoever fired it, so an enemy can be found through its shot;
        // the category test below then applies to the shooter.
        if (other->isCategory({Category::PROJECTILE})) other = World::resolve(other->firingEntity);
        if (!other || !other->isCategory({Category::ENEMY})) continue;
        Order attack;
        attack.type = OrderType::ATTACK;
        attack.target = other->handle();
        attack.requireVisibility = true;
        setOrder(std::move(attack));
        return;
    }
}

// While it guards a switch: off it and at rest it gives the switch up; else, while the switch is
// up, it walks back onto it, at 35 % of its speed when it is close.
void Mob02Entity::keepToSwitch(PressureSwitchEntity& plate) {
    const double d = utils::Geometry::distance(x, y, plate.x, plate.y);
    // Both conditions count: a Vegan that is still moving may be on its way to the switch, so
    // distance alone does not end the guard.
    if (d > GUARD_TOO_FAR && !movement()->isMoving()) {
        cancelCurrentOrder();
        return;
    }
    if (plate.isDown()) return;
    Order back = engine::Orders::moveOrder(plate.x, plate.y);
    if (d < GUARD_TOO_FAR) {
        // The callbacks hold a handle instead of this, so one that runs after the Vegan is gone
        // resolves to nothing and does nothing.
        const engine::EntityHandle self = handle();
        back.onStarted = [self] {
            if (Entity* vegan = World::resolve(self)) vegan->movement()->addVelocityModifier(MOVE_BACK_VELOCITY_MODIFIER_ID, MOVE_BACK_VELOCITY_MODIFIER);
        };
        back.onStopped = [self] {
            if (Entity* vegan = World::resolve(self)) vegan->movement()->removeVelocityModifier(MOVE_BACK_VELOCITY_MODIFIER_ID);
        };
    }
    // The walk goes in front of the GUARD order instead of replacing it, so guarding can resume
    // when the walk is done.
    prependOrder(std::move(back));
}

void Mob02Entity::doAttack(Entity& target) {
    if (onCooldown()) return;
    auto slow = std::make_shared<engine::StatusEffect>();
    slow->statusType = "slow";
    slow->applicantId = worldIndex;
    slow->duration = SLOW_TICKS;
    // Name and world index give each attacker its own modifier, such as "vegan.7" for the name
    // vegan and index 7. The slows of two Vegans thus stand apart, and the end of one leaves the
    // other in place.
    const std::string modifier = utils::formatText("%s.%d", name, worldIndex);
    slow->apply = [modifier](Entity& slowed) {
        if (engine::SelfPropelled* move = slowed.movement()) move->addVelocityModifier(modifier, VELOCITY_DEBUFF);
    };
    slow->remove = [modifier](Entity& slowed) {
        if (engine::SelfPropelled* move = slowed.movement()) move->removeVelocityModifier(modifier);
    };
    target.applyStatusEffect(std::move(slow));
    // A draw from 1 to 100 makes the setting a percentage: 30 succeeds on 1 to 30, 0 never does
    // and 100 always does. The slow has been applied whatever the draw.
    if (static_cast<double>(utils::sharedRandom().between(1, 100)) <= conversionPercentage)
        if (engine::Damageable* fed = target.damageable()) fed->applyDamage(damageBucks, this);
    setCooldown(ATTACK_COOLDOWN);
}

void Mob02Entity::leaveOutOfBoredom() {
    // Keeps a second call from scheduling another removal or firing the event again.
    if (hasState(BORED)) return;
    cancelAllOrders();
    movement()->stopMoving();
    if (mayTalkAboutBeingBored(*this)) {
        // Both ends of the draw are included, so the last index is the size less one; the list of
        // phrases must not be empty.
        const auto phrase = utils::sharedRandom().between(0, static_cast<std::int64_t>(BOREDOM_PHRASES.size()) - 1);
        setSpeech(BOREDOM_PHRASES[static_cast<std::size_t>(phrase)], BOREDOM_SPEECH_TICKS, true);
        lowerPermit(*this);
    }
    state[BORED] = true;
    updated();
    scheduleAction([this] { World::unregisterEntity(*this); }, BOREDOM_LEAVING_TICKS);
    // The removal is only scheduled at this point, so the Vegan is still registered and listeners
    // can resolve the handle.
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::BORED_FORMAT, name, worldIndex), handle());
}

}  // namespace entities
