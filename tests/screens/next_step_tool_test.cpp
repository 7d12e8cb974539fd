// The next-step tool on the board, pressed as a player would: what it shows and what it leaves
// alone, the one-time tip, wrong digits in both checking modes, its texts in every language, and
// whole bank puzzles solved by following it alone.
#include "tests/screens/nav_fixture.h"

#include "i18n/language_resources.h"
#include "play/next_step.h"

#include <algorithm>
#include <set>

namespace ninesquare::testing {
namespace {

class NextStepTool : public NavFixture {
protected:
    static CellRef at(int flat) { return {flat / 9 + 1, flat % 9 + 1}; }
    static std::string markName(int flat) {
        return "nextStep:" + std::to_string(flat / 9 + 1) + "," + std::to_string(flat % 9 + 1);
    }
    // The cells marked (a mark with its outline), in flat order; the other cells of a step are
    // only dimmed (a mark without an outline).
    std::vector<int> marksShown() const {
        std::vector<int> out;
        for (int c = 0; c < 81; ++c)
            if (shown(markName(c)) && image(markName(c) + ".outline").color().a > 0.0f) out.push_back(c);
        return out;
    }
    int marksActive() const {
        int n = 0;
        for (int c = 0; c < 81; ++c) n += shown(markName(c));
        return n;
    }
    static std::vector<int> sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    std::string cardText() const { return text("nextStepCardText").text(); }
    // What the board's cells look like: every cell's background colour and sprite and its digit
    // label's text and colour.
    std::vector<std::string> boardLook() const {
        std::vector<std::string> out;
        for (int c = 0; c < 81; ++c) {
            GameObject& o = cell(at(c).x, at(c).y);
            const Image* im = GameOyna::imageOf(&o);
            const Text* t = GameOyna::digitLabel(o);
            const auto bg = im->color().toBytes(), fg = t->color().toBytes();
            out.push_back(im->sprite() + " " + std::to_string(bg[0]) + "," + std::to_string(bg[1]) + "," +
                          std::to_string(bg[2]) + " " + t->text() + " " + std::to_string(fg[0]) + "," +
                          std::to_string(fg[1]) + "," + std::to_string(fg[2]));
        }
        return out;
    }
    // A tip already seen, so the card holds the step's sentence alone.
    void tipSeen() { prefs().setInt("next_step_tip", 1); }
};

TEST_F(NextStepTool, ShowsTheStepOverTheBoardAndChangesNothingOfTheGame) {
    returningPlayer(1, 1);
    tipSeen();
    startAndPlay();
    select(firstEmpty());
    const int moves = g->hamleGercekDeger, presses = g->buttonRakamBasildiSayisi;
    const std::size_t history = g->oynananHamleler.size();
    const std::vector<std::string> look = boardLook();
    const auto stored = prefs().snapshot();

    press("nextStepButton");
    const NextStep& s = g->nextStepShown;
    ASSERT_EQ(s.kind, NextStepKind::Step);
    EXPECT_TRUE(shown("nextStepCard"));
    EXPECT_EQ(cardText(), nextStepText(s, LanguageResources::kEnglish));
    EXPECT_EQ(cardText().rfind(s.technique == Technique::FullHouse ? "Full house: " : "Naked single: ", 0), 0u)
        << cardText();
    std::vector<int> both = s.acted;
    both.insert(both.end(), s.reasons.begin(), s.reasons.end());
    EXPECT_EQ(marksShown(), sorted(both));
    // Two roles, two looks: the acted-on cells and the justifying ones differ in fill and outline.
    ASSERT_FALSE(s.reasons.empty());
    const std::string acted = markName(s.acted.at(0)), reason = markName(s.reasons.at(0));
    EXPECT_NE(bytes(image(acted + ".fill").color()), bytes(image(reason + ".fill").color()));
    EXPECT_NE(bytes(image(acted + ".outline").color()), bytes(image(reason + ".outline").color()));
    EXPECT_LT(image(acted + ".fill").color().a, 0.5f) << "a soft fill lets the board show through";
    EXPECT_EQ(marksActive(), 81) << "every other cell is dimmed";

    // Nothing of the game moved: no digit, no move, no cell press, the cells' own colours, the store.
    EXPECT_EQ(g->hamleGercekDeger, moves);
    EXPECT_EQ(g->oynananHamleler.size(), history);
    EXPECT_EQ(g->buttonRakamBasildiSayisi, presses);
    EXPECT_EQ(boardLook(), look);
    EXPECT_EQ(prefs().snapshot(), stored);
    EXPECT_EQ(rec(at(s.acted[0])).buttonDeger, 0);

    // The next press of a cell dismisses it (and counts as the cell press it is).
    select(at(s.reasons[0]));
    EXPECT_FALSE(shown("nextStepCard"));
    EXPECT_EQ(marksActive(), 0);
    EXPECT_EQ(g->buttonRakamBasildiSayisi, presses + 1);
}

TEST_F(NextStepTool, AnyToolOrTheCardItselfDismissesIt) {
    returningPlayer(1, 1);
    tipSeen();
    startAndPlay();
    select(firstEmpty());
    for (const char* other : {"notButton", "deleteButton", "yardimButton", "odulluLambaButton", "adimBackButton",
                              "nextStepCard", "pad:5"}) {
        SCOPED_TRACE(other);
        press("nextStepButton");
        ASSERT_TRUE(shown("nextStepCard"));
        if (std::string(other) == "notButton") {
            press(other);
            press(other);  // back out of note mode
        } else if (object(other).getComponent<Button>()->interactable()) {
            press(other);
        } else {
            g->NextStepDismiss();  // the tool is disabled now; what its press would do
        }
        EXPECT_FALSE(shown("nextStepCard"));
        EXPECT_EQ(marksActive(), 0);
    }
}

TEST_F(NextStepTool, TheFirstUseShowsAOneTimeTip) {
    returningPlayer(1, 1);
    startAndPlay();
    const std::string tip(LanguageResources::text(LanguageResources::kEnglish, TextKey::nextStepTip));
    press("nextStepButton");
    EXPECT_EQ(cardText(), tip + "\n\n" + nextStepText(g->nextStepShown, LanguageResources::kEnglish));
    EXPECT_EQ(PlayerPrefsManager::GetNextStepTipShown(), 1);
    press("nextStepCard");
    press("nextStepButton");
    EXPECT_EQ(cardText().find(tip), std::string::npos);
    restart();
    press(shown("panelOncekiOyun") ? "panelOncekiOyun.oncekiOyunEskiOyunaDevam" : "zorlukSecPanel:0");
    ASSERT_TRUE(g->isGamePlaying);
    press("nextStepButton");
    EXPECT_EQ(cardText().find(tip), std::string::npos) << "once, across starts";
    // A damaged value reads as "not shown" rather than breaking anything.
    prefs().setInt("next_step_tip", 7);
    EXPECT_EQ(PlayerPrefsManager::GetNextStepTipShown(), 0);
}

TEST_F(NextStepTool, InAutomaticCheckingAWrongDigitComesFirst) {
    returningPlayer(1, 1);
    tipSeen();
    startAndPlay();
    const CellRef c = firstEmpty();
    place(c, wrongDigit(c));
    press("nextStepButton");
    const NextStep& s = g->nextStepShown;
    ASSERT_EQ(s.kind, NextStepKind::WrongDigit);
    const int flat = (c.x - 1) * 9 + (c.y - 1);
    EXPECT_EQ(s.acted, std::vector<int>{flat});
    EXPECT_EQ(marksShown(), std::vector<int>{flat});
    EXPECT_EQ(cardText(), "This " + std::to_string(wrongDigit(c)) + " does not fit the solution (row " +
                              std::to_string(c.x) + ", column " + std::to_string(c.y) +
                              "). Remove it or try another digit.");
}

TEST_F(NextStepTool, InManualCheckingAHiddenWrongDigitIsNeverPlacedOrPointedAt) {
    returningPlayer(1, 1);
    tipSeen();
    prefs().setInt("hatali_button", 0);
    startAndPlay();
    const CellRef c = firstEmpty();
    place(c, wrongDigit(c));
    press("nextStepButton");
    const NextStep& s = g->nextStepShown;
    EXPECT_EQ(s.kind, NextStepKind::HiddenMistake);
    EXPECT_TRUE(s.acted.empty());
    EXPECT_TRUE(s.reasons.empty());
    EXPECT_EQ(marksActive(), 0) << "no highlight, no dimming gives the place away";
    EXPECT_EQ(cardText(), "A digit on the board does not fit the solution. Press the check button to find it.");
    EXPECT_TRUE(shown("kontrolEtBtn")) << "the card leaves the check button in sight";

    // After a check the wrong digit is shown, and the hint points at it.
    press("kontrolEtBtn");
    press("nextStepButton");
    EXPECT_EQ(g->nextStepShown.kind, NextStepKind::WrongDigit);
    EXPECT_EQ(marksShown(), std::vector<int>{(c.x - 1) * 9 + (c.y - 1)});
}

TEST_F(NextStepTool, OnlyWhileAGameIsBeingPlayed) {
    returningPlayer(1, 1);
    tipSeen();
    startAndPlay();
    press("menuButton");
    ASSERT_FALSE(g->isGamePlaying);
    g->NextStepButtonPressed();  // its button lies under the menu's backdrop
    EXPECT_FALSE(shown("nextStepCard"));
}

TEST_F(NextStepTool, SpeaksEveryLanguage) {
    returningPlayer(1, 1);
    tipSeen();
    startAndPlay();
    for (int code = 1; code <= LanguageResources::kLanguageCount; ++code) {
        SCOPED_TRACE(std::string(LanguageResources::language(code).name));
        g->DilSecimiYapidi(code);
        EXPECT_EQ(text("NextStep_Text").text(), LanguageResources::text(code, TextKey::nextStepCaption));
        press("nextStepButton");
        EXPECT_EQ(cardText(), nextStepText(g->nextStepShown, code));
        EXPECT_EQ(cardText().find('{'), std::string::npos);
        press("nextStepCard");
    }
}

// Presses "next step" and does what it proves: places the digit of a single, and for an
// elimination keeps the test's own candidates (checking that each removed one was still open),
// until the puzzle is solved.
TEST_F(NextStepTool, AnEasyAMediumAndAHardBankPuzzleAreSolvedByFollowingItAlone) {
    for (const int bank : {1, 2, 3}) {
        SCOPED_TRACE("bank " + std::to_string(bank));
        freshStore();
        returningPlayer(bank, 1);
        tipSeen();
        startAndPlay();
        std::set<std::pair<int, int>> removed;  // the test's candidate model: eliminations kept
        std::set<Technique> used;
        int placements = 0;
        for (int guard = 0; guard < 400 && g->isGameStarting; ++guard) {
            press("nextStepButton");
            const NextStep s = g->nextStepShown;
            ASSERT_EQ(s.kind, NextStepKind::Step) << cardText();
            used.insert(s.technique);
            const GradeStep& step = s.detail.step;
            if (step.placedCell >= 0) {
                place(at(step.placedCell), step.placedDigit);
                ASSERT_FALSE(rec(at(step.placedCell)).buttonHataliRakammi);
                ++placements;
                continue;
            }
            ASSERT_FALSE(step.eliminated.empty());
            for (const auto& e : step.eliminated) {
                const ButtonRakam& r = rec(at(e.first));
                ASSERT_EQ(r.buttonDeger, 0);
                ASSERT_NE(e.second, r.buttonIlkDeger) << "an elimination never removes the solution";
                ASSERT_TRUE(removed.insert(e).second) << "each elimination is shown once";
                EXPECT_NE(text(markName(e.first) + ".removed").text().find("-" + std::to_string(e.second)),
                          std::string::npos)
                    << "the cell says what it loses";
            }
        }
        EXPECT_FALSE(g->isGameStarting);
        EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(bank, 1), 1);
        EXPECT_EQ(g->buttonRakamBasildiSayisi, placements) << "only the cells pressed count";
        const bool beyondSingles = std::any_of(used.begin(), used.end(), [](Technique t) { return t > Technique::HiddenSingle; });
        EXPECT_EQ(beyondSingles, bank > 1);
        scene.reset();
    }
}

}  // namespace
}  // namespace ninesquare::testing
