// The authoring tools as the renderer draws them: the bank checker's marks over the game and the
// entry tool's fixed palette, checked at chosen pixels (the frames are written beside the test).
#include "board/su_list.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "scene/entry_scene.h"
#include "tests/scene/scene_fixture.h"
#include "tools/bank_checker.h"
#include "tools/entry_tool.h"

#include <filesystem>

namespace ninesquare::testing {
namespace {

// text_ serves the whole suite, while canvas_ is built from it on the first draw() of a test. The
// test object, and canvas_ with it, is gone before TearDownTestSuite deletes text_.
class AuthoringRender : public SceneFixture {
protected:
    static void SetUpTestSuite() { text_ = new TextService(); }
    static void TearDownTestSuite() {
        delete text_;
        text_ = nullptr;
    }
    OffscreenCanvas& draw(const Scene& s, const std::string& name) {
        if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>(*text_);
        std::filesystem::create_directories(NINESQUARE_RENDER_OUT);
        std::string error;
        EXPECT_TRUE(canvas_->savePng(s, std::string(NINESQUARE_RENDER_OUT) + "/" + name + ".png", &error)) << error;
        return *canvas_;
    }
    // fx and fy are fractions of the object's rectangle: with x = 100 and w = 80, the default 0.15
    // reads column 112.
    static std::array<int, 4> at(OffscreenCanvas& c, const GameObject& o, float fx = 0.15f, float fy = 0.15f) {
        const Rect r = o.worldRect();
        return c.pixel(static_cast<int>(r.x + r.w * fx), static_cast<int>(r.y + r.h * fy));
    }
    // Alpha is not compared, and the tolerance is inclusive: with 4, a channel of 224 matches 220
    // and 225 does not.
    static bool near(std::array<int, 4> a, Color c, int tolerance = 4) {
        const auto b = c.toBytes();
        for (int k = 0; k < 3; ++k)
            if (std::abs(a[k] - b[k]) > tolerance) return false;
        return true;
    }

    static TextService* text_;
    std::unique_ptr<OffscreenCanvas> canvas_;
};
TextService* AuthoringRender::text_ = nullptr;

TEST_F(AuthoringRender, TheCheckerPaintsAClashingPairRedOverTheGame) {
    startPlaying();
    auto* k = scene->findComponent<SudokuKontrol>();
    ASSERT_NE(k, nullptr);
    // Puzzle 1 of the easy bank with two digits of its first line swapped.
    auto& grid = SuList1::suList1->sudokuListDegerAna[0];
    // grid refers to the bank itself, so the swap must come before the load. The line and the
    // block keep their nine digits; the clashes arise in columns 1 and 2.
    std::swap(grid[0][0], grid[0][1]);
    k->KontrolPaneliAc();
    press("kontrolPanel.YukleButtonBasildi");
    OffscreenCanvas& c = draw(*scene, "bank_checker_marks");
    EXPECT_TRUE(near(at(c, object("kontrolPanel.cell:1,1")), k->colorGirilenRakamHataliButton));
    // Cell 5,5 lies outside both damaged columns, so it must stay unmarked.
    EXPECT_TRUE(near(at(c, object("kontrolPanel.cell:5,5")), k->colorDefault));
    EXPECT_TRUE(near(at(c, object("kontrolPanel.cell:1,1"), 0.5f, 0.02f), Color::fromBytes(220, 51, 51), 40))
        << "the conflict ring";
}

TEST_F(AuthoringRender, TheEntryToolDrawsItsFixedPalette) {
    // Declared before the scene, which is given its address, so that it outlives it.
    RecordingDevice d;
    Scene s(Services{&d, nullptr});
    VeriGirisiManager& m = buildEntrySceneObjects(s, 7);
    s.frame(1.0f / 60.0f);
    // Between the two presses of butonReng, cell 1,9 is pressed and given a 5. The selection then
    // stands on 2,9, which was not pressed itself, and both cells are expected in the marked
    // colour.
    s.press(*s.find("butonReng"));
    s.press(*s.find("cell:1,9"));
    s.press(*s.find("pad:5"));
    s.press(*s.find("butonReng"));
    OffscreenCanvas& c = draw(s, "entry_tool");
    EXPECT_TRUE(near(at(c, *s.find("cell:1,9")), m.colorSabitRakamButton));      // marked
    EXPECT_TRUE(near(at(c, *s.find("cell:2,9"), 0.5f, 0.9f), m.colorSabitRakamButton));  // marked, selected
    EXPECT_TRUE(near(at(c, *s.find("cell:5,5")), m.colorDefaultRakamButton));
    EXPECT_TRUE(near(at(c, *s.find("pad:5"), 0.5f, 0.05f), m.colorTiklananAltRakamButton, 40));
    // Three pixels inside the left edge, at mid height, the panel's own colour shows rather than a
    // cell's.
    const Rect board = s.find("RakamPanelleriAna")->worldRect();
    EXPECT_TRUE(near(c.pixel(static_cast<int>(board.x + 3), static_cast<int>(board.y + board.h / 2)), m.colorAnaPanel));
    EXPECT_TRUE(near(c.pixel(5, 1900), m.colorMainCameraBackground));
}

}  // namespace
}  // namespace ninesquare::testing
