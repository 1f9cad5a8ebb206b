/*
 * Sets up one table per direction and writes the results of runs into them. Each write first
 * claims its line for the given generation, so bits left from another one cannot pass for stored
 * results. Straight runs fill one stretch, diagonal ones go cell by cell.
 */
#include "scripts/utils/leapwise/core/jump_cache.h"

#include <algorithm>

#include "scripts/components/assertion.h"

namespace leapwise {

JumpCacheStore::JumpCacheStore(int width, int height) {
    components::require(width < NO_POINT && height < NO_POINT, "Grid too large for the jump point cache");
    for (int slot = 0; slot < 8; ++slot) {
        Table& table = tables_[static_cast<std::size_t>(slot)];
        // Slots 1 and 6 are the steps (0, -1) and (0, 1).
        table.byColumns = slot == slotOf(0, -1) || slot == slotOf(0, 1);
        const int lines = table.byColumns ? width : height;
        const int length = table.byColumns ? height : width;
        table.length = static_cast<std::size_t>(length);
        table.words = wordsFor(length + 2);
        table.stamps.assign(static_cast<std::size_t>(lines), 0);
        table.bits.assign(table.words * static_cast<std::size_t>(lines), 0);
        table.values.assign(table.length * static_cast<std::size_t>(lines), NO_POINT);
    }
}

// Only the bits are wiped; old values may stay, since a lookup tests the bit before reading the
// value.
void JumpCacheStore::Table::claim(std::size_t line, std::uint64_t stamp) {
    if (stamps[line] == stamp) return;
    std::fill_n(bits.begin() + static_cast<std::ptrdiff_t>(line * words), words, 0);
    stamps[line] = stamp;
}

// The count cells must all lie inside the grid, and the step must not be (0, 0).
void JumpCacheStore::store(int x, int y, int dx, int dy, int count, std::uint32_t generation, const Node* point) {
    if (count <= 0) return;
    Table& table = tables_[static_cast<std::size_t>(slotOf(dx, dy))];
    const std::uint64_t stamp = stampOf(generation);
    const auto along = static_cast<std::uint16_t>(!point ? NO_POINT : table.byColumns ? point->y : point->x);
    const bool alongLine = table.byColumns ? dx == 0 : dy == 0;
    if (alongLine) {
        // One line, one stretch of bits and entries.
        const Place first = table.placeOf(x, y);
        const int step = table.byColumns ? dy : dx;
        // The lowest cell of the stretch: a run going down from position 7 with count 3 gives lo =
        // 5, so cells 5 to 7 and bits 6 to 8.
        const int lo = static_cast<int>(first.position) + (step > 0 ? 0 : -(count - 1));
        table.claim(first.line, stamp);
        setBits(&table.bits[first.line * table.words], lo + 1, lo + count);
        std::fill_n(table.values.begin() + static_cast<std::ptrdiff_t>(first.line * table.length) + lo, count, along);
        return;
    }
    // Each diagonal step lands on another row, which needs its own claim.
    for (int step = 0; step < count; ++step) {
        const Place place = table.placeOf(x + step * dx, y + step * dy);
        table.claim(place.line, stamp);
        table.bits[place.word()] |= place.bit();
        table.values[place.cell] = along;
    }
}

}  // namespace leapwise
