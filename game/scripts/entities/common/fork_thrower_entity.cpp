/*
 * Aims, throws and answers shots for the fork-throwing enemies. An attack turns the target's
 * position into an angle and passes it to `fire`, which holds the limits on throwing and launches
 * the fork. Damage from a shooter who is not an enemy puts a return-fire order at the head of the
 * queue, pointing back along the shot.
 */
#include "scripts/entities/common/fork_thrower_entity.h"

#include <utility>

#include "scripts/ai/bad_guy.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/number.h"

namespace entities {

namespace World = engine::World;

namespace {

VidoEnthusiastReach reachOf(const engine::EntityParams& params) {
    // With neither value given both circles are 725; `sightRadius` 500 alone makes both 500, and
    // `attackRange` 300 alone gives 300 and 725.
    const double sight = params.values.value("sightRadius", ForkThrowerEntity::SIGHT_RADIUS);
    return {params.values.value("attackRange", sight), sight};
}

}  // namespace

engine::EntityParams ForkThrowerEntity::defaults(engine::EntityParams params) {
    namespace C = Enums::EntityCategory;
    const utils::Value people = utils::Value::array({std::string(C::HERO), std::string(C::ALLY)});
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(Enums::CollisionGroups::ATTACK_RANGE), people}, {std::string(Enums::CollisionGroups::SENSING_RADIUS), people}});
    return params;
}

// `params` is copied into defaults, not moved: reachOf reads the same record, and the order in
// which arguments are evaluated is not fixed.
ForkThrowerEntity::ForkThrowerEntity(engine::EntityParams params)
    : VidoEnthusiastEntity(defaults(params), reachOf(params), false) {}

void ForkThrowerEntity::doAttack(engine::Entity& target) {
    if (onCooldown() || !canSee(target)) return;
    // Brings the angle into 0 to 360, so -90 becomes 270.
    fire(utils::Number::floorMod(utils::Geometry::degreesBetweenCoordinates(x, y, target.x, target.y), 360));
}

void ForkThrowerEntity::fire(double angleInDegrees) {
    if (onCooldown()) return;
    // While the last fork exists nothing is thrown and no cooldown is set.
    if (const engine::Entity* last = World::resolve(pewPewEntity); last && last->exists()) return;
    const double angle = angleInDegrees + scatter();
    // Taken after the scatter, so the fork's starting point and its flight lie on the same line.
    const utils::Geometry::Point direction = utils::Geometry::coordinatesFromDegrees(angle);
    engine::EntityParams shot;
    shot.values = {{"angle", angle},
                   {"firingEntity", engine::handleValue(handle())},
                   {"x", x + THROW_DISTANCE * direction.x},
                   {"y", y + THROW_DISTANCE * direction.y}};
    if (const std::optional<double> velocity = forkVelocity()) shot.values["velocity"] = *velocity;
    pewPewEntity = World::registerEntity(World::constructEntity(std::string(Enums::EntityName::PEW_PEW_03), std::move(shot)));
    if (auto* sound = services::SoundService::current()) sound->play(services::SoundService::FORK_THROW);
    if (engine::Entity* thrown = World::resolve(pewPewEntity))
        if (engine::SelfPropelled* flight = thrown->movement()) flight->startMoving(direction.x, direction.y);
    // The rest counts from the throw, not from the fork's end, so the next throw waits for
    // whichever lasts longer.
    setCooldown(THROW_COOLDOWN);
}

void ForkThrowerEntity::afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) {
    (void)bodyName;
    if (unmotivated || !source) return;
    // `source` is what struck, so the shooter is found through its firing entity. If that is gone
    // or an enemy, there is no reaction at all.
    const engine::Entity* shooter = World::resolve(source->firingEntity);
    if (!shooter || shooter->isCategory({Enums::EntityCategory::ENEMY})) return;
    // Drops a return-fire order already on top, so that repeated hits do not pile them up.
    if (const engine::Order* top = getCurrentOrder(); top && top->type == Enums::OrderType::RETURN_FIRE) cancelCurrentOrder();
    // Runs before the prepend, so the return-fire order goes in front of any order added here.
    BadGuyAI::afterDamage(*this, damage, source);
    engine::Order back;
    back.type = Enums::OrderType::RETURN_FIRE;
    // A shot moving at (3, -4) is answered along (-3, 4).
    back.xVelocity = -source->xVelocity;
    back.yVelocity = -source->yVelocity;
    prependOrder(std::move(back));
}

}  // namespace entities
