/*
 * Prepares the parameters and the single sensor body that make an entity an invisible map area. An
 * area's parameters go through areaDefaults first; addAreaBody then reads the size from the
 * properties of the built entity.
 */
#include "scripts/entities/area_body.h"

#include <stdexcept>

#include "scripts/engine/entity_fields.h"
#include "scripts/entities/category_filter.h"
#include "scripts/enums.h"

namespace entities {

namespace {

const std::string SENSING(Enums::CollisionGroups::SENSING_RADIUS);

double size(const engine::Entity& area, const char* key) {
    const std::optional<double> value = engine::numberIn(area.mapProperties, key);
    // A missing or non-numeric property gives no value and fails just as 0 or -5 does.
    if (!value || *value <= 0)
        throw std::invalid_argument(std::string("An area needs a map property [") + key + "] above 0 (the object's size).");
    return *value;
}

}  // namespace

engine::EntityParams areaDefaults(engine::EntityParams params, const std::set<std::string>& defaultFilter) {
    const utils::Value* filter = nullptr;
    if (auto properties = params.values.find("mapProperties"); properties != params.values.end() && properties->is_object())
        if (auto found = properties->find("filter"); found != properties->end()) filter = &*found;
    // The filter pointer, null when the map object names none, points into the record, so it is
    // used up before the fills below change that record.
    const std::set<std::string> categories = categoryFilter(filter, defaultFilter);
    engine::fillMissing(params.values, "collisionFilters", {{SENSING, utils::Value(categories)}});
    engine::fillMissing(params.values, "cullable", false);
    engine::fillMissing(params.values, "tickMod", 1);
    return params;
}

void addAreaBody(engine::Entity& area) {
    // Both sizes are checked before the bodies are touched, so a bad one leaves the area as it
    // was.
    const double w = size(area, "width"), h = size(area, "height");
    map::BodyElement sensor;
    sensor.shape = platform::PolygonShape{{{0, 0}, {w, 0}, {w, h}, {0, h}}};
    sensor.isSensor = true;
    sensor.collisionGroup = SENSING;
    area.bodies.physicsBodies = {sensor};
}

}  // namespace entities
