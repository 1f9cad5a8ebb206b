/*
 * Builds the hero out of shapes and engine components, and decides which blows reach him. The
 * constructor fills in missing parameters, sets his bodies and turning parts, then attaches
 * grabbing, self-propulsion, hits and damage. The shield is a timed status effect that only sets
 * and clears a state flag, and the damage rule reads that flag together with the charging one.
 */
#include "scripts/entities/player01_entity.h"

#include <memory>
#include <utility>

#include "scripts/engine/damageable.h"
#include "scripts/engine/grabber.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/enums.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

platform::PolygonShape polygon(std::vector<platform::Point> points) { return platform::PolygonShape{std::move(points)}; }

std::vector<map::BodyElement> heroBodies() {
    map::BodyElement hitBox = element(polygon({{2, -58}, {22, -50}, {44, 8}, {20, 52}, {-24, 52}, {-50, 12}, {-32, -52}}), G::HITBOX, true);
    hitBox.density = 1;
    map::BodyElement footprint =
        element(polygon({{-13, -15}, {-3, -25}, {18, -25}, {28, -15}, {28, 50}, {18, 60}, {-3, 60}, {-13, 50}}), G::WALKING_FOOTPRINT, false);
    // No bounce, unlike the props' footprints, which take theirs from their material.
    footprint.bounce = 0;
    // Both shield circles carry the name SHIELD_BODY and the same 96 px radius, one in each
    // blocking group, so a change to one must be made to the other.
    return {std::move(hitBox),
            element(platform::CircleShape{25, 0, 0}, G::HITBOX, false),
            element(platform::CircleShape{96, 0, 0}, G::UNWALKABLE, false, Player01Entity::SHIELD_BODY),
            element(platform::CircleShape{96, 0, 0}, G::UNFLYABLE, false, Player01Entity::SHIELD_BODY),
            element(platform::CircleShape{600, 0, 0}, G::SENSING_RADIUS, true),
            std::move(footprint)};
}

std::map<std::string, engine::EntityRotatable> heroRotatables() {
    std::map<std::string, engine::EntityRotatable> parts;
    parts[Player01Entity::BASE] = {};
    parts[Player01Entity::CHARGE_CONE].physicsBodies = {
        element(polygon({{-80, -110}, {80, -110}, {80, -90}, {-80, -90}}), G::CONE, true)};
    parts[Player01Entity::GRABBER] = {};
    // Unturned, both cones open toward negative y. The force cone widens from 60 px at y -70 to
    // 200 px at y -200; the aim cone starts 40 px wide at the hero's centre and is 200 px wide at
    // y -570.
    parts[Player01Entity::TURRET].physicsBodies = {
        element(polygon({{-100, -200}, {100, -200}, {30, -70}, {-30, -70}}), G::CONE, true, std::string(Enums::ConeTypes::FORCE)),
        element(polygon({{-100, -570}, {100, -570}, {20, 0}, {-20, 0}}), G::CONE, true, std::string(Enums::ConeTypes::AIM))};
    return parts;
}

}  // namespace

engine::EntityParams Player01Entity::defaults(engine::EntityParams params) {
    namespace C = Enums::EntityCategory;
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::PLAYER_01));
    engine::fillMissing(params.values, "categories", utils::Value::array({std::string(C::HERO)}));
    const utils::Value everything = utils::Value::array({std::string(C::ALL)});
    engine::fillMissing(params.values, "collisionFilters", {{std::string(G::CONE), everything}, {std::string(G::SENSING_RADIUS), everything}});
    engine::fillMissing(params.values, "velocity", VELOCITY);
    return params;
}

Player01Entity::Player01Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    bodies.physicsBodies = heroBodies();
    bodies.rotatables = heroRotatables();
    engine::Grabber::addTo(*this);
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void Player01Entity::activateShield() {
    auto shield = std::make_shared<engine::StatusEffect>();
    shield->statusType = SHIELDED;
    shield->applicantId = worldIndex;
    shield->duration = SHIELD_TICKS;
    // The callbacks take the hero as an argument and capture nothing, so the effect keeps no
    // pointer to him. Each calls updated() after changing the flag.
    shield->apply = [](engine::Entity& hero) {
        hero.state[SHIELDED] = true;
        hero.updated();
    };
    shield->remove = [](engine::Entity& hero) {
        hero.state[SHIELDED] = false;
        hero.updated();
    };
    applyStatusEffect(std::move(shield));
}

std::optional<engine::DamageVerdict> Player01Entity::beforeDamage(double damage, engine::Entity* source,
                                                                 const std::optional<std::string>& bodyName) {
    (void)damage;
    (void)bodyName;
    // The source may be null, so each test on it checks that first; a blow without a source is
    // refused while he is shielded or charging.
    const bool shielded = hasState(SHIELDED);
    const bool fromCar = source && source->name == Enums::EntityName::CAR;
    // `ignoreShield` counts only while the shield is up. Against a hero who charges unshielded,
    // such an attacker is refused; against one who charges with the shield up, it gets through.
    const bool throughShield = shielded && source && source->ignoreShield;
    // An empty result makes no ruling and lets the damage go on; only a verdict with `apply` false
    // stops it.
    if (fromCar || (!hasState(CHARGING) && !shielded) || throughShield) return std::nullopt;
    return engine::DamageVerdict{.apply = false};
}

}  // namespace entities
