#pragma once
// Turns declared pairs of collision groups into the category and mask bits of the physics
// engine's contact filter, so that only bodies of groups declared to meet make contacts. The
// level builder declares its pairs once and hands `getFilter` to the map, which asks it for the
// filter of every body element it makes. Group names are compared in lower case.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/physics/physics_shapes.h"
#include "scripts/map/map.h"

namespace engine {

struct CollisionPair {
    std::string groupName1, groupName2;
};

class CollisionFilters {
public:
    // Makes the group when missing; std::logic_error once 15 groups exist.
    void addGroup(const std::string& groupName);
    // Makes missing groups (the first named gets the lower bit) and lets the two meet; a pair
    // already known, in either order, adds nothing. std::invalid_argument when a name is empty.
    void addCollision(const CollisionPair& pair);
    // The group's own filter record, the same one on every call; nothing for a group never made.
    const platform::CollisionFilter* getFilter(const std::string& groupName) const;
    // What the map asks for each body element it makes; the filters must outlive the map.
    map::CollisionFilterLookup lookup() const;

private:
    struct Group {
        platform::CollisionFilter filter{0, 0, 0};
        std::set<std::uint16_t> collisionLookup;  // category bits this group already meets
    };
    Group& group(const std::string& lowerName);

    int count_ = 1;  // the bit number the next group gets: bit 1 is never given out
    std::map<std::string, Group> groupLookup_;
};

}  // namespace engine
