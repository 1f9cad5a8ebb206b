// The last step of the World's init: every object of the tile map becomes what its type names,
// tested in this order: entities, tile objects, callback areas, swarm triggers, swarm areas,
// orders, saved camera objects, switched entities, points and paths.
#include <string>

#include "scripts/engine/world_state.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/log.h"
#include "scripts/utils/string.h"

namespace engine::World::detail {

namespace {

namespace Names = Enums::EntityName;

// The part of the dotted type at `index` (from 0), or an empty text.
std::string part(const std::string& type, std::size_t index) {
    const std::vector<std::string> parts = utils::split(type, ".");
    return index < parts.size() ? parts[index] : std::string();
}

void requireKind(const State& s, std::string_view kind, const char* constant) {
    if (!s.entityTypeLookup.contains(std::string(kind)))
        throw std::logic_error(std::string("The Entity type ") + constant + " must be registered in the entityTypeLookup.");
}

EntityParams paramsOf(const map::MapObject& object) {
    EntityParams params;
    params.values = object.entityParams;
    params.tileProperties = object.tileProperties;
    return params;
}

void enterMapName(State& s, const map::MapObject& object, const EntityHandle& handle) {
    if (!object.mapName.empty()) s.entityByMapName[object.mapName] = handle.worldIndex;
}

EntityHandle entitySteps(State& s, const map::MapObject& object) {
    const EntityHandle handle = registerEntity(constructEntity(object.entityName.value_or(""), paramsOf(object)));
    Entity& entity = *resolve(handle);
    if (!object.mapName.empty()) {
        entity.mapName = object.mapName;
        s.entityByMapName[object.mapName] = handle.worldIndex;
        if (auto pending = s.pendingOrders.extract(object.mapName))
            for (Order& order : pending.mapped()) entity.appendOrder(std::move(order));
    }
    std::optional<utils::Value> group = object.entityGroup;
    if (!group)
        if (auto found = entity.mapProperties.find("entityGroup"); found != entity.mapProperties.end()) group = *found;
    if (group && !group->is_null()) {
        const std::string name = group->is_string() ? group->get<std::string>() : utils::valueText(*group);
        entity.entityGroup = name;
        s.entityGroups[name].push_back(handle);
    }
    return handle;
}

void tileObject(State& s, const map::MapObject& object, std::string_view kind) {
    EntityParams params = paramsOf(object);
    if (kind == Names::PICKUPABLE_OBJECT) params.values["callbackName"] = object.type;
    SpriteParams spriteParams;
    spriteParams.children.push_back({s.worldTileMap->getTileImage(object.gid.value_or(0)), std::nullopt, std::nullopt});
    enterMapName(s, object, registerEntity(constructEntity(std::string(kind), std::move(params)), std::move(spriteParams)));
}

void namedArea(State& s, const map::MapObject& object, std::string_view kind, const char* key, std::string value) {
    EntityParams params = paramsOf(object);
    params.values[key] = std::move(value);
    enterMapName(s, object, registerEntity(constructEntity(std::string(kind), std::move(params))));
}

void order(State& s, const map::MapObject& object) {
    const std::string kind = part(object.type, 1), target = part(object.type, 2);
    Order made;
    if (kind == "patrol" || kind == "path") {
        made.type = kind == "patrol" ? Enums::OrderType::PATROL : Enums::OrderType::PATH;
        made.path = object.points.value_or(std::vector<map::MapPoint>{});
    } else if (kind == "wander") {
        const utils::Value& p = object.entityParams;
        const utils::Value properties = p.value("mapProperties", utils::Value::object());
        made.type = Enums::OrderType::WANDER;
        made.minX = p.value("x", 0.0);
        made.maxX = *made.minX + properties.value("width", 0.0);
        made.minY = p.value("y", 0.0);
        made.maxY = *made.minY + properties.value("height", 0.0);
        for (auto [name, field] : {std::pair{"minWait", &made.minWait}, {"maxWait", &made.maxWait}, {"waitChance", &made.waitChance}})
            if (auto found = properties.find(name); found != properties.end() && found->is_number()) *field = found->get<double>();
    } else {
        return;
    }
    made.currentIndex = 1;
    if (auto named = s.entityByMapName.find(target); named != s.entityByMapName.end()) {
        if (Entity* entity = entityAt(named->second)) entity->appendOrder(std::move(made));
        return;
    }
    s.pendingOrders[target].push_back(std::move(made));
}

void switched(State& s, const map::MapObject& object) {
    utils::log.debug("Registering switch for ", object.mapName);
    const EntityHandle handle = entitySteps(s, object);
    const std::string prefix = "switch." + part(object.type, 1);
    const std::pair<const char*, void (Entity::*)()> hooks[] = {
        {".up", &Entity::switchUp}, {".down", &Entity::switchDown}, {".triggered", &Entity::switchTriggered}, {".reset", &Entity::switchReset}};
    for (const auto& [suffix, hook] : hooks)
        s.scope->keep(utils::EventBus::shared().registerListener(prefix + suffix, [handle, hook](const utils::EventArgs&) {
            if (Entity* entity = resolve(handle)) (entity->*hook)();
        }));
}

void point(State& s, const map::MapObject& object) {
    const utils::Value& p = object.entityParams;
    const utils::Value properties = p.value("mapProperties", utils::Value::object());
    s.coordinatesByMapName[object.mapName] = {p.value("x", 0.0) + properties.value("width", 0.0) / 2,
                                              p.value("y", 0.0) + properties.value("height", 0.0) / 2};
}

void registerMapObject(State& s, const map::MapObject& object) {
    const std::string& type = object.type;
    if (type == "entity") {
        entitySteps(s, object);
    } else if (utils::beginsWith(type, "object")) {
        const std::string kind = part(type, 1);
        if (kind == "pushable") {
            requireKind(s, Names::PUSHABLE_OBJECT, "PUSHABLE_OBJECT");
            tileObject(s, object, Names::PUSHABLE_OBJECT);
        } else if (kind == "pickupable") {
            requireKind(s, Names::PICKUPABLE_OBJECT, "PICKUPABLE_OBJECT");
            tileObject(s, object, Names::PICKUPABLE_OBJECT);
        }
    } else if (utils::beginsWith(type, "callback")) {
        requireKind(s, Names::CALLBACK_AREA, "CALLBACK_AREA");
        namedArea(s, object, Names::CALLBACK_AREA, "callbackName", type);
    } else if (utils::beginsWith(type, "swarmTrigger")) {
        requireKind(s, Names::SWARM_TRIGGER, "SWARM_TRIGGER");
        namedArea(s, object, Names::SWARM_TRIGGER, "swarmName", part(type, 1));
    } else if (utils::beginsWith(type, "swarm")) {
        requireKind(s, Names::SWARM_AREA, "SWARM_AREA");
        namedArea(s, object, Names::SWARM_AREA, "swarmName", part(type, 1));
    } else if (utils::beginsWith(type, "order")) {
        order(s, object);
    } else if (utils::beginsWith(type, "camera")) {
        s.savedObjects.insert_or_assign(type, object);
    } else if (utils::beginsWith(type, "switched")) {
        switched(s, object);
    } else if (utils::beginsWith(type, "point")) {
        point(s, object);
    } else if (utils::beginsWith(type, "path")) {
        s.pathsByMapName[object.mapName] = object.points.value_or(std::vector<map::MapPoint>{});
    } else {
        utils::log.warn("Unhandled map object with type [" + type + "].");
    }
}

}  // namespace

void registerMapObjects(State& s) {
    for (const map::MapObject& object : s.worldTileMap->getObjects()) {
        try {
            registerMapObject(s, object);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(s.worldTileMap->params.filename + ": the object [" + object.mapName + "] of type [" +
                                        object.type + "]: " + e.what());
        }
    }
}

}  // namespace engine::World::detail
