#pragma once
// How the mixins read their fields when they are added to an entity: the property of the map
// object the entity came from wins over the entity's parameter record. A value of the wrong kind
// is an std::invalid_argument naming the field (the World adds the map file and the object).
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace engine {

std::optional<double> numberField(const Entity& entity, const char* key);
std::optional<bool> booleanField(const Entity& entity, const char* key);
std::optional<std::string> textField(const Entity& entity, const char* key);

// The same, from one record only.
std::optional<double> numberIn(const utils::Value& record, const char* key);
std::optional<bool> booleanIn(const utils::Value& record, const char* key);
std::optional<std::string> textIn(const utils::Value& record, const char* key);

// An entity named in a parameter record (a shot's `firingEntity`): its handle written as
// {"worldIndex": n, "generation": g}. Read back, an absent key gives the empty handle; another
// kind of value is an std::invalid_argument naming the field.
utils::Value handleValue(const EntityHandle& handle);
EntityHandle handleIn(const utils::Value& record, const char* key);

}  // namespace engine
