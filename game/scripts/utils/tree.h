#pragma once
// A nested record built from dotted keys, as the tile map's custom properties are read into:
// "player-01.speed[n]" with the text "2.5" stores the number 2.5 under speed in the branch
// "player-01". A key ending in "]" carries a type suffix of three characters, "[" + c + "]",
// deciding how a text value is stored: n a number, j decoded JSON, b a boolean (true for any
// casing of "true"), any other character the text itself after a warning. Values that are not
// text are stored unchanged, and a text that does not convert leaves the key absent.
#include <initializer_list>
#include <string>
#include <string_view>

#include "scripts/utils/value_text.h"

namespace utils {

class Tree {
public:
    Tree();
    // A tree over the given root; a value that is not a record gives an empty root.
    explicit Tree(Value data);

    // Stores the converted value at the key's path, creating records where a step is absent
    // (or holds false); an earlier value is replaced. A path through a value that is not a record
    // is left alone, with a warning, so nothing already stored is lost.
    void put(std::string_view key, const Value& value, std::string_view delimiter = ".");

    // The value at the path, or nullptr. The pointer stays valid until that value is replaced.
    template <typename... Steps>
    const Value* get(const Steps&... steps) const {
        return getPath({std::string_view(steps)...});
    }
    const Value* getPath(std::initializer_list<std::string_view> steps) const;

    // The root itself, shared, not copied.
    Value& asTable() { return data_; }
    const Value& asTable() const { return data_; }

    void clear();

private:
    Value data_;
};

}  // namespace utils
