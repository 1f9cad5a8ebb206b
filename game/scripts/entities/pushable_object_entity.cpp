/*
 * Sets up a loose prop from its map properties: two solid bodies, an optional barrier against
 * fliers, and hit points. All the work is in the constructor, which settles `hps` before it
 * attaches the hit and damage components.
 */
#include "scripts/entities/pushable_object_entity.h"

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/entities/outline.h"
#include "scripts/entities/prop_bodies.h"
#include "scripts/enums.h"

namespace entities {

namespace {

engine::EntityParams defaults(engine::EntityParams params) {
    utils::Value& values = params.values;
    engine::fillMissing(values, "name", std::string(Enums::EntityName::PUSHABLE_OBJECT));
    engine::fillMissing(values, "categories", utils::Value::array({std::string(Enums::EntityCategory::OBJECT)}));
    // Stands for an object that cannot be hurt; the constructor replaces it when the object is
    // destructable.
    engine::fillMissing(values, "hps", -1);
    return params;
}

}  // namespace

PushableObjectEntity::PushableObjectEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    // `this->params` is the entity's own copy. The plain name `params` means the constructor's
    // argument here, which has already been moved from.
    isGrabbable = engine::booleanIn(this->params, "isGrabbable").value_or(true);
    unflyable = engine::booleanIn(mapProperties, "unflyable").value_or(false);
    // Set means given: a tile's untyped properties carry it as the text "true".
    const auto flag = mapProperties.find("destructable");
    // Only a missing property, null and the boolean false leave it off.
    destructable = flag != mapProperties.end() && !flag->is_null() && *flag != false;
    const PropMaterial material{engine::numberIn(mapProperties, "bounce").value_or(DEFAULT_BOUNCE),
                                engine::numberIn(mapProperties, "density").value_or(DEFAULT_DENSITY)};
    bodies.physicsBodies = propBodies(outlineOf({&this->params, &mapProperties}), material);
    // The barrier is a third body with its own bounce, so shots can rebound differently from
    // walkers and walls.
    if (unflyable) {
        map::BodyElement barrier;
        barrier.collisionGroup = std::string(Enums::CollisionGroups::UNFLYABLE);
        barrier.bounce = engine::numberIn(mapProperties, "flyingBounce").value_or(DEFAULT_FLYING_BOUNCE);
        bodies.physicsBodies.push_back(barrier);
    }
    if (destructable) {
        // Overwrites the -1 from the defaults. The map's number wins, and DEFAULT_HPS applies when
        // it gives none.
        this->params["hps"] = engine::numberIn(mapProperties, "hps").value_or(engine::Damageable::DEFAULT_HPS);
        categories.insert(std::string(Enums::EntityCategory::DESTRUCTABLE));
    } else {
        // The damage layer reads the map's `hps` first: an object that is not destructable keeps
        // its -1 whatever the map gives it.
        mapProperties.erase("hps");
        this->params["hps"] = -1;
    }
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

}  // namespace entities
