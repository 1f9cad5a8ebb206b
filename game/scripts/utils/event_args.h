#pragma once
// The arguments of one event-bus firing. Each is held as a value of its own C++ type, so any
// game value travels unchanged: entity handles, shared records, ordered JSON, plain numbers and
// texts. Numbers are kept as double and texts as std::string whatever form they were passed in,
// so a listener reads them back with number() and text() without knowing how the sender wrote them.
#include <any>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "scripts/utils/value_text.h"

namespace utils {

class EventArgs {
public:
    EventArgs() = default;

    template <typename... Args>
    static EventArgs of(Args&&... arguments) {
        EventArgs args;
        args.values_.reserve(sizeof...(Args));
        (args.values_.push_back(normalised(std::forward<Args>(arguments))), ...);
        return args;
    }

    std::size_t size() const { return values_.size(); }
    // Whether argument i (from 0) was given and is not absent.
    bool has(std::size_t i) const { return i < values_.size() && values_[i].has_value(); }

    // Argument i as a T; std::invalid_argument naming the index and both types when it is not one.
    template <typename T>
    const T& get(std::size_t i) const {
        if (i >= values_.size()) throw std::invalid_argument("event argument " + std::to_string(i + 1) + " is missing");
        const T* value = std::any_cast<T>(&values_[i]);
        if (!value) {
            throw std::invalid_argument("event argument " + std::to_string(i + 1) + " is a " +
                                        typeName(values_[i].type()) + ", not a " + typeName(typeid(T)));
        }
        return *value;
    }
    double number(std::size_t i) const { return get<double>(i); }
    const std::string& text(std::size_t i) const { return get<std::string>(i); }
    bool boolean(std::size_t i) const { return get<bool>(i); }
    const Value& record(std::size_t i) const { return get<Value>(i); }

private:
    template <typename T>
    static std::any normalised(T&& argument) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool> || std::is_enum_v<D>) {
            return argument;
        } else if constexpr (std::is_arithmetic_v<D>) {
            return static_cast<double>(argument);
        } else if constexpr (std::is_same_v<D, std::nullptr_t> || std::is_same_v<D, std::nullopt_t>) {
            return std::any();
        } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            return std::string(std::string_view(argument));
        } else {
            return D(std::forward<T>(argument));
        }
    }

    std::vector<std::any> values_;
};

}  // namespace utils
