// The oink: a push of everything pushable in the firer's force cone that he can see. What it
// pushed it pushes again only after OINK_COOLDOWN_TICKS; a walker it pushes is carried by the
// push for a moment instead of steering against it.
#include <cmath>
#include <numbers>

#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/hits.h"
#include "scripts/enums.h"
#include "scripts/levels/projectiles_state.h"

namespace levels::Projectiles::detail {

namespace World = engine::World;
using engine::Entity;

namespace {

constexpr const char* FIRED_FORCE = "firedForce";

struct Direction {
    double x = 0, y = 0;
};

bool pushable(const Entity& entity, int tick) {
    return entity.oinkable && (!entity.lastOinked || *entity.lastOinked + OINK_COOLDOWN_TICKS < tick);
}

// The unit vector from the firer to the entity; along the firer's turret when they stand on one
// spot.
Direction pushDirection(const Entity& firer, const Entity& entity) {
    const double dx = entity.x - firer.x, dy = entity.y - firer.y;
    const double length = std::hypot(dx, dy);
    if (length > 0) return {dx / length, dy / length};
    auto turret = firer.bodies.rotatables.find("turret");
    const double angle = turret != firer.bodies.rotatables.end() && turret->second.angle ? *turret->second.angle : 0;
    return {std::cos(angle * std::numbers::pi / 180), std::sin(angle * std::numbers::pi / 180)};
}

void push(const Entity& firer, Entity& entity, double velocity, int tick) {
    const Direction v = pushDirection(firer, entity);
    if (engine::Sprite* sprite = World::getSprite(entity.worldIndex)) sprite->updateMainAngleUsingVelocity(v.x, v.y);
    entity.applyForce(velocity * v.x, velocity * v.y);
    entity.lastOinked = tick;
    entity.beforeOinked(v.x, v.y);
    if (engine::SelfPropelled* movement = entity.movement()) {
        movement->paralyze();
        entity.scheduleAction([movement] { movement->unparalyze(); }, OINK_PARALYSIS_TICKS);
    }
    entity.afterOinked(v.x, v.y);
}

}  // namespace

void fireForce(Entity& firer, const ForceParams& force) {
    const double velocity = force.velocity.value_or(DEFAULT_OINK_VELOCITY);
    playSound(force.soundId, force.soundIds);
    firer.state[FIRED_FORCE] = true;
    firer.updated();
    firer.scheduleAction(
        [&firer] {
            firer.state[FIRED_FORCE] = false;
            firer.updated();
        },
        FIRED_FORCE_TICKS);

    const int tick = World::getCurrentTick();
    std::vector<engine::EntityHandle> pushList;
    for (const entities::Touch& touch : entities::touchesOf(firer, std::string(Enums::CollisionGroups::CONE),
                                                            {.name = std::string(Enums::ConeTypes::FORCE), .requireVisibility = true})) {
        const Entity* entity = World::resolve(touch.entity);
        if (entity && pushable(*entity, tick)) pushList.push_back(touch.entity);
    }
    for (const engine::EntityHandle& handle : pushList)
        if (Entity* entity = World::resolve(handle)) push(firer, *entity, velocity, tick);
}

}  // namespace levels::Projectiles::detail
