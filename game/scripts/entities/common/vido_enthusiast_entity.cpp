/*
 * Puts an enemy together from its kind's radii and hands its decisions to BadGuyAI. A tick stops
 * at once for a dead enemy, converts an overfed one, or looks for a target unless the current
 * order is an attack. The start and stop of attack orders and any damage taken are passed on to
 * the same AI.
 */
#include "scripts/entities/common/vido_enthusiast_entity.h"

#include <utility>

#include "scripts/ai/bad_guy.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/lootable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/common/person_bodies.h"
#include "scripts/enums.h"

namespace entities {

engine::EntityParams VidoEnthusiastEntity::defaults(engine::EntityParams params) {
    // The kind has filled in its own defaults by now, so these apply only where both it and the
    // caller left a gap.
    engine::fillMissing(params.values, "categories", utils::Value::array({std::string(Enums::EntityCategory::ENEMY)}));
    engine::fillMissing(params.values, "velocity", VELOCITY);
    engine::fillMissing(params.values, "linearDamping", 0);
    return params;
}

VidoEnthusiastEntity::VidoEnthusiastEntity(engine::EntityParams params, VidoEnthusiastReach reach, bool includeProjectiles)
    : Entity(defaults(std::move(params))), includeProjectiles_(includeProjectiles) {
    bodies.physicsBodies = personBodies(reach.attack, reach.sight);
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::Lootable::addTo(*this);
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void VidoEnthusiastEntity::tick4realz(int tickNbr) {
    (void)tickNbr;
    // Tested first, so that a dead enemy neither converts nor looks for a target.
    if (hasState(engine::Entity::DEAD)) return;
    if (BadGuyAI::isTooHealthy(*this)) {
        BadGuyAI::convertToMob02(*this);
        return;
    }
    const engine::Order* top = getCurrentOrder();
    // Having no order at all counts as not attacking, as does any other type on top.
    if (!top || top->type != Enums::OrderType::ATTACK) BadGuyAI::findPlayer(*this, {.includeProjectiles = includeProjectiles_});
}

void VidoEnthusiastEntity::orderStarted(engine::Order& order) {
    if (order.type == Enums::OrderType::ATTACK) BadGuyAI::startedAttacking(*this);
}

void VidoEnthusiastEntity::orderStopped(engine::Order& order) {
    if (order.type == Enums::OrderType::ATTACK) BadGuyAI::stoppedAttacking(*this);
}

void VidoEnthusiastEntity::afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) {
    (void)bodyName;
    BadGuyAI::afterDamage(*this, damage, source);
}

}  // namespace entities
