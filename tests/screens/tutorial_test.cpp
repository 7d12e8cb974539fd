// The how-to-play tutorial: opened from the menu over the paused game, its nine pages with the
// counter, the text, the overlays and the arrows, the check button it shows in automatic
// checking, overlays that follow the controls they mark, and closing back to the menu.
#include "i18n/language_resources.h"
#include "platform/headless/script_runner.h"
#include "tests/screens/nav_fixture.h"

#include <map>

namespace ninesquare::testing {
namespace {

// The overlays of each page and the objects each one marks.
struct Overlay {
    // An object name looked up as it stands: page 2's overlay lacks the prefix that the other
    // pages' names begin with.
    const char* name;
    std::vector<std::string> marks;
};
// Builds the page table afresh on each call, keyed by page number from 1 to 9. Page 1 has three
// overlays over one row, one column and one block; the other pages have one each. A mark is an
// object name, so renaming a control means changing it here too.
std::map<int, std::vector<Overlay>> pages() {
    std::vector<std::string> row, column, pad;
    for (int k = 1; k <= 9; ++k) {
        row.push_back("cell:2," + std::to_string(k));
        column.push_back("cell:" + std::to_string(k) + ",8");
        pad.push_back("pad:" + std::to_string(k));
    }
    return {
        {1, {{"NasilOynanirAdim1ImageSatir", row}, {"NasilOynanirAdim1ImageStun", column}, {"NasilOynanirAdim1ImageBlock", {"RakamPanelleri:5"}}}},
        {2, {{"Adim2ImageNotSeciliButton", {"cell:5,5"}}}},
        {3, {{"NasilOynanirAdim3ImageAltRakamlar", pad}}},
        {4, {{"NasilOynanirAdim4ImageGeriAl", {"adimBackButton"}}}},
        {5, {{"NasilOynanirAdim5ImageSil", {"deleteButton"}}}},
        {6, {{"NasilOynanirAdim6ImageNot", {"notButton"}}}},
        {7, {{"NasilOynanirAdim7ImageHatali", {"kontrolEtBtn"}}}},
        {8, {{"NasilOynanirAdim8ImageYardimBuyutec", {"yardimButton"}}}},
        {9, {{"NasilOynanirAdim9ImageYardimLamba", {"odulluLambaButton.tile"}}}},
    };
}

// Edges that touch count as inside and there is no tolerance, so a rect lies inside itself.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

class TutorialTest : public NavFixture {
protected:
    // A failed ASSERT here leaves just this helper, not the test that called it, so the test would
    // run on without a menu.
    void openMenu() {
        press("menuButton");
        play(0.5f);
        ASSERT_TRUE(shown("menuPanel"));
    }
    void openTutorial() {
        openMenu();
        press("menuPanel.nasilOynanir");
        ASSERT_TRUE(shown("nasilOynanirPanel"));
    }
    // Tells whether the arrow can be pressed, not whether it is visible.
    bool arrowOn(const std::string& name) const { return object(name).getComponent<Selectable>()->interactable(); }
    // The union of the world rects of the objects an overlay marks.
    Rect marked(const Overlay& o) const {
        // The union grows from the first mark, so the list must not be empty: front() on an empty
        // vector is undefined. For page 3 the result is one rect spanning the nine pad keys.
        Rect r = object(o.marks.front()).worldRect();
        for (const std::string& m : o.marks) r = r.unite(object(m).worldRect());
        return r;
    }
    // Each overlay of the page is shown, its outline is round what it marks (within 24 units),
    // and every other page's overlays are hidden.
    void expectPage(int page) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(g->nasilOynanirAdimNo, page);
        EXPECT_EQ(text("nasilOynanir_PageNo").text(), std::to_string(page) + "/9");
        // The texts are indexed by the page number itself, with no shift by one. The next check is
        // needed because two empty strings would pass this one.
        EXPECT_EQ(text("NasilOynanirAdim_Text").text(), g->NasilOynanirAdimText_Str[static_cast<std::size_t>(page)]);
        EXPECT_FALSE(text("NasilOynanirAdim_Text").text().empty());
        EXPECT_EQ(arrowOn("nasilOynanirPanel:1"), page > 1);
        EXPECT_EQ(arrowOn("nasilOynanirPanel:2"), page < 9);
        // Walks the whole table, not just this page's entry, so an overlay left over from the page
        // before is caught as well.
        for (const auto& [p, overlays] : pages())
            for (const Overlay& o : overlays) {
                SCOPED_TRACE(o.name);
                EXPECT_EQ(shown(o.name), p == page);
                if (p != page) continue;
                const Rect outline = object(std::string(o.name) + ".outline").worldRect();
                const Rect target = marked(o);
                EXPECT_TRUE(inside(target, outline));
                // The two side margins are tested as a sum: 24 units on both sides make 48. A
                // target 100 wide therefore needs an outline at least 100 and less than 148 wide.
                EXPECT_LT(outline.w - target.w, 48.0f);
                EXPECT_LT(outline.h - target.h, 48.0f);
            }
        // The text panel stays on the canvas.
        const Rect card = object("NasilOynanirAdimTextPanel").worldRect();
        EXPECT_TRUE(inside(card, Rect{0, 0, kCanvasWidth, kCanvasHeight}));
    }
};

TEST_F(TutorialTest, OpensFromTheMenuAndClosesBackToItWithTheGameStillPaused) {
    returningPlayer();
    startAndPlay();
    // A cell is selected first so that the null check after opening proves the tutorial cleared
    // the selection.
    select(firstEmpty());
    ASSERT_NE(g->seciliButton, nullptr);
    openTutorial();
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_TRUE(g->isMenuActive);
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_EQ(g->seciliButton, nullptr) << "no cell is highlighted under the tutorial";
    EXPECT_TRUE(shown("NasilOynanirAdimTextPanel"));
    EXPECT_EQ(text("nasilOynanir_Title").text(), "How To Play");
    EXPECT_TRUE(log.contains("IsMenuActive = True"));
    expectPage(1);
    const float clock = g->timeCounter;
    play(2.0f);
    EXPECT_EQ(g->timeCounter, clock) << "the clock stands while the tutorial is open";
    // The press goes the way a click does, so what lies on top counts; Covered means the panel
    // took the cell's place under the pointer.
    EXPECT_EQ(pressLikeAClick(*scene, object("cell:1,1")), PressOutcome::Covered) << "the board takes no press";

    press("nasilOynanirPanel.nasilOynanirPanelKapat");
    EXPECT_FALSE(shown("nasilOynanirPanel"));
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_FALSE(g->isGamePlaying) << "the menu is still up";
    EXPECT_EQ(g->seciliButton, nullptr);
    // Play comes back in two steps: closing the tutorial uncovers the menu, and closing the menu
    // resumes the game.
    press("menuPanel.close");
    play(0.5f);
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(TutorialTest, ArrowsWalkTheNinePagesWithAVibrationEach) {
    returningPlayer();
    startAndPlay();
    openTutorial();
    expectPage(1);
    // press() returns false for an arrow that is not interactable, so the page stays at 1 and the
    // loop below can start by expecting page 2.
    EXPECT_FALSE(scene->press(object("nasilOynanirPanel:1"))) << "no page before the first";
    for (int page = 2; page <= 9; ++page) {
        // The count runs on across presses, so each turn is measured against the count just before
        // it.
        const int before = vibrations();
        press("nasilOynanirPanel:2");
        EXPECT_EQ(vibrations(), before + 1);
        expectPage(page);
    }
    EXPECT_FALSE(scene->press(object("nasilOynanirPanel:2"))) << "no page after the last";
    for (int page = 8; page >= 1; --page) {
        press("nasilOynanirPanel:1");
        expectPage(page);
    }
    // Vibration off: the pages turn in silence.
    g->vibrationIsOn = 0;
    // Clearing the recorded device calls brings the count back to zero, so the last check can
    // expect 0 outright.
    device.clear();
    press("nasilOynanirPanel:2");
    expectPage(2);
    EXPECT_EQ(vibrations(), 0);
}

TEST_F(TutorialTest, ReopeningStartsAtPageOne) {
    returningPlayer();
    startAndPlay();
    openTutorial();
    press("nasilOynanirPanel:2");
    press("nasilOynanirPanel:2");
    press("nasilOynanirPanel.nasilOynanirPanelKapat");
    // Closing leaves the number where two presses from page 1 put it, 3. The reset to 1 belongs to
    // opening, so code that reads the number while the panel is closed sees the last page.
    EXPECT_EQ(g->nasilOynanirAdimNo, 3) << "the page is kept";
    press("menuPanel.nasilOynanir");
    expectPage(1);
}

TEST_F(TutorialTest, PageNumbersOutsideOneToNineChangeNothing) {
    returningPlayer();
    startAndPlay();
    openTutorial();
    // Moving to page 2 first makes a wrong fallback to page 1 visible.
    press("nasilOynanirPanel:2");
    log.clear();
    // The method is called directly because the arrows are disabled at both ends and cannot ask
    // for these pages. The values are the neighbours of the valid range and a negative one.
    for (int bad : {0, 10, -1}) g->nasilOynanirPanelAdimlar(bad);
    EXPECT_TRUE(log.contains("default Case"));
    frames(1);
    expectPage(2);
}

// In automatic checking the check button hides behind the hearts; the tutorial shows it for
// its seventh page and hides it again. In manual checking it stays.
TEST_F(TutorialTest, TheCheckButtonShowsOnlyWhileTheTutorialIsOpenInAutomaticChecking) {
    for (const int automatic : {1, 0}) {
        SCOPED_TRACE(automatic ? "automatic" : "manual");
        freshStore();
        returningPlayer();
        // Stored before the start, which is when the checking mode is read.
        prefs().setInt("hatali_button", automatic);
        startAndPlay();
        EXPECT_EQ(shown("kontrolEtBtn"), automatic == 0);
        openTutorial();
        EXPECT_TRUE(shown("kontrolEtBtn"));
        // Six presses from page 1 lead to page 7, the one that marks the check button.
        for (int i = 0; i < 6; ++i) press("nasilOynanirPanel:2");
        expectPage(7);
        press("nasilOynanirPanel.nasilOynanirPanelKapat");
        EXPECT_EQ(shown("kontrolEtBtn"), automatic == 0);
    }
}

TEST_F(TutorialTest, OpenedWithTheMenuDownItResumesPlayWhenItCloses) {
    returningPlayer();
    startAndPlay();
    // Opened without going through the menu, so isMenuActive stays false and closing has no menu
    // to return to.
    g->nasilOynanirPanelAc();
    frames(1);
    EXPECT_FALSE(g->isMenuActive);
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_TRUE(log.contains("IsMenuActive = False"));
    press("nasilOynanirPanel.nasilOynanirPanelKapat");
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_TRUE(g->isGamePlaying);
    // With no game in progress the close leaves play stopped.
    g->isGameStarting = false;
    // Opened a second time with the menu still down, so the missing game in progress is what keeps
    // play stopped.
    g->nasilOynanirPanelAc();
    press("nasilOynanirPanel.nasilOynanirPanelKapat");
    EXPECT_FALSE(g->isGamePlaying);
}

TEST_F(TutorialTest, TransientNotesAreClearedAwayWhenItOpens) {
    returningPlayer();
    startAndPlay();
    openMenu();
    g->TMTextGoster("Level Up");
    ASSERT_TRUE(shown("gosterileceYazi_Text_GmObj"));
    press("menuPanel.nasilOynanir");
    EXPECT_FALSE(shown("gosterileceYazi_Text_GmObj"));
}

// The back key can bring the menu over the daily reward's panel; the tutorial clears the panel
// away (its lamps are given already) and play resumes once the menu closes.
TEST_F(TutorialTest, TheRewardPanelUnderTheMenuIsClearedAwayAndPlayResumesAfter) {
    returningPlayer();
    prefs().setString("gunluk_odul_1", "0000");
    startAndPlay();
    // Selects cells until the reward panel appears instead of relying on a fixed number of
    // presses. The panel is looked for before each selection, so no cell is selected once it is
    // up.
    for (CellRef c : emptyCells()) {
        if (shown("OdulResimliPanel")) break;
        select(c);
    }
    ASSERT_TRUE(shown("OdulResimliPanel"));
    // Read while the panel is up, when the lamps are already added; an equal count at the end
    // shows that clearing the panel neither takes them back nor gives them twice.
    const int lamps = g->odulYardimLambasiMevcut;
    scene->pressBack();
    frames(1);
    play(0.5f);
    ASSERT_TRUE(shown("menuPanel"));
    press("menuPanel.nasilOynanir");
    EXPECT_FALSE(shown("OdulResimliPanel"));
    press("nasilOynanirPanel.nasilOynanirPanelKapat");
    press("menuPanel.close");
    play(0.5f);
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_EQ(g->odulYardimLambasiMevcut, lamps);
}

// The overlays are placed from the controls' own rects: a control that moves takes its
// outline and its pointer along.
TEST_F(TutorialTest, OverlaysFollowTheControlsTheyMark) {
    returningPlayer();
    startAndPlay();
    openTutorial();
    // Three presses from page 1 lead to page 4, whose overlay marks the undo button.
    for (int i = 0; i < 3; ++i) press("nasilOynanirPanel:2");
    expectPage(4);
    GameObject& undo = object("adimBackButton");
    Rect r = undo.rect();
    r.x += 300;
    r.y -= 500;
    undo.setRect(r);
    // The overlay is placed again during a frame, so its rects are read after one has run.
    frames(1);
    // Repeats the outline check against the moved button; an outline left at the old place would
    // no longer contain it.
    expectPage(4);
    const Rect outline = object("NasilOynanirAdim4ImageGeriAl.outline").worldRect();
    const Rect pointer = object("NasilOynanirAdim4ImageGeriAl.arrow").worldRect();
    const Rect card = object("NasilOynanirAdimTextPanel").worldRect();
    EXPECT_NEAR(pointer.x + pointer.w * 0.5f, outline.x + outline.w * 0.5f, 1.0f) << "the pointer is over the control";
    // The text panel may lie on either side of the control, and the pointer must fit in the gap
    // between them. With an outline from y 100 to 150 and the panel at 400, the pointer has to
    // stay within 150 to 400. The other branch also fails if panel and outline overlap, since no
    // pointer could then meet both of its limits.
    const bool cardBelow = card.y >= outline.y + outline.h;
    if (cardBelow) {
        EXPECT_GE(pointer.y, outline.y + outline.h);
        EXPECT_LE(pointer.y + pointer.h, card.y);
    } else {
        EXPECT_LE(pointer.y + pointer.h, outline.y);
        EXPECT_GE(pointer.y, card.y + card.h);
    }
}

TEST_F(TutorialTest, TheTextPanelTakesTheDarkLookAndTheOverlaysABrighterInk) {
    returningPlayer();
    startAndPlay();
    openTutorial();
    // The light colours are taken before the theme changes, as values to compare with later.
    const auto lightCard = bytes(image("NasilOynanirAdimTextPanel").color());
    const auto lightEdge = bytes(image("NasilOynanirAdim1ImageSatir.edgeTop").color());
    // Tutorial and menu are closed first because the settings button belongs to the screen beneath
    // them.
    press("nasilOynanirPanel.nasilOynanirPanelKapat");
    press("menuPanel.close");
    play(0.5f);
    press("ayarlarButton");
    press("ayarlarPanel.Tema");
    press("ayarlarPanel.Close");
    ASSERT_EQ(g->temaNo, 2);
    openTutorial();
    frames(1);
    EXPECT_NE(bytes(image("NasilOynanirAdimTextPanel").color()), lightCard);
    EXPECT_NE(bytes(image("NasilOynanirAdim1ImageSatir.edgeTop").color()), lightEdge);
    EXPECT_EQ(bytes(image("NasilOynanirAdimTextPanel").color()), (std::array<int, 4>{34, 38, 49, 255}));
}

TEST_F(TutorialTest, PagesReadInTheChosenLanguage) {
    returningPlayer();
    prefs().setInt("sistem_dili", 1);
    startAndPlay();
    openTutorial();
    // The expected text comes from the language table, so a reworded translation does not break
    // the test.
    EXPECT_EQ(text("NasilOynanirAdim_Text").text(), LanguageResources::text(1, TextKey::NasilOynanirAdim1Text));
    EXPECT_EQ(text("nasilOynanir_Title").text(), LanguageResources::text(1, TextKey::nasilOynanir));
}

}  // namespace
}  // namespace ninesquare::testing
