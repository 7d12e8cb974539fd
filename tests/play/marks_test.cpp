// Marks that do not rest on colour alone: a wrong digit carries its folded-corner shape exactly
// where it is shown red, and the selected cell carries an outline, in both themes, through the
// buttons a player presses, both checking modes, undo, delete, the settings and a restart.
#include "scene/scene_behaviours.h"
#include "tests/play/play_fixture.h"

namespace ninesquare::testing {
namespace {

class MarksTest : public PlayFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { store.setInt("tema", GetParam()); }

    static GameObject* shapeOf(GameObject& c) { return GameOyna::digitLabel(c)->gameObject().child(0); }

    // Every cell: the shape shows exactly when the digit wears the wrong-digit colour, and in
    // that colour. Returns the cells that show it.
    std::vector<Cell> wrongShapes() {
        std::vector<Cell> shown;
        for (Cell c : allPlaces()) {
            GameObject* shape = shapeOf(cell(c.x, c.y));
            if (shape == nullptr) {
                ADD_FAILURE() << cellName(c) << " has no wrong-digit shape";
                continue;
            }
            const bool red = bytes(cellLabel(c).color()) == bytes(g->colorGirilenRakamHataliText);
            EXPECT_EQ(shape->activeInHierarchy(), red) << cellName(c);
            if (shape->activeInHierarchy()) {
                EXPECT_EQ(bytes(shape->getComponent<Image>()->color()), bytes(g->colorGirilenRakamHataliText));
                EXPECT_EQ(shape->getComponent<Image>()->sprite(), "wrongMark");
                shown.push_back(c);
            }
        }
        return shown;
    }
    void expectWrongShapesAt(const std::vector<Cell>& expected, const std::string& when) {
        SCOPED_TRACE(when);
        const std::vector<Cell> shown = wrongShapes();
        ASSERT_EQ(shown.size(), expected.size());
        for (Cell e : expected) {
            bool found = false;
            for (Cell s : shown) found = found || (s.x == e.x && s.y == e.y);
            EXPECT_TRUE(found) << cellName(e);
        }
    }
    // The outline shows on the selected cell alone, in the ink of the givens, or in red on a
    // cell whose background wears that ink.
    void expectOutlineOn(const GameObject* selected) {
        int outlines = 0;
        for (Cell c : allPlaces()) {
            GameObject& o = cell(c.x, c.y);
            GameObject* outline = SelectionOutline::outlineOf(&o);
            ASSERT_NE(outline, nullptr);
            outlines += outline->activeInHierarchy();
            EXPECT_EQ(outline->activeInHierarchy(), &o == selected) << cellName(c);
            if (&o == selected) {
                const auto ink = bytes(outline->getComponent<Image>()->color());
                EXPECT_NE(ink, bytes(o.getComponent<Image>()->color())) << "the outline shows on its cell";
                EXPECT_TRUE(ink == bytes(g->colorSabitRakamText) || ink == bytes(g->colorGirilenRakamHataliText));
            }
        }
        EXPECT_EQ(outlines, selected != nullptr ? 1 : 0);
    }
    void toggleInSettings(const std::string& row) {
        press("ayarlarButton");
        press("ayarlarPanel." + row);
        press("ayarlarPanel.Close");
    }
};

TEST_P(MarksTest, TheWrongShapeFollowsTheRedInAutomaticChecking) {
    startGame(1, 1, true);
    expectWrongShapesAt({}, "a fresh board");
    const Cell a = emptyCellWith();
    pressCell(a);
    pressPad(wrongFor(a));
    ASSERT_TRUE(rec(a).buttonHataliRakammi);
    expectWrongShapesAt({a}, "a wrong digit entered");

    // Another cell selected: the wrong digit keeps its red and its shape.
    const Cell b = first([&](const ButtonRakam& r) {
                       return !r.buttonGorunuyormuEnBastan && r.buttonDeger == 0 && !peers(a, {r.buttonX, r.buttonY});
                   }).value();
    pressCell(b);
    pressPad(rec(b).buttonIlkDeger);
    expectWrongShapesAt({a}, "a right digit elsewhere");

    pressCell(a);
    expectWrongShapesAt({a}, "the wrong digit selected");
    pressDelete();
    expectWrongShapesAt({}, "the wrong digit deleted");
    pressUndo();
    ASSERT_EQ(rec(a).buttonDeger, wrongFor(a));
    expectWrongShapesAt({a}, "the delete undone");
    pressPad(rec(a).buttonIlkDeger);
    expectWrongShapesAt({}, "the wrong digit corrected");
    pressUndo();
    expectWrongShapesAt({a}, "the correction undone");

    // The notes replace the digit; the theme switched over it redraws the board.
    toggleInSettings("Tema");
    expectWrongShapesAt({a}, "the theme switched");
    pressCell(a);
    pressNote();
    pressPad(3);
    expectWrongShapesAt({}, "a note in place of the wrong digit");
}

TEST_P(MarksTest, TheWrongShapeFollowsTheManualCheckTheModeSwitchAndARestart) {
    startGame(1, 1, false);
    const Cell a = emptyCellWith();
    pressCell(a);
    pressPad(wrongFor(a));
    ASSERT_TRUE(rec(a).buttonHataliRakammi);
    expectWrongShapesAt({}, "manual checking hides the wrong digit");
    pressCheck();
    expectWrongShapesAt({a}, "the check reveals it");

    const Cell b = first([&](const ButtonRakam& r) {
                       return !r.buttonGorunuyormuEnBastan && r.buttonDeger == 0 && !peers(a, {r.buttonX, r.buttonY});
                   }).value();
    pressCell(b);
    pressPad(wrongFor(b));
    expectWrongShapesAt({a}, "a new wrong digit waits for the next check");

    toggleInSettings("Hatalar");  // automatic: every wrong digit shows
    expectWrongShapesAt({a, b}, "automatic checking switched on");
    toggleInSettings("Hatalar");  // manual again: only the revealed one keeps its mark
    wrongShapes();

    restart();
    resumePlay();
    if (::testing::Test::HasFatalFailure()) return;
    wrongShapes();
    pressCheck();
    expectWrongShapesAt({a, b}, "the check after a restart");
}

TEST_P(MarksTest, TheSelectedCellCarriesAnOutline) {
    startGame(1, 1, true);
    frames(1);
    expectOutlineOn(g->seciliButton);
    const Cell a = emptyCellWith();
    pressCell(a);
    expectOutlineOn(&cell(a.x, a.y));
    const Cell given = first([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan; }).value();
    pressCell(given);
    expectOutlineOn(&cell(given.x, given.y));
    toggleInSettings("Tema");
    expectOutlineOn(&cell(given.x, given.y));
    // A wrong digit just entered darkens its cell with the givens' ink: the outline turns red.
    pressCell(a);
    pressPad(wrongFor(a));
    frames(1);
    expectOutlineOn(&cell(a.x, a.y));
    EXPECT_EQ(bytes(SelectionOutline::outlineOf(&cell(a.x, a.y))->getComponent<Image>()->color()),
              bytes(g->colorGirilenRakamHataliText));
    // The manual check drops the selection, and the outline with it.
    toggleInSettings("Hatalar");
    pressCheck();
    expectOutlineOn(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothThemes, MarksTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "Light" : "Dark"; });

}  // namespace
}  // namespace ninesquare::testing
