#pragma once
// What one kill left: the documents as the kill found them, then as the next start-up makes them.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace savekill {

// Counters that only ever grow while the driver runs.
struct Progress {
    double wonCount = 0;
    double wave = 0;
    double fired = 0;
};

struct Findings {
    std::vector<std::string> damaged;  // documents that did not read, were lost or went back
    bool halfDonePurchase = false;
    bool journalLeft = false;          // the kill came between a journal and its documents
    int temporaries = 0;               // files of interrupted writes the start-up removed
    double itemsBought = 0;
    int accessoriesOwned = 0;
};

// The folder as a first start leaves it, with the starting gems; returns the item count then.
double prepare(const std::filesystem::path& documents);

// Checks the folder after a kill and starts the game's recovery on it. `seen` holds the documents
// that existed at an earlier check (none may vanish), `progress` the counters then.
Findings check(const std::filesystem::path& documents, double startingItems, std::set<std::string>& seen,
               Progress& progress);

}  // namespace savekill
