#pragma once
// A line of cells (a row or a column) as bits: cell i is bit i % 64 of word i / 64. Runs along a
// line find their next possible end a word at a time instead of a cell at a time.
#include <bit>
#include <cstddef>
#include <cstdint>

namespace leapwise {

using BitWord = std::uint64_t;

inline std::size_t wordsFor(int cells) { return (static_cast<std::size_t>(cells) + 63) / 64; }

inline void setBit(BitWord* line, int i) { line[i >> 6] |= BitWord{1} << (i & 63); }

// Sets cells lo to hi, both included.
inline void setBits(BitWord* line, int lo, int hi) {
    for (int w = lo >> 6; w <= hi >> 6; ++w) {
        const int first = w == lo >> 6 ? lo & 63 : 0;
        const int last = w == hi >> 6 ? hi & 63 : 63;
        const BitWord upTo = last == 63 ? ~BitWord{0} : (BitWord{1} << (last + 1)) - 1;
        line[w] |= upTo & (~BitWord{0} << first);
    }
}

// What a run along a line reads: the cells it may enter, the lines on both sides of it (nullptr
// outside the grid) and the cells holding a stored result for its direction (nullptr: none).
struct RunLine {
    const BitWord* open;
    const BitWord* sideA;
    const BitWord* sideB;
    const BitWord* stored;
    int length;  // cells in the line
    int words;
};

namespace bit_line_detail {

inline BitWord wordAt(const BitWord* line, int w, int words) {
    return line && w >= 0 && w < words ? line[w] : 0;
}

// The cells whose side cell is blocked while the next one along the run (step +1 or -1) is open:
// a wall beside the run opens ahead of it.
inline BitWord openingAhead(const BitWord* side, int w, int words, int step) {
    if (!side) return 0;
    const BitWord here = side[w];
    const BitWord ahead = step > 0 ? (here >> 1) | (wordAt(side, w + 1, words) << 63)
                                   : (here << 1) | (wordAt(side, w - 1, words) >> 63);
    return ahead & ~here;
}

}  // namespace bit_line_detail

// The first cell from `from` on, by `step`, where a straight run may end: a blocked cell, one with
// a wall opening beside it, a stored result or `goal` (-1: not on this line). -1 or `length` when
// the run reaches the line's end first. Bits past the line's end are blocked, so a run going up
// stops there.
inline int firstPossibleEnd(const RunLine& line, int from, int step, int goal) {
    using namespace bit_line_detail;
    BitWord mask = step > 0 ? ~BitWord{0} << (from & 63) : ~BitWord{0} >> (63 - (from & 63));
    for (int w = from >> 6; w >= 0 && w < line.words; w += step, mask = ~BitWord{0}) {
        BitWord ends = ~line.open[w] | openingAhead(line.sideA, w, line.words, step) |
                       openingAhead(line.sideB, w, line.words, step) | wordAt(line.stored, w, line.words);
        if (goal >= 0 && goal >> 6 == w) ends |= BitWord{1} << (goal & 63);
        ends &= mask;
        if (ends) return w * 64 + (step > 0 ? std::countr_zero(ends) : 63 - std::countl_zero(ends));
    }
    return step > 0 ? line.length : -1;
}

}  // namespace leapwise
