// The four puzzle banks SuList1..SuList4: scene behaviours that answer for one cell of one
// puzzle at a time from the tables built into the game.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/bank_tables.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/log.h"

namespace ninesquare {

// What the four bank classes share. `Bank` is the class itself (it holds the statics),
// `Number` the bank 1..4, `LogsValueLookups` whether a value lookup writes its log line.
//
// Life: when created (awake) the first object of a class registers itself in the class's
// instance static; a later object of the same class destroys its whole scene object and
// registers nothing. The registered object fills its tables at creation, so every bank can be
// read from the first start step on, whatever the order the scene creates its objects in. When
// the registered object goes (destroyed, or its scene torn down) the statics are cleared, so
// the next scene starts afresh.
template <class Bank, int Number, bool LogsValueLookups>
class PuzzleBank : public Behaviour {
public:
    using Table = std::array<std::array<std::int32_t, 9>, 9>;
    using Mask = std::array<std::array<bool, 9>, 9>;

    // [puzzle - 1][X - 1][Y - 1]; empty until the tables are filled.
    std::vector<Table> sudokuListDegerAna;
    std::vector<Mask> sudokuListGorunuyormuAna;

    // The solution digit of cell (X = y, Y = z) of puzzle x (all 1-based), also kept in the
    // class's static sudokuListDeger. Banks 2..4 first write "x=<x-1>, y=<y>, z=<z>" to the
    // developer log. An index outside 1..100 / 1..9 (or a bank not filled yet) throws
    // std::out_of_range and leaves the static as it was.
    std::int32_t sudokuListDegerGetir(std::int32_t x, std::int32_t y, std::int32_t z) {
        if constexpr (LogsValueLookups)
            Log::write("x=" + std::to_string(x - 1) + ", y=" + std::to_string(y) + ", z=" + std::to_string(z));
        check(x, y, z, sudokuListDegerAna.size());
        const std::int32_t value = sudokuListDegerAna[x - 1][y - 1][z - 1];
        Bank::sudokuListDeger = value;
        return value;
    }

    // Whether that cell is a given, also kept in the class's static sudokuListGorunuyormu.
    // Never logs. Out of range as above.
    bool sudokuListGorunuyormuGetir(std::int32_t x, std::int32_t y, std::int32_t z) {
        check(x, y, z, sudokuListGorunuyormuAna.size());
        const bool given = sudokuListGorunuyormuAna[x - 1][y - 1][z - 1];
        Bank::sudokuListGorunuyormu = given;
        return given;
    }

    bool filled() const { return !sudokuListDegerAna.empty(); }

    void awake() override {
        Bank*& instance = Bank::instanceSlot();
        if (instance == nullptr) {
            instance = self();
        } else if (instance != self()) {
            scene().destroy(&gameObject());
            return;
        }
        fillTables();
    }

    void onDestroy() override {
        if (Bank::instanceSlot() != self()) return;
        Bank::instanceSlot() = nullptr;
        Bank::sudokuListDeger = 0;
        Bank::sudokuListGorunuyormu = false;
    }

    bool needsFrames() const override { return false; }  // no per-frame work

private:
    Bank* self() { return static_cast<Bank*>(this); }

    static void check(std::int32_t x, std::int32_t y, std::int32_t z, std::size_t puzzles) {
        if (x < 1 || static_cast<std::size_t>(x) > puzzles || y < 1 || y > 9 || z < 1 || z > 9)
            throw std::out_of_range("SuList" + std::to_string(Number) + ": no cell (" + std::to_string(x) + ", " +
                                    std::to_string(y) + ", " + std::to_string(z) + ")");
    }

    // Givens first, then values, from the built-in tables; the statics start again at 0/false.
    void fillTables() {
        const char* givens = bank_tables::givens(Number);
        const char* values = bank_tables::values(Number);
        sudokuListGorunuyormuAna.assign(bank_tables::kPuzzles, Mask{});
        sudokuListDegerAna.assign(bank_tables::kPuzzles, Table{});
        for (int p = 0; p < bank_tables::kPuzzles; ++p)
            for (int i = 0; i < 9; ++i)
                for (int j = 0; j < 9; ++j) {
                    const int flat = (p * 9 + i) * 9 + j;
                    sudokuListGorunuyormuAna[p][i][j] = givens[flat] == '1';
                    sudokuListDegerAna[p][i][j] = values[flat] - '0';
                }
        Bank::sudokuListDeger = 0;
        Bank::sudokuListGorunuyormu = false;
    }
};

// Bank 1, easy. Its value lookups write no log line.
class SuList1 : public PuzzleBank<SuList1, 1, false> {
public:
    static inline SuList1* suList1 = nullptr;
    static inline std::int32_t sudokuListDeger = 0;
    static inline bool sudokuListGorunuyormu = false;
    static SuList1*& instanceSlot() { return suList1; }
};

// Bank 2, medium.
class SuList2 : public PuzzleBank<SuList2, 2, true> {
public:
    static inline SuList2* suList2 = nullptr;
    static inline std::int32_t sudokuListDeger = 0;
    static inline bool sudokuListGorunuyormu = false;
    static SuList2*& instanceSlot() { return suList2; }
};

// Bank 3, hard.
class SuList3 : public PuzzleBank<SuList3, 3, true> {
public:
    static inline SuList3* suList3 = nullptr;
    static inline std::int32_t sudokuListDeger = 0;
    static inline bool sudokuListGorunuyormu = false;
    static SuList3*& instanceSlot() { return suList3; }
};

// Bank 4, expert.
class SuList4 : public PuzzleBank<SuList4, 4, true> {
public:
    static inline SuList4* suList4 = nullptr;
    static inline std::int32_t sudokuListDeger = 0;
    static inline bool sudokuListGorunuyormu = false;
    static SuList4*& instanceSlot() { return suList4; }
};

}  // namespace ninesquare
