#pragma once
// Whether the player's documents are saved this run. Saves are on until a document, or the
// documents folder itself, cannot be written at all: its path is refused (a link leading out of
// the folder or in a loop), its folders cannot be made (a file in the way) or no file can be made
// there (no permission, a read-only disk). Then the game does not end: saves go off for the rest
// of the run, which is said once with the reason, and from then on every document the run writes
// is kept in memory and read from there, so the game plays on as if saved while the files stay as
// they were. A write that goes wrong this once (a full disk) still raises its error (documents.h).
#include <cstdint>
#include <string_view>

namespace utils::Documents {

bool savesOn();
// From now on until the game ends nothing is written; says so once, with the reason.
void turnSavesOff(std::string_view why);
// At start-up, before anything is written: turns saves off when the documents folder (made when
// missing) takes no files.
void checkSaves();

// The time the backups of documents are dated with (see setEpochSeconds).
std::int64_t epochSeconds();

}  // namespace utils::Documents
