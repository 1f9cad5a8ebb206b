/*
 * Makes a prop's hit box and walking footprint from one shared outline and material.
 */
#include "scripts/entities/prop_bodies.h"

#include "scripts/enums.h"

namespace entities {

std::vector<map::BodyElement> propBodies(const platform::FixtureShape& outline, const PropMaterial& material) {
    map::BodyElement hitBox;
    hitBox.shape = outline;
    hitBox.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
    hitBox.bounce = material.bounce;
    hitBox.density = material.density;
    map::BodyElement footprint;
    footprint.shape = outline;
    footprint.collisionGroup = std::string(Enums::CollisionGroups::WALKING_FOOTPRINT);
    // The density is left to the hit box, so that the material's value is not given twice for one
    // outline.
    footprint.bounce = material.bounce;
    return {hitBox, footprint};
}

}  // namespace entities
