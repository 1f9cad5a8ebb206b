/*
 * Parses JSON text into an ordered value under a byte limit and a nesting limit. The size is
 * checked before parsing starts; the depth is checked by the builder as each object or array
 * opens, so parsing stops there. The builder keeps a stack of open containers, and each parsed
 * value is written to the place that the innermost one provides. Failures come back as results
 * whose text tells a refused document from an invalid one.
 */
#include "platform/json/bounded_json.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Objects below this many members are searched in place; larger ones get an index.
constexpr std::size_t INDEXED_FROM = 16;

// Turns "[json.exception.parse_error.101] parse error at ..." into "parse error at ...". Text
// without that prefix is left alone.
std::string withoutExceptionId(std::string message) {
    if (message.rfind("[json.exception.", 0) == 0) {
        const auto end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

// Builds the value from the parser's events. An object's members go straight onto its member
// list; a repeated key replaces the earlier value in place, as the ordered type does.
class BoundedBuilder {
public:
    explicit BoundedBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return put(Json()); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return put(Json(value)); }
    bool string(Json::string_t& value) { return put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& name) {
        Frame& frame = open_.back();
        // The member list itself: the ordered type's own insertion searches it from the start.
        Json::object_t::Container& members = *frame.value->get_ptr<Json::object_t*>();
        // Built once, when a key arrives and 16 members are already present; from then on each new
        // name is added as it is appended. It stores positions rather than pointers, because the
        // member list moves as it grows.
        if (members.size() >= INDEXED_FROM && frame.index.empty())
            for (std::size_t i = 0; i < members.size(); ++i) frame.index.emplace(members[i].first, i);
        // A position equal to the size means the name is new. For {"a":1,"b":2,"a":3} the third
        // key finds position 0, giving {"a":3,"b":2}.
        std::size_t at = members.size();
        if (!frame.index.empty()) {
            const auto found = frame.index.find(name);
            if (found != frame.index.end()) at = found->second;
        } else {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].first == name) at = i;
        }
        if (at == members.size()) {
            // The name must be copied into the index before the next line moves it away.
            if (!frame.index.empty()) frame.index.emplace(name, at);
            members.emplace_back(std::move(name), Json());
        }
        frame.member = &members[at].second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_ = withoutExceptionId(error.what());
        // Returning false makes the parser stop.
        return false;
    }

    Json& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    // The value pointer stays valid while the frame is open, because the parent container gains no
    // elements until this one closes.
    struct Frame {
        Json* value;
        Json* member = nullptr;  // where an object's next value goes
        std::unordered_map<std::string, std::size_t> index;
    };

    // For an array, each call appends an element, so it must be called exactly once per value.
    Json* slot() {
        if (open_.empty()) return &root_;
        Frame& frame = open_.back();
        if (frame.value->is_object()) return frame.member;
        Json::array_t& elements = *frame.value->get_ptr<Json::array_t*>();
        elements.emplace_back();
        return &elements.back();
    }

    bool put(Json value) {
        *slot() = std::move(value);
        return true;
    }

    bool open(Json empty) {
        // With a limit of 2, "[[1]]" is accepted, while a third opening bracket finds two frames
        // open and is refused.
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        // The slot is taken from the parent, so this must come before the new frame is pushed.
        Json* at = slot();
        *at = std::move(empty);
        open_.push_back({at});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    int maxDepth_;
    Json root_;
    std::vector<Frame> open_;
    std::string error_;
};

}  // namespace

Result<Json> decodeBoundedJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        return failure("Refused JSON: " + std::to_string(text.size()) + " bytes, more than " +
                       std::to_string(limits.maxBytes));
    BoundedBuilder builder(limits.maxDepth);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& error) {
        return failure("Invalid JSON: " + withoutExceptionId(error.what()));
    }
    if (!parsed) {
        // Relies on the opening words of the message set in BoundedBuilder::open; change the two
        // together.
        const bool tooDeep = builder.error().starts_with("nested deeper");
        return failure((tooDeep ? "Refused JSON: " : "Invalid JSON: ") + builder.error());
    }
    return std::move(builder.root());
}

}  // namespace platform
