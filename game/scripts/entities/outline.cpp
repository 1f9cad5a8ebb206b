/*
 * Turns loosely typed entity records into a physics shape, trying them in the order given and
 * falling back to the display's bounds. Bad input throws with the field, its value and what was
 * wanted, rather than falling through to the next record.
 */
#include "scripts/entities/outline.h"

#include <stdexcept>

namespace entities {

namespace {

[[noreturn]] void refuse(const char* key, const utils::Value& value, const char* wanted) {
    throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(value) + ": it is " +
                                wanted + ".");
}

const utils::Value* given(const utils::Value& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto found = record.find(key);
    // An explicit null counts as absent, so the search goes on to the next field or record.
    return found == record.end() || found->is_null() ? nullptr : &*found;
}

platform::FixtureShape polygon(const utils::Value& shape) {
    constexpr const char* wanted = "a list of 3 to 8 x, y pairs";
    // The size counts numbers, not points: 6 numbers make 3 points and 16 make 8. An odd count is
    // refused here, which keeps shape[i + 1] below within the list.
    if (!shape.is_array() || shape.size() % 2 != 0 || shape.size() < 6 || shape.size() > 16) refuse("shape", shape, wanted);
    platform::PolygonShape outline;
    for (std::size_t i = 0; i < shape.size(); i += 2) {
        if (!shape[i].is_number() || !shape[i + 1].is_number()) refuse("shape", shape, wanted);
        outline.points.push_back({shape[i].get<double>(), shape[i + 1].get<double>()});
    }
    return outline;
}

}  // namespace

platform::FixtureShape outlineOf(std::initializer_list<const utils::Value*> records) {
    for (const utils::Value* record : records) {
        if (!record) continue;
        if (const utils::Value* radius = given(*record, "radius")) {
            if (!radius->is_number() || radius->get<double>() <= 0) refuse("radius", *radius, "a number above 0");
            return platform::CircleShape{radius->get<double>(), 0, 0};
        }
        if (const utils::Value* shape = given(*record, "shape")) return polygon(*shape);
    }
    return platform::BoundsShape{};
}

}  // namespace entities
