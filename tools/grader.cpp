// Human-style solving: singles, locked candidates, subsets, fish, wings, chains, then a guess.
#include "tools/grader.h"

#include <bit>

#include "tools/solver.h"

namespace ninesquare {
namespace {

using Mask = std::uint16_t;
// Candidate sets are nine-bit masks in which bit d - 1 stands for digit d, so {1, 3, 9} is 0x105.
// The empty mask marks a filled cell as well as an empty cell with nothing left; only `digits`
// tells the two apart.
constexpr Mask kAll = 0x1FF;

inline Mask bitOf(int d) { return static_cast<Mask>(1u << (d - 1)); }
// Takes the lowest digit of the mask, which is why loops that clear the lowest bit with m & (m -
// 1) visit digits in ascending order. The mask must not be 0: the result would be 17, not a digit.
inline int digitOf(Mask m) { return std::countr_zero(m) + 1; }
inline bool single(Mask m) { return m != 0 && (m & (m - 1)) == 0; }
// Set bits of a mask (the x86-64 baseline has no population count instruction).
inline int count(unsigned m) {
    // Adds bits in place: first into two-bit sums, then four-bit, then bytes, and the
    // multiplication collects the four bytes in the top one. For binary 1011, 11 - 5 = 6, which is
    // the pair sums 1 and 2, and these add up to 3.
    m -= (m >> 1) & 0x55555555u;
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((m * 0x01010101u) >> 24);
}

// What the singles and the consistency check need, kept up to date by every placement and
// elimination of a whole grading, so that they do not rescan the grid at every step. Only
// gradePuzzle keeps one; a single step (applyNextStep) scans instead, with the same answers.
struct Tracker {
    // The masks `once` and `none` are derived from these counts, so a count must change only
    // through addCandidate and loseCandidate.
    std::array<std::array<std::uint8_t, 9>, 27> count{};  // empty cells of unit u with candidate d + 1
    std::array<Mask, 27> placed{};  // digits placed in the unit
    std::array<Mask, 27> once{};    // digits with exactly one candidate cell in the unit
    std::array<Mask, 27> none{};    // digits with no candidate cell in the unit
    // Cell c lives in word c >> 6 at bit c & 63, so cell 70 is bit 6 of the second word.
    std::uint64_t naked[2]{};       // empty cells with a single candidate
    // Is not cleared once set. Candidates are only taken away during a grading, so a cell that has
    // run out cannot recover.
    bool emptyWithout = false;      // an empty cell has no candidate left

    // Has to run after every change of a cell's mask, with the new mask. Passing empty = false for
    // a filled cell keeps its zero mask from being read as a contradiction.
    void setCell(int cell, Mask m, bool empty) {
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        if (empty && single(m)) naked[cell >> 6] |= bit;
        else naked[cell >> 6] &= ~bit;
        if (empty && m == 0) emptyWithout = true;
    }

    void addCandidate(int cell, int d) {
        for (const auto u : sudoku::unitsOfCell()[cell]) {
            const int n = ++count[u][d - 1];
            none[u] &= static_cast<Mask>(~bitOf(d));
            if (n == 1) once[u] |= bitOf(d);
            else once[u] &= static_cast<Mask>(~bitOf(d));
        }
    }

    // Going from two places to one turns the digit into a hidden single; going from one to none
    // clears that and sets `none`. Call it only for a candidate that is really there: the counts
    // are unsigned bytes, and one call too many would wrap 0 to 255.
    void loseCandidate(int cell, int d) {
        for (const auto u : sudoku::unitsOfCell()[cell]) {
            const int n = --count[u][d - 1];
            if (n == 1) once[u] |= bitOf(d);
            else once[u] &= static_cast<Mask>(~bitOf(d));
            if (n == 0) none[u] |= bitOf(d);
        }
    }

    // Expects a freshly constructed tracker. Every digit begins as having no place, and each
    // candidate found clears its bit. A digit already placed in the unit therefore keeps its
    // `none` bit, which consistent() masks out.
    void start(const PencilGrid& g) {
        none.fill(kAll);
        for (int c = 0; c < 81; ++c) {
            if (g.digits[c]) {
                for (const auto u : sudoku::unitsOfCell()[c]) placed[u] |= bitOf(g.digits[c]);
                continue;
            }
            for (Mask m = g.candidates[c]; m; m &= static_cast<Mask>(m - 1)) addCandidate(c, digitOf(m));
            setCell(c, g.candidates[c], true);
        }
    }

    // False when an empty cell has no candidate or a unit has no place left for a missing digit.
    bool consistent() const {
        if (emptyWithout) return false;
        for (int u = 0; u < 27; ++u)
            if (none[u] & static_cast<Mask>(~placed[u])) return false;
        return true;
    }
};

// All changes to the grid go through eliminate and place, which keep the grid, the optional step
// record and the optional tracker in agreement. Writing to `g` directly would leave the tracker
// stale and make later singles wrong.
struct Work {
    PencilGrid& g;
    GradeStep* step;  // filled when the caller wants the details
    Tracker* t = nullptr;

    bool has(int cell, int d) const { return (g.candidates[cell] & bitOf(d)) != 0; }

    // Returns true only if the candidate was there. Techniques build their own result from this,
    // so a pattern that removes nothing does not count as progress; otherwise the grading loop
    // could find the same pattern forever.
    bool eliminate(int cell, int d) {
        if (!has(cell, d)) return false;
        g.candidates[cell] &= static_cast<Mask>(~bitOf(d));
        if (t) {
            t->loseCandidate(cell, d);
            t->setCell(cell, g.candidates[cell], !g.digits[cell]);
        }
        if (step) step->eliminated.emplace_back(cell, d);
        return true;
    }

    void place(int cell, int d) {
        // The tracker has to give up the cell's candidates before the mask is zeroed below,
        // because this loop reads them from the grid.
        if (t) {
            for (Mask m = g.candidates[cell]; m; m &= static_cast<Mask>(m - 1)) t->loseCandidate(cell, digitOf(m));
            for (const auto u : sudoku::unitsOfCell()[cell]) t->placed[u] |= bitOf(d);
            t->setCell(cell, 0, false);
        }
        g.digits[cell] = static_cast<std::uint8_t>(d);
        g.candidates[cell] = 0;
        // Striking the digit from the peers belongs to the placement itself, so these removals are
        // not listed in step->eliminated.
        for (const auto p : sudoku::peers()[cell]) {
            if (!(g.candidates[p] & bitOf(d))) continue;
            g.candidates[p] &= static_cast<Mask>(~bitOf(d));
            if (t) {
                t->loseCandidate(p, d);
                t->setCell(p, g.candidates[p], !g.digits[p]);
            }
        }
        if (step) {
            step->placedCell = cell;
            step->placedDigit = d;
        }
    }

    // Positions (index 0..8 within the unit) of candidate d in a unit.
    unsigned positions(int unit, int d) const {
        // Filled cells have no candidates and so never appear here. Bit i is a position inside the
        // unit, not a cell number; callers translate it through units() or, in fish, by
        // arithmetic.
        unsigned m = 0;
        const auto& cells = sudoku::units()[unit];
        for (int i = 0; i < 9; ++i)
            if (g.candidates[cells[i]] & bitOf(d)) m |= 1u << i;
        return m;
    }
};

// Calls f(indices, k) for every k-subset of 0..n-1 in lexicographic order until f returns true.
template <typename F>
bool forEachSubset(int n, int k, F&& f) {
    int idx[4];
    if (k > n || k < 1 || k > 4) return false;
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
        // Stopping at the first success matters: callers collect their cells and positions before
        // the search, and an elimination makes those lists out of date.
        if (f(idx)) return true;
        // Finds the rightmost index that can still grow, then packs the later ones right behind
        // it. With n = 5 and k = 3, {0, 3, 4} has its last two at their limits, so index 0 becomes
        // 1 and the next subset is {1, 2, 3}.
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return false;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// ---- singles ----------------------------------------------------------------------------------

// The bit of a cell's digit, 0 for an empty cell.
constexpr std::array<Mask, 10> kDigitBit = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

// Per unit (rows, columns, boxes as numbered by sudoku::units), the OR of `bits(cell)` over
// its cells, in one pass over the grid.
template <typename F>
void unitUnion(std::array<Mask, 27>& out, F&& bits) {
    out.fill(0);
    for (int r = 0; r < 9; ++r) {
        Mask row = 0;
        // Points at the three boxes of this band of rows. Row 4 gives out[21], so its cells fall
        // in units 21 to 23.
        Mask* const boxes = &out[18 + (r / 3) * 3];
        for (int k = 0; k < 3; ++k) {
            Mask box = 0;
            for (int i = 0; i < 3; ++i) {
                const int c = 3 * k + i;
                const Mask m = bits(9 * r + c);
                row |= m;
                box |= m;
                out[9 + c] |= m;
            }
            boxes[k] |= box;
        }
        out[r] = row;
    }
}

// Looks at placed digits rather than candidates: a unit qualifies when exactly one digit is
// missing from it.
bool fullHouse(Work& w) {
    std::array<Mask, 27> scanned;
    if (!w.t) unitUnion(scanned, [&](int c) { return kDigitBit[w.g.digits[c]]; });
    const std::array<Mask, 27>& placed = w.t ? w.t->placed : scanned;
    for (int u = 0; u < 27; ++u) {
        // Eight distinct digits placed leave at most one empty cell.
        const Mask missing = kAll & static_cast<Mask>(~placed[u]);
        if (!single(missing)) continue;
        int emptyCell = -1;
        for (const auto c : sudoku::units()[u])
            if (!w.g.digits[c]) emptyCell = c;
        // A unit can lack a digit and still have no empty cell if another digit is repeated in it,
        // hence the test for -1. The candidate test refuses a digit that a crossing unit already
        // rules out.
        if (emptyCell >= 0 && (w.g.candidates[emptyCell] & missing)) {
            w.place(emptyCell, digitOf(missing));
            return true;
        }
    }
    return false;
}

bool nakedSingle(Work& w) {
    // Both branches take the lowest-numbered cell, since the first word covers cells 0 to 63 and
    // its lowest bit is tried first. This keeps the order of steps the same with and without a
    // tracker.
    if (w.t) {
        for (int half = 0; half < 2; ++half)
            if (w.t->naked[half]) {
                const int c = 64 * half + std::countr_zero(w.t->naked[half]);
                w.place(c, digitOf(w.g.candidates[c]));
                return true;
            }
        return false;
    }
    for (int c = 0; c < 81; ++c)
        if (!w.g.digits[c] && single(w.g.candidates[c])) {
            w.place(c, digitOf(w.g.candidates[c]));
            return true;
        }
    return false;
}

bool hiddenSingle(Work& w) {
    for (int u = 0; u < 27; ++u) {
        Mask exact;  // digits with exactly one candidate cell in the unit
        if (w.t) {
            exact = w.t->once[u];
        } else {
            Mask once = 0, twice = 0;
            for (const auto c : sudoku::units()[u]) {
                const Mask m = w.g.candidates[c];
                // `twice` must be updated before `once`, or every digit would meet itself. Cells
                // with {1, 2} and {2} give once = 3 and twice = 2, leaving 1 as the only digit
                // with a single place.
                twice |= once & m;
                once |= m;
            }
            exact = once & static_cast<Mask>(~twice);
        }
        if (!exact) continue;
        // Isolates the lowest set bit, so the smallest digit goes first when a unit offers
        // several.
        const Mask bit = exact & static_cast<Mask>(-exact);
        for (const auto c : sudoku::units()[u])
            if (w.g.candidates[c] & bit) {
                w.place(c, digitOf(bit));
                return true;
            }
    }
    return false;
}

// ---- locked candidates ------------------------------------------------------------------------

// Within a box, a digit confined to one line leaves the rest of that line.
bool pointing(Work& w) {
    const auto& units = sudoku::units();
    for (int b = 18; b < 27; ++b)
        for (int d = 1; d <= 9; ++d) {
            int rows = 0, cols = 0, n = 0;
            for (const auto c : units[b])
                if (w.has(c, d)) {
                    rows |= 1 << sudoku::rowOf(c);
                    cols |= 1 << sudoku::colOf(c);
                    ++n;
                }
            // A digit with one place in the box would be confined to a row and a column at once,
            // but that is a hidden single and is left to that technique.
            if (n < 2) continue;
            bool any = false;
            // If digit 5 fits only cells 0 and 2 of the first box, `rows` is binary 1 and `cols`
            // is binary 101. Row 0 then loses its 5s in cells 3 to 8, while the columns give
            // nothing.
            if (single(static_cast<Mask>(rows)))
                for (const auto c : units[std::countr_zero(static_cast<unsigned>(rows))])
                    if (sudoku::boxOf(c) != b - 18) any |= w.eliminate(c, d);
            if (single(static_cast<Mask>(cols)))
                for (const auto c : units[9 + std::countr_zero(static_cast<unsigned>(cols))])
                    if (sudoku::boxOf(c) != b - 18) any |= w.eliminate(c, d);
            if (any) return true;
        }
    return false;
}

// Within a line, a digit confined to one box leaves the rest of that box.
bool claiming(Work& w) {
    const auto& units = sudoku::units();
    for (int u = 0; u < 18; ++u)
        for (int d = 1; d <= 9; ++d) {
            int boxes = 0, n = 0;
            for (const auto c : units[u])
                if (w.has(c, d)) {
                    boxes |= 1 << sudoku::boxOf(c);
                    ++n;
                }
            if (n < 2 || !single(static_cast<Mask>(boxes))) continue;
            bool any = false;
            for (const auto c : units[18 + std::countr_zero(static_cast<unsigned>(boxes))]) {
                // Cells of the line itself must keep the digit, since one of them holds it. Units
                // 9 to 17 are columns, so unit 13 is compared with column 4.
                const bool onLine = u < 9 ? sudoku::rowOf(c) == u : sudoku::colOf(c) == u - 9;
                if (!onLine) any |= w.eliminate(c, d);
            }
            if (any) return true;
        }
    return false;
}

// ---- subsets ----------------------------------------------------------------------------------

bool nakedSubset(Work& w, int k) {
    for (int u = 0; u < 27; ++u) {
        const auto& cells = sudoku::units()[u];
        int list[9], n = 0, empties = 0;
        for (int i = 0; i < 9; ++i) {
            const Mask m = w.g.candidates[cells[i]];
            if (w.g.digits[cells[i]]) continue;
            ++empties;
            if (count(m) >= 2 && count(m) <= k) list[n++] = cells[i];
        }
        // With no more than k empty cells there is nothing outside the set to eliminate from.
        if (empties <= k) continue;
        const bool found = forEachSubset(n, k, [&](const int* idx) {
            Mask uni = 0;
            for (int j = 0; j < k; ++j) uni |= w.g.candidates[list[idx[j]]];
            // k cells that share exactly k digits use all of them up. {1, 2}, {2, 3} and {1, 3}
            // have the union {1, 2, 3}, so no other cell of the unit can hold 1, 2 or 3; no member
            // needs to show all three.
            if (count(uni) != k) return false;
            bool any = false;
            for (const auto c : cells) {
                bool inSet = false;
                for (int j = 0; j < k; ++j) inSet |= list[idx[j]] == c;
                if (inSet || w.g.digits[c]) continue;
                for (Mask m = w.g.candidates[c] & uni; m; m &= static_cast<Mask>(m - 1))
                    any |= w.eliminate(c, digitOf(m));
            }
            return any;
        });
        if (found) return true;
    }
    return false;
}

// The mirror image of nakedSubset: it combines digits instead of cells. When k digits have only k
// places between them, those places can hold nothing else, so the other candidates there are
// removed.
bool hiddenSubset(Work& w, int k) {
    for (int u = 0; u < 27; ++u) {
        const auto& cells = sudoku::units()[u];
        int empties = 0;
        for (const auto c : cells) empties += w.g.digits[c] == 0;
        if (empties <= k) continue;
        int digits[9], n = 0;
        unsigned pos[10];
        for (int d = 1; d <= 9; ++d) {
            pos[d] = w.positions(u, d);
            if (count(pos[d]) >= 2 && count(pos[d]) <= k) digits[n++] = d;
        }
        const bool found = forEachSubset(n, k, [&](const int* idx) {
            unsigned uni = 0;
            Mask set = 0;
            for (int j = 0; j < k; ++j) {
                uni |= pos[digits[idx[j]]];
                set |= bitOf(digits[idx[j]]);
            }
            if (count(uni) != k) return false;
            bool any = false;
            // `uni` holds positions in the unit and `set` holds digits. Only candidates outside
            // `set` go; the k digits themselves stay in their cells.
            for (unsigned m = uni; m; m &= m - 1) {
                const int c = cells[std::countr_zero(m)];
                for (Mask o = w.g.candidates[c] & static_cast<Mask>(~set); o; o &= static_cast<Mask>(o - 1))
                    any |= w.eliminate(c, digitOf(o));
            }
            return any;
        });
        if (found) return true;
    }
    return false;
}

// ---- fish -------------------------------------------------------------------------------------

bool fish(Work& w, int k) {
    // If a digit has places only in columns 2 and 7 of two rows, `cover` is 0x84. Each row needs
    // the digit in a different one of those columns, so both columns are spoken for and every
    // other row loses it there. The same holds for three lines and three covers.
    for (int d = 1; d <= 9; ++d)
        for (int orientation = 0; orientation < 2; ++orientation) {
            // orientation 0: base lines are rows, cover lines columns; 1 the other way round.
            int base[9], n = 0;
            unsigned pos[9];
            for (int line = 0; line < 9; ++line) {
                pos[line] = w.positions(orientation * 9 + line, d);
                if (count(pos[line]) >= 2 && count(pos[line]) <= k) base[n++] = line;
            }
            const bool found = forEachSubset(n, k, [&](const int* idx) {
                unsigned cover = 0, baseSet = 0;
                for (int j = 0; j < k; ++j) {
                    cover |= pos[base[idx[j]]];
                    baseSet |= 1u << base[idx[j]];
                }
                if (count(cover) != k) return false;
                bool any = false;
                for (unsigned m = cover; m; m &= m - 1) {
                    const int crossing = std::countr_zero(m);
                    for (int line = 0; line < 9; ++line) {
                        if (baseSet & (1u << line)) continue;
                        // A position within a row is its column and a position within a column is
                        // its row, so the two orientations differ only in which factor is
                        // multiplied by 9.
                        const int c = orientation == 0 ? line * 9 + crossing : crossing * 9 + line;
                        any |= w.eliminate(c, d);
                    }
                }
                return any;
            });
            if (found) return true;
        }
    return false;
}

// ---- wings ------------------------------------------------------------------------------------

bool xyWing(Work& w) {
    const auto& cand = w.g.candidates;
    for (int p = 0; p < 81; ++p) {
        if (count(cand[p]) != 2) continue;
        // A cell has 20 peers, which bounds the list.
        int pincers[20], n = 0;
        for (const auto q : sudoku::peers()[p])
            if (count(cand[q]) == 2 && count(cand[q] & cand[p]) == 1) pincers[n++] = q;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const int a = pincers[i], b = pincers[j];
                const Mask za = cand[a] & static_cast<Mask>(~cand[p]);
                const Mask zb = cand[b] & static_cast<Mask>(~cand[p]);
                // The pincers must share the same outside digit and touch different digits of the
                // pivot. With pivot {1, 2} and pincers {1, 3} and {2, 3}, either value of the
                // pivot forces a 3 into one pincer. Two pincers {1, 3} would both escape when the
                // pivot is 2.
                if (za != zb || (cand[a] & cand[p]) == (cand[b] & cand[p])) continue;
                const int z = digitOf(za);
                bool any = false;
                for (int c = 0; c < 81; ++c)
                    if (c != a && c != b && c != p && sudoku::sees(c, a) && sudoku::sees(c, b))
                        any |= w.eliminate(c, z);
                if (any) return true;
            }
    }
    return false;
}

bool xyzWing(Work& w) {
    const auto& cand = w.g.candidates;
    for (int p = 0; p < 81; ++p) {
        if (count(cand[p]) != 3) continue;
        int pincers[20], n = 0;
        for (const auto q : sudoku::peers()[p])
            if (count(cand[q]) == 2 && (cand[q] & ~cand[p]) == 0) pincers[n++] = q;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const int a = pincers[i], b = pincers[j];
                // For pivot {1, 2, 3} with {1, 3} and {2, 3}, the shared digit is 3, and one of
                // the three cells must hold it.
                if ((cand[a] | cand[b]) != cand[p] || !single(cand[a] & cand[b])) continue;
                const int z = digitOf(cand[a] & cand[b]);
                bool any = false;
                // Unlike in xyWing, the pivot itself may hold z, so a cell loses z only if it sees
                // the pivot too.
                for (const auto c : sudoku::peers()[p])
                    if (c != a && c != b && sudoku::sees(c, a) && sudoku::sees(c, b))
                        any |= w.eliminate(c, z);
                if (any) return true;
            }
    }
    return false;
}

// ---- chains -----------------------------------------------------------------------------------

// The shortest chain found over every start; its eliminations are the cells that see both ends.
struct ChainFind {
    // Starts above any real length, so the first useful chain is accepted. Length counts links in
    // xChain but cells in xyChain, and start = -1 means that nothing was found.
    int length = 1 << 30;
    int digit = 0, start = -1, end = -1;
};

// Lets the searches ignore chains that would eliminate nothing. Without this check a short useless
// chain could hide a longer one that makes progress.
int commonVictims(const Work& w, int d, int s, int e) {
    int n = 0;
    for (int c = 0; c < 81; ++c)
        if (c != s && c != e && w.has(c, d) && sudoku::sees(c, s) && sudoku::sees(c, e)) ++n;
    return n;
}

bool applyChain(Work& w, const ChainFind& f) {
    if (f.start < 0) return false;
    bool any = false;
    for (int c = 0; c < 81; ++c)
        if (c != f.start && c != f.end && sudoku::sees(c, f.start) && sudoku::sees(c, f.end))
            any |= w.eliminate(c, f.digit);
    return any;
}

// One digit: strong links (a unit with exactly two places) and weak links (any two places that
// see each other) alternate. If the start is off, every cell reached "on" is on, so the start or
// that cell holds the digit.
bool xChain(Work& w) {
    ChainFind best;
    const auto& units = sudoku::units();
    for (int d = 1; d <= 9; ++d) {
        // Three slots are enough: a cell lies in three units, and each gives it at most one strong
        // partner. A pair sharing both a line and a box turns up twice, and `link` drops the
        // repeat.
        std::array<std::array<std::uint8_t, 3>, 81> strong{};
        std::array<std::uint8_t, 81> strongCount{};
        for (int u = 0; u < 27; ++u) {
            const unsigned pos = w.positions(u, d);
            if (count(pos) != 2) continue;
            const int a = units[u][std::countr_zero(pos)];
            const int b = units[u][31 - std::countl_zero(pos)];
            auto link = [&](int x, int y) {
                for (int i = 0; i < strongCount[x]; ++i)
                    if (strong[x][i] == y) return;
                strong[x][strongCount[x]++] = static_cast<std::uint8_t>(y);
            };
            link(a, b);
            link(b, a);
        }
        for (int s = 0; s < 81; ++s) {
            if (!strongCount[s]) continue;
            int distOn[81], distOff[81];
            for (int i = 0; i < 81; ++i) distOn[i] = distOff[i] = -1;
            // A breadth-first search over (cell, on or off) states. Each state gets its distance
            // before it is queued, so it enters once and 81 * 2 slots suffice.
            int queue[162], head = 0, tail = 0;  // node = cell * 2 + on
            distOff[s] = 0;
            queue[tail++] = s * 2;
            while (head < tail) {
                const int node = queue[head++];
                const int cell = node / 2;
                if (node % 2 == 0) {
                    for (int i = 0; i < strongCount[cell]; ++i) {
                        const int t = strong[cell][i];
                        if (distOn[t] >= 0) continue;
                        distOn[t] = distOff[cell] + 1;
                        queue[tail++] = t * 2 + 1;
                        // "On" states lie at odd distances: 1, 3, 5 and so on. Distance 1 is a
                        // lone strong link, so the shortest chain accepted is strong, weak,
                        // strong. The strict comparison keeps the first of equally short chains.
                        if (t != s && distOn[t] >= 3 && distOn[t] < best.length &&
                            commonVictims(w, d, s, t) > 0)
                            best = {distOn[t], d, s, t};
                    }
                } else {
                    // The next "on" cell is two links further, so a path that cannot beat the best
                    // length is dropped here.
                    if (distOn[cell] + 2 >= best.length) continue;
                    for (const auto v : sudoku::peers()[cell]) {
                        if (!w.has(v, d) || distOff[v] >= 0) continue;
                        distOff[v] = distOn[cell] + 1;
                        queue[tail++] = v * 2;
                    }
                }
            }
        }
    }
    return applyChain(w, best);
}

// Cells with two candidates: if the start is not `a` it is its other digit, which each next
// cell in the chain cannot be, and so on; an end forced to `a` means start or end holds `a`.
bool xyChain(Work& w) {
    ChainFind best;
    const auto& cand = w.g.candidates;
    for (int s = 0; s < 81; ++s) {
        if (count(cand[s]) != 2) continue;
        for (Mask am = cand[s]; am; am &= static_cast<Mask>(am - 1)) {
            const int a = digitOf(am);
            // Counts the cells in the chain up to this one when it is forced to that digit; -1
            // means not reached. Column 0 is unused.
            int dist[81][10];
            for (auto& row : dist)
                for (auto& x : row) x = -1;
            int queue[162], head = 0, tail = 0;  // node = cell * 10 + digit it holds
            const int b = digitOf(cand[s] & static_cast<Mask>(~bitOf(a)));
            dist[s][b] = 1;
            queue[tail++] = s * 10 + b;
            while (head < tail) {
                const int node = queue[head++];
                const int u = node / 10, v = node % 10;
                if (dist[u][v] + 1 >= best.length) continue;
                for (const auto t : sudoku::peers()[u]) {
                    if (count(cand[t]) != 2 || !(cand[t] & bitOf(v))) continue;
                    const int other = digitOf(cand[t] & static_cast<Mask>(~bitOf(v)));
                    if (dist[t][other] >= 0) continue;
                    dist[t][other] = dist[u][v] + 1;
                    queue[tail++] = t * 10 + other;
                    // Cells {1, 2}, {2, 3}, {3, 1} with a = 1: a start that is not 1 is 2, so the
                    // next is 3 and the last is 1, at distance 3. Cells seeing both ends therefore
                    // lose 1.
                    if (other == a && t != s && dist[t][other] >= 3 && commonVictims(w, a, s, t) > 0)
                        best = {dist[t][other], a, s, t};
                }
            }
        }
    }
    return applyChain(w, best);
}

// True means that the grid has changed. Guess is refused here because it needs the solution, which
// only gradePuzzle looks up.
bool tryTechnique(Work& w, Technique t) {
    switch (t) {
        case Technique::FullHouse: return fullHouse(w);
        case Technique::NakedSingle: return nakedSingle(w);
        case Technique::HiddenSingle: return hiddenSingle(w);
        case Technique::Pointing: return pointing(w);
        case Technique::Claiming: return claiming(w);
        case Technique::NakedPair: return nakedSubset(w, 2);
        case Technique::HiddenPair: return hiddenSubset(w, 2);
        case Technique::NakedTriple: return nakedSubset(w, 3);
        case Technique::HiddenTriple: return hiddenSubset(w, 3);
        case Technique::NakedQuad: return nakedSubset(w, 4);
        case Technique::HiddenQuad: return hiddenSubset(w, 4);
        case Technique::XWing: return fish(w, 2);
        case Technique::Swordfish: return fish(w, 3);
        case Technique::XYWing: return xyWing(w);
        case Technique::XYZWing: return xyzWing(w);
        case Technique::XChain: return xChain(w);
        case Technique::XYChain: return xyChain(w);
        case Technique::Guess: return false;
    }
    return false;
}

// The easiest technique that makes progress, or Guess when none up to `hardest` does.
Technique step(PencilGrid& g, Technique hardest, GradeStep* out, Tracker* tracker = nullptr) {
    Work w{g, out, tracker};
    // Techniques are tried in enum order from the easiest, and each call starts over at the first.
    // The declaration order therefore decides the grade. Guess is capped at the last real
    // technique.
    const int last = static_cast<int>(hardest == Technique::Guess ? Technique::XYChain : hardest);
    for (int t = 0; t <= last; ++t) {
        // The record is renewed for every attempt, so on success it names the technique that
        // worked and holds only its changes.
        if (out) *out = GradeStep{static_cast<Technique>(t), -1, 0, {}};
        if (tryTechnique(w, static_cast<Technique>(t))) return static_cast<Technique>(t);
    }
    return Technique::Guess;
}

}  // namespace

const char* techniqueName(Technique t) {
    static const char* const names[kTechniqueCount] = {
        "full house",  "naked single",  "hidden single", "pointing",   "claiming",
        "naked pair",  "hidden pair",   "naked triple",  "hidden triple", "naked quad",
        "hidden quad", "X-Wing",        "Swordfish",     "XY-Wing",    "XYZ-Wing",
        "X-chain",     "XY-chain",      "guess"};
    return names[static_cast<int>(t)];
}

// Indexed by enum value, like the names, so both tables must follow the enum's order. The score
// adds one weight per use: three full houses and an X-Wing make 3 * 1 + 24 = 27.
int techniqueWeight(Technique t) {
    static const int weights[kTechniqueCount] = {1,  2,  2,  6,  6,  10, 12, 16, 18,
                                                 24, 26, 24, 32, 30, 36, 50, 60, 100};
    return weights[static_cast<int>(t)];
}

// Compares enum values, so a new technique must be inserted within the range of its difficulty.
int techniqueDifficulty(Technique t) {
    if (t <= Technique::HiddenSingle) return 1;
    if (t <= Technique::HiddenTriple) return 2;
    if (t <= Technique::XYZWing) return 3;
    return 4;
}

PencilGrid pencilMarks(const Grid& puzzle) {
    PencilGrid g;
    g.digits = puzzle;
    std::array<Mask, 27> placed;
    // A value above 9 would index past kDigitBit, so it is counted as no digit. Repeated digits
    // are not noticed here; gradePuzzle tests for them first.
    unitUnion(placed, [&](int c) { return puzzle[c] <= 9 ? kDigitBit[puzzle[c]] : Mask{0}; });
    for (int c = 0; c < 81; ++c) {
        if (puzzle[c]) continue;
        g.candidates[c] = kAll & static_cast<Mask>(~(placed[sudoku::rowOf(c)] | placed[9 + sudoku::colOf(c)] |
                                                    placed[18 + sudoku::boxOf(c)]));
    }
    return g;
}

// Changes the grid by one step. On nullopt the grid is as it was, because a technique that fails
// removes nothing.
std::optional<GradeStep> applyNextStep(PencilGrid& grid, Technique hardestAllowed) {
    GradeStep s;
    if (hardestAllowed == Technique::Guess) hardestAllowed = Technique::XYChain;
    if (step(grid, hardestAllowed, &s) == Technique::Guess) return std::nullopt;
    return s;
}

Grade gradePuzzle(const Grid& puzzle, const GradeOptions& options) {
    Grade grade;
    for (auto d : puzzle)
        if (d > 9) return grade;
    if (!isConsistent(puzzle)) return grade;
    PencilGrid g = pencilMarks(puzzle);
    Tracker tracker;
    tracker.start(g);
    int empty = 81 - countGivens(puzzle);
    bool knowSolution = false;
    Grid solution{};
    auto use = [&](Technique t) {
        ++grade.steps;
        ++grade.uses[static_cast<int>(t)];
        grade.score += techniqueWeight(t);
        if (t > grade.hardest) grade.hardest = t;
    };
    while (empty > 0) {
        // Tested before every step, so a contradiction ends the grading before a technique or
        // guess builds on it.
        if (!tracker.consistent()) return grade;  // NoSolution
        Technique t = step(g, options.hardestAllowed, nullptr, &tracker);
        if (t == Technique::Guess) {
            // With a cap below Guess the grading stops as soon as the allowed techniques run dry.
            // The steps, uses and score gathered so far stay in the result.
            if (options.hardestAllowed != Technique::Guess) {
                grade.status = GradeStatus::TooHard;
                return grade;
            }
            // Solved once only: later steps and guesses all agree with the unique solution, so it
            // stays valid for the rest of the loop. A limit of 2 is enough to tell a unique
            // solution from several.
            if (!knowSolution) {
                // Every step so far holds in every completion, so counting from here counts
                // the completions of the puzzle itself.
                const SolveResult r = solveFast(g.digits, 2);
                if (r.count == 0) return grade;
                if (r.count > 1) {
                    grade.status = GradeStatus::MultipleSolutions;
                    return grade;
                }
                solution = r.solution;
                knowSolution = true;
            }
            // Guess right in the cell with the fewest candidates.
            int best = -1;
            for (int c = 0; c < 81; ++c)
                if (!g.digits[c] && (best < 0 || count(g.candidates[c]) < count(g.candidates[best])))
                    best = c;
            Work w{g, nullptr, &tracker};
            w.place(best, solution[best]);
        }
        // Only the three singles and a guess fill a cell; other techniques just remove candidates.
        // The test relies on HiddenSingle being the last placing technique in the enum. The loop
        // still ends, as every step fills a cell or removes a candidate.
        if (t <= Technique::HiddenSingle || t == Technique::Guess) --empty;
        use(t);
    }
    // The loop leaves right after the last placement without another consistency test, so the full
    // grid is checked here before it is reported as solved.
    if (!isCompleteSolution(g.digits)) return grade;
    grade.status = GradeStatus::Solved;
    grade.solution = g.digits;
    return grade;
}

}  // namespace ninesquare
