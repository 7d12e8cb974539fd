// The packed banks: the built-in tables unpack to exactly the bank files, a grid that repeats a
// digit survives packing, the packing is compact, and broken bytes are refused.
#include "board/bank_packing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/bank_tables.h"

namespace ninesquare {
namespace {

// Bank 1, puzzle 1 of the checked-in files.
constexpr std::string_view kSolution =
    "831729465259634178647851293796215384318476529425983617962348751574192836183567942";
constexpr std::string_view kGivens =
    "011010100010101101001010100010001101010011010101001010001010100101101010001010110";

struct Puzzle {
    std::string values, givens;
};

// Packs the puzzles and unpacks them again.
std::vector<Puzzle> roundTrip(const std::vector<Puzzle>& in, std::size_t* bytes = nullptr) {
    std::string values, givens;
    for (const auto& p : in) {
        values += p.values;
        givens += p.givens;
    }
    const int n = static_cast<int>(in.size());
    bank_packing::BitCount count;
    for (const auto& p : in) bank_packing::packPuzzle(p.values, p.givens, count);
    bank_packing::BitArray<4096> out;
    for (const auto& p : in) bank_packing::packPuzzle(p.values, p.givens, out);
    EXPECT_EQ(out.at, count.bits);
    const std::size_t size = (count.bits + 7) / 8;
    EXPECT_EQ(size, bank_packing::packedBytes(values, givens, n));
    if (bytes) *bytes = size;
    std::string v(values.size(), '?'), g(givens.size(), '?');
    EXPECT_TRUE(bank_packing::unpack(out.bytes.data(), size, n, v.data(), g.data()));
    std::vector<Puzzle> back;
    for (int p = 0; p < n; ++p) back.push_back({v.substr(p * 81, 81), g.substr(p * 81, 81)});
    return back;
}

TEST(BankPacking, BuiltInTablesAreTheBankFiles) {
    std::size_t packedTotal = 0;
    for (int bank = 1; bank <= bank_tables::kBanks; ++bank) {
        std::ifstream file(std::string(NINESQUARE_BANK_DIR) + "/bank" + std::to_string(bank) + ".txt");
        ASSERT_TRUE(file) << "bank " << bank;
        std::string line, values, givens;
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            values += line.substr(0, 81);
            givens += line.substr(82, 81);
        }
        EXPECT_EQ(std::string(bank_tables::values(bank)), values) << "bank " << bank;
        EXPECT_EQ(std::string(bank_tables::givens(bank)), givens) << "bank " << bank;
        packedTotal += bank_tables::packed(bank).size();
    }
    // The text is 2 x 81 characters a puzzle; packed, a sound puzzle takes about 22 bytes.
    EXPECT_LT(packedTotal, 400u * 24u);
}

TEST(BankPacking, SoundAndUnsoundGridsComeBackAsTheyWere) {
    std::string twice(kSolution);
    std::swap(twice[0], twice[1]);  // two digits trade places: each is now twice in a row and a column
    std::string lastCell(kSolution);
    lastCell[80] = lastCell[80] == '9' ? '1' : '9';
    const std::vector<Puzzle> cases = {
        {std::string(kSolution), std::string(kGivens)},
        {twice, std::string(kGivens)},
        {lastCell, std::string(81, '1')},
        {std::string(81, '5'), std::string(81, '0')},
        {std::string(kSolution), std::string(81, '0')},
    };
    std::size_t bytes = 0;
    const std::vector<Puzzle> back = roundTrip(cases, &bytes);
    ASSERT_EQ(back.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(back[i].values, cases[i].values) << "case " << i;
        EXPECT_EQ(back[i].givens, cases[i].givens) << "case " << i;
    }
    EXPECT_TRUE(bank_packing::isSoundGrid(kSolution));
    EXPECT_FALSE(bank_packing::isSoundGrid(twice));
    EXPECT_FALSE(bank_packing::isSoundGrid(lastCell));
    // A sound grid: its flag, 81 givens flags and few bits a cell; one that repeats a digit: its
    // flag, the givens and four bits a digit.
    bank_packing::BitCount soundBits, unsoundBits;
    bank_packing::packPuzzle(cases[0].values, cases[0].givens, soundBits);
    bank_packing::packPuzzle(cases[1].values, cases[1].givens, unsoundBits);
    EXPECT_LE(soundBits.bits, 24u * 8u);
    EXPECT_EQ(unsoundBits.bits, 1u + 81u + 81u * 4u);
    EXPECT_EQ(bytes, (2 * soundBits.bits + 3 * unsoundBits.bits + 7) / 8);
}

TEST(BankPacking, BrokenBytesAreRefused) {
    const std::string values(kSolution), givens(kGivens);
    bank_packing::BitArray<64> out;
    bank_packing::packPuzzle(values, givens, out);
    const std::size_t size = (out.at + 7) / 8;
    char v[2 * 81], g[2 * 81];
    ASSERT_TRUE(bank_packing::unpack(out.bytes.data(), size, 1, v, g));
    EXPECT_FALSE(bank_packing::unpack(out.bytes.data(), size - 2, 1, v, g)) << "bytes that end early";
    EXPECT_FALSE(bank_packing::unpack(out.bytes.data(), size, 2, v, g)) << "fewer puzzles than asked";
    // An unsound grid whose first digit reads 0.
    bank_packing::BitArray<64> raw;
    raw.put(0, 1);
    for (int c = 0; c < 81; ++c) raw.put(0, 1);
    for (int c = 0; c < 81; ++c) raw.put(c == 0 ? 0 : 5, 4);
    EXPECT_FALSE(bank_packing::unpack(raw.bytes.data(), (raw.at + 7) / 8, 1, v, g)) << "a digit 0";
}

// Packing runs while compiling: the same code must work in a constant expression.
constexpr bool packsAtCompileTime() {
    constexpr std::size_t n = bank_packing::packedBytes(kSolution, kGivens, 1);
    const auto bytes = bank_packing::pack<n>(kSolution, kGivens, 1);
    char v[81] = {}, g[81] = {};
    if (!bank_packing::unpack(bytes.data(), bytes.size(), 1, v, g)) return false;
    return std::string_view(v, 81) == kSolution && std::string_view(g, 81) == kGivens;
}
static_assert(packsAtCompileTime());

}  // namespace
}  // namespace ninesquare
