#pragma once
// Turns any argument of a log line or a formatted text into the shared value type, and values
// into the text log lines show them as.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

namespace utils {

using Value = nlohmann::ordered_json;

// The readable name of a C++ type.
std::string typeName(const std::type_info& type);

// What a value that has no text of its own (a function, an object) is written as:
// its type name and its address, e.g. "Entity: 0x5581c0".
std::string identityText(const std::type_info& type, const void* address);

// A value's text in a log line: numbers in their shortest form, "true"/"false", "nil" for an
// absent value, texts as they are, records as compact JSON.
std::string valueText(const Value& value);

template <typename T>
Value toValue(const T& argument) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Value> || std::is_same_v<D, nlohmann::json>) {
        return Value(argument);
    } else if constexpr (std::is_same_v<D, bool>) {
        return Value(argument);
    } else if constexpr (std::is_enum_v<D>) {
        return Value(static_cast<std::int64_t>(argument));
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        return Value(static_cast<std::int64_t>(argument));
    } else if constexpr (std::is_integral_v<D>) {
        return Value(static_cast<std::uint64_t>(argument));
    } else if constexpr (std::is_floating_point_v<D>) {
        return Value(static_cast<double>(argument));
    } else if constexpr (std::is_same_v<D, std::nullptr_t> || std::is_same_v<D, std::nullopt_t>) {
        return Value();
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        if constexpr (std::is_pointer_v<std::remove_reference_t<T>>) {
            if (argument == nullptr) return Value();
        }
        return Value(std::string(std::string_view(argument)));
    } else if constexpr (requires { argument.has_value(); *argument; }) {
        return argument.has_value() ? toValue(*argument) : Value();
    } else if constexpr (std::is_pointer_v<D>) {
        if (argument == nullptr) return Value();
        if constexpr (std::is_function_v<std::remove_pointer_t<D>>) {
            return Value(identityText(typeid(D), reinterpret_cast<const void*>(argument)));
        } else {
            return Value(identityText(typeid(std::remove_cv_t<std::remove_pointer_t<D>>),
                                      static_cast<const void*>(argument)));
        }
    } else {
        return Value(identityText(typeid(D), static_cast<const void*>(&argument)));
    }
}

}  // namespace utils
