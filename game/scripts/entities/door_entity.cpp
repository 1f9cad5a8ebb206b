/*
 * Runs one door piece. Lookups by type and subtype give its sounds, its rectangle in the path
 * grids and its solid shape, while open, close and destroy keep state, block and group in step.
 * Each of them returns early if there is nothing to change, sets its own flag, and only then tells
 * the group. blockInPlace_ remembers the rectangle handed to the map, so that the same one is
 * taken away later. Destruction is final: open and close do nothing after it.
 */
#include "scripts/entities/door_entity.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"

namespace entities {

namespace World = engine::World;
namespace D = Enums::DoorType;
namespace G = Enums::CollisionGroups;
using services::SoundService;

namespace {

// A kind with empty sounds opens and closes silently.
struct DoorKind {
    std::string_view type;
    std::optional<int> openSound, closeSound;
    bool chargeBreaks;  // false: the charge never breaks a piece of this kind directly
    bool blocksFliers;  // its shape also stops flying bodies
};

const DoorKind KINDS[] = {
    {D::GATE, SoundService::GATE, SoundService::GATE, true, true},
    {D::INDOOR, SoundService::DOOR_OPEN, SoundService::DOOR_CLOSE, false, true},
    {D::METAL_GATE, SoundService::GATE, SoundService::GATE, false, true},
    {D::WOOD_GATE, SoundService::GATE, SoundService::GATE, true, true},
    {D::SLIDING_GLASS, std::nullopt, std::nullopt, false, true},
    {D::SLIDING_COUNTER, std::nullopt, std::nullopt, false, false},
};

// An unknown type gives null. Such a piece has no sound, block or shape, and the charge may break
// it unless its parameters forbid that.
const DoorKind* kindOf(std::string_view type) {
    for (const DoorKind& kind : KINDS)
        if (kind.type == type) return &kind;
    return nullptr;
}

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A null value counts as absent, and a value that is not a string is turned into text.
std::optional<std::string> textProperty(const utils::Value& properties, const char* key) {
    auto found = properties.find(key);
    if (found == properties.end() || found->is_null()) return std::nullopt;
    return found->is_string() ? found->get<std::string>() : utils::valueText(*found);
}

bool isOneOf(const std::string& subtype, std::initializer_list<std::string_view> subtypes) {
    return std::find(subtypes.begin(), subtypes.end(), subtype) != subtypes.end();
}

// Rectangles and shapes from the piece's centre, y growing downward.
struct Rect {
    double left, top, width, height;
};
constexpr double HALF = DoorEntity::HALF_TILE_SIZE;
constexpr Rect WHOLE_TILE{-HALF, -HALF, DoorEntity::TILE_SIZE, DoorEntity::TILE_SIZE};
constexpr Rect TOP_HALF{-HALF, -HALF, DoorEntity::TILE_SIZE, HALF};

// Type and subtype must be in lower case, as the constructor makes them. No result means that the
// piece leaves the grids open even while closed.
std::optional<Rect> blockOf(const std::string& type, const std::string& subtype) {
    if (type == D::GATE) return WHOLE_TILE;
    if (type == D::INDOOR || type == D::SLIDING_GLASS) {
        if (isOneOf(subtype, {"sw", "se"})) return TOP_HALF;
        return std::nullopt;
    }
    if (type == D::METAL_GATE || type == D::WOOD_GATE) {
        if (isOneOf(subtype, {"sw", "s", "se"})) return TOP_HALF;
        return std::nullopt;
    }
    if (type == D::SLIDING_COUNTER) {
        // The outer end takes a quarter of the tile, here the lower right one from (0, 0) to (32,
        // 32); the inner pieces below take the whole lower half.
        if (subtype == "nw") return Rect{0, 0, HALF, HALF};
        if (isOneOf(subtype, {"inw", "ine"})) return Rect{-HALF, 0, DoorEntity::TILE_SIZE, HALF};
        if (subtype == "ne") return Rect{-HALF, 0, HALF, HALF};
    }
    return std::nullopt;
}

platform::PolygonShape square(double left, double top, double right, double bottom) {
    return platform::PolygonShape{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// Decided apart from blockOf, and the two differ: a gate blocks its whole tile but is solid only
// in the upper half, an indoor "s" piece is solid without blocking the grids, and a sliding
// counter blocks with its "n" pieces but is solid in its "s" pieces. A change to a subtype here
// calls for a look there.
std::optional<platform::PolygonShape> shapeOf(const std::string& type, const std::string& subtype) {
    const platform::PolygonShape topHalf = square(-HALF, -HALF, HALF, 0);
    if (type == D::GATE) return topHalf;
    if (type == D::INDOOR && isOneOf(subtype, {"sw", "se", "s"})) return topHalf;
    if ((type == D::METAL_GATE || type == D::WOOD_GATE) && isOneOf(subtype, {"sw", "s", "se"})) return topHalf;
    if (type == D::SLIDING_GLASS && isOneOf(subtype, {"sw", "se"})) return topHalf;
    if (type == D::SLIDING_COUNTER) {
        if (subtype == "sw") return square(0, -HALF, HALF, 0);
        if (isOneOf(subtype, {"isw", "ise"})) return topHalf;
        if (subtype == "se") return square(-HALF, -HALF, 0, 0);
    }
    return std::nullopt;
}

map::BodyElement solid(const platform::PolygonShape& shape, std::string_view group) {
    map::BodyElement e;
    e.shape = shape;
    e.collisionGroup = std::string(group);
    return e;
}

}  // namespace

engine::EntityParams DoorEntity::defaults(engine::EntityParams params) {
    utils::Value& v = params.values;
    engine::fillMissing(v, "name", std::string(Enums::EntityName::DOOR));
    engine::fillMissing(v, "bodyType", "static");
    engine::fillMissing(v, "isFixedRotation", true);
    engine::fillMissing(v, "cullable", false);
    engine::fillMissing(v, "tickMod", 1);
    return params;
}

DoorEntity::DoorEntity(engine::EntityParams p) : Entity(defaults(std::move(p))) {
    doorType = std::string(D::GATE);
    bool startsOpen = false;
    if (auto type = textProperty(mapProperties, "doorType")) doorType = lowered(*type);
    if (auto subtype = textProperty(mapProperties, "doorSubtype")) doorSubtype = lowered(*subtype);
    // Any text other than "open" leaves the piece closed.
    if (auto given = textProperty(mapProperties, "defaultState")) startsOpen = lowered(*given) == OPEN;
    state[std::string(OPEN)] = startsOpen;

    const DoorKind* kind = kindOf(doorType);
    // Both sides must agree: a parameter of false protects any kind, but true cannot make an
    // indoor door breakable.
    chargeDestructable = engine::booleanIn(params, "chargeDestructable").value_or(true) && (!kind || kind->chargeBreaks);

    // Must follow the reading of type and subtype, which choose the rectangle. A closed "nw"
    // counter piece placed at x = 100 blocks from 100 here; closed again later, it blocks from 99.
    if (!startsOpen) addBlock();
    // Sliding counter pieces sit one unit toward their outer end; the block made above keeps the
    // place before that, every later one the nudged place.
    if (doorType == D::SLIDING_COUNTER) x += isOneOf(doorSubtype, {"sw", "isw", "inw", "nw"}) ? -1 : 1;
    // Made for a piece that starts open too, since it may be closed later.
    if (const std::optional<platform::PolygonShape> shape = shapeOf(doorType, doorSubtype)) {
        bodies.physicsBodies = {solid(*shape, G::UNWALKABLE), solid(*shape, G::HITBOX)};
        if (!kind || kind->blocksFliers) bodies.physicsBodies.push_back(solid(*shape, G::UNFLYABLE));
    }
}

// A gate centred on (96, 96) gives left 64, top 64 and a size of 64 by 64.
std::optional<map::CollisionConfig> DoorEntity::blockAt(const std::string& type, const std::string& subtype, double x, double y) {
    const std::optional<Rect> rect = blockOf(type, subtype);
    if (!rect) return std::nullopt;
    map::CollisionConfig config;
    config.left = x + rect->left;
    config.top = y + rect->top;
    config.width = rect->width;
    config.height = rect->height;
    return config;
}

std::optional<map::CollisionConfig> DoorEntity::block() const { return blockAt(doorType, doorSubtype, x, y); }

void DoorEntity::addBlock() {
    map::Map* tileMap = World::getMap();
    const std::optional<map::CollisionConfig> config = block();
    // With a block already in place nothing is added, so the map never holds two rectangles for
    // one piece, of which removeBlock would take away just one.
    if (!tileMap || !config || blockInPlace_) return;
    tileMap->addManualCollision(*config);
    blockInPlace_ = config;
}

void DoorEntity::removeBlock() {
    map::Map* tileMap = World::getMap();
    if (!tileMap || !blockInPlace_) return;
    // Takes the stored rectangle, not block(): the piece may have been nudged since, and block()
    // would then describe a different place.
    tileMap->removeManualCollision(*blockInPlace_);
    blockInPlace_.reset();
}

// Nothing sounds while the level is being built, nor until the World has run two ticks.
void DoorEntity::play(bool opening, const DoorChange& change) const {
    const DoorKind* kind = kindOf(doorType);
    const std::optional<int> sound = kind ? (opening ? kind->openSound : kind->closeSound) : std::nullopt;
    SoundService* service = SoundService::current();
    if (!sound || change.noSound || World::getCurrentTick() <= 1 || !service) return;
    service->play(*sound);
}

void DoorEntity::spread(void (DoorEntity::*change)(DoorChange)) const {
    if (!entityGroup) return;
    const std::vector<engine::EntityHandle>* group = World::getEntitiesByGroup(*entityGroup);
    if (!group) return;
    // Loops over a copy of the list, so a change that alters the group cannot upset the iteration.
    for (const engine::EntityHandle& member : std::vector<engine::EntityHandle>(*group)) {
        auto* door = dynamic_cast<DoorEntity*>(World::resolve(member));
        // The starting piece is in its group too, but its flag is already set, so its own call
        // returns at the guard. Passing spread as false keeps the members from calling each other
        // in turn.
        if (door && door->name == Enums::EntityName::DOOR) (door->*change)({.noSound = true, .spread = false});
    }
}

void DoorEntity::open(DoorChange change) {
    // The return comes before the spreading: opening a piece that is already open leaves the rest
    // of its group as it was.
    if (isOpen() || isDestroyed()) return;
    state[std::string(OPEN)] = true;
    updated();
    play(true, change);
    removeBlock();
    if (change.spread) spread(&DoorEntity::open);
}

void DoorEntity::close(DoorChange change) {
    if (!isOpen() || isDestroyed()) return;
    state[std::string(OPEN)] = false;
    updated();
    play(false, change);
    // Uses the present position, so the rectangle may differ from the one the constructor put in
    // place.
    addBlock();
    if (change.spread) spread(&DoorEntity::close);
}

// Works on open and closed pieces alike and plays no sound, whatever `change` says. The open flag
// keeps its last value.
void DoorEntity::destroy(DoorChange change) {
    if (isDestroyed()) return;
    state[std::string(DESTROYED)] = true;
    updated();
    removeBlock();
    if (change.spread) spread(&DoorEntity::destroy);
}

// This piece's state decides for the whole group: the others follow the same open or close instead
// of flipping one by one, so a member that is already open stays open when this one opens.
void DoorEntity::toggleOpen() {
    if (isOpen()) {
        close();
    } else {
        open();
    }
}

}  // namespace entities
