/*
 * Writes types, addresses and JSON values as text for log lines.
 */
#include "scripts/utils/value_text.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "scripts/utils/number.h"

namespace utils {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete. If demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string identityText(const std::type_info& type, const void* address) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", address);
    return typeName(type) + ": " + buffer;
}

std::string valueText(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null:
            return "nil";
        case Value::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Value::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        // Kept apart from the signed case because values above the int64 maximum would not fit
        // there.
        case Value::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case Value::value_t::number_float:
            return Number::text(value.get<double>());
        case Value::value_t::string:
            // A text on its own is returned without quotes or escapes; inside a record, dump()
            // below adds both.
            return value.get<std::string>();
        default:
            // dump() throws nlohmann's type_error when a text inside the value isn't valid UTF-8.
            return value.dump();
    }
}

}  // namespace utils
