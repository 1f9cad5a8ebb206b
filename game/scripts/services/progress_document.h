#pragma once
// One of the player's progress documents ("user_level_info.json", ...): a JSON list read once on
// first use and kept in memory for the run. A change is made on a copy and kept only once the
// whole document is on disk, so a failed write leaves the cache exactly as the file is and the
// caller gets the writer's error.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "scripts/utils/document_number.h"

namespace services {

class ProgressDocument {
public:
    explicit ProgressDocument(std::string path);

    const std::string& path() const { return path_; }

    // The cached list (read on first use; a missing or unreadable document reads as empty).
    const platform::Json& list();

    // Applies `edit` to a copy of the list, writes it whole and keeps it. Throws the writer's
    // std::runtime_error when the write fails; the cache is then unchanged.
    void change(const std::function<void(platform::Json& list)>& edit);

    // Element `index` (from 1) of a list, or null when it is absent or not of the `kind` given
    // (an object or a list): readers take null as an entry without fields.
    static const platform::Json* element(const platform::Json& list, int index, platform::Json::value_t kind);
    // Element `index` (from 1) of a list for writing: the list grows with empty entries of `kind`
    // up to it, and an element of another kind is replaced by an empty one.
    static platform::Json& slot(platform::Json& list, int index, platform::Json::value_t kind);

    // A field of an entry (which may be null): true only for a stored true. Values of another
    // kind (a damaged document) read as absent.
    static bool flag(const platform::Json* entry, const char* name);
    // A number field, through the documents' checked reader: absent unless a number of type T
    // from `min` to `max` is stored.
    template <typename T>
    std::optional<T> number(const platform::Json* entry, const char* name, T min = std::numeric_limits<T>::lowest(),
                            T max = std::numeric_limits<T>::max()) const {
        return utils::Documents::readNumber<T>(path_, name, utils::Documents::member(entry, name), min, max);
    }

private:
    std::string path_;
    bool loaded_ = false;
    platform::Json list_ = platform::Json::array();
};

}  // namespace services
