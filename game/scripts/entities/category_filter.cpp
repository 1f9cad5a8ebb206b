/*
 * Turns a comma-separated text into a set of categories, refusing the whole value at the first
 * unknown name instead of keeping the rest.
 */
#include "scripts/entities/category_filter.h"

#include <stdexcept>

#include "scripts/enums.h"
#include "scripts/utils/string.h"

namespace entities {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // For " hero " the first and last kept positions are 1 and 4, so the length is 4.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void refuse(const utils::Value& filter) {
    throw std::invalid_argument("The entity parameter [filter] cannot be " + utils::valueText(filter) +
                                ": it names entity categories separated by commas.");
}

}  // namespace

std::set<std::string> categoryFilter(const utils::Value* filter, const std::set<std::string>& fallback) {
    if (!filter || filter->is_null()) return fallback;
    if (!filter->is_string()) refuse(*filter);
    std::set<std::string> categories;
    for (const std::string& part : utils::split(filter->get<std::string>(), ",")) {
        const std::string category = trimmed(part);
        // Blank parts are skipped, so "hero,,ally" gives two categories, while a text of blanks
        // and commas ends at the refusal below.
        if (category.empty()) continue;
        if (!Enums::memberOf(Enums::EntityCategory::MEMBERS, category)) refuse(*filter);
        categories.insert(category);
    }
    if (categories.empty()) refuse(*filter);
    return categories;
}

}  // namespace entities
