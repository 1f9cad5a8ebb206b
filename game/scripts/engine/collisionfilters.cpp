/*
 * Each new group name takes the next free category bit, and each declared pair writes the two
 * groups' bits into one another's masks. Names are put in lower case before they reach `group`,
 * which both adding methods use to find or make a record. Reading goes through `getFilter`, which
 * never makes a group.
 */
#include "scripts/engine/collisionfilters.h"

#include <stdexcept>

#include "scripts/map/map_text.h"

namespace engine {

namespace {

constexpr int MAX_GROUP_BIT = 16;

}  // namespace

CollisionFilters::Group& CollisionFilters::group(const std::string& lowerName) {
    if (auto found = groupLookup_.find(lowerName); found != groupLookup_.end()) return found->second;
    // Bits 1 to 15 are handed out: the first group's category is 1 << 1 = 2, the next one's 4, and
    // a sixteenth new name throws.
    if (count_ >= MAX_GROUP_BIT) throw std::logic_error("Too many collision filter groups, the limit is 16");
    Group made;
    made.filter.categoryBits = static_cast<std::uint16_t>(1u << count_);
    ++count_;
    return groupLookup_.emplace(lowerName, made).first->second;
}

void CollisionFilters::addGroup(const std::string& groupName) { group(map::lowerCase(groupName)); }

void CollisionFilters::addCollision(const CollisionPair& pair) {
    if (pair.groupName1.empty() || pair.groupName2.empty())
        throw std::invalid_argument("Collision must specify groupName1 and groupName2 paramteters");
    const std::string name1 = map::lowerCase(pair.groupName1), name2 = map::lowerCase(pair.groupName2);
    Group& first = group(name1);
    // Making the second group leaves `first` valid, because std::map never moves its elements on
    // insertion.
    Group& second = group(name2);
    if (first.collisionLookup.contains(second.filter.categoryBits)) return;
    first.collisionLookup.insert(second.filter.categoryBits);
    first.filter.maskBits = static_cast<std::uint16_t>(first.filter.maskBits | second.filter.categoryBits);
    if (name1 == name2) return;
    second.collisionLookup.insert(first.filter.categoryBits);
    second.filter.maskBits = static_cast<std::uint16_t>(second.filter.maskBits | first.filter.categoryBits);
}

const platform::CollisionFilter* CollisionFilters::getFilter(const std::string& groupName) const {
    auto found = groupLookup_.find(map::lowerCase(groupName));
    return found == groupLookup_.end() ? nullptr : &found->second.filter;
}

map::CollisionFilterLookup CollisionFilters::lookup() const {
    // Hands out a copy, so a mask widened by a later pair does not reach filters already given.
    return [this](const std::string& groupName) -> std::optional<platform::CollisionFilter> {
        const platform::CollisionFilter* filter = getFilter(groupName);
        if (!filter) return std::nullopt;
        return *filter;
    };
}

}  // namespace engine
