/*
 * Sets up the enemies' shot and replaces the collision step of ShotEntity with one that ends the
 * shot only when a target accepts the damage. The look is settled in the constructor and plays no
 * part in the collisions.
 */
#include "scripts/entities/pewpew03_entity.h"

#include "scripts/engine/world.h"
#include "scripts/enums.h"

namespace entities {

namespace C = Enums::EntityCategory;

const ShotKind PewPew03Entity::KIND{.name = Enums::EntityName::PEW_PEW_03,
                                    .acts = {C::ALLY, C::DESTRUCTABLE, C::HERO},
                                    .damage = 5,
                                    .scaled = false,
                                    .velocity = 7,
                                    .maxDistance = 12,
                                    .ricochetLimit = 1,
                                    .hitbox = ShotShapes::nose(),
                                    .hitboxDensity = 8,
                                    .footprint = ShotShapes::nose(),
                                    .footprintBounce = 1.05,
                                    .countsKills = false};

engine::EntityParams PewPew03Entity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "ammoType", std::string(Enums::AmmoType::FORK));
    return params;
}

PewPew03Entity::PewPew03Entity(engine::EntityParams p) : ShotEntity(defaults(std::move(p)), KIND) {
    // The argument is called p so that params here means the base's member, which already holds
    // the default, and not the moved-from argument.
    ammoType = params.value("ammoType", std::string(Enums::AmmoType::FORK));
}

void PewPew03Entity::handleCollisions() {
    for (const Touch& touch : hitboxTouches()) {
        Entity* target = engine::World::resolve(touch.entity);
        if (!target || !aliveOrTimeless(*target)) continue;
        // A refused hit moves on to the next touch, so a shielded hero does not protect a
        // destructable touched in the same tick.
        if (!hurt(*target, damage, *this, touch.bodyName)) continue;
        engine::World::unregisterEntity(*this);
        // Returning at once keeps one shot from hurting two targets.
        return;
    }
}

}  // namespace entities
