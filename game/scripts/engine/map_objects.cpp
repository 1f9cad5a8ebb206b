// The last step of the World's init: every object of the tile map becomes what its type names,
// tested in this order: entities, tile objects, callback areas, swarm triggers, swarm areas,
// orders, saved camera objects, switched entities, points and paths.
#include "scripts/engine/map_objects.h"

#include <cmath>
#include <string>

#include "scripts/engine/world_state.h"
#include "scripts/map/map_limits.h"
#include "scripts/enums.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/log.h"
#include "scripts/utils/string.h"

namespace engine::World::detail {

namespace {

namespace Names = Enums::EntityName;

// The part of the dotted type at `index` (from 0), or an empty text.
std::string part(const std::string& type, std::size_t index) {
    // Counts from the start of the type: "order.patrol.guard" gives "order" at 0, "patrol" at 1
    // and "guard" at 2. The empty text for a missing part lets callers compare without checking
    // the length.
    const std::vector<std::string> parts = utils::split(type, ".");
    return index < parts.size() ? parts[index] : std::string();
}

// Throws a plain std::logic_error, which the handler in registerMapObjects does not catch: an
// unregistered type is reported without blaming an object of the map.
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
    // A later object with the same name replaces the earlier one, so orders read after it go to
    // the newer entity. Orders already pending under the name are not collected here; entitySteps
    // does that.
    if (!object.mapName.empty()) s.entityByMapName[object.mapName] = handle.worldIndex;
}

// Shared by plain and switched entities, so both get their map name, waiting orders and group in
// the same way.
EntityHandle entitySteps(State& s, const map::MapObject& object) {
    const EntityHandle handle = registerEntity(constructEntity(object.entityName.value_or(""), paramsOf(object)));
    Entity& entity = *resolve(handle);
    if (!object.mapName.empty()) {
        entity.mapName = object.mapName;
        s.entityByMapName[object.mapName] = handle.worldIndex;
        // Orders may stand before their entity in the map, in which case `order` has parked them
        // under its name. `extract` takes the whole list out of the map, so it is handed over
        // once, in the order it was read.
        if (auto pending = s.pendingOrders.extract(object.mapName))
            for (Order& order : pending.mapped()) entity.appendOrder(std::move(order));
    }
    // The object's own group wins over the one in the entity's map properties. A null counts as no
    // group, and a value that is not text is used in its text form.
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
    // The whole dotted type serves as the callback name, not just its last part.
    if (kind == Names::PICKUPABLE_OBJECT) params.values["callbackName"] = object.type;
    SpriteParams spriteParams;
    // On the way through registerMapObjects, `check` has already refused tile objects without a
    // gid, so the 0 does not come into play.
    spriteParams.children.push_back({s.worldTileMap->getTileImage(object.gid.value_or(0)), std::nullopt, std::nullopt});
    enterMapName(s, object, registerEntity(constructEntity(std::string(kind), std::move(params)), std::move(spriteParams)));
}

void namedArea(State& s, const map::MapObject& object, std::string_view kind, const char* key, std::string value) {
    EntityParams params = paramsOf(object);
    params.values[key] = std::move(value);
    enterMapName(s, object, registerEntity(constructEntity(std::string(kind), std::move(params))));
}

// Turns an "order.<kind>.<target>" object into an Order for the entity with that map name. A kind
// other than patrol, path or wander is passed over without a warning.
void order(State& s, const map::MapObject& object) {
    const std::string kind = part(object.type, 1), target = part(object.type, 2);
    Order made;
    if (kind == "patrol" || kind == "path") {
        made.type = kind == "patrol" ? Enums::OrderType::PATROL : Enums::OrderType::PATH;
        made.path = object.points.value_or(std::vector<map::MapPoint>{});
    } else if (kind == "wander") {
        const MapObjects::Box box = MapObjects::boxOf(*s.worldTileMap, object);
        const utils::Value properties = object.entityParams.value("mapProperties", utils::Value::object());
        made.type = Enums::OrderType::WANDER;
        // The box becomes limits: x 100 with width 200 gives minX 100 and maxX 300.
        made.minX = box.x;
        made.maxX = box.x + box.width;
        made.minY = box.y;
        made.maxY = box.y + box.height;
        // A wait setting that is absent or not a number leaves its field unset, so the order's
        // default applies.
        for (auto [name, field] : {std::pair{"minWait", &made.minWait}, {"maxWait", &made.maxWait}, {"waitChance", &made.waitChance}})
            if (auto found = properties.find(name); found != properties.end() && found->is_number()) *field = found->get<double>();
    } else {
        return;
    }
    // Marks the first point as already handed out, so a patrol or path heads for its second point
    // first.
    made.currentIndex = 1;
    if (auto named = s.entityByMapName.find(target); named != s.entityByMapName.end()) {
        // The name is known but its entity may be gone; the order is then dropped rather than
        // parked for a later one.
        if (Entity* entity = entityAt(named->second)) entity->appendOrder(std::move(made));
        return;
    }
    s.pendingOrders[target].push_back(std::move(made));
}

void switched(State& s, const map::MapObject& object) {
    utils::log.debug("Registering switch for ", object.mapName);
    const EntityHandle handle = entitySteps(s, object);
    // "switched.door" listens to "switch.door.up", "switch.door.down", "switch.door.triggered" and
    // "switch.door.reset".
    const std::string prefix = "switch." + part(object.type, 1);
    const std::pair<const char*, void (Entity::*)()> hooks[] = {
        {".up", &Entity::switchUp}, {".down", &Entity::switchDown}, {".triggered", &Entity::switchTriggered}, {".reset", &Entity::switchReset}};
    for (const auto& [suffix, hook] : hooks)
        s.scope->keep(utils::EventBus::shared().registerListener(prefix + suffix, [handle, hook](const utils::EventArgs&) {
            // The listener holds the handle instead of a pointer, because the entity can leave the
            // World before the event comes; the event then does nothing.
            if (Entity* entity = resolve(handle)) (entity->*hook)();
        }));
}

void point(State& s, const map::MapObject& object) {
    const MapObjects::Box box = MapObjects::boxOf(*s.worldTileMap, object);
    // Stores the middle of the box: position (100, 40) and size 20 by 10 give (110, 45). Without a
    // size it is the position itself.
    s.coordinatesByMapName[object.mapName] = {box.x + box.width / 2, box.y + box.height / 2};
}

void registerMapObject(State& s, const map::MapObject& object) {
    const std::string& type = object.type;
    if (type == "entity") {
        entitySteps(s, object);
    } else if (utils::beginsWith(type, "object")) {
        const std::string kind = part(type, 1);
        // Other kinds of "object" are passed over silently; the warning at the end is only for
        // types that match no branch.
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
        // Must be tested before "swarm", which is a prefix of it; the other way round, every
        // trigger would become a swarm area. "swarmTrigger.a" and "swarm.a" both get the swarm
        // name "a".
        requireKind(s, Names::SWARM_TRIGGER, "SWARM_TRIGGER");
        namedArea(s, object, Names::SWARM_TRIGGER, "swarmName", part(type, 1));
    } else if (utils::beginsWith(type, "swarm")) {
        requireKind(s, Names::SWARM_AREA, "SWARM_AREA");
        namedArea(s, object, Names::SWARM_AREA, "swarmName", part(type, 1));
    } else if (utils::beginsWith(type, "order")) {
        order(s, object);
    } else if (utils::beginsWith(type, "camera")) {
        // Kept under its full type, so of two camera objects with the same type the later one
        // stays.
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

// The World's messages name the map by the file the level gave it.
std::invalid_argument objectError(const map::Map& tileMap, const map::MapObject& object, const std::string& problem) {
    // Only builds the exception; the caller throws it. `check` and registerMapObjects both use it,
    // so their messages look alike.
    return std::invalid_argument(tileMap.params.filename + ": the object [" + object.mapName + "] of type [" + object.type + "]: " +
                                 problem);
}

void registerMapObjects(State& s) {
    const std::vector<map::MapObject> objects = s.worldTileMap->getObjects();
    // Runs over the whole list before the first object is built, so a fault it finds in the last
    // object stops the level before any entity exists.
    MapObjects::check(*s.worldTileMap, objects);
    for (const map::MapObject& object : objects) {
        try {
            // Objects are taken in the map's order, which decides whether an order finds its
            // entity at once or has to wait for it.
            registerMapObject(s, object);
        } catch (const std::invalid_argument& e) {
            throw objectError(*s.worldTileMap, object, e.what());
        }
    }
}

}  // namespace engine::World::detail

namespace engine::MapObjects {

namespace {

using World::detail::objectError;
using World::detail::part;
namespace Names = Enums::EntityName;

// How far from the map's origin anything may stand, in map units: the reader's bound on the
// file's pixels, at the map's scale.
double reach(const map::Map& tileMap) { return (map::MAX_COORDINATE + map::MAX_TILE_SIZE) * tileMap.dimensions.scale; }

// The number under the key, `fallback` when absent; the problem otherwise.
double coordinate(const utils::Value& record, const char* key, double lowest, double highest, double fallback) {
    auto found = record.find(key);
    // Only a missing key takes the fallback. A key that is present with null is refused as not a
    // number.
    if (found == record.end()) return fallback;
    if (!found->is_number()) throw std::invalid_argument(std::string(key) + " is " + found->dump() + ", not a number");
    const double value = found->get<double>();
    // The negated form also refuses NaN.
    if (!(value >= lowest && value <= highest))
        throw std::invalid_argument(std::string(key) + " is " + utils::valueText(*found) + ", outside the " +
                                    utils::valueText(utils::Value(lowest)) + " to " + utils::valueText(utils::Value(highest)) +
                                    " the map can reach");
    return value;
}

const utils::Value& mapPropertiesOf(const map::MapObject& object) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const utils::Value none = utils::Value::object();
    auto found = object.entityParams.find("mapProperties");
    return found != object.entityParams.end() && found->is_object() ? *found : none;
}

Box readBox(const map::Map& tileMap, const map::MapObject& object) {
    const double far = reach(tileMap);
    const utils::Value& properties = mapPropertiesOf(object);
    // Positions may be negative down to the reach, sizes may not. The position comes from the
    // object's own parameters, the size from its map properties.
    return {coordinate(object.entityParams, "x", -far, far, 0), coordinate(object.entityParams, "y", -far, far, 0),
            coordinate(properties, "width", 0, far, 0), coordinate(properties, "height", 0, far, 0)};
}

// A wanderer walks to points of its box: one off the map sends it on paths without end.
void checkWanderBox(const map::Map& tileMap, const Box& box) {
    const map::MapDimensions& d = tileMap.dimensions;
    // Allows one tile of overhang on each side. On a map 640 wide with tiles of 64, a box may run
    // from -64 to 704: x 600 with width 100 ends at 700 and passes, width 120 ends at 720 and is
    // refused.
    const bool onMap = box.x >= -d.tileWidth && box.y >= -d.tileHeight && box.x + box.width <= d.width + d.tileWidth &&
                       box.y + box.height <= d.height + d.tileHeight;
    if (!onMap)
        throw std::invalid_argument("the wander box from (" + utils::valueText(utils::Value(box.x)) + ", " +
                                    utils::valueText(utils::Value(box.y)) + ") of " + utils::valueText(utils::Value(box.width)) + " by " +
                                    utils::valueText(utils::Value(box.height)) + " does not lie on the map (" +
                                    utils::valueText(utils::Value(d.width)) + " by " + utils::valueText(utils::Value(d.height)) + ")");
}

}  // namespace

Box boxOf(const map::Map& tileMap, const map::MapObject& object) { return readBox(tileMap, object); }

void check(const map::Map& tileMap, const std::vector<map::MapObject>& objects) {
    for (const map::MapObject& object : objects) {
        try {
            // Read for every object, whatever its type, so a bad position is refused even where
            // the World would not use the box.
            const Box box = readBox(tileMap, object);
            if (utils::beginsWith(object.type, "order") && part(object.type, 1) == "wander") checkWanderBox(tileMap, box);
            // Names the same two kinds that registerMapObject builds from a tile. A new tile kind
            // has to be added in both places, or it gets past this check without a gid.
            const bool tileObject = utils::beginsWith(object.type, "object") &&
                                    (part(object.type, 1) == "pushable" || part(object.type, 1) == "pickupable");
            if (tileObject && !object.gid) throw std::invalid_argument("it shows no tile (it has no gid)");
        } catch (const std::invalid_argument& e) {
            throw objectError(tileMap, object, e.what());
        }
    }
}

std::size_t heroCount(const std::vector<map::MapObject>& objects) {
    std::size_t heroes = 0;
    for (const map::MapObject& object : objects) {
        // These are the types that go through entitySteps and so build the entity they name. A new
        // type that does the same must be counted here too.
        const bool entity = object.type == "entity" || utils::beginsWith(object.type, "switched");
        if (entity && object.entityName == std::optional<std::string>(Names::PLAYER_01)) ++heroes;
    }
    return heroes;
}

void requireOneHero(std::size_t heroes, const std::string& file) {
    // Zero and several are both refused, with "no hero" or, for two, "2 heroes" in the message.
    if (heroes == 1) return;
    throw map::MapFormatError(file + ": the map places " + (heroes == 0 ? std::string("no hero") : std::to_string(heroes) + " heroes") +
                              "; a level's map places exactly one (an object whose entityName is " + std::string(Names::PLAYER_01) +
                              ")");
}

}  // namespace engine::MapObjects
