// The main menu: sliding in and out, what it does to the puzzle selection and the replay offer
// below it, its entries, the privacy and message panels, and leaving the game.
#include "board/constant_values.h"
#include "tests/screens/nav_fixture.h"

namespace ninesquare::testing {
namespace {

// The two helpers wait out the slides, so the tests act on a settled menu. Closing happens in two
// stages: the press starts the slide-out, and only its end hides the panel and clears the active
// flag.
class MenuTest : public NavFixture {
protected:
    void openMenu() {
        press("menuButton");
        ASSERT_TRUE(shown("menuPanel"));
        ASSERT_TRUE(g->isMenuActive);
        play(0.5f);  // the slide-in ends
    }
    void closeMenu() {
        press("menuPanel.close");
        EXPECT_TRUE(shown("menuPanel")) << "the menu leaves at the end of its slide-out";
        play(0.5f);
        EXPECT_FALSE(shown("menuPanel"));
        EXPECT_FALSE(g->isMenuActive);
    }
};

TEST_F(MenuTest, MenuSlidesInPausesAndResumesAtTheEndOfItsSlideOut) {
    returningPlayer();
    startAndPlay();
    // The resting place is read before the menu opens. The slide-in must end exactly there, or the
    // menu would come to rest away from its layout.
    const Rect home = object("menuPanel").rect();
    press("menuButton");
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_EQ(object("menuPanel").getComponent<Animator>()->currentClip(), "UsttenGir");
    play(0.5f);
    EXPECT_EQ(object("menuPanel").rect(), home);
    press("menuPanel.close");
    EXPECT_FALSE(g->isGamePlaying) << "nothing changes until the slide-out ends";
    EXPECT_TRUE(g->isMenuActive);
    play(0.5f);
    EXPECT_FALSE(shown("menuPanel"));
    // Play was paused at the press that opened the menu but resumes only here, at the end of the
    // slide-out.
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_FALSE(g->isMenuActive);
}

TEST_F(MenuTest, MenuButtonWhileTheMenuIsUpOnlyVibrates) {
    returningPlayer();
    startAndPlay();
    openMenu();
    device.clear();
    press("menuButton");
    // The back key acts like the menu button, so the two presses give two short vibrations and
    // nothing else.
    scene->pressBack();
    frames(1);
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"vibrate 10ms", "vibrate 10ms"}));
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_EQ(object("menuPanel").getComponent<Animator>()->currentClip(), "");
}

TEST_F(MenuTest, TheMenuClosesTheSelectionAndDoesNotBringItBack) {
    returningPlayer();
    startAndPlay();
    g->GecisPanoDegerlendir("yeniOyunBaslat");
    ASSERT_TRUE(shown("zorlukSecPanel"));
    openMenu();
    EXPECT_FALSE(shown("zorlukSecPanel"));
    // The flag is cleared together with the panel. Closing the menu therefore finds no selection
    // to restore and goes straight back to play.
    EXPECT_FALSE(g->isZorlukPanelAcikmi);
    closeMenu();
    EXPECT_FALSE(shown("zorlukSecPanel"));
    EXPECT_TRUE(g->isGamePlaying);
}

// At start-up the selection stands for the saved game's question: the menu closing it plays
// the restored game.
TEST_F(MenuTest, TheMenuOverTheStartUpSelectionSettlesTheSavedGame) {
    returningPlayer();
    start();
    ASSERT_TRUE(shown("zorlukSecPanel"));
    openMenu();
    // The saved game is settled as soon as the menu opens, not when it closes; closing only sets
    // play going.
    EXPECT_TRUE(g->oncekiOyunOynandimi);
    EXPECT_TRUE(g->isGameStarting);
    closeMenu();
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(MenuTest, TheMenuHidesTheReplayOfferAndShowsItAgainWhenItCloses) {
    returningPlayer();
    startAndPlay();
    press("oyunTekrarButton");
    ASSERT_TRUE(shown("ayniOyunPanel"));
    openMenu();
    EXPECT_FALSE(shown("ayniOyunPanel"));
    // The flag stays set while the offer is hidden, and the offer returns when the menu closes.
    // The puzzle selection differs: its flag is cleared and it stays away.
    EXPECT_TRUE(g->isAyniOyunPanelAcikmi);
    closeMenu();
    EXPECT_TRUE(shown("ayniOyunPanel"));
    // The offer is back on screen, so play remains paused until the offer itself is closed.
    EXPECT_FALSE(g->isGamePlaying);
    press("ayniOyunPanel.ayniOyunClose");
    EXPECT_TRUE(g->isGamePlaying);
}

// The back key opens the menu over the settings too; closing the menu leaves play paused under
// the settings, which resume it when they close.
TEST_F(MenuTest, TheMenuOverTheSettingsLeavesPlayToThem) {
    returningPlayer();
    startAndPlay();
    press("ayarlarButton");
    ASSERT_TRUE(shown("ayarlarPanel"));
    scene->pressBack();
    play(0.5f);
    ASSERT_TRUE(shown("menuPanel"));
    closeMenu();
    EXPECT_TRUE(shown("ayarlarPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    const double before = g->timeCounter;
    // Two seconds pass with only the settings open; a menu that had resumed play on closing would
    // let the clock run.
    play(2.0f);
    EXPECT_FLOAT_EQ(g->timeCounter, before) << "no clock under the settings";
    press("ayarlarPanel.Close");
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(MenuTest, ClosingTheMenuWithNoGameInProgressLeavesPlayStopped) {
    returningPlayer();
    startAndPlay();
    g->isGameStarting = false;  // as after a finished game
    g->isGamePlaying = false;
    // Play is already stopped before the menu opens, so this shows that closing it does not start
    // play without a game in progress.
    openMenu();
    closeMenu();
    EXPECT_FALSE(g->isGamePlaying);
}

TEST_F(MenuTest, NewGameLeavesTheMenuAndOpensTheSelection) {
    returningPlayer(2, 60);
    startAndPlay();
    openMenu();
    press("menuPanel.yeniOyunBaslat");
    // The selection opens at the press, while the menu is still sliding out. The end of that slide
    // must then leave the selection up and play paused, unlike an ordinary close.
    EXPECT_TRUE(shown("zorlukSecPanel"));
    EXPECT_EQ(g->oyunSecPanelSayfaNo, 3);
    play(0.5f);
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_FALSE(g->isMenuActive);
    EXPECT_TRUE(shown("zorlukSecPanel")) << "the end of the slide-out shows the selection again";
    EXPECT_FALSE(g->isGamePlaying);
}

TEST_F(MenuTest, AboutAndRateBothOpenTheStorePage) {
    returningPlayer();
    startAndPlay();
    // The menu is opened once for both entries, since opening the store page leaves it in place.
    openMenu();
    for (const char* entry : {"menuPanel.oyunHakkinda", "menuPanel.oyVer"}) {
        SCOPED_TRACE(entry);
        device.clear();
        press(entry);
        EXPECT_EQ(device.calls(),
                  (std::vector<std::string>{"vibrate 10ms", "openUrl " + ConstantValues::hakkindaURL()}));
        EXPECT_FALSE(shown("oyunHakkindaPanel"));
        EXPECT_TRUE(shown("menuPanel"));
    }
    // Both entries lead to the same address, which is why the loop can expect one string for
    // either.
    EXPECT_EQ(ConstantValues::hakkindaURL(), ConstantValues::RateURLAndroid());
}

TEST_F(MenuTest, ThePrivacyPanelShowsBothTextsFromTheTopAndReturnsToTheMenu) {
    returningPlayer();
    startAndPlay();
    openMenu();
    // One reference serves the whole test, because closing the panel hides the bar and does not
    // destroy it.
    ScrollBar& bar = *object("gizlilikScroolBar").getComponent<ScrollBar>();
    press("menuPanel.gizlilik");
    EXPECT_FALSE(shown("menuPanel"));
    ASSERT_TRUE(shown("gizlilikPanel"));
    EXPECT_EQ(text("GizlilikMetni_Text").text(), g->GizlilikMetni_Str);
    EXPECT_FALSE(g->GizlilikMetni_Str.empty());

    // The button of the text shown is marked.
    auto marked = [this](const std::string& on, const std::string& off) {
        // This checks only that the two buttons and their two labels differ in colour, not which
        // of them is the highlighted one.
        EXPECT_NE(bytes(image(on).color()), bytes(image(off).color()));
        EXPECT_NE(bytes(text(on == "gizlilikPanel.gizlilikGizlilik" ? "gizlilikPanelGizlilikButtonText"
                                                                    : "gizlilikPanelSartlarButtonText")
                            .color()),
                  bytes(text(on == "gizlilikPanel.gizlilikGizlilik" ? "gizlilikPanelSartlarButtonText"
                                                                    : "gizlilikPanelGizlilikButtonText")
                            .color()));
    };
    // The colour of the button not in use is kept, so that after the switch the other button can
    // be shown to take exactly this colour. That settles the direction which the helper leaves
    // open.
    const auto unmarked = bytes(image("gizlilikPanel.gizlilikSartlar").color());
    marked("gizlilikPanel.gizlilikGizlilik", "gizlilikPanel.gizlilikSartlar");

    // The bar is moved off the top first; otherwise a value of 1.0 after the switch would not
    // prove that changing the text scrolls back.
    bar.setValue(0.3f);
    press("gizlilikPanel.gizlilikSartlar");
    marked("gizlilikPanel.gizlilikSartlar", "gizlilikPanel.gizlilikGizlilik");
    EXPECT_EQ(bytes(image("gizlilikPanel.gizlilikGizlilik").color()), unmarked);
    EXPECT_EQ(text("GizlilikMetni_Text").text(), g->GizlilikSartlarMetni_Str);
    EXPECT_NE(g->GizlilikSartlarMetni_Str, g->GizlilikMetni_Str);
    EXPECT_EQ(bar.value(), 1.0f);
    bar.setValue(0.6f);
    press("gizlilikPanel.gizlilikGizlilik");
    EXPECT_EQ(text("GizlilikMetni_Text").text(), g->GizlilikMetni_Str);
    EXPECT_EQ(bar.value(), 1.0f);
    // An unknown keyword changes nothing, silently.
    bar.setValue(0.6f);
    log.clear();
    // The keyword is close to the real ones but not accepted. The bar staying at 0.6 shows that no
    // text was switched, and unlike the menu's handlers this one leaves no log entry.
    g->GizlilikSartlarButtonBasildi("gizlilik");
    EXPECT_EQ(bar.value(), 0.6f);
    EXPECT_FALSE(log.contains("default Case"));

    press("gizlilikPanel.gizlilikClose");
    EXPECT_FALSE(shown("gizlilikPanel"));
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    // Opened again, it keeps where it was scrolled but shows the policy.
    press("menuPanel.gizlilik");
    // The terms are left open at 0.4 before closing. Reopening must bring back the policy text
    // while the bar stays at 0.4, so opening the panel resets the text but not the position.
    press("gizlilikPanel.gizlilikSartlar");
    bar.setValue(0.4f);
    press("gizlilikPanel.gizlilikClose");
    press("menuPanel.gizlilik");
    EXPECT_EQ(text("GizlilikMetni_Text").text(), g->GizlilikMetni_Str);
    EXPECT_EQ(bar.value(), 0.4f);
}

TEST_F(MenuTest, TheMessagePanelResumesAGameInProgressWhenItCloses) {
    returningPlayer();
    startAndPlay();
    openMenu();
    g->MesajPanelAc(g->RankaUlasilmiyorTitle, g->RankaUlasilmiyorMesaj, g->Devam_Str);
    ASSERT_TRUE(shown("mesajPanel"));
    EXPECT_EQ(text("mesajPanelmesajTitleText").text(), "To see the rank;");
    EXPECT_EQ(text("mesajPaneldevamButtonText").text(), "Continue");
    EXPECT_FALSE(g->isGamePlaying);
    press("mesajPanel.MesajPanelKapat");
    EXPECT_FALSE(shown("mesajPanel"));
    EXPECT_TRUE(g->isGamePlaying) << "a game is in progress, though the menu still shows";
    EXPECT_TRUE(shown("menuPanel"));

    // The same open and close is repeated without a game in progress, and play stays stopped.
    // Whether a game is in progress decides the outcome, not the fact that play was paused by the
    // panel.
    g->isGameStarting = false;
    g->MesajPanelAc("a", "b", "c");
    g->MesajPanelKapat();
    EXPECT_FALSE(g->isGamePlaying);
}

TEST_F(MenuTest, UnknownKeywordsOnlyLog) {
    returningPlayer();
    startAndPlay();
    openMenu();
    log.clear();
    device.clear();
    // The vibration comes even for a keyword that is not recognised; after it the call only logs,
    // and the menu stays up.
    g->MenuSecimiYapidi("Close");
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"vibrate 10ms"}));
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_TRUE(log.contains("default Case"));
    // Cleared again so that the next match must come from the second handler and not from the
    // first.
    log.clear();
    g->MenudenSecilenPanelCloseButtonuBasildi("gizlilik");
    EXPECT_TRUE(log.contains("default Case"));
    EXPECT_TRUE(shown("menuPanel"));
}

TEST_F(MenuTest, TheGamesServiceEntryWithoutASignInExplainsAndTriesAgain) {
    returningPlayer();
    startAndPlay();
    openMenu();
    log.clear();
    device.clear();
    // The failed sign-in is reported twice over: in the log for the developer, and in a message
    // panel for the player. The ranking panel stays shut.
    press("menuPanel.googlePlaySiralama");
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"vibrate 10ms"}));
    EXPECT_TRUE(log.contains("isConnectedToGoogleServices = False"));
    EXPECT_TRUE(log.contains("Google bağlanamadı- tekrar bağlanmayı dene"));
    ASSERT_TRUE(shown("mesajPanel"));
    EXPECT_EQ(text("mesajPanelmesajTitleText").text(), "To see the rank;");
    EXPECT_EQ(text("mesajPanelmesajText").text(), g->RankaUlasilmiyorMesaj);
    EXPECT_EQ(text("mesajPaneldevamButtonText").text(), "Continue");
    EXPECT_TRUE(shown("menuPanel")) << "the menu stays under the message";
    EXPECT_FALSE(shown("googlePlayGamesPanel"));
    press("mesajPanel.MesajPanelKapat");
    EXPECT_FALSE(shown("mesajPanel"));
    EXPECT_TRUE(shown("menuPanel"));
    // The player can ask again.
    press("menuPanel.googlePlaySiralama");
    EXPECT_TRUE(shown("mesajPanel"));
}

TEST_F(MenuTest, LanguagesOpenOverTheMenuAndReturnToIt) {
    returningPlayer();
    startAndPlay();
    openMenu();
    press("menuPanel.dilsecimi");
    ASSERT_TRUE(shown("dilPanel"));
    EXPECT_TRUE(shown("menuPanel"));
    // A choice stores its number and closes the panel, yet the menu remains active underneath, so
    // play stays paused.
    press("dilPanel:2");
    EXPECT_FALSE(shown("dilPanel"));
    EXPECT_EQ(prefs().getInt("sistem_dili", 0), 2);
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_TRUE(g->isMenuActive);
    EXPECT_FALSE(g->isGamePlaying);
    press("menuPanel.dilsecimi");
    press("dilPanel:0");  // closed without a choice
    EXPECT_EQ(prefs().getInt("sistem_dili", 0), 2);
    EXPECT_TRUE(shown("menuPanel"));
}

TEST_F(MenuTest, ClosingAPanelOpenedFromTheMenuBringsTheMenuBack) {
    returningPlayer();
    startAndPlay();
    openMenu();
    // Each keyword is paired with the panel it must close. The privacy panel answers to its own
    // closing keyword, not to the name of its menu entry.
    for (const auto& [keyword, panel] : std::vector<std::pair<std::string, GameObject*>>{
             {"istatistik", g->istatistikPanel}, {"oyunHakkinda", g->oyunHakkindaPanel}, {"gizlilikClose", g->gizlilikPanel}}) {
        SCOPED_TRACE(keyword);
        // Sets up the state in which a panel has taken the menu's place: the menu is hidden but
        // still counts as active, which is what brings it back.
        g->menuPanel->setActive(false);
        panel->setActive(true);
        g->MenudenSecilenPanelCloseButtonuBasildi(keyword);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(shown("menuPanel"));
        EXPECT_FALSE(g->isGamePlaying);
    }
    // Without the menu up, the panel only closes.
    g->isMenuActive = false;
    g->menuPanel->setActive(false);
    g->oyunHakkindaPanel->setActive(true);
    g->MenudenSecilenPanelCloseButtonuBasildi("oyunHakkinda");
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_FALSE(shown("oyunHakkindaPanel"));
}

TEST_F(MenuTest, ExitEndsTheAppWithNothingLeftToSave) {
    returningPlayer();
    startAndPlay();
    openMenu();
    // Pending writes are committed beforehand, so a count of zero after the exit shows that
    // leaving adds nothing unsaved. The device record also fixes the order: vibration first, then
    // quit.
    prefs().commit();
    device.clear();
    press("menuPanel.ExitGame");
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"vibrate 10ms", "quit"}));
    EXPECT_EQ(prefs().pendingCount(), 0u);
}

}  // namespace
}  // namespace ninesquare::testing
