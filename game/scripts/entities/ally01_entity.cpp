/*
 * Gives the piglet its parameters, its bodies and its reaction to pain. The constructor sends the
 * record through the defaults before the Entity base reads it, then sets the bodies, and last adds
 * movement, hits and damage. From then on the class acts only when it is told of damage, through
 * afterDamage.
 */
#include "scripts/entities/ally01_entity.h"

#include <utility>

#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/enums.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

// The circle is 50 px across both ways, while the walking footprint below is 40 px wide and 75 px
// tall, so the two shapes have to be tuned separately.
constexpr double HITBOX_RADIUS = 25;
constexpr double HITBOX_DENSITY = 3;

}  // namespace

engine::EntityParams Ally01Entity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::ALLY_01));
    engine::fillMissing(params.values, "categories", utils::Value::array({std::string(Enums::EntityCategory::ALLY)}));
    engine::fillMissing(params.values, "hps", HPS);
    engine::fillMissing(params.values, "velocity", VELOCITY);
    engine::fillMissing(params.values, "damageable", {{"damageTicks", DAMAGE_TICKS}});
    return params;
}

Ally01Entity::Ally01Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    map::BodyElement hitbox = element(platform::CircleShape{HITBOX_RADIUS, 0, 0}, G::HITBOX, false);
    // Only the hit box gets a density here; the footprint keeps what element gives it.
    hitbox.density = HITBOX_DENSITY;
    bodies.physicsBodies = {std::move(hitbox),
                            element(platform::PolygonShape{{{-20, -30}, {-10, -40}, {10, -40}, {20, -30}, {20, 25}, {10, 35}, {-10, 35}, {-20, 25}}},
                                    G::WALKING_FOOTPRINT, false)};
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void Ally01Entity::afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) {
    (void)damage;
    (void)source;
    (void)bodyName;
    setSpeech(SQUEAL, SQUEAL_TICKS);
}

}  // namespace entities
