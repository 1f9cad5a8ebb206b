/*
 * Sets the melee mob's filters and its two circle sizes for the shared base, and supplies the
 * bite. A bite touches two lives: the target loses hit points, and so does the biter while it has
 * enough of them.
 */
#include "scripts/entities/mob01_entity.h"

#include <utility>

#include "scripts/engine/damageable.h"
#include "scripts/enums.h"

namespace entities {

engine::EntityParams Mob01Entity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::MOB_01));
    engine::fillMissing(params.values, "tickMod", 1);
    namespace C = Enums::EntityCategory;
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(Enums::CollisionGroups::ATTACK_RANGE), utils::Value::array({std::string(C::HERO), std::string(C::ALLY)})},
                         {std::string(Enums::CollisionGroups::SENSING_RADIUS),
                          utils::Value::array({std::string(C::ALLY), std::string(C::HERO), std::string(C::PROJECTILE)})}});
    return params;
}

namespace {

double sightOf(const engine::EntityParams& params) { return params.values.value("sightRadius", Mob01Entity::SIGHT_RADIUS); }

}  // namespace

// params is copied into defaults, not moved, because sightOf reads it in the same argument list
// and the order of evaluation is not fixed.
Mob01Entity::Mob01Entity(engine::EntityParams params)
    : VidoEnthusiastEntity(defaults(params), {ATTACK_RADIUS, sightOf(params)}, true) {}

void Mob01Entity::doAttack(engine::Entity& target) {
    if (!canSee(target)) return;
    if (engine::Damageable* bitten = target.damageable()) bitten->applyDamage(DAMAGE_BUCKS);
    engine::Damageable* self = damageable();
    // A biter at 50 hit points drops to 46, and its next bites cost it nothing.
    if (self->hps >= MAX_FATNESS_FROM_DAMAGE) self->applyDamage(FATNESS_ON_DAMAGED, this);
}

}  // namespace entities
