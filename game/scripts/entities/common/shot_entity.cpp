/*
 * Builds a shot from its kind's numbers and the caller's parameters, then lets it hurt what it
 * touches, tick by tick. The constructor completes the parameters, reads the values back, sets up
 * two bodies and adds movement and hit box before it works out when the flight ends. Each tick
 * goes to handleCollisions, which resolves the copied contacts one by one and deals damage through
 * hurt. hitEntities lasts as long as the shot and keeps a piercing one from hurting the same
 * target twice.
 */
#include "scripts/entities/common/shot_entity.h"

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/services/stats.h"

namespace entities {

namespace World = engine::World;
namespace G = Enums::CollisionGroups;
using services::StatsService;

namespace ShotShapes {

// Lies wholly ahead of the shot's centre, y from -45 to -15, and is 26 wide.
platform::FixtureShape nose() {
    return platform::PolygonShape{{{-13, -35}, {-10, -40}, {-3, -45}, {3, -45}, {10, -40}, {13, -35}, {13, -15}, {-13, -15}}};
}
platform::FixtureShape rectangle() { return platform::PolygonShape{{{-15, -45}, {15, -45}, {15, 45}, {-15, 45}}}; }
platform::FixtureShape triangle() { return platform::PolygonShape{{{0, -50}, {16, 50}, {-16, 50}}}; }

}  // namespace ShotShapes

engine::EntityParams ShotEntity::defaults(engine::EntityParams params, const ShotKind& kind) {
    utils::Value& v = params.values;
    utils::Value acts = utils::Value::array();
    for (std::string_view category : kind.acts) acts.push_back(std::string(category));
    engine::fillMissing(v, "name", std::string(kind.name));
    engine::fillMissing(v, "categories", utils::Value::array({std::string(Enums::EntityCategory::PROJECTILE)}));
    engine::fillMissing(v, "collisionFilters", {{std::string(G::HITBOX), std::move(acts)}});
    // The multiplier touches only a damage the caller left unset: a scaled kind with damage 10 and
    // multiplier 1.5 gets 15, while a given damage of 10 stays 10.
    const double multiplier = engine::numberIn(v, "damageMultiplier").value_or(1);
    engine::fillMissing(v, "damage", kind.scaled ? kind.damage * multiplier : kind.damage);
    engine::fillMissing(v, "velocity", kind.velocity);
    engine::fillMissing(v, "maxDistance", kind.maxDistance);
    engine::fillMissing(v, "ricochetLimit", kind.ricochetLimit);
    // Fast bodies need continuous collision detection not to pass through walls.
    engine::fillMissing(v, "isBullet", true);
    engine::fillMissing(v, "linearDamping", 0);
    engine::fillMissing(v, "tickMod", 1);
    return params;
}

ShotEntity::ShotEntity(engine::EntityParams p, const ShotKind& kind) : Entity(defaults(std::move(p), kind)), kind_(kind) {
    damage = engine::numberIn(params, "damage").value_or(0);
    pierce = engine::booleanIn(params, "pierce").value_or(false);
    maxDistance = engine::numberIn(params, "maxDistance").value_or(kind.maxDistance);

    map::BodyElement hitbox;
    hitbox.shape = kind.hitbox;
    hitbox.collisionGroup = std::string(G::HITBOX);
    hitbox.isSensor = true;
    hitbox.density = kind.hitboxDensity;
    map::BodyElement footprint;
    footprint.shape = kind.footprint;
    footprint.collisionGroup = std::string(G::FLYING_FOOTPRINT);
    footprint.bounce = kind.footprintBounce;
    bodies.physicsBodies = {hitbox, footprint};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);

    // Paused time stops the World's frames, so it does not shorten the flight.
    lastRichochetFrame = World::getCurrentFrame();
    // Tiles divided by tiles per second, turned into frames: 12 tiles at a speed of 6 give 60
    // frames. The speed comes from movement(), so this has to follow SelfPropelled::addTo.
    expirationFrame = *lastRichochetFrame + maxDistance / movement()->normalVelocity * FRAMES_PER_SECOND;
}

engine::Entity* ShotEntity::firer() const { return World::resolve(firingEntity); }

// The firer is looked up at each call, so the answer changes to the shot's own name once the firer
// has left the World.
std::string ShotEntity::applicantName() const {
    const Entity* shooter = firer();
    return shooter ? shooter->name : name;
}

int ShotEntity::applicantIndex() const {
    const Entity* shooter = firer();
    return shooter ? shooter->worldIndex : worldIndex;
}

void ShotEntity::tick4realz(int) { handleCollisions(); }

std::vector<Touch> ShotEntity::hitboxTouches() { return touchesOf(*this, std::string(G::HITBOX)); }

// Takes the shot out of the World, so a hit rule should return right after calling this, as the
// plain one does.
void ShotEntity::stopAtHit() {
    StatsService::shared().recordPlusOne(StatsService::Type::HIT, name);
    World::unregisterEntity(*this);
}

// Contacts that have already ended count too, so a shot that touched a target and left it between
// two ticks still hurts it.
void ShotEntity::handleCollisions() {
    for (const Touch& touch : hitboxTouches()) {
        // Resolved afresh for each contact, because a hit earlier in this loop may have removed
        // the entity.
        Entity* target = World::resolve(touch.entity);
        if (!target || !aliveOrTimeless(*target) || hitEntities.contains(target->worldIndex)) continue;
        // A refused hit leaves the target untouched by this shot: it may be hit in a later tick.
        if (!hurt(*target, damage, *this, touch.bodyName)) continue;
        // The target passed this same check before the damage, so failing it now means that this
        // hit killed it.
        if (kind_.countsKills && !aliveOrTimeless(*target)) StatsService::shared().recordPlusOne(StatsService::Type::KILLED, target->name);
        hitEntities.insert(target->worldIndex);
        if (!pierce) {
            stopAtHit();
            return;
        }
    }
}

}  // namespace entities
