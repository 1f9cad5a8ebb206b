/*
 * Turns the collisions of a sensing circle into an up or down state and announces its changes on
 * the shared event bus. The constructor reads the plate's type, event names and latch from the map
 * properties and lays out its two sensor bodies. Each tick then gathers what lies on the circle,
 * compares the result with the stored state and, only on a change, stores it and fires one event
 * for each name.
 */
#include "scripts/entities/pressure_switch_entity.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/log.h"
#include "scripts/utils/string.h"

namespace entities {

namespace {

std::string lowerCased(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "Metal" gives "metal". A missing or non-text property gives wood silently, an unknown text gives
// wood with a warning.
std::string typeOf(const utils::Value& mapProperties) {
    const std::string wood(Enums::PressureSwitchType::WOOD);
    auto found = mapProperties.find("pressureSwitchType");
    if (found == mapProperties.end() || !found->is_string()) return wood;
    const std::string type = lowerCased(found->get<std::string>());
    if (Enums::memberOf(Enums::PressureSwitchType::MEMBERS, type)) return type;
    utils::log.warn("The pressure switch type [" + type + "] is unknown; the plate is made of wood.");
    return wood;
}

std::vector<std::string> eventNamesOf(const utils::Value& mapProperties) {
    auto found = mapProperties.find("event");
    // Without names the plate still changes its state but fires nothing.
    if (found == mapProperties.end() || !found->is_string()) return {};
    return utils::split(found->get<std::string>(), ",");
}

}  // namespace

engine::EntityParams PressureSwitchEntity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::PRESSURE_SWITCH));
    engine::fillMissing(params.values, "bodyType", "static");
    engine::fillMissing(params.values, "isFixedRotation", true);
    engine::fillMissing(params.values, "categories", utils::Value::array({std::string(Enums::EntityCategory::OBJECT)}));
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(Enums::CollisionGroups::SENSING_RADIUS), utils::Value::array({std::string(Enums::EntityCategory::ALL)})}});
    engine::fillMissing(params.values, "cullable", false);
    engine::fillMissing(params.values, "tickMod", 1);
    return params;
}

// The three fields are read from `mapProperties`, which belongs to the base, so Entity must be
// constructed first.
PressureSwitchEntity::PressureSwitchEntity(engine::EntityParams params)
    : Entity(defaults(std::move(params))),
      pressureSwitchType(typeOf(mapProperties)),
      eventNames(eventNamesOf(mapProperties)),
      stayDown(engine::booleanIn(mapProperties, "stayDown").value_or(false)) {
    map::BodyElement sensing;
    // The radius is 0.8 * 64 / 2 = 25.6 px while the plate's box reaches 32 px from the centre.
    // The tick asks only for collisions of the sensing group, so something that merely touches a
    // corner of the box does not press the plate.
    sensing.shape = platform::CircleShape{PHYSICS_SIZE / 2, 0, 0};
    sensing.collisionGroup = std::string(Enums::CollisionGroups::SENSING_RADIUS);
    sensing.isSensor = true;
    map::BodyElement plate;
    plate.shape = platform::BoxShape{SIZE / 2, SIZE / 2, 0, 0, 0};
    plate.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
    plate.isSensor = true;
    bodies.physicsBodies = {sensing, plate};
}

void PressureSwitchEntity::tick4realz(int tickNbr) {
    (void)tickNbr;
    std::vector<engine::EntityHandle> onIt;
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(Enums::CollisionGroups::SENSING_RADIUS))) {
        engine::Entity* other = engine::World::resolve(record->entity);
        // A record may name an entity that no longer resolves; it then counts as gone and does not
        // hold the plate down.
        if (!other || other->isCategory({Enums::EntityCategory::PROJECTILE})) continue;
        other->cullable = false;
        onIt.push_back(other->handle());
    }
    const bool down = !onIt.empty();
    // Before the first tick DOWN is not in the state at all, so even an empty plate passes this
    // test once and fires "up". Later a second arrival on a pressed plate fires nothing, and with
    // `stayDown` a stored true ends every tick here.
    if (const auto known = state.find(DOWN); known != state.end() && (known->second == down || (known->second && stayDown))) return;
    // Stored before the events go out, so a listener that asks isDown() gets the new answer.
    state[DOWN] = down;
    updated();
    const std::string_view ending = down ? utils::EventNames::SWITCH_DOWN : utils::EventNames::SWITCH_UP;
    for (const std::string& name : eventNames)
        utils::EventBus::shared().fire(std::string(utils::EventNames::SWITCH_PREFIX) + name + std::string(ending), onIt, handle());
}

}  // namespace entities
