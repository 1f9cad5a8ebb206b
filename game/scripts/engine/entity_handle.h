#pragma once
// How anything but the World reaches an entity: its world index and the generation of the World
// (one per level) that gave the index out. The World resolves a handle to its entity for as long
// as it holds that entity, and to nothing once the entity is dropped or the level has ended.
#include <cstdint>

namespace engine {

struct EntityHandle {
    int worldIndex = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return worldIndex != 0; }
    bool operator==(const EntityHandle&) const = default;
};

}  // namespace engine
