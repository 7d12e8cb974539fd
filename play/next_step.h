// The "next step" hint: the easiest deduction from what the player can see, the cells it acts on
// and the cells that justify it, and the sentence that names it. Nothing here touches the scene.
//
// What a caller must know:
// - Cells are numbered in the flat order of the banks: cell = 9 * (X - 1) + (Y - 1); X is the
//   screen row (1 at the top), Y the screen column (1 at the left), units are named that way.
// - Only the givens and the player's right digits are facts; a wrong digit counts as an empty
//   cell, and the player's notes play no part. `proven` holds eliminations earlier hints showed
//   (every one is true of the solution, so they stay true whatever the player does later).
#pragma once

#include "i18n/text_keys.h"
#include "tools/grader.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ninesquare {

struct NextStepBoard {
    Grid shown{};                     // the digits on the board, 0 for an empty cell
    Grid solution{};
    std::array<bool, 81> given{};
    std::array<bool, 81> wrongShown{};  // a wrong digit the player has been shown as wrong
};

enum class NextStepKind : std::uint8_t {
    Step,          // a deduction: technique, cells and sentence
    WrongDigit,    // a wrong digit the player has seen: it comes first (acted = that cell)
    HiddenMistake, // a wrong digit not shown yet: no step, no cell named
    NoStep,        // no technique of the grader applies (a guess is needed)
    Solved,        // nothing left to find
};

struct NextStep {
    NextStepKind kind = NextStepKind::NoStep;
    Technique technique = Technique::Guess;
    ExplainedStep detail;          // for Step
    std::vector<int> acted;        // cells the step acts on
    std::vector<int> reasons;      // cells that justify it (never one of `acted`)
    int digit = 0;                 // the digit placed, removed, or found wrong
};

// The candidate position the player can see: givens and right digits, with every candidate
// those leave, less the eliminations in `proven`.
PencilGrid visiblePosition(const NextStepBoard& board, const std::vector<std::pair<int, int>>& proven);

// The next step for the board (see NextStepKind for the order of the cases).
NextStep findNextStep(const NextStepBoard& board, const std::vector<std::pair<int, int>>& proven);

// The step from a candidate position of its own (fixtures and tools); kind Step, NoStep or Solved.
NextStep nextStepFrom(const PencilGrid& position);

// The sentence that names the step and says what it proves, in the language with that code.
std::string nextStepText(const NextStep& step, int languageCode);

// The template key of each technique (Guess has none: the NoStep text serves it).
TextKey nextStepTemplate(Technique t);

}  // namespace ninesquare
