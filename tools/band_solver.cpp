// The fast solver: per digit an 81-cell set kept as three 27-bit band words, singles and
// box-line interactions inside every band and every stack propagated to a fixpoint, and a
// search that splits on one cell-digit choice at a time (take it, or rule it out).
#include <array>
#include <bit>
#include <cstdint>

#include "tools/solver.h"

namespace ninesquare {
namespace {

using Word = std::uint32_t;
constexpr Word kBand = 0x7FFFFFF;       // the 27 cells of a band
constexpr Word kMinirowBase = 0x1249249;  // the first cell of each of a band's nine minirows

// Inside a band, bit 9 * r + c is the cell of row r (0..2 within the band) and column c; the
// three cells of row r inside box k (a minirow) are bits 3 * (3r + k) .. 3 * (3r + k) + 2.
// A minirow mask has bit 3r + k for that minirow.

// For a digit, each row of a band holds it in exactly one minirow and each box of the band in
// exactly one, so the minirows it occupies form one of the six permutations of a 3x3 square.
// kKeep[m] is the union of the permutations that fit inside the minirows m still allow: every
// other minirow loses the digit (both directions of the box-line interaction at once). Zero
// means no placement of the digit fits the band. The same square describes a stack, read as
// band x column within the stack.
constexpr std::array<std::uint16_t, 512> kKeep = [] {
    std::array<std::uint16_t, 512> t{};
    const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int m = 0; m < 512; ++m)
        for (const auto& p : perms) {
            const int bits = (1 << p[0]) | (1 << (3 + p[1])) | (1 << (6 + p[2]));
            if ((m & bits) == bits) t[m] = static_cast<std::uint16_t>(t[m] | bits);
        }
    return t;
}();

// Of the minirows a surviving mask keeps, those alone in their row (of the square), and those
// alone in their column (the box, or for a stack the column of the grid).
constexpr std::array<std::uint16_t, 512> kAloneInRow = [] {
    std::array<std::uint16_t, 512> t{};
    for (int m = 0; m < 512; ++m)
        for (int r = 0; r < 3; ++r) {
            const int row = (m >> (3 * r)) & 7;
            if (row == 1 || row == 2 || row == 4) t[m] = static_cast<std::uint16_t>(t[m] | (row << (3 * r)));
        }
    return t;
}();
constexpr std::array<std::uint16_t, 512> kAloneInColumn = [] {
    std::array<std::uint16_t, 512> t{};
    for (int m = 0; m < 512; ++m)
        for (int k = 0; k < 3; ++k) {
            const int col = m & (0x49 << k);
            if (col != 0 && (col & (col - 1)) == 0) t[m] = static_cast<std::uint16_t>(t[m] | col);
        }
    return t;
}();

// A minirow mask spread to the 27 cells it covers.
constexpr std::array<Word, 512> kExpand = [] {
    std::array<Word, 512> t{};
    for (int m = 0; m < 512; ++m)
        for (int i = 0; i < 9; ++i)
            if (m & (1 << i)) t[m] |= Word{7} << (3 * i);
    return t;
}();

// A 3x3 square (bit 3i + j) spread to box 0 of a band-shaped word (bit 9i + j).
constexpr std::array<Word, 512> kSpreadBox = [] {
    std::array<Word, 512> t{};
    for (int m = 0; m < 512; ++m)
        t[m] = static_cast<Word>((m & 7) | ((m & 0x38) << 6) | ((m & 0x1C0) << 12));
    return t;
}();

// The peers of every cell, per band (the cell itself excluded).
constexpr std::array<std::array<Word, 3>, 81> kPeers = [] {
    std::array<std::array<Word, 3>, 81> t{};
    for (int a = 0; a < 81; ++a)
        for (int b = 0; b < 81; ++b) {
            if (a == b) continue;
            const bool row = a / 9 == b / 9, col = a % 9 == b % 9;
            const bool box = a / 27 == b / 27 && (a % 9) / 3 == (b % 9) / 3;
            if (row || col || box) t[a][b / 27] |= Word{1} << (b % 27);
        }
    return t;
}();

// The nine minirows of a band word: bit 3r + k set when any cell of that minirow is.
inline unsigned minirows(Word x) {
    // Fold each minirow onto its first cell, then gather the first cells: within a row, the
    // multiply by 21 moves the bits at 0, 3, 6 to 4, 5, 6 without carries.
    const Word y = ((x | (x >> 1) | (x >> 2)) & kMinirowBase) * 21u >> 4;
    return (y & 7) | ((y >> 6) & 0x38) | ((y >> 12) & 0x1C0);
}

// The columns of a band word: bit c set when any cell of column c is.
inline unsigned columns(Word x) { return (x | (x >> 9) | (x >> 18)) & 0x1FF; }
inline Word spreadColumns(unsigned c) { return c | (c << 9) | (c << 18); }

// Cells that are the only one of their minirow.
inline Word loneInMinirow(Word x) {
    const Word a = x & kMinirowBase, b = (x >> 1) & kMinirowBase, c = (x >> 2) & kMinirowBase;
    const Word lone = (a ^ b ^ c) & ~(a & b & c);  // exactly one of the three
    return x & (lone * 7);
}

// Cells that are the only one of their column within the band.
inline Word loneInColumn(Word x) {
    const Word r0 = x & 0x1FF, r1 = (x >> 9) & 0x1FF, r2 = x >> 18;
    const Word lone = (r0 ^ r1 ^ r2) & ~(r0 & r1 & r2);
    return x & spreadColumns(lone);
}

inline int lowestBit(Word x) { return std::countr_zero(x); }

struct State {
    Word cand[9][3];  // cand[d][b]: the cells of band b that may still hold digit d + 1
    Word solved[3];   // cells whose digit is placed
    Word seen[9][3];  // cand as the last box-line pass over the digit left it
    Word seenColumns[9];  // the digit's columns per band when its stacks were last looked at
    Word seenLone[9];     // and the columns that then held it in one band only
};

struct Search {
    int limit = 1;
    int count = 0;
    Grid solution{};
    std::uint64_t nodes = 0;
    std::uint64_t guesses = 0;
    std::uint64_t branches = 0;
};

// Puts digit d in cell (band b, bit `bit`): the cell loses every other digit (unless the
// caller knows it holds no other) and its peers lose d. False when the cell can no longer
// hold d.
template <bool kOthersLeft = true>
inline bool place(State& s, int d, int b, Word bit) {
    if (!(s.cand[d][b] & bit)) return false;
    if (s.solved[b] & bit) return true;
    s.solved[b] |= bit;
    if (kOthersLeft) {
        for (int e = 0; e < 9; ++e) s.cand[e][b] &= ~bit;
        s.cand[d][b] |= bit;
    }
    const auto& peers = kPeers[27 * b + lowestBit(bit)];
    s.cand[d][0] &= ~peers[0];
    s.cand[d][1] &= ~peers[1];
    s.cand[d][2] &= ~peers[2];
    return true;
}

// Box-line interactions and hidden singles of one digit; false on a contradiction.
inline bool passDigit(State& s, int d, bool& changed) {
    Word x[3] = {s.cand[d][0], s.cand[d][1], s.cand[d][2]};
    Word single[3];
    // Bands: rows against boxes. A band unchanged since the last pass has nothing new to give.
    for (int b = 0; b < 3; ++b) {
        if (x[b] == s.seen[d][b]) {
            single[b] = 0;
            continue;
        }
        const unsigned keep = kKeep[minirows(x[b])];
        if (!keep) return false;
        x[b] &= kExpand[keep];
        single[b] = x[b] & loneInMinirow(x[b]) & kExpand[kAloneInRow[keep] | kAloneInColumn[keep]];
    }
    const Word banded[3] = {x[0], x[1], x[2]};
    // Stacks: columns against boxes. Side by side, the columns the digit may take in the three
    // bands form a word laid out like a band (a "row" per band); its box k is the square of
    // stack k read as band x column. The same columns as last time allow the same again.
    const Word cols = columns(x[0]) | (columns(x[1]) << 9) | (columns(x[2]) << 18);
    Word lone = s.seenLone[d];
    if (cols != s.seenColumns[d]) {
        Word allow = 0;
        lone = 0;
        for (int k = 0; k < 9; k += 3) {
            const Word box = (cols >> k) & 0x1C0E07;
            const unsigned keep = kKeep[(box & 7) | ((box >> 6) & 0x38) | ((box >> 12) & 0x1C0)];
            if (!keep) return false;
            allow |= kSpreadBox[keep] << k;
            lone |= kSpreadBox[kAloneInColumn[keep]] << k;  // the column holds the digit in one band only
        }
        for (int b = 0; b < 3; ++b) x[b] &= spreadColumns((allow >> (9 * b)) & 0x1FF);
        s.seenColumns[d] = cols & allow;
        s.seenLone[d] = lone;
    }
    for (int b = 0; b < 3; ++b) single[b] |= loneInColumn(x[b]) & spreadColumns((lone >> (9 * b)) & 0x1FF);
    for (int b = 0; b < 3; ++b) {
        if (x[b] != s.cand[d][b]) changed = true;
        s.cand[d][b] = x[b];
        // A band the stacks changed may give more inside the band, and placing below changes
        // the words again: either way another pass over the digit follows.
        s.seen[d][b] = x[b] == banded[b] ? x[b] : ~Word{0};
    }
    for (int b = 0; b < 3; ++b) {
        for (Word todo = single[b] & ~s.solved[b]; todo; todo &= todo - 1) {
            if (!place(s, d, b, todo & (~todo + 1))) return false;
            changed = true;
        }
    }
    return true;
}

// Runs every deduction until none changes anything. False on a contradiction.
bool propagate(State& s) {
    for (;;) {
        bool changed = false;
        for (int d = 0; d < 9; ++d) {
            if (s.cand[d][0] == s.seen[d][0] && s.cand[d][1] == s.seen[d][1] && s.cand[d][2] == s.seen[d][2])
                continue;
            if (!passDigit(s, d, changed)) return false;
        }
        // Naked singles, and cells left with no digit.
        for (int b = 0; b < 3; ++b) {
            Word one = 0, two = 0;
            for (int d = 0; d < 9; ++d) {
                two |= one & s.cand[d][b];
                one |= s.cand[d][b];
            }
            if (one != kBand) return false;
            for (Word todo = one & ~two & ~s.solved[b]; todo; todo &= todo - 1) {
                const Word bit = todo & (~todo + 1);
                int d = 0;
                while (d < 9 && !(s.cand[d][b] & bit)) ++d;  // an earlier placement may have emptied it
                if (d == 9 || !place<false>(s, d, b, bit)) return false;
                changed = true;
            }
        }
        if (!changed) return true;
    }
}

bool complete(const State& s) { return s.solved[0] == kBand && s.solved[1] == kBand && s.solved[2] == kBand; }

void record(const State& s, Search& ctx) {
    if (ctx.count++ > 0) return;
    for (int d = 0; d < 9; ++d)
        for (int b = 0; b < 3; ++b)
            for (Word x = s.cand[d][b]; x; x &= x - 1)
                ctx.solution[27 * b + lowestBit(x)] = static_cast<std::uint8_t>(d + 1);
}

// How many of the given cells' bits are set, summed over three words of at most 27 bits.
inline int count3(Word a, Word b, Word c) {
    a -= (a >> 1) & 0x55555555u;
    b -= (b >> 1) & 0x55555555u;
    c -= (c >> 1) & 0x55555555u;
    Word sum = (a & 0x33333333u) + ((a >> 2) & 0x33333333u) + (b & 0x33333333u) + ((b >> 2) & 0x33333333u) +
               (c & 0x33333333u) + ((c >> 2) & 0x33333333u);  // each nibble at most 12
    sum = (sum & 0x0F0F0F0Fu) + ((sum >> 4) & 0x0F0F0F0Fu);
    return static_cast<int>((sum * 0x01010101u) >> 24);
}

// The choice to split on: of the cells with two digits, the one whose two digits leave the
// most peers when placed (the most immediate eliminations on either side of the split); with
// no such cell, the cell with the fewest digits. Returns its band and bit; the digit of the
// first side goes to `digit`.
Word chooseBranch(const State& s, int& band, int& digit) {
    Word pairs[3];
    Word any = 0;
    for (int b = 0; b < 3; ++b) {
        Word one = 0, two = 0, three = 0;
        for (int d = 0; d < 9; ++d) {
            const Word x = s.cand[d][b];
            three |= two & x;
            two |= one & x;
            one |= x;
        }
        pairs[b] = two & ~three & ~s.solved[b];
        any |= pairs[b];
    }
    Word bestBit = 0;
    if (any) {
        int bestScore = -1;
        for (int b = 0; b < 3; ++b)
            for (Word todo = pairs[b]; todo; todo &= todo - 1) {
                const Word bit = todo & (~todo + 1);
                const auto& peers = kPeers[27 * b + lowestBit(bit)];
                int score = 0, first = -1, firstScore = -1;
                for (int d = 0, found = 0; found < 2; ++d) {
                    if (!(s.cand[d][b] & bit)) continue;
                    ++found;
                    const int n = count3(peers[0] & s.cand[d][0], peers[1] & s.cand[d][1], peers[2] & s.cand[d][2]);
                    score += n;
                    if (n > firstScore) {
                        firstScore = n;
                        first = d;
                    }
                }
                if (score > bestScore) {
                    bestScore = score;
                    bestBit = bit;
                    band = b;
                    digit = first;
                }
            }
        return bestBit;
    }
    int best = 10;
    for (int b = 0; b < 3; ++b)
        for (Word todo = ~s.solved[b] & kBand; todo; todo &= todo - 1) {
            const Word bit = todo & (~todo + 1);
            int n = 0;
            for (int d = 0; d < 9; ++d) n += (s.cand[d][b] & bit) != 0;
            if (n < best) {
                best = n;
                bestBit = bit;
                band = b;
            }
        }
    digit = 0;
    while (!(s.cand[digit][band] & bestBit)) ++digit;
    return bestBit;
}

// `s` is propagated and open. Each split takes the digit in a copy and rules it out in place.
void search(State& s, Search& ctx) {
    for (;;) {
        int b = 0, d = 0;
        const Word bit = chooseBranch(s, b, d);
        ++ctx.branches;
        ++ctx.guesses;
        ++ctx.nodes;
        State child = s;
        if (place(child, d, b, bit) && propagate(child)) {
            if (complete(child)) record(child, ctx);
            else search(child, ctx);
        }
        if (ctx.count >= ctx.limit) return;
        ++ctx.guesses;
        ++ctx.nodes;
        s.cand[d][b] &= ~bit;
        if (!propagate(s)) return;
        if (complete(s)) {
            record(s, ctx);
            return;
        }
    }
}

}  // namespace

SolveResult solveFast(const Grid& puzzle, int limit) {
    Search ctx;
    ctx.limit = limit < 1 ? 1 : limit;
    State s;
    for (int d = 0; d < 9; ++d)
        for (int b = 0; b < 3; ++b) {
            s.cand[d][b] = kBand;
            s.seen[d][b] = ~Word{0};
        }
    for (int d = 0; d < 9; ++d) {
        s.seenColumns[d] = ~Word{0};
        s.seenLone[d] = 0;
    }
    s.solved[0] = s.solved[1] = s.solved[2] = 0;
    ++ctx.nodes;
    bool ok = true;
    for (int i = 0; i < 81 && ok; ++i) {
        if (puzzle[i] == 0) continue;
        if (puzzle[i] > 9) return {};
        ok = place(s, puzzle[i] - 1, i / 27, Word{1} << (i % 27));
    }
    if (ok && propagate(s)) {
        if (complete(s)) record(s, ctx);
        else search(s, ctx);
    }
    return {ctx.count, ctx.solution, ctx.nodes, ctx.guesses, ctx.branches};
}

}  // namespace ninesquare
