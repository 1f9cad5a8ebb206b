/*
 * Builds a body from a sensing circle, a solid footprint and an optional hit box, then waits to be
 * touched. The collision filter decides who can take it. On its first tick it may start sliding to
 * a target; on any tick with takers it fires the callback event for each and then unregisters
 * itself. What being taken means is left to the listeners of that event.
 */
#include "scripts/entities/pickupable_object_entity.h"

#include <stdexcept>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/category_filter.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/entities/outline.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

const utils::Value* field(const utils::Value& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto found = record.find(key);
    // A null value is treated like a missing one, so a null filter on the map still lets the
    // param's filter apply.
    return found == record.end() || found->is_null() ? nullptr : &*found;
}

engine::EntityParams defaults(engine::EntityParams params) {
    utils::Value& values = params.values;
    engine::fillMissing(values, "name", std::string(Enums::EntityName::PICKUPABLE_OBJECT));
    engine::fillMissing(values, "categories", utils::Value::array({std::string(Enums::EntityCategory::OBJECT)}));
    engine::fillMissing(values, "tickMod", 1);
    const utils::Value none = utils::Value::object();
    const utils::Value& mapProperties = values.contains("mapProperties") ? values["mapProperties"] : none;
    const utils::Value* filter = field(mapProperties, "filter");
    // The map's filter goes before the param's; with neither, every category can take the object.
    if (!filter) filter = field(values, "filter");
    engine::fillMissing(values, "collisionFilters",
                        {{std::string(G::SENSING_RADIUS), utils::Value(categoryFilter(filter, {std::string(Enums::EntityCategory::ALL)}))}});
    return params;
}

}  // namespace

PickupableObjectEntity::PickupableObjectEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    // The argument was moved into the base, so from here on the member this->params is read, with
    // the defaults in it.
    const std::optional<std::string> name = engine::textIn(this->params, "callbackName");
    if (!name || name->empty()) throw std::invalid_argument("A pickupable object needs a callbackName param.");
    callbackName = *name;
    targetX = engine::numberIn(this->params, "targetX");
    targetY = engine::numberIn(this->params, "targetY");
    const double bounce = engine::numberField(*this, "bounce").value_or(DEFAULT_BOUNCE);
    const double density = engine::numberField(*this, "density").value_or(DEFAULT_DENSITY);
    const double sensingRadius = engine::numberField(*this, "sensingRadius").value_or(DEFAULT_SENSING_RADIUS);
    // The params are asked before the map properties, so a shape in the params beats a radius set
    // on the map.
    const platform::FixtureShape outline = outlineOf({&this->params, &mapProperties});

    map::BodyElement footprint = element(outline, G::WALKING_FOOTPRINT, false);
    footprint.bounce = bounce;
    bodies.physicsBodies = {element(platform::CircleShape{sensingRadius, 0, 0}, G::SENSING_RADIUS, true), footprint};
    // Without a hit box the object can still be taken, since that depends on the sensing circle;
    // the density then has no body to go to.
    if (!engine::booleanIn(this->params, "disableHitbox").value_or(false)) {
        map::BodyElement hitBox = element(outline, G::HITBOX, true);
        hitBox.bounce = bounce;
        hitBox.density = density;
        bodies.physicsBodies.push_back(hitBox);
    }
    // Needed for movement(), which the first tick uses to start the slide.
    engine::SelfPropelled::addTo(*this);
}

void PickupableObjectEntity::tick4realz(int) {
    if (!started) {
        started = true;
        // One coordinate is enough, the other axis keeps its place: at (100, 200) with just a
        // targetX of 300 it slides to (300, 200).
        if (targetX || targetY) movement()->startMovingToPosition(targetX.value_or(x), targetY.value_or(y));
    }
    std::vector<engine::EntityHandle> takers;
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        record->handled = true;
        // The handles are gathered first, so the walk over the collision records is finished
        // before any listener runs. Records of contacts that have already ended are not skipped,
        // so a brief touch counts too.
        takers.push_back(record->entity);
    }
    if (takers.empty()) return;
    // Two entities touching in the same tick are both announced. The object leaves the World only
    // afterwards, so it is still registered while the listeners run.
    for (const engine::EntityHandle& taker : takers) utils::EventBus::shared().fire(callbackName, taker, handle());
    engine::World::unregisterEntity(*this);
}

}  // namespace entities
