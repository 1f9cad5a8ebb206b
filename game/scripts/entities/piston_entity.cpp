/*
 * Builds a fixed base with a turning block on it and, when fired, shoves whatever stands in the
 * block's sensing area. Firing raises a state flag, schedules its own reset and pushes once; until
 * the reset, further calls of fire() do nothing. Entities that move by themselves are also
 * paralyzed for a while, and the release is scheduled on them, not on the piston.
 */
#include "scripts/entities/piston_entity.h"

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/geometry.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

// An empty density leaves the element's density unset, as the sensing area has it.
map::BodyElement element(std::vector<platform::Point> points, std::string_view group, bool sensor, std::optional<double> density) {
    map::BodyElement e;
    e.shape = platform::PolygonShape{std::move(points)};
    e.collisionGroup = std::string(group);
    e.isSensor = sensor;
    e.density = density;
    return e;
}

}  // namespace

engine::EntityParams PistonEntity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::PISTON));
    engine::fillMissing(params.values, "bodyType", "static");
    engine::fillMissing(params.values, "isFixedRotation", true);
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::SENSING_RADIUS), utils::Value::array({std::string(Enums::EntityCategory::ALL)})}});
    engine::fillMissing(params.values, "tickMod", 3);
    return params;
}

PistonEntity::PistonEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    isGrabbable = true;
    enabled = engine::booleanIn(this->params, "enabled").value_or(true);
    power = engine::numberIn(this->params, "power").value_or(DEFAULT_POWER);
    // A fraction is cut off: 12.7 becomes 12 ticks.
    stopTicks = static_cast<int>(engine::numberIn(this->params, "stopTicks").value_or(DEFAULT_STOP_TICKS));
    rotatable = engine::booleanIn(this->params, "rotatable").value_or(false);

    map::BodyElement base;
    base.shape = platform::CircleShape{SIZE / 2, 0, 0};
    base.collisionGroup = std::string(G::UNWALKABLE);
    base.density = 50;
    bodies.physicsBodies = {base};

    engine::EntityRotatable block;
    block.angle = engine::numberIn(mapProperties, "angle");
    // The block is dynamic and free to turn although the piston's own body is static with a fixed
    // rotation.
    block.bodyType = "dynamic";
    block.isFixedRotation = false;
    block.angularDamping = 30;
    // The two shapes lie on opposite sides of the centre: the arm spans y -160 to -32, the 64 by
    // 64 sensing area y 32 to 96. Unless the piston is rotatable the arm is a mere sensor, which
    // detects contact but blocks nothing.
    block.physicsBodies = {element({{-10, -160}, {10, -160}, {10, -32}, {-10, -32}}, G::HITBOX, !rotatable, 50),
                           element({{-32, 32}, {32, 32}, {32, 96}, {-32, 96}}, G::SENSING_RADIUS, true, std::nullopt)};
    bodies.rotatables[BLOCK] = std::move(block);

    // Nothing walks through a piston, and nothing ever lifts that block.
    if (map::Map* tileMap = engine::World::getMap()) {
        map::CollisionConfig footprint;
        // The position is the centre, so half the size is taken off to get the top left corner.
        footprint.left = x - SIZE / 2;
        footprint.top = y - SIZE / 2;
        footprint.width = SIZE;
        footprint.height = SIZE;
        footprint.collisionGroups = {map::UNWALKABLE};
        tileMap->addManualCollision(footprint);
    }
}

// The angle can be unset when the map gives none; 270 then stands in for it.
double PistonEntity::blockAngle() const { return bodies.rotatables.at(BLOCK).angle.value_or(270); }

void PistonEntity::fire() {
    // Refusing while firing keeps resets from overlapping, so each firing has exactly one push and
    // one reset.
    if (!enabled || isFiring()) return;
    state[FIRING] = true;
    scheduleAction([this] { reset(); }, RESET_TICKS);
    pushFront();
    updated();
}

void PistonEntity::reset() {
    state[FIRING] = false;
    updated();
}

void PistonEntity::pushFront() {
    // The push goes opposite to the block's angle, towards the sensing area: the fallback of 270
    // gives 90 degrees.
    const utils::Geometry::Point push = utils::Geometry::coordinatesFromDegrees(blockAngle() - 180);
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        // Entities that have already left the area keep a record for a while and must not be
        // pushed.
        if (record->endedTime) continue;
        engine::Entity* other = engine::World::resolve(record->entity);
        // Comparing with false skips only what is known to be dead; an entity with no notion of
        // life, for which isAlive() gives an empty value, is still pushed.
        if (!other || other->isAlive() == false || other->name == Enums::EntityName::PISTON) continue;
        other->applyForce(push.x * power, push.y * power);
        // Things without movement of their own just get the force. The others are held still for
        // stopTicks so that their own steering does not work against the push.
        if (engine::SelfPropelled* movement = other->movement()) {
            movement->paralyze();
            // On the pushed entity's own ticks: the release goes with it.
            other->scheduleAction([other] { other->movement()->unparalyze(); }, stopTicks);
        }
    }
}

}  // namespace entities
