// The game scene as the renderer draws it: the fresh board in both themes, checked at chosen
// pixels (the frames are written beside the test for a look).
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "tests/scene/scene_fixture.h"

#include <filesystem>

namespace ninesquare::testing {
namespace {

class RenderTest : public SceneFixture {
protected:
    static void SetUpTestSuite() { text_ = new TextService(); }
    static void TearDownTestSuite() {
        delete text_;
        text_ = nullptr;
    }

    // Draws the scene and keeps the frame as NAME.png.
    OffscreenCanvas& draw(const std::string& name) {
        if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>(*text_);
        std::filesystem::create_directories(NINESQUARE_RENDER_OUT);
        std::string error;
        EXPECT_TRUE(canvas_->savePng(*scene, std::string(NINESQUARE_RENDER_OUT) + "/" + name + ".png", &error)) << error;
        return *canvas_;
    }
    // The centre of a canvas rect, in pixels of the 1080 x 1920 frame.
    static std::pair<int, int> centre(Rect r) { return {static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2)}; }
    // Whether a square of `half` around (x, y) holds a pixel darker than `limit` on every channel.
    static bool hasInk(const OffscreenCanvas& c, int x, int y, int half, int limit) {
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                const auto p = c.pixel(x + dx, y + dy);
                if (p[0] < limit && p[1] < limit && p[2] < limit) return true;
            }
        return false;
    }
    // On a fresh install the puzzle selection comes first, then the settings: the player picks
    // puzzle 1 and closes the settings, and the board is theirs.
    void toTheBoard() {
        if (shown("zorlukSecPanel")) press("puzzle:1");
        if (shown("ayarlarPanel")) press("ayarlarPanel.Close");
        ASSERT_TRUE(g->isGamePlaying);
    }
    // A player who has played before (no first-run settings), on easy puzzle 1.
    void returningPlayerStore() {
        store.setInt("nasil_oynanir_gosterildimi", 1);
        store.setInt("son_oynanan_zorluk", 1);
        store.setInt("son_oynanan_oyun", 1);
        store.setString("gunluk_odul_1", "010124");
    }
    static bool near(std::array<int, 4> a, std::array<int, 3> b, int tolerance = 3) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(a[k] - b[k]) > tolerance) return false;
        return true;
    }

    static TextService* text_;
    std::unique_ptr<OffscreenCanvas> canvas_;
};

TextService* RenderTest::text_ = nullptr;

TEST_F(RenderTest, TheFreshBoardInTheLightTheme) {
    start();
    frames(2);
    ASSERT_TRUE(text_->ok());
    draw("fresh_start");
    toTheBoard();
    frames(60);  // the hearts have appeared
    OffscreenCanvas& c = draw("fresh_board");
    ASSERT_TRUE(c.ok());
    // Screen background and the board's lines: thick between blocks, thin between cells.
    EXPECT_TRUE(near(c.pixel(4, 1910), {255, 255, 255}));
    const auto [gx, gy] = centre(BoardGeometry::cellRect(1, 2));  // the given 3
    const auto [ex, ey] = centre(BoardGeometry::cellRect(1, 1));  // an empty cell
    const Rect first = BoardGeometry::cellRect(1, 3), second = BoardGeometry::cellRect(1, 4);
    // Between blocks the main panel (191) shows under the dark veil of the block lines, at
    // better than 4:1 against the white cells.
    EXPECT_TRUE(near(c.pixel(static_cast<int>((first.x + first.w + second.x) / 2), gy), {116, 116, 116}));
    const Rect a = BoardGeometry::cellRect(1, 1), b = BoardGeometry::cellRect(1, 2);
    EXPECT_TRUE(near(c.pixel(static_cast<int>((a.x + a.w + b.x) / 2), gy), {220, 220, 220}));
    // A given shows black ink on white; an empty cell is white all through.
    EXPECT_TRUE(hasInk(c, gx, gy, 20, 60));
    EXPECT_FALSE(hasInk(c, ex, ey, 40, 250));
    EXPECT_TRUE(near(c.pixel(ex, ey), {255, 255, 255}));
    // A full heart is red; the digit pad shows its digits.
    const Rect heart = object("can1").worldRect();
    const auto h = c.pixel(static_cast<int>(heart.x + heart.w * 0.3f), static_cast<int>(heart.y + heart.h * 0.4f));
    EXPECT_GT(h[0], 180);
    EXPECT_LT(h[1], 120);
    const auto [px, py] = centre(object("pad:5.digit").worldRect());
    EXPECT_TRUE(hasInk(c, px, py, 25, 60));
}

TEST_F(RenderTest, TheDarkThemeAndAUsedUpDigit) {
    store.setInt("tema", 2);
    start();
    toTheBoard();
    g->kalanRakamlar[9] = 0;
    g->AlttakiRakamlariYerlestir();
    frames(60);
    OffscreenCanvas& c = draw("dark_board");
    EXPECT_TRUE(near(c.pixel(4, 1910), {75, 75, 75}));
    const auto [ex, ey] = centre(BoardGeometry::cellRect(1, 1));
    EXPECT_TRUE(near(c.pixel(ex, ey), {0, 0, 0}));
    // The given 3 is white on black.
    const auto [gx, gy] = centre(BoardGeometry::cellRect(1, 2));
    bool white = false;
    for (int d = -20; d <= 20 && !white; ++d) white = c.pixel(gx + d, gy)[0] > 200 && c.pixel(gx + d, gy)[2] > 200;
    EXPECT_TRUE(white);
    // A used-up pad button is drawn faint, an available one solid.
    const Rect used = object("pad:9").worldRect(), open = object("pad:8").worldRect();
    const auto u = c.pixel(static_cast<int>(used.x + 20), static_cast<int>(used.y + used.h - 20));
    const auto o = c.pixel(static_cast<int>(open.x + 20), static_cast<int>(open.y + open.h - 20));
    EXPECT_GT(o[0], u[0] + 60);
}

// The panels' cards follow the theme: dark with light ink in the dark theme, back to white
// with dark ink in the light one; the puzzle buttons keep dark ink on their pastel colours, and
// the selected difficulty tab is underlined.
TEST_F(RenderTest, PanelsFollowTheThemeAndMarkTheSelectedTab) {
    store.setInt("tema", 2);
    returningPlayerStore();
    start();
    ASSERT_TRUE(shown("zorlukSecPanel"));
    frames(2);
    OffscreenCanvas& c = draw("dark_selection");
    const Rect card = object("zorlukSecPanel.card").worldRect();
    const auto paper = c.pixel(static_cast<int>(card.x + 20), static_cast<int>(card.y + card.h * 0.5f));
    EXPECT_LT(paper[0] + paper[1] + paper[2], 3 * 80) << "a dark card";
    const auto [tx, ty] = centre(object("zorlukTitle_Text").worldRect());
    bool light = false;
    for (int d = -60; d <= 60 && !light; ++d) light = c.pixel(tx + d, ty)[0] > 200 && c.pixel(tx + d, ty)[2] > 200;
    EXPECT_TRUE(light) << "the title is light ink";
    const auto [nx, ny] = centre(object("puzzle:1.number").worldRect());
    EXPECT_TRUE(hasInk(c, nx, ny, 20, 60)) << "the puzzle number stays dark on its pastel button";
    // The underline of the selected tab (easy) is drawn; the medium tab has none.
    const Rect easy = object("tab:1.marker").worldRect(), medium = object("tab:2").worldRect();
    const auto mark = c.pixel(static_cast<int>(easy.x + easy.w / 2), static_cast<int>(easy.y + easy.h / 2));
    EXPECT_TRUE(near(mark, {52, 104, 235}, 8));
    const auto noMark = c.pixel(static_cast<int>(medium.x + medium.w / 2), static_cast<int>(easy.y + easy.h / 2));
    EXPECT_FALSE(near(noMark, {52, 104, 235}, 40));

    // To the light theme through the settings: the card is white again.
    press("zorlukSecPanel:0");
    press("ayarlarButton");
    press("ayarlarPanel.Tema");
    press("ayarlarPanel.Close");
    g->GecisPanoDegerlendir("yeniOyunBaslat");
    frames(2);
    OffscreenCanvas& l = draw("light_selection");
    EXPECT_TRUE(near(l.pixel(static_cast<int>(card.x + 20), static_cast<int>(card.y + card.h * 0.5f)), {255, 255, 255}));
    EXPECT_TRUE(hasInk(l, tx, ty, 60, 70)) << "the title is dark ink";
}

TEST_F(RenderTest, PanelsOverTheBoard) {
    startPlaying();
    g->OyunTekrarButtonBasildi();
    frames(2);
    OffscreenCanvas& c = draw("replay_offer");
    // The backdrop dims the board; the card is white.
    EXPECT_LT(c.pixel(4, 1910)[0], 160);
    EXPECT_TRUE(near(c.pixel(540, 800), {255, 255, 255}));
    g->GecisPanoDegerlendir("ayniOyunClose");
    g->MenuButtonBasildi();
    frames(40);
    draw("menu");
    GameOyna::showPanel(g->menuPanel, false);
    g->isMenuActive = false;
    for (GameObject* p : {g->ayarlarPanel, g->zorlukSecPanel, g->panelOyunBittiPuanli, g->gizlilikPanel, g->dilPanel,
                          g->votePanel, g->OdulResimliPanel, g->panelOncekiOyun}) {
        GameOyna::showPanel(p, true);
        frames(1);
        draw(p->name());
        GameOyna::showPanel(p, false);
    }
    // The end of the privacy policy fits its viewport.
    GameOyna::showPanel(g->gizlilikPanel, true);
    frames(1);
    object("gizlilikScroolBar").getComponent<ScrollBar>()->setValue(0.0f);
    draw("gizlilikPanel_end");
}

// The tutorial's fourth page in both themes: the outline round the undo button and the
// pointer above it in the mark's colour, the board clear inside the window and shaded outside.
TEST_F(RenderTest, TheTutorialMarksTheUndoButtonInBothThemes) {
    startPlaying();
    for (const int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        if (g->temaNo != theme) {
            g->AyarlarButtonBasildi("Tema");
            g->AyarlarButtonBasildi("Close");
        }
        ASSERT_EQ(g->temaNo, theme);
        g->nasilOynanirPanelAc();
        for (int i = 0; i < 3; ++i) g->AdimSagSolButtonBasildi(2);
        frames(2);
        OffscreenCanvas& c = draw(theme == 1 ? "tutorial_page4" : "tutorial_page4_dark");
        const Rect outline = object("NasilOynanirAdim4ImageGeriAl.outline").worldRect();
        const Rect pointer = object("NasilOynanirAdim4ImageGeriAl.arrow").worldRect();
        const std::array<int, 3> mark = theme == 1 ? std::array<int, 3>{52, 104, 235} : std::array<int, 3>{122, 162, 255};
        EXPECT_TRUE(near(c.pixel(static_cast<int>(outline.x + outline.w / 2), static_cast<int>(outline.y + 4)), mark, 6));
        EXPECT_TRUE(near(c.pixel(static_cast<int>(outline.x + 4), static_cast<int>(outline.y + outline.h / 2)), mark, 6));
        const auto [px, py] = centre(pointer);
        EXPECT_TRUE(near(c.pixel(px, py), mark, 6)) << "the pointer";
        // The tile of the undo button shows as it is; the delete button beside it is shaded.
        const Rect undo = object("adimBackButton").worldRect();
        const Rect del = object("deleteButton").worldRect();
        const auto inside = c.pixel(static_cast<int>(undo.x + 14), static_cast<int>(undo.y + undo.h - 14));
        const auto outside = c.pixel(static_cast<int>(del.x + 14), static_cast<int>(del.y + del.h - 14));
        EXPECT_GT(inside[0] + inside[1] + inside[2], outside[0] + outside[1] + outside[2] + 60);
        g->nasilOynanirPanelKapat();
        frames(1);
    }
}

// The keyboard's focus ring: orange with a white line inside it, around the focused control, on
// the board and on a panel's card in both themes; the pointer puts it away.
TEST_F(RenderTest, TheFocusRingShowsOnTheBoardAndOnAPanelInBothThemes) {
    startPlaying();
    const KeyBindings keys = gameKeyBindings();
    const std::array<int, 3> orange{255, 140, 0}, white{255, 255, 255};
    // A point of the ring (outset units outside the left edge, half-way down) and of its line.
    const auto ringAt = [](const Rect& r, float outset) {
        return std::pair<int, int>{static_cast<int>(r.x - outset), static_cast<int>(r.y + r.h / 2)};
    };
    for (const int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        if (g->temaNo != theme) {
            g->AyarlarButtonBasildi("Tema");
            g->AyarlarButtonBasildi("Close");
        }
        ASSERT_EQ(g->temaNo, theme);
        frames(1);
        applyKey(*scene, keys, AppKey{AppKey::Kind::Tab, 0});
        ASSERT_EQ(focusRingTarget(*scene), &object("menuButton"));
        OffscreenCanvas& c = draw(theme == 1 ? "focus_board" : "focus_board_dark");
        const Rect menu = object("menuButton").worldRect();
        auto [x, y] = ringAt(menu, 14);
        EXPECT_TRUE(near(c.pixel(x, y), orange, 6));
        std::tie(x, y) = ringAt(menu, 8);
        EXPECT_TRUE(near(c.pixel(x, y), white, 6));

        applyKey(*scene, keys, AppKey{AppKey::Kind::Enter, 0});  // the menu
        frames(40);
        if (theme == 1) {
            ASSERT_EQ(focusRingTarget(*scene), &object("menuPanel.close"));
            applyKey(*scene, keys, AppKey{AppKey::Kind::Down, 0});
        }
        ASSERT_EQ(focusRingTarget(*scene), &object("menuPanel.yeniOyunBaslat")) << "the second time, where it was left";
        OffscreenCanvas& m = draw(theme == 1 ? "focus_menu" : "focus_menu_dark");
        const Rect entry = object("menuPanel.yeniOyunBaslat").worldRect();
        std::tie(x, y) = ringAt(entry, 14);
        EXPECT_TRUE(near(m.pixel(x, y), orange, 6)) << "on the card";

        scene->pointerDown(5, 5);
        scene->pointerUp(5, 5);
        EXPECT_EQ(focusRingTarget(*scene), nullptr);
        OffscreenCanvas& after = draw(theme == 1 ? "focus_gone" : "focus_gone_dark");
        EXPECT_FALSE(near(after.pixel(x, y), orange, 40)) << "the pointer puts the ring away";
        g->MenuSecimiYapidi("close");
        frames(40);
    }
}

// The statistics panel draws its figures large and dark on their tiles.
TEST_F(RenderTest, TheStatisticsFigures) {
    store.setInt("oynanan_oyun_sayisi_1", 7);
    store.setInt("kazanilan_oyun_sayisi_1", 3);
    startPlaying();
    g->MenuButtonBasildi();
    frames(30);
    g->MenuSecimiYapidi("istatistik");
    frames(2);
    OffscreenCanvas& c = draw("statistics");
    const Rect played = object("kolay_OynananOyunDeger").worldRect();
    const auto [x, y] = centre(played);
    EXPECT_TRUE(hasInk(c, x, y, 16, 80)) << "the figure 7";
    EXPECT_TRUE(near(c.pixel(static_cast<int>(played.x + 2), static_cast<int>(played.y + 2)), {238, 241, 247}))
        << "the tile";
}

}  // namespace
}  // namespace ninesquare::testing
