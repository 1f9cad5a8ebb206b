/*
 * Keeps a nested JSON record that is written by delimited keys and read by lists of steps. Writing
 * takes the type suffix off the key, splits the rest into steps, walks down the records while
 * making those that are missing, and only then converts and stores the value. Reading walks the
 * same way but creates nothing. Refused keys are logged and dropped rather than reported to the
 * caller.
 */
#include "scripts/utils/tree.h"

#include <optional>
#include <vector>

#include "scripts/utils/log.h"
#include "scripts/utils/string.h"
#include "scripts/utils/typed_text.h"

namespace utils {

namespace {

// The value to store, or nothing (the key then ends up absent).
std::optional<Value> converted(const Value& value, std::optional<char> typeChar) {
    if (!value.is_string()) {
        // Nothing returned here makes put erase the key, so storing null removes an earlier value.
        if (value.is_null()) return std::nullopt;
        return value;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (!typeChar) return value;
    switch (*typeChar) {
        case 'n':
        case 'j':
        case 'b':
            return typedTextValue(text, *typeChar);
        default:
            log.warn(std::string("Unknown typeChar [") + *typeChar + "], defaulting to string.");
            return value;
    }
}

// A step that is absent or holds false: room for a new record.
bool isVacant(const Value& record, const std::string& step) {
    const auto found = record.find(step);
    return found == record.end() || (found->is_boolean() && !found->get<bool>());
}

}  // namespace

Tree::Tree() : data_(Value::object()) {}

// The test is evaluated before the move, so `data` is still whole when it is checked.
Tree::Tree(Value data) : data_(data.is_object() ? std::move(data) : Value::object()) {}

void Tree::put(std::string_view key, const Value& value, std::string_view delimiter) {
    std::optional<char> typeChar;
    std::string_view path = key;
    if (key.ends_with(']')) {
        // The size is tested first so that the index cannot wrap. "a[n]" has '[' at index 1, type
        // 'n' and path "a"; "a[nn]" has 'n' where '[' must be and is refused. "[n]" passes, but
        // its empty path is refused below.
        if (key.size() < 3 || key[key.size() - 3] != '[') {
            log.warn("Tree key [" + std::string(key) + "] has a malformed type suffix; ignored.");
            return;
        }
        typeChar = key[key.size() - 2];
        path = key.substr(0, key.size() - 3);
    }
    // An empty delimiter makes split throw std::invalid_argument before the tree is touched.
    const std::vector<std::string> steps = split(path, delimiter);
    if (steps.empty()) {
        log.warn("Tree key [" + std::string(key) + "] names no path; ignored.");
        return;
    }

    Value* record = &data_;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        // With {"a": false}, "a.b" turns a into a record, while {"a": true} is refused below. Once
        // a step is created, those after it are absent from the new record and get created too, so
        // a refusal comes before any change.
        if (isVacant(*record, steps[i])) (*record)[steps[i]] = Value::object();
        record = &(*record)[steps[i]];
        if (!record->is_object()) {
            log.warn("Tree key [" + std::string(key) + "] runs through a value that is not a record; ignored.");
            return;
        }
    }
    if (auto stored = converted(value, typeChar)) {
        (*record)[steps.back()] = std::move(*stored);
    } else {
        // A value that gives nothing also removes what the key held before. Records made on the
        // way stay: "a.b[n]" with the text "x" leaves an empty record under a.
        record->erase(steps.back());
    }
}

const Value* Tree::getPath(std::initializer_list<std::string_view> steps) const {
    if (steps.size() == 0) return nullptr;
    const Value* node = &data_;
    for (const std::string_view step : steps) {
        // Only records can be entered: with {"a": {"b": 2.5}}, the steps a, b give 2.5, but a, b,
        // c give nullptr.
        if (!node->is_object()) return nullptr;
        const auto found = node->find(std::string(step));
        if (found == node->end()) return nullptr;
        node = &*found;
    }
    return node;
}

void Tree::clear() { data_ = Value::object(); }

}  // namespace utils
