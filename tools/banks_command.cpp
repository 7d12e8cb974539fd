// Argument handling and output of the ninesquare-banks authoring command.
#include "tools/banks_command.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "board/bank_tables.h"
#include "tools/generator.h"
#include "tools/grader.h"
#include "tools/solver.h"

namespace ninesquare {
namespace {

// Turns the command's arguments into one of three jobs: write freshly generated bank files, print
// a summary per bank, or print each puzzle on a line. runBanksCommand passes the arguments through
// parseArgs, and the checked Options then steer the rest. Generation goes straight to the output
// directory, while the other two jobs fetch their puzzles through loadBank, from text files or the
// built-in tables. Results go to `out` and messages to `err`, and the first bank that fails ends
// the run with exit code 1.
struct Options {
    std::string command;
    // Kept optional because 0 is a valid seed, so absence needs a state of its own. generate
    // dereferences it without a test and relies on the check at the end of parseArgs.
    std::optional<std::uint64_t> seed;
    std::optional<int> count;
    std::optional<int> bank;
    std::string out = ".";
    // Unset selects the built-in tables. An empty value still counts as set, and bankPath then
    // gives a plain "bank1.txt", relative to the current directory.
    std::optional<std::string> from;
};

// The whole string has to be the number: from_chars skips no spaces and takes no '+', so "12x"
// stops at 'x' and yields nullopt, as does a value too large for T. A minus sign is accepted for
// signed types alone.
template <typename T>
std::optional<T> parseNumber(const std::string& s) {
    T value{};
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, value);
    if (s.empty() || r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return value;
}

// Nullopt (after writing why to `err`) when the arguments do not make a valid command.
std::optional<Options> parseArgs(const std::vector<std::string>& args, std::ostream& err) {
    if (args.empty()) {
        err << "ninesquare-banks: no command given\n";
        return std::nullopt;
    }
    Options o;
    o.command = args[0];
    if (o.command != "generate" && o.command != "summary" && o.command != "list") {
        err << "ninesquare-banks: unknown command '" << o.command << "'\n";
        return std::nullopt;
    }
    // Options come in name and value pairs, and the value is consumed by the ++i below. A repeated
    // option replaces the earlier value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& name = args[i];
        const bool known = name == "--seed" || name == "--count" || name == "--bank" || name == "--out" ||
                           name == "--from";
        if (!known) {
            err << "ninesquare-banks: unknown option '" << name << "'\n";
            return std::nullopt;
        }
        // Has to come before args[++i], which would otherwise read past the end when the last
        // argument is an option name.
        if (i + 1 >= args.size()) {
            err << "ninesquare-banks: " << name << " needs a value\n";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        const bool forGenerate = name == "--seed" || name == "--count" || name == "--out";
        // The two sides differ when an option belongs to the other kind of command: "summary
        // --seed 5" compares false with true, and "generate --from d" true with false. --bank is
        // exempt here because both generate and list take it; the next test refuses it for
        // summary.
        if ((o.command == "generate") != forGenerate && name != "--bank") {
            err << "ninesquare-banks: " << name << " does not apply to " << o.command << "\n";
            return std::nullopt;
        }
        if (name == "--bank" && o.command == "summary") {
            err << "ninesquare-banks: --bank does not apply to summary\n";
            return std::nullopt;
        }
        if (name == "--seed") {
            o.seed = parseNumber<std::uint64_t>(value);
            if (!o.seed) {
                err << "ninesquare-banks: --seed takes a whole number 0.." << UINT64_MAX << "\n";
                return std::nullopt;
            }
        } else if (name == "--count") {
            o.count = parseNumber<int>(value);
            if (!o.count || *o.count < 1 || *o.count > bank_tables::kPuzzles) {
                err << "ninesquare-banks: --count takes 1.." << bank_tables::kPuzzles << "\n";
                return std::nullopt;
            }
        } else if (name == "--bank") {
            o.bank = parseNumber<int>(value);
            if (!o.bank || *o.bank < 1 || *o.bank > 4) {
                err << "ninesquare-banks: --bank takes 1..4\n";
                return std::nullopt;
            }
        } else if (name == "--out") {
            if (value.empty()) {
                err << "ninesquare-banks: --out needs a directory\n";
                return std::nullopt;
            }
            o.out = value;
        } else {
            o.from = value;
        }
    }
    // Tested after the loop because --seed may stand anywhere among the options.
    if (o.command == "generate" && !o.seed) {
        err << "ninesquare-banks: generate needs --seed\n";
        return std::nullopt;
    }
    return o;
}

// Shared by writing and reading, so a directory filled by generate can be passed to --from as it
// is.
std::string bankPath(const std::string& dir, int bank) {
    return (std::filesystem::path(dir) / ("bank" + std::to_string(bank) + ".txt")).string();
}

// Bank `bank` from DIR or from the built-in tables; nullopt after an error message.
std::optional<std::vector<BankPuzzle>> loadBank(const Options& o, int bank, std::ostream& err) {
    if (!o.from) return builtInBank(bank);
    const std::string path = bankPath(*o.from, bank);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "ninesquare-banks: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file inserts nothing and sets the fail state of `text`, but str() still returns an
    // empty string, so the verdict is left to parseBankText.
    text << in.rdbuf();
    std::string error;
    auto puzzles = parseBankText(text.str(), &error);
    if (!puzzles) err << "ninesquare-banks: " << path << ", " << error << "\n";
    return puzzles;
}

int generate(const Options& o, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // The error_code overload reports failure without throwing. A directory that could not be made
    // shows up below, when the file in it cannot be written.
    std::filesystem::create_directories(o.out, ec);
    for (int bank = 1; bank <= 4; ++bank) {
        if (o.bank && *o.bank != bank) continue;
        // generateBank starts its own random sequence from the seed and the bank number, so --bank
        // 3 gives the same bank 3 as a run over all four.
        const GeneratedBank g = generateBank(bank, *o.seed, o.count.value_or(bank_tables::kPuzzles));
        const std::string path = bankPath(o.out, bank);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bankFileText(bank, g.seed, g.puzzles);
        // Closing flushes the buffer, so the test that follows catches a late write error as well
        // as a failed open. Files already written for lower banks stay in place.
        file.close();
        if (!file) {
            err << "ninesquare-banks: cannot write " << path << "\n";
            return 1;
        }
        out << "wrote " << path << ": " << g.puzzles.size() << " puzzles from " << g.candidates
            << " candidates\n";
    }
    return 0;
}

}  // namespace

std::string banksUsage() {
    return "usage: ninesquare-banks generate --seed N [--out DIR] [--count N] [--bank B]\n"
           "       ninesquare-banks summary [--from DIR]\n"
           "       ninesquare-banks list [--from DIR] [--bank B]\n"
           "\n"
           "generate  builds the puzzle banks from the seed and writes DIR/bank1.txt .. bank4.txt\n"
           "          (DIR defaults to the current directory; --count puzzles per bank, 1..100,\n"
           "          default 100; --bank only that bank)\n"
           "summary   per bank: puzzles, given counts, grades, and whether every puzzle is unique\n"
           "list      one line per puzzle: bank, number, the givens ('.' elsewhere), the solution\n"
           "Without --from, summary and list read the banks built into the game.\n";
}

std::vector<BankPuzzle> builtInBank(int bank) {
    std::vector<BankPuzzle> puzzles(bank_tables::kPuzzles);
    const char* values = bank_tables::values(bank);
    const char* givens = bank_tables::givens(bank);
    for (int p = 0; p < bank_tables::kPuzzles; ++p)
        for (int c = 0; c < 81; ++c) {
            // Both tables are flat, 81 characters per puzzle: cell 5 of puzzle 2 (counting from 0)
            // is at 2 * 81 + 5 = 167. Subtracting '0' turns the character into its digit.
            puzzles[p].solution[c] = static_cast<std::uint8_t>(values[p * 81 + c] - '0');
            puzzles[p].givens[c] = givens[p * 81 + c] == '1';
        }
    return puzzles;
}

std::string bankSummary(int bank, const std::vector<BankPuzzle>& puzzles) {
    const BankRule& rule = bankRule(bank);
    // Ordered maps from a value to how often it occurs: the first and last keys give the minimum
    // and maximum, and the lists print in ascending order.
    std::map<int, int> givens;
    std::map<int, int> hardest;
    std::vector<int> scores;
    int unique = 0, fits = 0;
    for (const auto& p : puzzles) {
        const Grid puzzle = p.puzzle();
        const int n = p.givenCount();
        ++givens[n];
        // One solution is not enough: it must also equal the stored one, so a puzzle saved with
        // the wrong solution is not counted as unique.
        const bool isUnique = hasUniqueSolution(puzzle) && solveFast(puzzle, 1).solution == p.solution;
        unique += isUnique;
        const Grade g = gradePuzzle(puzzle);
        // Puzzles the grader does not solve are left out of the technique counts and scores, so
        // those counts can add up to less than the bank's size.
        if (g.status == GradeStatus::Solved) {
            ++hardest[static_cast<int>(g.hardest)];
            scores.push_back(g.score);
        }
        fits += isUnique && g.difficulty() == rule.difficulty && n >= rule.minGivens && n <= rule.maxGivens;
    }
    std::ostringstream s;
    s << "bank " << bank << " (" << rule.name << "): " << puzzles.size() << " puzzles, "
      << (unique == static_cast<int>(puzzles.size()) ? "every puzzle unique" : "NOT every puzzle unique")
      << " (" << unique << " of " << puzzles.size() << ")\n";
    // Must stay ahead of the givens line, since begin() and rbegin() of an empty map cannot be
    // dereferenced.
    if (puzzles.empty()) return s.str();
    s << "  givens: min " << givens.begin()->first << ", max " << givens.rbegin()->first << ";";
    // Starts as a space and becomes ", " after the first entry, which gives " 30 x2, 31 x5" with
    // no trailing comma.
    const char* comma = " ";
    for (const auto& [n, k] : givens) {
        s << comma << n << " x" << k;
        comma = ", ";
    }
    s << "\n  hardest technique:";
    const char* separator = " ";
    for (const auto& [t, k] : hardest) {
        s << separator << techniqueName(static_cast<Technique>(t)) << " x" << k;
        separator = ", ";
    }
    s << "\n";
    if (!scores.empty()) {
        std::sort(scores.begin(), scores.end());
        // For an even number of scores this is the upper of the two middle ones: with 10, 20, 30,
        // 40 the index is 2 and the median 30.
        s << "  score: min " << scores.front() << ", median " << scores[scores.size() / 2] << ", max "
          << scores.back() << "\n";
    }
    s << "  fit the bank (difficulty " << rule.difficulty << ", " << rule.minGivens << ".." << rule.maxGivens
      << " givens, unique): " << fits << " of " << puzzles.size() << "\n";
    return s.str();
}

int runBanksCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto o = parseArgs(args, err);
    if (!o) {
        err << banksUsage();
        return 2;
    }
    if (o->command == "generate") return generate(*o, out, err);
    // Banks are loaded and printed one at a time, so output for the earlier banks has already gone
    // out when a later one fails to load.
    for (int bank = 1; bank <= 4; ++bank) {
        if (o->bank && *o->bank != bank) continue;
        const auto puzzles = loadBank(*o, bank, err);
        if (!puzzles) return 1;
        if (o->command == "summary") {
            out << bankSummary(bank, *puzzles);
            continue;
        }
        for (std::size_t i = 0; i < puzzles->size(); ++i) {
            const BankPuzzle& p = (*puzzles)[i];
            out << bank << ' ' << (i + 1) << ' ' << gridToString(p.puzzle(), '.') << ' '
                << gridToString(p.solution, '0') << '\n';
        }
    }
    return 0;
}

}  // namespace ninesquare
