// The entity's contact records, filled from its sprite's contact routing and read by its tick,
// and its line of sight over the terrain.
#include <string>

#include "scripts/engine/entity.h"
#include "scripts/engine/world.h"
#include "scripts/utils/geometry.h"

namespace engine {

namespace {

// Names the own element within one group and other entity: element 2 of a part called "turret"
// gives "turret2", while element 2 of the main body gives "2".
std::string elementKey(const std::optional<std::string>& rotatableName, int selfElement) {
    return rotatableName.value_or("") + std::to_string(selfElement);
}

}  // namespace

// A repeated begin for the same own element replaces the whole record, so `handled`, the flags and
// a noted end are gone; only the list of touched elements carries over, earlier ones first.
void Entity::beginCollision(const std::string& group, Entity& other, const std::optional<std::string>& rotatableName,
                            CollisionEvent event) {
    auto& records = currentCollisions[group][other.worldIndex];
    // Leaves an existing count alone: setting it back to 0 would end the ignoring of an entity
    // whose dropped contacts still touch.
    handledCollisions[group].try_emplace(other.worldIndex, 0);
    const std::string key = elementKey(rotatableName, event.selfElement);
    if (auto old = records.find(key); old != records.end()) {
        std::vector<map::BodyElement> touched = old->second.beganEvent.bodies;
        touched.insert(touched.end(), event.bodies.begin(), event.bodies.end());
        event.bodies = std::move(touched);
    }
    CollisionRecord record;
    record.entity = other.handle();
    // Must be read before the next line moves `event` away.
    record.bodyName = event.bodyName;
    record.beganEvent = std::move(event);
    record.beganTime = World::getWorldTime();
    record.bodyIndex = key;
    record.rotatable = rotatableName;
    records[key] = std::move(record);
}

void Entity::endCollision(const std::string& group, Entity& other, const std::optional<std::string>& rotatableName,
                          CollisionEvent event) {
    const std::string key = elementKey(rotatableName, event.selfElement);
    auto& records = currentCollisions[group][other.worldIndex];
    auto found = records.find(key);
    if (found == records.end()) {
        // getCurrentCollisions dropped this record and counted it, so its end takes one off. After
        // two dropped contacts the count runs 2, 1, 0, and contacts are passed over while it is
        // above 0.
        --handledCollisions[group][other.worldIndex];
        return;
    }
    // The record stays listed until cleanUpEndedCollisions, so a contact that began and ended
    // between two cleanups can still be seen.
    found->second.endedEvent = std::move(event);
    found->second.endedTime = World::getWorldTime();
    endedCollisions.push_back({group, key, other.worldIndex});
}

void Entity::cleanUpEndedCollisions() {
    if (endedCollisions.empty()) return;
    for (const EndedCollision& ended : std::exchange(endedCollisions, {})) {
        auto byGroup = currentCollisions.find(ended.collisionGroup);
        if (byGroup == currentCollisions.end()) continue;
        auto byOther = byGroup->second.find(ended.worldIndex);
        if (byOther == byGroup->second.end()) continue;
        auto record = byOther->second.find(ended.bodyIndex);
        // A contact that began again since its end was noted has a fresh record without
        // `endedEvent`, and that one must survive.
        if (record != byOther->second.end() && record->second.endedEvent) byOther->second.erase(record);
    }
}

// Gives the first record per other entity that passes the query, in key order. The pointers lead
// into `currentCollisions`, so they are valid only until their record is erased.
std::vector<CollisionRecord*> Entity::getCurrentCollisions(const std::string& group, const CollisionQuery& query) {
    std::vector<CollisionRecord*> listed;
    auto byGroup = currentCollisions.find(group);
    if (byGroup == currentCollisions.end()) return listed;
    auto& handled = handledCollisions[group];
    std::vector<int> dropped;
    auto visit = [&](int otherIndex, std::map<std::string, CollisionRecord>& records) {
        for (auto& [key, record] : records) {
            const Entity* other = World::resolve(record.entity);
            int& counter = handled[otherIndex];
            // One handled record, or an entity that is gone, raises the count above 0, which makes
            // the other's remaining records in this pass fail here too; each adds one for its own
            // later end.
            if (!other || !other->exists() || record.handled || counter > 0) {
                ++counter;
                if (dropped.empty() || dropped.back() != otherIndex) dropped.push_back(otherIndex);
                continue;
            }
            if (query.name) {
                const auto* own = record.rotatable ? &bodies.rotatables[*record.rotatable].physicsBodies : &bodies.physicsBodies;
                const int element = record.beganEvent.selfElement;
                // Elements count from 1, so element 2 is at index 1; a number outside the list
                // matches no name.
                if (element < 1 || element > static_cast<int>(own->size()) || (*own)[element - 1].name != query.name) continue;
            }
            if (query.requireVisibility && !canSee(*other)) continue;
            listed.push_back(&record);
            return;
        }
    };
    if (query.worldIndex) {
        if (auto found = byGroup->second.find(*query.worldIndex); found != byGroup->second.end()) visit(found->first, found->second);
    } else {
        for (auto& [otherIndex, records] : byGroup->second) visit(otherIndex, records);
    }
    // Erased only now because the loops above are still walking these maps.
    for (int otherIndex : dropped) byGroup->second.erase(otherIndex);
    return listed;
}

// Without a map nothing blocks the view, and an empty answer from `willCollide` counts as a clear
// line.
bool Entity::canSee(const Entity& other) const {
    map::Map* tileMap = World::getMap();
    if (!tileMap) return true;
    const map::CollisionTile from = tileMap->mapToCollisionTileCoordinates(x, y);
    const map::CollisionTile to = tileMap->mapToCollisionTileCoordinates(other.x, other.y);
    std::vector<map::CollisionTile> tiles;
    for (const auto& point : utils::Geometry::getPointsAlongPath(from.x, from.y, to.x, to.y)) tiles.push_back({point.x, point.y});
    map::WillCollideParams params;
    params.collisionGroup = map::UNFLYABLE;
    return !tileMap->willCollide(tiles, params).value_or(false);
}

}  // namespace engine
