/*
 * Turns damage and sensing into orders and speed modifiers for one entity. afterDamage converts
 * it, slows it or makes it strike back, while findPlayer picks a target from its current
 * collisions; both reach their target through attack. No state is kept here: it lives in the
 * entity, its orders and its modifiers, whose ids are built in one place so that starting and
 * stopping an attack name the same one.
 */
#include "scripts/ai/bad_guy.h"

#include <algorithm>

#include "scripts/engine/damageable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/format.h"
#include "scripts/utils/number.h"

namespace BadGuyAI {

using engine::Entity;
using engine::EntityHandle;
using engine::Order;
using Enums::OrderType;
namespace World = engine::World;
namespace Category = Enums::EntityCategory;

namespace {

std::string modifierId(const Entity& e, const char* reason) { return utils::formatText("%s.%d.", e.name, e.worldIndex) + reason; }

bool running(Entity& e, OrderType type) {
    const Order* top = e.getCurrentOrder();
    return top && top->type == type;
}

// The shooter of a shot, while it is still in the World.
Entity* shooterOf(const Entity* source) { return source ? World::resolve(source->firingEntity) : nullptr; }

}  // namespace

std::string fatnessPenaltyId(const Entity& e) { return modifierId(e, "fatnessPenalty"); }
std::string attackingId(const Entity& e) { return modifierId(e, "attacking"); }

// With a total of 100 this holds from 200 hit points on; an entity without a total is never too
// healthy.
bool isTooHealthy(const Entity& e) {
    const engine::Damageable* d = e.damageable();
    return d && d->totalHps && d->hps >= 2 * *d->totalHps;
}

int getFatnessStage(const Entity& e) {
    const engine::Damageable* d = e.damageable();
    if (!d || !d->totalHps || *d->totalHps <= 0) return 0;
    const double total = *d->totalHps;
    // The loss is measured in quarters of the total and rounded: at 60 of 100, 40 / 25 = 1.6 gives
    // stage 2. The clamp covers both ends: 150 of 100 gives -2, so 0, and no hit points give 4, so
    // 3.
    const double stage = utils::Number::round((total - d->hps) / (total / FATNESS_STAGES));
    return static_cast<int>(std::clamp(stage, 0.0, static_cast<double>(FATNESS_STAGES - 1)));
}

EntityHandle convertToMob02(Entity& e) {
    // The position, name and handle of `e` are still read below, so the object must outlive its
    // unregistering.
    World::unregisterEntity(e);
    engine::EntityParams params;
    params.values = {{"x", e.x}, {"y", e.y}};
    const EntityHandle vegan = World::registerEntity(World::constructEntity(std::string(Enums::EntityName::MOB_02), std::move(params)));
    utils::EventBus::shared().fire(utils::formatText(utils::EventNames::CONVERTED_FORMAT, e.name, e.worldIndex), e.handle(), vegan);
    return vegan;
}

void afterDamage(Entity& e, double damage, Entity* source) {
    (void)damage;
    // Conversion ends the reaction, since `e` has left the World and needs no modifier or order
    // any more.
    if (isTooHealthy(e)) {
        convertToMob02(e);
        return;
    }
    // The stage is worked out again after each damage and set under the same id; stage 2 gives
    // -0.05 * 2 = -0.1.
    if (engine::SelfPropelled* move = e.movement())
        move->addVelocityModifier(fatnessPenaltyId(e), -FATNESS_VELOCITY_PENALTY * getFatnessStage(e));
    // An unmotivated one still converts and slows down, but does not strike back.
    if (e.unmotivated) return;
    Entity* shooter = shooterOf(source);
    if (!shooter || shooter->isCategory({Category::ENEMY})) return;
    // A running ATTACK is kept, so further hits neither change the target nor pile up orders.
    if (!running(e, OrderType::ATTACK)) attack(e, *shooter);
}

void startedAttacking(Entity& e) {
    if (engine::SelfPropelled* move = e.movement()) move->addVelocityModifier(attackingId(e), ATTACK_VELOCITY_MODIFIER);
}

void stoppedAttacking(Entity& e) {
    if (engine::SelfPropelled* move = e.movement()) move->removeVelocityModifier(attackingId(e));
}

void attack(Entity& e, Entity& target) {
    Order order;
    order.type = OrderType::ATTACK;
    order.target = target.handle();
    order.requireVisibility = true;
    order.onStarted = [] {
        using services::SoundService;
        if (SoundService* sound = SoundService::current())
            sound->playRandom({SoundService::ALERT, SoundService::ALERT2, SoundService::ALERT3});
    };
    e.prependOrder(std::move(order));
}

// The search stops at the first living entity whose collision has not ended, in the order the
// records come, which need not be the nearest.
void findPlayer(Entity& e, const FindPlayerParams& params) {
    Entity* candidate = nullptr;
    for (engine::CollisionRecord* record :
         e.getCurrentCollisions(std::string(Enums::CollisionGroups::SENSING_RADIUS), {.requireVisibility = true})) {
        if (record->endedTime) continue;
        Entity* other = World::resolve(record->entity);
        if (!other || other->isAlive() == false) continue;
        candidate = other;
        break;
    }
    if (candidate && candidate->isCategory({Category::PROJECTILE}))
        candidate = params.includeProjectiles ? shooterOf(candidate) : nullptr;
    // Checked after a shot has been replaced by its shooter, so the shooter too must be a hero or
    // an ally.
    if (!candidate || !candidate->isCategory({Category::HERO, Category::ALLY})) return;
    // Dropping the running order first makes repeated calls replace an ATTACK instead of stacking
    // a new one on it; a FOLLOW is spared so that it can go on afterwards.
    if (e.hasOrders() && !running(e, OrderType::FOLLOW)) e.cancelCurrentOrder();
    attack(e, *candidate);
}

}  // namespace BadGuyAI
