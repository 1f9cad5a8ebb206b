#pragma once
// How large a map may be. The limits stand far above any level of the game (the largest is 48 by
// 36 tiles with a few dozen objects) and low enough that a hostile file cannot make the reader
// take memory or time without bound: each is checked before anything of that size is made.
#include <cstddef>

namespace map {

// The map file and each external tileset file.
inline constexpr std::size_t MAX_MAP_BYTES = 16 * 1024 * 1024;
// Nesting of those files: room for group layers within group layers, as documents have.
inline constexpr int MAX_MAP_DEPTH = 64;
// Tiles of the map (width x height), and of all its tile layers together.
inline constexpr std::size_t MAX_MAP_CELLS = 512 * 512;
inline constexpr std::size_t MAX_LAYER_CELLS = 4 * MAX_MAP_CELLS;
// Objects of all its object layers together.
inline constexpr std::size_t MAX_OBJECTS = 10000;
// Object positions and sizes, in the file's pixels: from -MAX_COORDINATE to MAX_COORDINATE.
inline constexpr double MAX_COORDINATE = 1e6;
// Tile width and height, in the file's pixels.
inline constexpr double MAX_TILE_SIZE = 4096;

}  // namespace map
