// The panel keyword dispatcher: every keyword's action, and the unknown or wrongly cased ones
// that only log.
#include "tests/scene/scene_fixture.h"

namespace ninesquare::testing {
namespace {

using DispatcherTest = SceneFixture;

// What the dispatcher may change, to see that a keyword changed nothing.
struct State {
    bool playing, starting, menu, replayFlag, settled;
    bool replayPanel, continuePanel, rewardPanel, menuPanel, selectionPanel;
    // Compares member by member, so a field added here joins the unchanged-state check by itself
    // once stateOf() fills it.
    bool operator==(const State&) const = default;
};

State stateOf(const SceneFixture& f, GameOyna& g, Scene& s) {
    (void)f;
    // The result of find() is dereferenced at once, so each name must exist in the scene.
    auto on = [&](const char* n) { return s.find(n)->activeSelf(); };
    // The order must follow State's declaration: the members are all bool, so a swapped pair would
    // still compile.
    return {g.isGamePlaying, g.isGameStarting, g.isMenuActive, g.isAyniOyunPanelAcikmi, g.oncekiOyunOynandimi,
            on("ayniOyunPanel"), on("panelOncekiOyun"), on("OdulResimliPanel"), on("menuPanel"), on("zorlukSecPanel")};
}

TEST_F(DispatcherTest, UnknownAndWronglyCasedKeywordsOnlyLogDefaultCase) {
    startPlaying();
    g->OyunTekrarButtonBasildi();  // something open, so a wrong close would show
    // Near misses of real keywords: a changed case, a trailing space or newline, a wrong letter.
    // Only an exact match may act.
    for (const char* keyword : {"", "AyniOyunTekrar", "ayniOyunTekrar ", "ayniotunclose", "AYNIOYUNCLOSE",
                                "yeniiptal", "TekrarIptal", "odulresimlidevam", "oncekiOyunEskiOyunaDevam\n",
                                "YeniOyunBaslat", "close", "Ayarlar"}) {
        SCOPED_TRACE(keyword);
        const State before = stateOf(*this, *g, *scene);
        // Emptied for each keyword, since the checks want exactly one log line and no device call
        // from this keyword alone.
        log.clear();
        device.clear();
        g->GecisPanoDegerlendir(keyword);
        EXPECT_EQ(log.lines(), std::vector<std::string>{"default Case"});
        EXPECT_TRUE(device.calls().empty());
        EXPECT_TRUE(stateOf(*this, *g, *scene) == before);
    }
}

TEST_F(DispatcherTest, TheCancelKeywordsResumeOnlyAGameInProgress) {
    startPlaying();
    for (const char* keyword : {"yeniIptal", "tekrarIptal"}) {
        SCOPED_TRACE(keyword);
        g->isGamePlaying = false;
        g->isGameStarting = true;
        g->GecisPanoDegerlendir(keyword);
        EXPECT_TRUE(g->isGamePlaying);
        // The first call set it true, so it is cleared again to show that without isGameStarting
        // the same keyword leaves play stopped.
        g->isGamePlaying = false;
        g->isGameStarting = false;
        g->GecisPanoDegerlendir(keyword);
        EXPECT_FALSE(g->isGamePlaying);
    }
    // An unknown keyword would also leave play stopped, so this proves that both were recognised.
    EXPECT_FALSE(log.contains("default Case"));
}

TEST_F(DispatcherTest, TheRewardPanelsConfirmHidesItAndResumes) {
    startPlaying();
    GameOyna::showPanel(g->OdulResimliPanel, true);
    g->isGamePlaying = false;
    g->GecisPanoDegerlendir("odulResimliDevam");
    EXPECT_FALSE(shown("OdulResimliPanel"));
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(DispatcherTest, ContinuingTheSavedGameAlwaysStartsPlay) {
    start();
    GameOyna::showPanel(g->panelOncekiOyun, true);
    g->isGamePlaying = false;
    // With this false the cancel keywords would not resume play. This keyword does, and sets the
    // flag itself.
    g->isGameStarting = false;
    g->isMenuActive = true;
    g->oncekiOyunOynandimi = false;
    g->GecisPanoDegerlendir("oncekiOyunEskiOyunaDevam");
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_FALSE(g->isMenuActive);
    EXPECT_TRUE(g->oncekiOyunOynandimi);
    EXPECT_FALSE(shown("panelOncekiOyun"));
}

TEST_F(DispatcherTest, ADifferentGameHidesTheContinuePanel) {
    start();
    GameOyna::showPanel(g->panelOncekiOyun, true);
    // Goes through the button, so the keyword wired to it is tested as well: an unknown one would
    // log "default Case".
    press("panelOncekiOyun.oncekiOyunYeniOyun");
    EXPECT_FALSE(shown("panelOncekiOyun"));
    EXPECT_FALSE(log.contains("default Case"));
}

TEST_F(DispatcherTest, NewGameFromTheShowingMenuStartsTheMenusWayOut) {
    startPlaying();
    g->MenuButtonBasildi();
    // Gives the menu time to come in before the keyword sends it out again.
    frames(30);
    g->GecisPanoDegerlendir("yeniOyunBaslat");
    EXPECT_EQ(object("menuPanel").getComponent<Animator>()->currentClip(), "UsttenCik");
    frames(30);  // the way out ends the menu
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_FALSE(g->isMenuActive);
}

TEST_F(DispatcherTest, NewGameWithTheMenuHiddenDoesNotTouchTheMenu) {
    startPlaying();
    g->GecisPanoDegerlendir("yeniOyunBaslat");
    // A hidden menu must get no clip at all, whereas the showing one above plays UsttenCik.
    EXPECT_FALSE(object("menuPanel").getComponent<Animator>()->playing());
    EXPECT_FALSE(shown("menuPanel"));
}

}  // namespace
}  // namespace ninesquare::testing
