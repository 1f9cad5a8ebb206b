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
inline bool testBit(const BitWord* line, int i) { return (line[i >> 6] >> (i & 63)) & 1; }

// Sets cells lo to hi, both included.
inline void setBits(BitWord* line, int lo, int hi) {
    for (int w = lo >> 6; w <= hi >> 6; ++w) {
        const int first = w == lo >> 6 ? lo & 63 : 0;
        const int last = w == hi >> 6 ? hi & 63 : 63;
        const BitWord upTo = last == 63 ? ~BitWord{0} : (BitWord{1} << (last + 1)) - 1;
        line[w] |= upTo & (~BitWord{0} << first);
    }
}

// What a run along a line reads, with bit i for the line's cell i - 1 (bit 0 and bit length + 1
// stand for the cells just outside the grid): the cells it may enter, the lines on both sides of
// it and the cells holding a stored result for its direction (nullptr: none).
struct RunLine {
    const BitWord* open;
    const BitWord* sideA;
    const BitWord* sideB;
    const BitWord* stored;
    int length;  // cells of the line inside the grid
    int words;
};

namespace bit_line_detail {

inline BitWord wordAt(const BitWord* line, int w, int words) {
    return line && w >= 0 && w < words ? line[w] : 0;
}

// The cells whose side cell is blocked while the next one along the run (step +1 or -1) is open:
// a wall beside the run opens ahead of it.
inline BitWord openingAhead(const BitWord* side, int w, int words, int step) {
    const BitWord here = side[w];
    const BitWord ahead = step > 0 ? (here >> 1) | (wordAt(side, w + 1, words) << 63)
                                   : (here << 1) | (wordAt(side, w - 1, words) >> 63);
    return ahead & ~here;
}

}  // namespace bit_line_detail

// The first bit from `from` on, by `step`, where a straight run may end: a blocked cell, one with
// a wall opening beside it, a stored result, the bit `goal` (-1: not on this line) or one of the
// two cells outside the grid, so there always is one.
inline int firstPossibleEnd(const RunLine& line, int from, int step, int goal) {
    using namespace bit_line_detail;
    const int outside = step > 0 ? line.length + 1 : 0;
    BitWord mask = step > 0 ? ~BitWord{0} << (from & 63) : ~BitWord{0} >> (63 - (from & 63));
    for (int w = from >> 6;; w += step, mask = ~BitWord{0}) {
        BitWord ends = ~line.open[w] | openingAhead(line.sideA, w, line.words, step) |
                       openingAhead(line.sideB, w, line.words, step) | wordAt(line.stored, w, line.words);
        if (goal >= 0 && goal >> 6 == w) ends |= BitWord{1} << (goal & 63);
        if (outside >> 6 == w) ends |= BitWord{1} << (outside & 63);
        ends &= mask;
        if (ends) return w * 64 + (step > 0 ? std::countr_zero(ends) : 63 - std::countl_zero(ends));
    }
}

}  // namespace leapwise
