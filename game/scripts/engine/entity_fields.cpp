/*
 * Reads typed fields out of loosely typed records and turns entity handles into record values and
 * back. The public readers are thin wrappers over two templates: one looks in a single record, the
 * other asks the map properties first and then the parameters. Absent and null both come back as
 * empty, so callers can apply their own default, while a value of the wrong kind throws.
 */
#include "scripts/engine/entity_fields.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

template <typename T>
std::optional<T> field(const utils::Value& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    auto found = record.find(key);
    if (found == record.end() || found->is_null()) return std::nullopt;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) {
        fits = found->is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        fits = found->is_string();
    } else {
        // Whole and fractional numbers both pass.
        fits = found->is_number();
    }
    if (!fits)
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(*found) + ".");
    return found->get<T>();
}

template <typename T>
std::optional<T> entityField(const Entity& entity, const char* key) {
    // Only an absent or null property falls through to the parameters: a false or 0 from the map
    // still wins, and one of the wrong kind throws before they are looked at.
    if (auto fromMap = field<T>(entity.mapProperties, key)) return fromMap;
    return field<T>(entity.params, key);
}

}  // namespace

std::optional<double> numberIn(const utils::Value& record, const char* key) { return field<double>(record, key); }
std::optional<bool> booleanIn(const utils::Value& record, const char* key) { return field<bool>(record, key); }
std::optional<std::string> textIn(const utils::Value& record, const char* key) { return field<std::string>(record, key); }
std::optional<double> numberField(const Entity& entity, const char* key) { return entityField<double>(entity, key); }
std::optional<bool> booleanField(const Entity& entity, const char* key) { return entityField<bool>(entity, key); }
std::optional<std::string> textField(const Entity& entity, const char* key) { return entityField<std::string>(entity, key); }

utils::Value handleValue(const EntityHandle& handle) {
    return {{"worldIndex", handle.worldIndex}, {"generation", handle.generation}};
}

// Reads what handleValue wrote, from this one record without asking the map properties.
EntityHandle handleIn(const utils::Value& record, const char* key) {
    if (!record.is_object()) return {};
    auto found = record.find(key);
    if (found == record.end() || found->is_null()) return {};
    const auto index = found->is_object() ? found->find("worldIndex") : found->end();
    const auto generation = found->is_object() ? found->find("generation") : found->end();
    // The checks for a missing part come first, since the integer checks read through the
    // iterators.
    if (index == found->end() || generation == found->end() || !index->is_number_integer() || !generation->is_number_integer())
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(*found) + ".");
    return {index->get<int>(), generation->get<std::uint32_t>()};
}

}  // namespace engine
