// Writing and reading the text form of the puzzle banks.
#include "tools/bank_text.h"

namespace ninesquare {

// Cells that are not given stay 0 from the value initialisation, the mark of an empty cell.
Grid BankPuzzle::puzzle() const {
    Grid g{};
    for (int i = 0; i < 81; ++i)
        if (givens[i]) g[i] = solution[i];
    return g;
}

int BankPuzzle::givenCount() const {
    int n = 0;
    for (bool b : givens) n += b;
    return n;
}

// The result is 81 + 1 + 81 = 163 characters, the exact length parseBankText demands.
std::string bankLine(const BankPuzzle& p) {
    std::string line = gridToString(p.solution, '0');
    line += ' ';
    for (bool b : p.givens) line += b ? '1' : '0';
    return line;
}

// The heading starts with '#', so parseBankText skips it when reading the text back.
std::string bankFileText(int bank, std::uint64_t seed, const std::vector<BankPuzzle>& puzzles) {
    std::string text = "# Ninesquare bank " + std::to_string(bank) + ", seed " + std::to_string(seed) +
                       ": per line the 81 solution digits and the 81 givens flags (1 = given), "
                       "cells X = 1..9, Y = 1..9 within each X\n";
    for (const auto& p : puzzles) text += bankLine(p) + '\n';
    return text;
}

// All or nothing: the first bad line discards the puzzles read so far. Text with only blank or '#'
// lines yields an empty list, not a failure.
std::optional<std::vector<BankPuzzle>> parseBankText(std::string_view text, std::string* error) {
    std::vector<BankPuzzle> puzzles;
    int lineNo = 0;
    auto fail = [&](const std::string& why) -> std::optional<std::vector<BankPuzzle>> {
        // The number counts from 1 and includes skipped lines, so it matches the position in the
        // text.
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; the remainder then becomes empty and ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        // The length test comes first because it makes index 81 here and indices up to 162 below
        // valid.
        if (line.size() != 163 || line[81] != ' ') return fail("expected 81 digits, a space and 81 flags");
        BankPuzzle p;
        for (int i = 0; i < 81; ++i) {
            const char d = line[i], f = line[82 + i];
            if (d < '1' || d > '9') return fail("solution digits must be 1..9");
            if (f != '0' && f != '1') return fail("givens flags must be 0 or 1");
            p.solution[i] = static_cast<std::uint8_t>(d - '0');
            p.givens[i] = f == '1';
        }
        if (!isCompleteSolution(p.solution)) return fail("the solution breaks a line or block");
        puzzles.push_back(p);
    }
    return puzzles;
}

}  // namespace ninesquare
