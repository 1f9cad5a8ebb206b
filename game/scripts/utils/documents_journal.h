#pragma once
// A change that spans documents (a purchase: the item and the gems) is written as a journal
// first, then applied; a start-up that finds a journal applies it again (rolls it forward), so
// the change is made whole or not at all whenever the process dies.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace utils::Documents {

inline constexpr std::string_view JOURNAL = "journal.json";

// One member of a record document set to a value: `pointer` is a JSON pointer ("/gem",
// "/top_hat/purchased"), whose missing records are made on the way.
struct Change {
    std::string document;
    std::string pointer;
    platform::Json value;
};

// The pointer to a member inside nested records: {"top_hat", "purchased"} is "/top_hat/purchased".
std::string pointerTo(std::initializer_list<std::string_view> names);

// Makes every change or, when the process dies on the way, lets the next recover() finish them.
// Throws the writer's std::runtime_error when a write fails (the journal then stays for the next
// start-up) and std::invalid_argument for a pointer that does not fit its document.
void changeTogether(const std::vector<Change>& changes);

// At start-up, before any document is read: removes the temporary files that interrupted writes
// left and applies a journal left behind.
void recover();

}  // namespace utils::Documents
