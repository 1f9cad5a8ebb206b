/*
 * Builds the five collision shapes of a person in a fixed order; only the two sensor circles vary,
 * taking the caller's radii.
 */
#include "scripts/entities/common/person_bodies.h"

#include <string>
#include <utility>

#include "scripts/entities/common/body_element.h"
#include "scripts/enums.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

constexpr double HITBOX_DENSITY = 1.5;

}  // namespace

std::vector<map::BodyElement> personBodies(double attackRadius, double sightRadius) {
    // Spans 50 by 120 px but reaches 30 left of the centre and 20 right, so it is not symmetric
    // about the entity's position.
    map::BodyElement tall = element(platform::PolygonShape{{{-30, -60}, {20, -60}, {20, 60}, {-30, 60}}}, G::HITBOX, true);
    tall.density = HITBOX_DENSITY;
    return {element(platform::CircleShape{attackRadius, 0, 0}, G::ATTACK_RANGE, true),
            element(platform::CircleShape{sightRadius, 0, 0}, G::SENSING_RADIUS, true),
            std::move(tall),
            element(platform::CircleShape{15, 0, 0}, G::HITBOX, false),
            element(platform::PolygonShape{{{-20, -30}, {-10, -40}, {10, -40}, {20, -30}, {20, 45}, {10, 55}, {-10, 55}, {-20, 45}}},
                    G::WALKING_FOOTPRINT, false)};
}

}  // namespace entities
