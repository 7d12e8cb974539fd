// The next-step hint without the scene: one position per technique where it is the easiest step
// (the technique named, the cells acted on and justifying, the sentence filled in), the order of
// the cases (a wrong digit shown, one not shown, no technique left), the placeholders of the
// templates, and whole bank puzzles solved by following the hint alone.
#include "play/next_step.h"

#include "board/bank_tables.h"
#include "i18n/language_resources.h"
#include "i18n/text_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

// "r2c3": the screen row and column of a cell, for readable expectations.
std::string where(int cell) { return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1); }
// Taken by value, so sorting leaves the caller's vector alone. The sort runs on cell numbers
// before they become text, which gives row by row order: r1c9 (cell 8) comes before r2c1 (cell 9).
// Expected lists compared with the result must be written in that order.
std::vector<std::string> where(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> out;
    for (int c : cells) out.push_back(where(c));
    return out;
}

// Builds a candidate mask in which digit d is bit d - 1. For {1, 4} that is 1 + 8 = 9, and all
// nine digits together give 0x1FF.
std::uint16_t digits(std::initializer_list<int> ds) {
    std::uint16_t m = 0;
    for (int d : ds) m |= static_cast<std::uint16_t>(1u << (d - 1));
    return m;
}

// The position of `puzzle` after the grader's own steps, up to the first one of `technique`.
PencilGrid positionBefore(const char* puzzle, Technique technique) {
    // The puzzle text must parse, because the result is dereferenced without a check.
    PencilGrid g = pencilMarks(*parseGrid(puzzle));
    for (int guard = 0; guard < 500; ++guard) {
        // The step is tried on a copy because applyNextStep changes the grid it is given, and the
        // caller needs the grid as it stood before the step.
        PencilGrid probe = g;
        const auto s = applyNextStep(probe, Technique::XYChain);
        if (!s) break;
        // Returns g, not probe: probe already has the wanted technique applied, so the hint would
        // no longer find it there.
        if (s->technique == technique) return g;
        g = probe;
    }
    // Reached when no step is left or after 500 steps. The failure is recorded without stopping,
    // since a function that returns a value cannot use the fatal assertions, so the caller still
    // gets the last grid and its own checks run on it.
    ADD_FAILURE() << techniqueName(technique) << " never comes first in " << puzzle;
    return g;
}

// Every candidate open except where a hand-made position narrows them.
PencilGrid openGrid() {
    // Serves the two quad positions, which are written by hand as candidates and not reached by
    // playing a puzzle.
    PencilGrid g;
    g.candidates.fill(0x1FF);
    return g;
}

// The position is a function and not a stored grid, so it is built while the test runs and a
// failure inside positionBefore is reported under that technique's trace. Both cell lists must be
// in row by row order, the order where() returns.
struct TechniqueCase {
    Technique technique;
    PencilGrid (*position)();
    std::vector<std::string> acted;
    std::vector<std::string> reasons;
    const char* sentence;  // in English
};

// Puzzles where each technique is needed (the grader's own fixtures).
PencilGrid fullHouse() {
    // Row 2 of this puzzle reads 912537.64: column 7 is its one gap and 8 its one missing digit,
    // which is what the table expects.
    return positionBefore("853..19.2912537.64.478925..2.6458731.812794.647516329873891462.16.7.5389.2938.147",
                          Technique::FullHouse);
}
PencilGrid nakedSingle() {
    return positionBefore("31.297685..84.137.27683549...958312618.726.34623149857937.542188.137.5.9452918.63",
                          Technique::NakedSingle);
}
PencilGrid hiddenSingle() {
    return positionBefore("..8.56....6....5...5.823...5.......6..156..3.693247851286..57134.76....59.5738642",
                          Technique::HiddenSingle);
}
PencilGrid pointing() {
    return positionBefore("384752961...39..............9...3..5.6.579124..5146398..9...2.......57.91..967.43",
                          Technique::Pointing);
}
PencilGrid claiming() {
    return positionBefore("...68...9..847..31....9145......39.6...5..7.....76..8..15..8.....2.3..65..7..6194",
                          Technique::Claiming);
}
PencilGrid nakedPair() {
    return positionBefore(".3.56..2....7.9...7..2..1.98173.2....42.5.....9.87.23...8.2..656....7..2..96..47.",
                          Technique::NakedPair);
}
PencilGrid hiddenPair() {
    return positionBefore("......238......49..62.9..757....6.5.....4..8..5.719.4..4.9..5...96.728....146....",
                          Technique::HiddenPair);
}
PencilGrid nakedTriple() {
    return positionBefore(".1.3...5.3..5.1....8.24......4..693..62............8...96.3...1.7..8..94.....57..",
                          Technique::NakedTriple);
}
PencilGrid hiddenTriple() {
    return positionBefore("92..4......8.5..4...........5..6..13.....37...81....69..7.32.54...5.....43...6.7.",
                          Technique::HiddenTriple);
}
PencilGrid nakedQuad() {
    // Four cells of row 1 share the digits 1 to 4. Two of them together hold at least three
    // digits, as {1,2} and {2,3} do, and three of them hold all four, so no pair or triple comes
    // first. The fourth cell lies in box 2, which leaves the row as the one unit they share. The
    // other five cells keep all nine candidates and so have 1 to 4 to lose.
    PencilGrid g = openGrid();
    g.candidates[0] = digits({1, 2});
    g.candidates[1] = digits({2, 3});
    g.candidates[2] = digits({3, 4});
    g.candidates[3] = digits({1, 4});
    return g;
}
PencilGrid hiddenQuad() {
    PencilGrid g = openGrid();
    // Row 1 columns 5 to 9 lose 1 to 4, so those digits fit only in the first four cells, which
    // still hold all nine candidates. The step therefore removes 5 to 9 from them. Those four
    // cells span boxes 1 and 2; if they lay in a single box, the simpler claiming step would apply
    // first.
    for (int c = 4; c < 9; ++c) g.candidates[c] = digits({5, 6, 7, 8, 9});
    return g;
}
PencilGrid xWing() {
    return positionBefore("5......32413..2.......3.47.824....5.7......8.....7...4..7.49.1.25..6.8.314.5.37..",
                          Technique::XWing);
}
PencilGrid swordfish() {
    return positionBefore("3.2.....7..147...........191....3.58..37..92.9.8..2.....716...3....27......58..7.",
                          Technique::Swordfish);
}
PencilGrid xyWing() {
    return positionBefore("........9396....5.8.2..9.6.754..36..2..7..39..3.185..4.27..69814.8..17.....827...",
                          Technique::XYWing);
}
PencilGrid xyzWing() {
    return positionBefore("...6.37.26..79.134.....4.6585...6.....258.6.9.6.9..5..54.8.....9813..2.6..3.69...",
                          Technique::XYZWing);
}
PencilGrid xChain() {
    return positionBefore(".46.....558...12392..57.46....3.7..4.7.6.4.233.49.27...9..43.1.4.5..6..772.195.4.",
                          Technique::XChain);
}
PencilGrid xyChain() {
    return positionBefore("187..5.29629.8...55.3.9.6....1.6..47.56..328.......3..392.57.6...49......153....2",
                          Technique::XYChain);
}

// One entry per technique. The first list holds the cells the step changes: the cell filled, or
// the cells that lose a candidate. The second holds the cells that justify it. For XYWing, r2c5
// loses the 7 because it shares column 5 with wing r1c5 and row 2 with wing r2c9. For XWing, only
// column 4 has an 8 to lose, so no cell of column 2 is listed as changed. A Swordfish row may use
// just two of the three columns, as row 5 does.
const TechniqueCase kCases[] = {
    {Technique::FullHouse, fullHouse, {"r2c7"},
     {"r2c1", "r2c2", "r2c3", "r2c4", "r2c5", "r2c6", "r2c8", "r2c9"},
     "Full house: row 2 has one empty cell left, so it takes the missing 8 (row 2, column 7)."},
    {Technique::NakedSingle, nakedSingle, {"r2c1"},
     {"r1c1", "r1c2", "r1c3", "r2c3", "r2c4", "r2c5", "r2c6", "r2c7", "r2c8", "r2c9", "r3c1", "r3c2", "r3c3", "r5c1", "r6c1", "r7c1", "r8c1", "r9c1"},
     "Naked single: every other digit is ruled out for the highlighted cell, so it is 5 (row 2, column 1)."},
    {Technique::HiddenSingle, hiddenSingle, {"r2c1"},
     {"r2c2", "r2c3", "r2c4", "r2c5", "r2c6", "r2c7", "r2c8", "r2c9"},
     "Hidden single: in row 2, the 3 fits only in the highlighted cell (row 2, column 1)."},
    {Technique::Pointing, pointing, {"r7c6"},
     {"r2c6", "r3c6"},
     "Pointing: in box 2, the 4 can only go in column 6, so no other cell of column 6 can hold it."},
    {Technique::Claiming, claiming, {"r4c1", "r4c3", "r5c3"},
     {"r6c1", "r6c3"},
     "Claiming: in row 6, the 1 can only go in box 4, so no other cell of box 4 can hold it."},
    {Technique::NakedPair, nakedPair, {"r2c7", "r2c9"},
     {"r2c3", "r2c8"},
     "Naked pair: in row 2, two cells can hold only 4 and 5, so no other cell of row 2 can hold them."},
    {Technique::HiddenPair, hiddenPair, {"r1c1", "r5c1"},
     {"r2c1", "r3c1", "r4c1", "r6c1", "r7c1", "r8c1", "r9c1"},
     "Hidden pair: in column 1, the digits 1 and 9 fit only in two cells, so those cells can hold nothing else."},
    {Technique::NakedTriple, nakedTriple, {"r6c5", "r6c8", "r6c9"},
     {"r6c1", "r6c4", "r6c6"},
     "Naked triple: in row 6, three cells can hold only 4, 7 and 9, so no other cell of row 6 can hold them."},
    {Technique::HiddenTriple, hiddenTriple, {"r1c4", "r2c4", "r3c4"},
     {"r4c4", "r5c4", "r6c4", "r7c4", "r8c4", "r9c4"},
     "Hidden triple: in column 4, the digits 2, 3 and 6 fit only in three cells, so those cells can hold nothing else."},
    {Technique::NakedQuad, nakedQuad, {"r1c5", "r1c6", "r1c7", "r1c8", "r1c9"},
     {"r1c1", "r1c2", "r1c3", "r1c4"},
     "Naked quad: in row 1, four cells can hold only 1, 2, 3 and 4, so no other cell of row 1 can hold them."},
    {Technique::HiddenQuad, hiddenQuad, {"r1c1", "r1c2", "r1c3", "r1c4"},
     {"r1c5", "r1c6", "r1c7", "r1c8", "r1c9"},
     "Hidden quad: in row 1, the digits 1, 2, 3 and 4 fit only in four cells, so those cells can hold nothing else."},
    {Technique::XWing, xWing, {"r1c4", "r6c4"},
     {"r3c2", "r3c4", "r7c2", "r7c4"},
     "X-Wing: in row 3 and row 7, the 8 fits only in column 2 and column 4, so it can go nowhere else in column 2 and column 4."},
    {Technique::Swordfish, swordfish, {"r2c1", "r2c7", "r3c2", "r3c7", "r8c1", "r8c7"},
     {"r1c2", "r1c7", "r5c1", "r5c2", "r7c1", "r7c2", "r7c7"},
     "Swordfish: in row 1, row 5 and row 7, the 5 fits only in column 1, column 2 and column 7, so it can go nowhere else in column 1, column 2 and column 7."},
    {Technique::XYWing, xyWing, {"r2c5"},
     {"r1c5", "r1c8", "r2c9"},
     "XY-Wing: whichever digit the pivot takes (row 1, column 8), one of its two wings is 7, so no cell that sees both wings can hold 7."},
    {Technique::XYZWing, xyzWing, {"r5c1"},
     {"r1c1", "r6c1", "r6c3"},
     "XYZ-Wing: the pivot (row 6, column 1) or one of its two wings must be 4, so no cell that sees all three can hold 4."},
    {Technique::XChain, xChain, {"r3c3", "r4c1"},
     {"r1c1", "r1c7", "r5c3", "r5c7"},
     "X-chain: along the highlighted chain, the 1 is at one end or the other, so no cell that sees both ends can hold 1."},
    {Technique::XYChain, xyChain, {"r3c8"},
     {"r3c4", "r6c4", "r6c8", "r9c8"},
     "XY-chain: along the highlighted chain of two-candidate cells, one end or the other is 7, so no cell that sees both ends can hold 7."},
};

// Whether a step agrees with the position it came from: it places a candidate of an empty cell,
// or removes candidates the cells had.
void expectSound(const PencilGrid& position, const NextStep& step) {
    const GradeStep& s = step.detail.step;
    // A negative placedCell marks a step that places nothing and only removes candidates.
    if (s.placedCell >= 0) {
        EXPECT_EQ(position.digits[s.placedCell], 0);
        EXPECT_TRUE(position.candidates[s.placedCell] & (1u << (s.placedDigit - 1)));
    }
    // Removing a candidate that is already gone would change nothing, and following the hint would
    // then make no progress.
    for (const auto& [cell, digit] : s.eliminated) EXPECT_TRUE(position.candidates[cell] & (1u << (digit - 1)));
    // No cell may be both changed and a reason, so the two groups stay distinct.
    for (int c : step.reasons) EXPECT_EQ(std::count(step.acted.begin(), step.acted.end(), c), 0) << where(c);
}

TEST(NextStep, EachTechniqueNamesItsCellsAndFillsItsSentence) {
    for (const TechniqueCase& c : kCases) {
        SCOPED_TRACE(techniqueName(c.technique));
        const PencilGrid position = c.position();
        const NextStep step = nextStepFrom(position);
        // Fatal, because the checks below read the step's details. It ends the whole test, so
        // later table entries do not run after it.
        ASSERT_EQ(step.kind, NextStepKind::Step);
        EXPECT_EQ(step.technique, c.technique) << techniqueName(step.technique);
        EXPECT_EQ(where(step.acted), c.acted);
        EXPECT_EQ(where(step.reasons), c.reasons);
        EXPECT_EQ(nextStepText(step, LanguageResources::kEnglish), c.sentence);
        expectSound(position, step);
        // The step explained is the step the grader takes, and the position stays as it was.
        PencilGrid copy = position;
        // The grader edits its grid in place, so it gets a copy. Comparing technique, placement
        // and eliminations shows that the hint explains the very move the grader makes.
        const auto taken = applyNextStep(copy, Technique::XYChain);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->technique, step.technique);
        EXPECT_EQ(taken->placedCell, step.detail.step.placedCell);
        EXPECT_EQ(taken->eliminated, step.detail.step.eliminated);
        // Asking again for the same position must give the same cells.
        EXPECT_EQ(nextStepFrom(position).acted, step.acted);
    }
}

TEST(NextStep, EveryLanguageHasASentenceForEveryTechniqueWithNothingLeftUnfilled) {
    for (const TechniqueCase& c : kCases) {
        const NextStep step = nextStepFrom(c.position());
        // Language codes start at 1, so the count itself is a valid code.
        for (int code = 1; code <= LanguageResources::kLanguageCount; ++code) {
            SCOPED_TRACE(std::string(techniqueName(c.technique)) + " in " +
                         std::string(LanguageResources::language(code).name));
            EXPECT_TRUE(LanguageResources::hasOwnText(code, nextStepTemplate(c.technique)));
            const std::string text = nextStepText(step, code);
            // fillTemplate leaves names it does not know as they are, so a brace left in the text
            // means a translation uses a placeholder that was not filled.
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            // The digits are looked for as plain numerals, so every translation has to show them
            // in that form.
            for (int d : step.detail.reason.digits) EXPECT_NE(text.find(std::to_string(d)), std::string::npos) << text;
        }
    }
}

// A board from a bank puzzle: its solution, its givens shown.
NextStepBoard bankBoard(int bank, int number) {
    // Puzzle numbers start at 1, and each puzzle takes 81 characters in both tables: puzzle 2
    // starts at offset 81. Values are digit characters, hence the subtraction of '0'. A cell that
    // is not given is shown as 0, which stands for empty throughout.
    NextStepBoard b;
    for (int i = 0; i < 81; ++i) {
        const std::size_t at = static_cast<std::size_t>((number - 1) * 81 + i);
        b.solution[i] = static_cast<std::uint8_t>(bank_tables::values(bank)[at] - '0');
        b.given[i] = bank_tables::givens(bank)[at] == '1';
        b.shown[i] = b.given[i] ? b.solution[i] : 0;
    }
    return b;
}

// The search starts just past `after`, so passing the previous result finds the next empty cell,
// and the default of -1 starts at cell 0. The result is -1 when the board is full, which callers
// must not use as an index.
int firstEmpty(const NextStepBoard& b, int after = -1) {
    for (int c = after + 1; c < 81; ++c)
        if (b.shown[c] == 0) return c;
    return -1;
}

TEST(NextStep, AWrongDigitShownComesFirstAndOneNotShownIsNeverPlaced) {
    NextStepBoard b = bankBoard(1, 1);
    const int hidden = firstEmpty(b), shown = firstEmpty(b, hidden);
    // solution % 9 + 1 is a digit from 1 to 9 that is never the solution: 4 becomes 5 and 9
    // becomes 1.
    b.shown[hidden] = static_cast<std::uint8_t>(b.solution[hidden] % 9 + 1);
    b.shown[shown] = static_cast<std::uint8_t>(b.solution[shown] % 9 + 1);
    // Only the later of the two wrong digits is marked as shown. The hint must name this one,
    // although the unmarked one comes first on the board.
    b.wrongShown[shown] = true;
    NextStep step = findNextStep(b, {});
    ASSERT_EQ(step.kind, NextStepKind::WrongDigit);
    EXPECT_EQ(step.acted, std::vector<int>{shown});
    EXPECT_EQ(step.digit, b.shown[shown]);
    EXPECT_EQ(nextStepText(step, LanguageResources::kEnglish),
              "This " + std::to_string(b.shown[shown]) + " does not fit the solution (row " +
                  std::to_string(shown / 9 + 1) + ", column " + std::to_string(shown % 9 + 1) +
                  "). Remove it or try another digit.");

    // Not shown yet: no step, no cell, one fixed sentence in every language.
    b.wrongShown[shown] = false;
    // Both wrong digits are now unmarked. The hint may say that a mistake exists, but the empty
    // lists and the zero digit keep it from giving away where.
    step = findNextStep(b, {});
    EXPECT_EQ(step.kind, NextStepKind::HiddenMistake);
    EXPECT_TRUE(step.acted.empty());
    EXPECT_TRUE(step.reasons.empty());
    EXPECT_EQ(step.digit, 0);
    for (int code = 1; code <= LanguageResources::kLanguageCount; ++code)
        EXPECT_EQ(nextStepText(step, code), LanguageResources::text(code, TextKey::nextStepHiddenMistake));
}

TEST(NextStep, WrongDigitsAreNoFactsAndProvenEliminationsStay) {
    NextStepBoard b = bankBoard(1, 1);
    const int c = firstEmpty(b);
    const int wrong = b.solution[c] % 9 + 1;
    b.shown[c] = static_cast<std::uint8_t>(wrong);
    // The wrong digit counts as an empty cell, and it takes no candidate from its neighbours: the
    // candidates equal those of the same board without it.
    const PencilGrid seen = visiblePosition(b, {});
    EXPECT_EQ(seen.digits[c], 0);
    EXPECT_EQ(seen.candidates, pencilMarks(visiblePosition(bankBoard(1, 1), {}).digits).candidates);

    // A proven elimination is kept; one that would remove the solution digit is no proof.
    const NextStepBoard clean = bankBoard(1, 1);
    const PencilGrid open = visiblePosition(clean, {});
    int other = 0;
    // Picks the lowest digit that is still a candidate of the cell but not its solution. The
    // search must succeed, since `other` is used below as a shift of other - 1.
    for (int d = 1; d <= 9 && !other; ++d)
        if (d != clean.solution[c] && (open.candidates[c] & (1u << (d - 1)))) other = d;
    ASSERT_NE(other, 0);
    // Both removals name the same cell. The first is applied and the second ignored, so exactly
    // one bit differs from the open position.
    const PencilGrid narrowed = visiblePosition(clean, {{c, other}, {c, clean.solution[c]}});
    EXPECT_EQ(narrowed.candidates[c], open.candidates[c] & ~(1u << (other - 1)));
}

// Follows the hint alone: places what a step places, keeps what it removes, until solved.
// Returns the techniques it used; fails on a step that disagrees with the solution.
std::vector<int> solveByHints(int bank, int number, NextStepKind* end = nullptr) {
    NextStepBoard b = bankBoard(bank, number);
    // The board stores digits only, so removed candidates have to be carried along and handed back
    // on each call. Without them an elimination would be forgotten and the same step offered again
    // until the guard ran out.
    std::vector<std::pair<int, int>> proven;
    std::vector<int> uses(kTechniqueCount, 0);
    for (int guard = 0; guard < 1000; ++guard) {
        const NextStep step = findNextStep(b, proven);
        // Recorded before the loop breaks, so the caller sees why it ended: solved, or no step
        // left. It stays at Step if the guard runs out, which a caller expecting Solved reports as
        // a failure.
        if (end) *end = step.kind;
        if (step.kind != NextStepKind::Step) break;
        ++uses[static_cast<int>(step.technique)];
        const GradeStep& s = step.detail.step;
        if (s.placedCell >= 0) {
            EXPECT_EQ(s.placedDigit, b.solution[s.placedCell]) << bank << "-" << number;
            b.shown[s.placedCell] = static_cast<std::uint8_t>(s.placedDigit);
        }
        for (const auto& e : s.eliminated) {
            // Removing the solution digit would make the rest of the solve wrong, so each
            // elimination is checked before it is kept.
            EXPECT_NE(e.second, b.solution[e.first]) << bank << "-" << number;
            proven.push_back(e);
        }
    }
    return uses;
}

TEST(NextStep, EveryEasyMediumAndHardBankPuzzleIsSolvedByFollowingTheHintAlone) {
    for (int bank = 1; bank <= 3; ++bank) {
        std::vector<int> total(kTechniqueCount, 0);
        for (int number = 1; number <= 100; ++number) {
            NextStepKind end = NextStepKind::NoStep;
            const std::vector<int> uses = solveByHints(bank, number, &end);
            // Stops at the first puzzle that is not finished, naming its bank and number.
            ASSERT_EQ(end, NextStepKind::Solved) << "bank " << bank << " puzzle " << number;
            for (int t = 0; t < kTechniqueCount; ++t) total[static_cast<std::size_t>(t)] += uses[static_cast<std::size_t>(t)];
        }
        // The banks' grades: the easy bank needs singles only, the medium and hard ones more.
        int beyondSingles = 0, beyondSubsets = 0;
        // Both sums rely on the techniques being declared from easiest to hardest: from Pointing
        // on lies everything past the singles, and from NakedQuad on everything past pairs and
        // triples. They cover the whole bank, so one puzzle that needs such a technique is enough
        // for the medium and hard banks.
        for (int t = static_cast<int>(Technique::Pointing); t < kTechniqueCount; ++t) beyondSingles += total[static_cast<std::size_t>(t)];
        for (int t = static_cast<int>(Technique::NakedQuad); t < kTechniqueCount; ++t) beyondSubsets += total[static_cast<std::size_t>(t)];
        if (bank == 1) {
            EXPECT_EQ(beyondSingles, 0);
        } else {
            EXPECT_GT(beyondSingles, 0);
        }
        if (bank == 3) {
            EXPECT_GT(beyondSubsets, 0);
        }
    }
}

TEST(NextStep, WhereNoTechniqueAppliesItSaysSoAndPointsToTheOtherHints) {
    // Some expert puzzles need a guess: the hint stops there and names no cell.
    int stuck = 0;
    // Puzzle numbers start at 1, so 0 can mean that none was found, and the loop stops at the
    // first puzzle where the hint gives out.
    for (int number = 1; number <= 100 && !stuck; ++number) {
        NextStepKind end = NextStepKind::Solved;
        solveByHints(4, number, &end);
        if (end == NextStepKind::NoStep) stuck = number;
    }
    ASSERT_NE(stuck, 0) << "no expert puzzle needs a guess";
    // The step is built by hand with just its kind set, since the sentence does not depend on a
    // board.
    NextStep none;
    none.kind = NextStepKind::NoStep;
    EXPECT_EQ(nextStepText(none, LanguageResources::kEnglish),
              "No step of logic is left to show here: this puzzle needs a guess. Try the magnifier or the lamp.");
}

TEST(TextTemplate, FillsKnownNamesAndLeavesTheRest) {
    EXPECT_EQ(fillTemplate("{digit} in {unit}", {{"digit", "7"}, {"unit", "box 4"}}), "7 in box 4");
    EXPECT_EQ(fillTemplate("{a}{a}", {{"a", "x"}}), "xx");
    // An unknown name, lone braces and an opening brace with no end all pass through unchanged, so
    // a mistyped placeholder stays visible in the text.
    EXPECT_EQ(fillTemplate("{typo} stays, { and } too, {", {{"a", "x"}}), "{typo} stays, { and } too, {");
    // The value contains its own placeholder. A fill that searched its output again until nothing
    // matched would never finish here.
    EXPECT_EQ(fillTemplate("{a}", {{"a", "{a}"}}), "{a}") << "a value is not filled again";
    EXPECT_EQ(fillTemplate("", {}), "");
}

}  // namespace
}  // namespace ninesquare
