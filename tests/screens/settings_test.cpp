// The settings panel: every switch is stored at once and changes its picture and caption, the
// checking mode shows hearts or the check button, the theme recolours a selected board, and
// closing the panel restores the pause it found.
#include "tests/screens/nav_fixture.h"

namespace ninesquare::testing {
namespace {

using SettingsTest = NavFixture;

TEST_F(SettingsTest, EachSwitchIsStoredAtOnceAndChangesItsPictureAndCaption) {
    struct Case {
        const char* keyword;
        const char* key;     // store key
        int fresh, toggled;  // stored values before and after one press
        const char* caption;
        const char* before;
        const char* after;
        const char* picture;  // the row's picture object
        const char* pictureAfter;
    };
    const Case cases[] = {
        {"Sound", "ses", 0, 1, "ayarlarSesText", "Sound: Off", "Sound: On", "soundImage", "soundOn"},
        {"Vibrate", "titresim", 1, 0, "ayarlarTitresimText", "Vibration: On", "Vibration: Off", "vibrationImage",
         "vibrationOff"},
        {"Hatalar", "hatali_button", 1, 0, "ayarlarHataGosterimiText", "Sudoku Checking: Automatic",
         "Sudoku Checking: Manual", "HatalarImage", "checkOff"},
        {"Tema", "tema", 1, 2, "ayarlarTemaText", "Theme: White ", "Theme: Dark", "TemaImage", "themeDark"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keyword);
        freshStore();
        returningPlayer();
        startAndPlay();
        press("ayarlarButton");
        ASSERT_TRUE(shown("ayarlarPanel"));
        EXPECT_EQ(text(k.caption).text(), k.before);
        press(std::string("ayarlarPanel.") + k.keyword);
        EXPECT_EQ(prefs().getInt(k.key, -1), k.toggled);
        EXPECT_EQ(text(k.caption).text(), k.after);
        EXPECT_EQ(image(k.picture).sprite(), k.pictureAfter);
        // Back again.
        press(std::string("ayarlarPanel.") + k.keyword);
        EXPECT_EQ(prefs().getInt(k.key, -1), k.fresh);
        EXPECT_EQ(text(k.caption).text(), k.before);
        // The new value is what the next start reads.
        press(std::string("ayarlarPanel.") + k.keyword);
        restart();
        EXPECT_EQ(image(k.picture).sprite(), k.pictureAfter);
        scene.reset();
    }
    // The vibration and theme buttons carry the picture as well.
    freshStore();
    returningPlayer();
    startAndPlay();
    press("ayarlarButton");
    press("ayarlarPanel.Vibrate");
    EXPECT_EQ(image("vibrateBtn").sprite(), "vibrationOff");
    press("ayarlarPanel.Tema");
    EXPECT_EQ(image("temaBtn").sprite(), "themeDark");
}

TEST_F(SettingsTest, VibrationIsFeltWhenTurnedOnAndNotWhenTurnedOff) {
    returningPlayer();
    startAndPlay();
    press("ayarlarButton");
    device.clear();
    press("ayarlarPanel.Vibrate");  // off
    EXPECT_EQ(vibrations(), 0);
    press("ayarlarPanel.Vibrate");  // on
    EXPECT_EQ(vibrations(), 1);
    device.clear();
    press("ayarlarPanel.Sound");
    EXPECT_EQ(vibrations(), 1);
}

TEST_F(SettingsTest, ManualCheckingHidesTheHeartsAndShowsTheCheckButton) {
    returningPlayer();
    startAndPlay();
    EXPECT_TRUE(shown("canlarGroup"));
    EXPECT_FALSE(shown("kontrolEtBtn"));
    press("ayarlarButton");
    press("ayarlarPanel.Hatalar");
    EXPECT_EQ(g->hataliGosterilsinIsOn, 0);
    EXPECT_FALSE(shown("canlarGroup"));
    EXPECT_TRUE(shown("kontrolEtBtn"));
    press("ayarlarPanel.Hatalar");
    EXPECT_TRUE(shown("canlarGroup"));
    EXPECT_FALSE(shown("kontrolEtBtn"));
}

// A wrong digit placed in manual checking turns red when checking becomes automatic and loses
// the mark again when it goes back; one already shown as wrong stays red in manual checking.
TEST_F(SettingsTest, SwitchingTheCheckingModeRedrawsWrongDigits) {
    returningPlayer();
    prefs().setInt("hatali_button", 0);
    startAndPlay();
    const CellRef quiet = firstEmpty();
    place(quiet, wrongDigit(quiet));
    select(emptyApartFrom({quiet}));
    const Text& digit = *GameOyna::digitLabel(cell(quiet.x, quiet.y));
    ASSERT_EQ(bytes(digit.color()), bytes(g->colorGirilenRakamText));
    press("ayarlarButton");
    press("ayarlarPanel.Hatalar");
    EXPECT_EQ(bytes(digit.color()), bytes(g->colorGirilenRakamHataliText));
    press("ayarlarPanel.Hatalar");
    EXPECT_EQ(bytes(digit.color()), bytes(g->colorGirilenRakamText));

    press("ayarlarPanel.Hatalar");
    press("ayarlarPanel.Close");
    const CellRef shownWrong = emptyApartFrom({quiet});
    place(shownWrong, wrongDigit(shownWrong));
    press("ayarlarButton");
    press("ayarlarPanel.Hatalar");
    EXPECT_EQ(bytes(GameOyna::digitLabel(cell(shownWrong.x, shownWrong.y))->color()),
              bytes(g->colorGirilenRakamHataliText));
    EXPECT_EQ(bytes(digit.color()), bytes(g->colorGirilenRakamText));
}

TEST_F(SettingsTest, TheThemeSwitchKeepsTheSelectionHighlightedInTheNewColours) {
    returningPlayer();
    startAndPlay();
    const CellRef c = firstEmpty();
    select(c);
    const CellRef peer =
        cellsWhere([&](const ButtonRakam& r) { return peers(r, rec(c)) && r.buttonX == rec(c).buttonX; }).at(0);
    const CellRef apart = cellsWhere([&](const ButtonRakam& r) {
        return r.buttonId != rec(c).buttonId && !peers(r, rec(c));
    }).at(0);
    const auto background = [&](CellRef r) { return bytes(cell(r.x, r.y).getComponent<Image>()->color()); };
    EXPECT_EQ(background(c), (std::array<int, 4>{255, 255, 100, 255}));
    EXPECT_EQ(background(peer), (std::array<int, 4>{175, 255, 255, 255}));

    press("ayarlarButton");
    press("ayarlarPanel.Tema");
    EXPECT_EQ(g->temaNo, 2);
    EXPECT_EQ(background(c), (std::array<int, 4>{255, 0, 255, 255}));
    EXPECT_EQ(background(peer), (std::array<int, 4>{0, 100, 200, 255}));
    EXPECT_EQ(background(apart), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(bytes(object("mainCamera").getComponent<Camera>()->backgroundColor()),
              (std::array<int, 4>{75, 75, 75, 255}));
    EXPECT_EQ(g->seciliButton, &cell(c.x, c.y));

    press("ayarlarPanel.Tema");
    EXPECT_EQ(background(c), (std::array<int, 4>{255, 255, 100, 255}));
    EXPECT_EQ(background(apart), (std::array<int, 4>{255, 255, 255, 255}));
}

TEST_F(SettingsTest, ClosingRestoresThePauseItFound) {
    returningPlayer();
    startAndPlay();
    // Opened during play: paused while open, playing after.
    press("ayarlarButton");
    EXPECT_FALSE(g->isGamePlaying);
    play(2.0f);
    const double t = g->timeCounter;
    play(1.0f);
    EXPECT_EQ(g->timeCounter, t);
    press("ayarlarPanel.Close");
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_FALSE(shown("ayarlarPanel"));

    // Opened while another panel paused the game: still paused after.
    press("oyunTekrarButton");
    ASSERT_FALSE(g->isGamePlaying);
    g->AyarlarButtonBasildi("Ayarlar");
    g->AyarlarButtonBasildi("Close");
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_TRUE(shown("ayniOyunPanel"));
}

// The theme switch draws the selected cell again; that is no press of the player, so the daily
// reward does not open over the settings (its confirm button would resume play under them).
// The theme switch selects the last cell again, which counts as a cell press: as the fifth it
// brings up the daily reward over the settings; its Continue leaves play paused under the
// settings, and closing them resumes it.
TEST_F(SettingsTest, TheThemeSwitchAsTheFifthCellPressKeepsPlayPausedUnderTheSettings) {
    returningPlayer();
    prefs().setString("gunluk_odul_1", "0000");
    startAndPlay();
    for (CellRef c : {CellRef{1, 1}, CellRef{1, 4}, CellRef{1, 6}, CellRef{1, 8}}) select(c);
    press("ayarlarButton");
    press("ayarlarPanel.Tema");
    EXPECT_TRUE(shown("OdulResimliPanel"));
    EXPECT_EQ(g->seciliButton, &cell(1, 8));
    press("OdulResimliPanelOnaylaButton");
    EXPECT_FALSE(shown("OdulResimliPanel"));
    EXPECT_TRUE(shown("ayarlarPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    frames(60);
    EXPECT_FALSE(g->isGamePlaying);
    press("ayarlarPanel.Tema");
    EXPECT_FALSE(shown("OdulResimliPanel")) << "once per start";
    EXPECT_EQ(bytes(cell(1, 8).getComponent<Image>()->color()), bytes(g->colorTiklananRakamButton));
    press("ayarlarPanel.Close");
    EXPECT_TRUE(g->isGamePlaying);
}

// The checking switch redraws the board; the selected cell's peers keep their highlight, drawn
// for the new mode, and the redraw counts as no cell press.
TEST_F(SettingsTest, TheCheckingSwitchKeepsTheSelectionsHighlight) {
    returningPlayer();
    startAndPlay();
    const CellRef c = firstEmpty();
    select(c);
    const CellRef peer =
        cellsWhere([&](const ButtonRakam& r) { return peers(r, rec(c)) && r.buttonX == rec(c).buttonX; }).at(0);
    const auto background = [&](CellRef r) { return bytes(cell(r.x, r.y).getComponent<Image>()->color()); };
    ASSERT_EQ(background(peer), bytes(g->colorTiklananRakamBaglantiliButton));
    const int presses = g->buttonRakamBasildiSayisi;
    press("ayarlarButton");
    press("ayarlarPanel.Hatalar");
    EXPECT_EQ(background(c), bytes(g->colorTiklananRakamButton));
    EXPECT_EQ(background(peer), bytes(g->colorTiklananRakamBaglantiliButton));
    press("ayarlarPanel.Hatalar");
    EXPECT_EQ(background(peer), bytes(g->colorTiklananRakamBaglantiliButton));
    EXPECT_EQ(g->buttonRakamBasildiSayisi, presses);
    EXPECT_EQ(g->seciliButton, &cell(c.x, c.y));
}

TEST_F(SettingsTest, AnUnknownKeywordOnlyRefreshesTheCaptions) {
    returningPlayer();
    startAndPlay();
    press("ayarlarButton");
    text("ayarlarSesText");
    const_cast<Text&>(text("ayarlarSesText")).setText("stale");
    g->AyarlarButtonBasildi("sound");
    EXPECT_TRUE(log.contains("default Case"));
    EXPECT_EQ(text("ayarlarSesText").text(), "Sound: Off");
    EXPECT_EQ(prefs().getInt("ses", -1), -1);
    EXPECT_TRUE(shown("ayarlarPanel"));
}

// "Language" opens the language panel over the settings; its close control leaves the settings
// as they were.
TEST_F(SettingsTest, LanguageOpensTheLanguagePanelOverTheSettings) {
    returningPlayer();
    startAndPlay();
    press("ayarlarButton");
    press("ayarlarPanel.Language");
    EXPECT_TRUE(shown("dilPanel"));
    EXPECT_TRUE(shown("ayarlarPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    press("dilPanel:0");
    EXPECT_FALSE(shown("dilPanel"));
    EXPECT_TRUE(shown("ayarlarPanel"));
    press("ayarlarPanel.Close");
    EXPECT_TRUE(g->isGamePlaying);
}

}  // namespace
}  // namespace ninesquare::testing
