#pragma once
// The outline of a prop's footprint and hit box: a `radius` (a circle about the position) or a
// `shape` (a flat list of x, y pairs, as the map and the code write polygons), else the box of
// the sprite's display, which the map makes for a body given no outline.
#include "platform/physics/physics_shapes.h"
#include "scripts/utils/value_text.h"

namespace entities {

// From the first record that gives either field; `radius` wins within a record.
// std::invalid_argument naming the field for a radius that is not a number above 0 or a shape
// that is not 3 to 8 points of numbers.
platform::FixtureShape outlineOf(std::initializer_list<const utils::Value*> records);

}  // namespace entities
