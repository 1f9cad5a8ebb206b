/*
 * Replaces damage with three timed status effects on the target: a tint, a speed modifier and a
 * pause of its own logic. handleCollisions() picks the target and freeze() applies the effects,
 * each paired with the action that undoes it. The effects outlive the shot, so what they need is
 * copied into them when they are made.
 */
#include "scripts/entities/pewpew05_entity.h"

#include <memory>

#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/format.h"

namespace entities {

namespace C = Enums::EntityCategory;
namespace World = engine::World;

const ShotKind PewPew05Entity::KIND{.name = Enums::EntityName::PEW_PEW_05,
                                    .acts = {C::ENEMY, C::DESTRUCTABLE},
                                    .damage = 25,
                                    .scaled = false,
                                    .velocity = 15,
                                    .maxDistance = 12,
                                    .ricochetLimit = 0,
                                    .hitbox = ShotShapes::nose(),
                                    .hitboxDensity = 1,
                                    .footprint = ShotShapes::nose(),
                                    .footprintBounce = 1,
                                    .countsKills = false};

namespace {

const components::ColorList FROZEN_TINT{0, 0, 50};

// The three effects of one freezing; they carry only names, since the shot is gone long before
// they wear off.
std::shared_ptr<engine::StatusEffect> effect(int applicant, std::string_view type, std::function<void(engine::Entity&)> apply,
                                             std::function<void(engine::Entity&)> remove) {
    auto e = std::make_shared<engine::StatusEffect>();
    e->applicantId = applicant;
    e->statusType = std::string(type);
    e->duration = PewPew05Entity::FREEZE_TICKS;
    e->apply = std::move(apply);
    e->remove = std::move(remove);
    return e;
}

void tint(engine::Entity& entity, const std::string& id, bool on) {
    // The sprite is looked up afresh on applying and on removing, as there may be none by then; in
    // that case nothing is done.
    engine::Sprite* sprite = World::getSprite(entity.worldIndex);
    if (!sprite) return;
    if (on) {
        sprite->addTint(id, FROZEN_TINT);
    } else {
        sprite->removeTint(id);
    }
}

}  // namespace

void PewPew05Entity::freeze(engine::Entity& target) const {
    const int applicant = applicantIndex();
    // One id, such as "name.7" for applicant 7, marks both the tint and the speed modifier, so
    // that removal takes off exactly what this applicant added and leaves those of others.
    const std::string id = utils::formatText("%s.%d", applicantName(), applicant);
    target.applyStatusEffect(effect(
        applicant, TINT, [id](engine::Entity& e) { tint(e, id, true); }, [id](engine::Entity& e) { tint(e, id, false); }));
    // Both actions use movement() without a check; handleCollisions() lets nothing through to
    // freeze() that lacks it.
    target.applyStatusEffect(effect(
        applicant, SLOW, [id](engine::Entity& e) { e.movement()->addVelocityModifier(id, FREEZE_VELOCITY_MODIFIER); },
        [id](engine::Entity& e) { e.movement()->removeVelocityModifier(id); }));
    target.applyStatusEffect(effect(
        applicant, UNMOTIVATE, [](engine::Entity& e) { e.unmotivated = true; }, [](engine::Entity& e) { e.unmotivated = false; }));
}

void PewPew05Entity::handleCollisions() {
    for (const Touch& touch : hitboxTouches()) {
        Entity* target = World::resolve(touch.entity);
        // Something dead is passed over and does not use up the shot.
        if (!target || !aliveOrTimeless(*target)) continue;
        // The set of those already hit keeps a piercing shot from freezing the same target again
        // on a later touch.
        if (!target->immuneToFreeze && target->movement() && !hitEntities.contains(target->worldIndex)) freeze(*target);
        // Immune and unmoving targets are noted as well, and they stop a shot that does not pierce
        // just as a frozen one does.
        hitEntities.insert(target->worldIndex);
        // A piercing shot carries on with the remaining touches; any other ends at its first live
        // target.
        if (!pierce) {
            stopAtHit();
            return;
        }
    }
}

}  // namespace entities
