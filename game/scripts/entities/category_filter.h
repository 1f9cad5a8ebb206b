#pragma once
// The `filter` map property of areas and pickups: entity categories separated by commas ("hero,
// ally"), the set of kinds whose hit boxes the entity's sensing body may report.
#include <set>
#include <string>

#include "scripts/utils/value_text.h"

namespace entities {

// The categories named in `filter` (the property's value, null or absent for none), else
// `fallback`. std::invalid_argument naming the property when the value is not text, names no
// category or names one the game does not know, since such a filter would silently report
// nothing.
std::set<std::string> categoryFilter(const utils::Value* filter, const std::set<std::string>& fallback);

}  // namespace entities
