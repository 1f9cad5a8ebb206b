#pragma once
// What the World reads of the map's objects, checked before it builds any of them: positions and
// sizes are numbers within the map's reach, a wander box lies on the map, a tile object shows a
// tile. A map that breaks one stops the level with a message naming the file and the object;
// map_load asks the same, so the tool and the game agree on every map.
#include <cstddef>
#include <string>
#include <vector>

#include "scripts/map/map.h"

namespace engine::MapObjects {

// A rectangle in map units: a point's or a wander order's.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// The object's position and its `width` and `height` (0 when it has none). std::invalid_argument
// saying which when one is not a number, or lies outside what the map can reach, or a size is
// below 0 (the caller names the object).
Box boxOf(const map::Map& tileMap, const map::MapObject& object);

// Every object as the World will read it; std::invalid_argument naming the map file and the first
// object that is wrong.
void check(const map::Map& tileMap, const std::vector<map::MapObject>& objects);

// The objects that place the hero ("player-01").
std::size_t heroCount(const std::vector<map::MapObject>& objects);

// A level's map places exactly one hero: map::MapFormatError naming the file otherwise.
void requireOneHero(std::size_t heroes, const std::string& file);

}  // namespace engine::MapObjects
