// The puzzle banks in few bytes: packed while the game is compiled (the generated bank tables
// keep only the packed bytes) and unpacked when the game first reads a bank. A browser
// downloads a third of what the banks' text costs.
//
// Per puzzle, bit after bit (each byte from its lowest bit up): one flag, 1 when the solution
// is a sound grid (no digit twice in a row, column or box); the 81 givens flags; then the 81
// solution digits in flat order. In a sound grid a cell is the index of its digit among the
// digits its row (X), column (Y) and box have not used yet, in as few bits as that many
// candidates need (the last candidate takes none). A grid that repeats a digit keeps each
// digit in four bits: the bank checker is there to show such a puzzle, so it must survive.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ninesquare::bank_packing {

inline constexpr int kCells = 81;

// The bits an index among n candidates takes: 0 for one candidate, 4 for nine.
constexpr int indexBits(int candidates) {
    int bits = 0;
    while ((1 << bits) < candidates) ++bits;
    return bits;
}

// Row, column and box of a cell in flat order ((X - 1) * 9 + (Y - 1)).
struct Houses {
    int row, column, box;
};
constexpr Houses housesOf(int cell) { return {cell / 9, cell % 9, (cell / 27) * 3 + (cell % 9) / 3}; }

// The digits used so far in each row, column and box, one bit per digit (bit d for digit d).
struct Used {
    std::array<std::uint16_t, 9> row{}, column{}, box{};
    constexpr unsigned of(int cell) const {
        const Houses h = housesOf(cell);
        return static_cast<unsigned>(row[h.row] | column[h.column] | box[h.box]);
    }
    constexpr void add(int cell, int digit) {
        const Houses h = housesOf(cell);
        const auto bit = static_cast<std::uint16_t>(1u << digit);
        row[h.row] |= bit;
        column[h.column] |= bit;
        box[h.box] |= bit;
    }
};
inline constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9

// Whether 81 digits '1'..'9' make a sound grid.
constexpr bool isSoundGrid(std::string_view values) {
    Used used;
    for (int c = 0; c < kCells; ++c) {
        const int d = values[static_cast<std::size_t>(c)] - '0';
        if ((used.of(c) >> d) & 1u) return false;
        used.add(c, d);
    }
    return true;
}

// Counts bits only (the first pass of packing: the size).
struct BitCount {
    std::size_t bits = 0;
    constexpr void put(unsigned, int n) { bits += static_cast<std::size_t>(n); }
};

template <std::size_t N>
struct BitArray {
    std::array<std::uint8_t, N> bytes{};
    std::size_t at = 0;
    constexpr void put(unsigned value, int n) {
        for (int i = 0; i < n; ++i, ++at)
            if ((value >> i) & 1u) bytes[at >> 3] = static_cast<std::uint8_t>(bytes[at >> 3] | (1u << (at & 7)));
    }
};

// One puzzle: 81 solution digits '1'..'9' and 81 givens flags '0'/'1'.
template <class Out>
constexpr void packPuzzle(std::string_view values, std::string_view givens, Out& out) {
    const bool sound = isSoundGrid(values);
    out.put(sound ? 1u : 0u, 1);
    for (int c = 0; c < kCells; ++c) out.put(givens[static_cast<std::size_t>(c)] == '1' ? 1u : 0u, 1);
    Used used;
    for (int c = 0; c < kCells; ++c) {
        const int d = values[static_cast<std::size_t>(c)] - '0';
        if (!sound) {
            out.put(static_cast<unsigned>(d), 4);
            continue;
        }
        const unsigned free = ~used.of(c) & kAllDigits;
        out.put(static_cast<unsigned>(std::popcount(free & ((1u << d) - 1u))), indexBits(std::popcount(free)));
        used.add(c, d);
    }
}

// The bytes `puzzles` puzzles take (values and givens: 81 characters per puzzle each).
constexpr std::size_t packedBytes(std::string_view values, std::string_view givens, int puzzles) {
    BitCount count;
    for (int p = 0; p < puzzles; ++p)
        packPuzzle(values.substr(static_cast<std::size_t>(p) * kCells, kCells),
                   givens.substr(static_cast<std::size_t>(p) * kCells, kCells), count);
    return (count.bits + 7) / 8;
}

template <std::size_t N>
constexpr std::array<std::uint8_t, N> pack(std::string_view values, std::string_view givens, int puzzles) {
    BitArray<N> out;
    for (int p = 0; p < puzzles; ++p)
        packPuzzle(values.substr(static_cast<std::size_t>(p) * kCells, kCells),
                   givens.substr(static_cast<std::size_t>(p) * kCells, kCells), out);
    return out.bytes;
}

// Back to text: `puzzles` puzzles into values ('1'..'9') and givens ('0'/'1'), 81 characters
// per puzzle each, no terminator written. False (what was written is not to be used) when the
// bytes end before the last puzzle or hold a digit outside 1..9 or a candidate that is none.
constexpr bool unpack(const std::uint8_t* bytes, std::size_t size, int puzzles, char* values, char* givens) {
    std::size_t at = 0;
    bool ok = true;
    auto take = [&](int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i, ++at) {
            if ((at >> 3) >= size) {
                ok = false;
                return 0u;
            }
            v |= static_cast<unsigned>((bytes[at >> 3] >> (at & 7)) & 1u) << i;
        }
        return v;
    };
    for (int p = 0; p < puzzles && ok; ++p) {
        char* v = values + static_cast<std::size_t>(p) * kCells;
        char* g = givens + static_cast<std::size_t>(p) * kCells;
        const bool sound = take(1) != 0;
        for (int c = 0; c < kCells; ++c) g[c] = take(1) != 0 ? '1' : '0';
        Used used;
        for (int c = 0; c < kCells && ok; ++c) {
            int d = 0;
            if (!sound) {
                d = static_cast<int>(take(4));
            } else {
                unsigned free = ~used.of(c) & kAllDigits;
                const unsigned index = take(indexBits(std::popcount(free)));
                if (free == 0 || index >= static_cast<unsigned>(std::popcount(free))) return false;
                for (unsigned i = 0; i < index; ++i) free &= free - 1;  // drop the lower candidates
                d = std::countr_zero(free);
                used.add(c, d);
            }
            if (d < 1 || d > 9) return false;
            v[c] = static_cast<char>('0' + d);
        }
    }
    return ok;
}

}  // namespace ninesquare::bank_packing
