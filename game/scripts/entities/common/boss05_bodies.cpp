/*
 * Assembles the boss's body list from fixed shapes and the launcher table, so moving a launcher in
 * that table moves its hit box as well.
 */
#include "scripts/entities/common/boss05_bodies.h"

#include <string>

#include "scripts/entities/boss05_entity.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/enums.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

constexpr double SENSING_RADIUS = Boss05Entity::SENSING_RADIUS;
constexpr double ATTACK_RADIUS = 2 * Boss05Entity::ATTACK_RANGE;
// Follows ATTACK_RANGE like the attack circle and stays 1.25 times as wide as it.
constexpr double STOMP_RADIUS = 2.5 * Boss05Entity::ATTACK_RANGE;
constexpr double FOOTPRINT_RADIUS = 70;
constexpr double FOOTPRINT_DENSITY = 5;

}  // namespace

std::vector<map::BodyElement> boss05Bodies() {
    // Both sensing circles share one collision group, so the stomp circle is told apart by its
    // name. Of the hit boxes here only the sled is solid; the others are sensors.
    std::vector<map::BodyElement> bodies{
        element(platform::CircleShape{ATTACK_RADIUS, 0, 0}, G::ATTACK_RANGE, true),
        element(platform::CircleShape{SENSING_RADIUS, 0, 0}, G::SENSING_RADIUS, true),
        element(platform::CircleShape{STOMP_RADIUS, 0, 0}, G::SENSING_RADIUS, true, Boss05Entity::STOMP_RANGE),
        element(platform::PolygonShape{{{-130, -60}, {130, -60}, {130, 80}, {-130, 80}}}, G::HITBOX, false),
        element(platform::PolygonShape{{{-106, -36}, {10, -166}, {40, -166}, {100, -70}, {106, -26}, {10, -8}, {-106, -24}}}, G::HITBOX,
                true, Boss05Entity::MAIN_BODY)};
    for (const LauncherConfig& launcher : LAUNCHERS) bodies.push_back(element(launcherShape(launcher), G::HITBOX, true, launcher.name));
    map::BodyElement footprint = element(platform::CircleShape{FOOTPRINT_RADIUS, 0, 0}, G::WALKING_FOOTPRINT, false);
    // The only element given a density of its own here.
    footprint.density = FOOTPRINT_DENSITY;
    bodies.push_back(std::move(footprint));
    return bodies;
}

}  // namespace entities
