#pragma once
// The jump point finder's cache for one grid: per node and per direction a run enters it from,
// the jump point the run leads to or a dead end. Each direction keeps its entries by lines of
// cells along it (columns for the two vertical directions, rows for the others), with one bit per
// cell saying that an entry is stored and the entries of a line side by side, so a straight run
// finds its next stored entry a word of bits at a time and stores its result as one stretch.
// Bit i of a line stands for its cell i - 1, as in the packed walkability the runs read with it.
// A run's jump point lies on the run's own line or diagonal, so an entry keeps only the point's
// coordinate along its line (y for the column tables, x for the others): two bytes, and the
// same for every cell of a stretch.
// A line's entries count only while its stamp is the walkability map's present cache generation,
// so dropping the cache is O(1); a line is cleared the first time it is written in a new one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "scripts/utils/leapwise/core/bit_line.h"
#include "scripts/utils/leapwise/core/node.h"

namespace leapwise {

// A stored result: the cell of the jump point a run leads to, or a dead end.
struct CachedJump {
    bool deadEnd;
    int x;
    int y;
};

class JumpCacheStore {
public:

    // Neither side may reach NO_POINT cells.
    JumpCacheStore(int width, int height);

    // The eight unit steps, (0, 0) left out.
    static int slotOf(int dx, int dy) {
        static constexpr std::array<int, 9> SLOTS{0, 1, 2, 3, -1, 4, 5, 6, 7};
        return SLOTS[static_cast<std::size_t>((dy + 1) * 3 + (dx + 1))];
    }

    // The result stored on (x, y) for a slot, or nullopt when nothing is stored.
    std::optional<CachedJump> find(int x, int y, int slot, std::uint32_t generation) const {
        const Table& table = tables_[static_cast<std::size_t>(slot)];
        const Place place = table.placeOf(x, y);
        if (table.stamps[place.line] != stampOf(generation) || !(table.bits[place.word()] & place.bit())) {
            return std::nullopt;
        }
        const std::uint16_t along = table.values[place.cell];
        if (along == NO_POINT) return CachedJump{true, 0, 0};
        // Back from the coordinate along the line to the point's cell.
        if (table.byColumns) return CachedJump{false, x, along};
        const bool horizontal = slot == slotOf(-1, 0) || slot == slotOf(1, 0);
        return CachedJump{false, along, horizontal ? y : diagonalRow(x, y, slot, along)};
    }

    // Stores the jump point `point` (nullptr: a dead end) on the first `count` cells of the run
    // from (x, y) by the step (dx, dy).
    void store(int x, int y, int dx, int dy, int count, std::uint32_t generation, const Node* point);

    // The bits of the cells holding an entry for a straight slot on line `line` (a column for a
    // vertical slot, a row for a horizontal one), or nullptr when the line holds none.
    const BitWord* storedOnLine(int slot, int line, std::uint32_t generation) const {
        const Table& table = tables_[static_cast<std::size_t>(slot)];
        const auto l = static_cast<std::size_t>(line);
        return table.stamps[l] == stampOf(generation) ? &table.bits[l * table.words] : nullptr;
    }

private:
    static constexpr std::uint16_t NO_POINT = UINT16_MAX;

    // The row of the point at column px on the diagonal from (x, y) in a diagonal slot's direction.
    static int diagonalRow(int x, int y, int slot, int px) {
        const bool sameSign = slot == slotOf(-1, -1) || slot == slotOf(1, 1);
        return sameSign ? y + (px - x) : y - (px - x);
    }

    // Where a cell's entry lives in a table: its line, its position along the line and its
    // entry's index.
    struct Place {
        std::size_t line;
        std::size_t position;
        std::size_t cell;
        std::size_t words;
        std::size_t word() const { return line * words + ((position + 1) >> 6); }
        BitWord bit() const { return BitWord{1} << ((position + 1) & 63); }
    };

    struct Table {
        bool byColumns = false;
        std::size_t length = 0;  // cells in a line
        std::size_t words = 0;   // bit words in a line
        std::vector<std::uint64_t> stamps;
        std::vector<BitWord> bits;
        std::vector<std::uint16_t> values;

        Place placeOf(int x, int y) const {
            const auto line = static_cast<std::size_t>(byColumns ? x : y);
            const auto position = static_cast<std::size_t>(byColumns ? y : x);
            return {line, position, line * length + position, words};
        }
        // Clears the line's bits when it was last written in another generation.
        void claim(std::size_t line, std::uint64_t stamp);
    };

    // A line's stamp is its generation plus one; 0 marks a line never written.
    static std::uint64_t stampOf(std::uint32_t generation) { return std::uint64_t{generation} + 1; }

    std::array<Table, 8> tables_;
};

}  // namespace leapwise
