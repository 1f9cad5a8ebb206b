#include "scripts/entities/callback_area_entity.h"

#include <stdexcept>

#include "scripts/engine/entity_fields.h"
#include "scripts/entities/area_body.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"

namespace entities {

namespace {

const std::string SENSING(Enums::CollisionGroups::SENSING_RADIUS);

bool given(const utils::Value& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && !found->is_null();
}

engine::EntityParams checked(engine::EntityParams params) {
    if (!given(params.values, "callbackName") && !given(params.values, "endedCallbackName"))
        throw std::logic_error("A callback area needs a callbackName param.");
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::CALLBACK_AREA));
    return areaDefaults(std::move(params), {std::string(Enums::EntityCategory::ALL)});
}

// The parameter wins over the map property here: the World names map-made areas by their type.
std::optional<std::string> eventName(const engine::Entity& area, const char* key) {
    if (auto own = engine::textIn(area.params, key)) return own;
    return engine::textIn(area.mapProperties, key);
}

}  // namespace

CallbackAreaEntity::CallbackAreaEntity(engine::EntityParams params) : Entity(checked(std::move(params))) {
    callbackName = eventName(*this, "callbackName");
    endedCallbackName = eventName(*this, "endedCallbackName");
    addAreaBody(*this);
}

std::vector<engine::CollisionRecord*> CallbackAreaEntity::getSensedItems() { return getCurrentCollisions(SENSING); }

void CallbackAreaEntity::tick4realz(int) {
    // Every record is marked before any listener runs: a listener may ask for the sensed items,
    // which prunes records, or unregister the area or the entity.
    std::vector<std::pair<std::string, engine::EntityHandle>> announcements;
    for (engine::CollisionRecord* record : getSensedItems()) {
        if (!record->flags.contains(STARTED_FIRED)) {
            record->flags.insert(STARTED_FIRED);
            if (callbackName) announcements.emplace_back(*callbackName, record->entity);
        }
        const bool ended = record->endedTime.has_value();
        if (ended && endedCallbackName) announcements.emplace_back(*endedCallbackName, record->entity);
        if (ended || !endedCallbackName) record->handled = true;
    }
    const engine::EntityHandle self = handle();
    for (const auto& [name, other] : announcements) utils::EventBus::shared().fire(name, other, self);
}

}  // namespace entities
