// The authoring command `ninesquare-banks`: generate the bank files, summarise or list banks.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/bank_text.h"

namespace ninesquare {

// Runs the command with its arguments (without the program name). Returns the exit code:
// 0 done, 1 a file could not be read or written or holds a bad bank, 2 bad arguments (the
// usage goes to `err`).
//   generate --seed N [--out DIR] [--count N] [--bank B]   writes DIR/bank1.txt .. bank4.txt
//   summary [--from DIR]                                   per bank: givens, grades, uniqueness
//   list [--from DIR] [--bank B]                           one line per puzzle
// Without --from, summary and list read the banks built into the game.
int runBanksCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage text.
std::string banksUsage();

// The summary of one bank's puzzles, as the summary command prints it.
std::string bankSummary(int bank, const std::vector<BankPuzzle>& puzzles);

// The banks built into the game, bank 1..4.
std::vector<BankPuzzle> builtInBank(int bank);

}  // namespace ninesquare
