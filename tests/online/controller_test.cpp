// The controller's side of the games service through the real scene: sign-in and the player's
// name, taking over the total and the level from the leaderboards at their margins, the reports
// after a game, the games panel and its controls, and the offline paths.
#include "i18n/language_resources.h"
#include "online/gpgs_ids.h"
#include "tests/online/recording_service.h"
#include "tests/play/play_fixture.h"

#include <climits>

namespace ninesquare::testing {
namespace {

class GamesController : public PlayFixture {
protected:
    // The service has to be in place before start(), because the sign-in is part of start-up. A
    // test that wants another answer changes the service or this pointer first.
    GamesController() { gamesPlatform = &service; }
    // The scene goes before the service it signed in to, as in the game.
    ~GamesController() override { scene.reset(); }
    // Start-up, then the frames that bring the sign-in and the two leaderboard loads.
    void startSignedIn() {
        start();
        frames(3);
    }
    // Members of this class are destroyed before those of PlayFixture, so without the reset in the
    // destructor the scene would outlive the service it points to.
    RecordingGamesService service;
};

struct Adoption {
    const char* what;
    int storedTotal;
    // nullopt leaves the board without an entry, which is not the same as an entry of 0.
    std::optional<long long> scoreBoard;
    int storedLevel;
    std::optional<long long> levelBoard;
    int total;               // afterwards
    int level;
    // A total taken from the board is shown bare, as "6,000", while a kept one has the label, as
    // "Score : 7,000".
    const char* totalText;   // what totalScoreText shows afterwards
    const char* levelText;
};

// A board value above the stored one wins at once; one below it wins only past the margin. 106001
// - 6000 is 100001 and drops, 106000 - 6000 is exactly 100000 and stays; for levels 25 - 4 = 21
// drops and 24 - 4 = 20 stays. The entries of five thousand million do not fit an int, so they are
// ignored instead of being cut down to some other number.
TEST_F(GamesController, TheTotalAndTheLevelOfTheLeaderboardsAreTakenOverOnlyBeyondTheirMargins) {
    const Adoption cases[] = {
        {"a total below the board's is raised to it", 5000, 6000, 1, std::nullopt, 6000, 1, "6,000", "Lv-1"},
        {"a total more than 100000 above drops to it", 106001, 6000, 1, std::nullopt, 6000, 1, "6,000", "Lv-1"},
        {"a total exactly 100000 above stays", 106000, 6000, 1, std::nullopt, 106000, 1, "Score : 106,000", "Lv-1"},
        {"a level more than 20 above drops to it", 0, std::nullopt, 25, 4, 0, 4, "Score : 0", "Lv-4"},
        {"a level exactly 20 above stays", 0, std::nullopt, 24, 4, 0, 24, "Score : 0", "Lv-24"},
        {"a level below the board's is raised", 0, std::nullopt, 2, 3, 0, 3, "Score : 0", "Lv-3"},
        {"no entry on either board changes nothing", 7000, std::nullopt, 5, std::nullopt, 7000, 5, "Score : 7,000", "Lv-5"},
        {"an entry beyond whole numbers changes nothing", 7000, 5000000000LL, 5, -5000000000LL, 7000, 5, "Score : 7,000", "Lv-5"},
    };
    for (const Adoption& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's scene goes first, so that the values stored below are the ones the
        // new scene starts from.
        scene.reset();
        PlayerPrefsManager::SetToplamScore(c.storedTotal);
        PlayerPrefsManager::SetLevel(c.storedLevel);
        // One service serves all the cases, so an entry left from an earlier one would turn up
        // where this case has nullopt.
        service.boardValues.clear();
        if (c.scoreBoard) service.boardValues[GPGSIds::leaderboard_high_score()] = *c.scoreBoard;
        if (c.levelBoard) service.boardValues[GPGSIds::leaderboard_high_level()] = *c.levelBoard;
        startSignedIn();
        EXPECT_TRUE(g->isConnectedToGoogleServices);
        EXPECT_EQ(g->toplamPuan, c.total);
        // The value has to reach the store as well as the running game, or the next start would
        // begin from the old total again.
        EXPECT_EQ(PlayerPrefsManager::GetToplamScore(), c.total);
        EXPECT_EQ(text("totalScoreText").text(), c.totalText);
        EXPECT_EQ(g->LvDeger, c.level);
        EXPECT_EQ(PlayerPrefsManager::GetLevel(), c.level);
        EXPECT_EQ(text("LvText").text(), c.levelText);
    }
}

struct Report {
    const char* what;
    bool signedIn;
    bool solved;
    int difficulty;
    int level;
    int total;
    // Compared as a whole, so a missing, extra or reordered call fails the case.
    std::vector<std::string> calls;
};

// Level achievements get the level's share of their goal, capped at 100: level 2 gives 20 towards
// level 10 and 4 towards level 50. They and the difficulty's own achievements come only with a
// solved game; score achievements and both leaderboards come with a failed one too. A score goal
// counts once it is reached, so 1000000 reports all three and 99999 none.
TEST_F(GamesController, AfterAGameTheServiceHearsExactlyWhatTheGameEarned) {
    // These build the same text the recording service writes down. The percentage is given as text
    // so that its digits are compared exactly, which is how the single precision of
    // 66.5999984741211 is held.
    const auto report = [](const std::string& id, const char* v) { return "report " + id + " " + v; };
    const auto submit = [](long long v, const std::string& id) { return "submit " + std::to_string(v) + " " + id; };
    const GPGSIds ids;
    const Report cases[] = {
        {"a solved easy game at level 2: the level shares in single precision", true, true, 1, 2, 7000,
         {report(ids.achievement_easy_sudoku(), "100"), report(ids.achievement_level_3(), "66.5999984741211"),
          report(ids.achievement_level_10(), "20"), report(ids.achievement_level_50(), "4"),
          "increment " + ids.achievement_easy_sudoku_king() + " 1", submit(2, ids.leaderboard_high_level()),
          submit(7000, ids.leaderboard_high_score())}},
        {"a solved expert game at level 10 with 150000", true, true, 4, 10, 150000,
         {report(ids.achievement_expert_sudoku(), "100"), report(ids.achievement_level_3(), "100"),
          report(ids.achievement_level_10(), "100"), report(ids.achievement_level_50(), "20"),
          "increment " + ids.achievement_expert_sudoku_king() + " 1", report(ids.achievement_score_100000(), "100"),
          submit(10, ids.leaderboard_high_level()), submit(150000, ids.leaderboard_high_score())}},
        {"a failed game with a total between 250000 and 1000000", true, false, 3, 7, 300000,
         {report(ids.achievement_score_100000(), "100"), report(ids.achievement_score_250000(), "100"),
          submit(7, ids.leaderboard_high_level()), submit(300000, ids.leaderboard_high_score())}},
        {"a failed game at 1000000", true, false, 2, 60, 1000000,
         {report(ids.achievement_score_100000(), "100"), report(ids.achievement_score_250000(), "100"),
          report(ids.achievement_score_1000000(), "100"), submit(60, ids.leaderboard_high_level()),
          submit(1000000, ids.leaderboard_high_score())}},
        {"a failed game just under 100000", true, false, 1, 1, 99999,
         {submit(1, ids.leaderboard_high_level()), submit(99999, ids.leaderboard_high_score())}},
        {"not signed in: nothing at all", false, true, 1, 2, 300000, {}},
    };
    for (const Report& c : cases) {
        SCOPED_TRACE(c.what);
        scene.reset();
        // Set before the start, since the sign-in is answered in the frames right after it.
        service.signInSucceeds = c.signedIn;
        startSignedIn();
        ASSERT_EQ(g->isConnectedToGoogleServices, c.signedIn);
        // Only the calls made by the report itself are to be compared.
        service.calls.clear();
        // The state is set by hand, so each case can choose its level and total without playing up
        // to them.
        g->suOynananZorluk = c.difficulty;
        g->LvDeger = c.level;
        g->toplamPuan = c.total;
        g->GooglePlayServiseGonder(c.solved);
        EXPECT_EQ(service.calls, c.calls);
    }
}

TEST_F(GamesController, AWonGameReportsWithTheLevelAndTotalAfterItsPoints) {
    startGame(1, 1);
    frames(3);
    ASSERT_TRUE(g->isConnectedToGoogleServices);
    service.calls.clear();
    fillAllBut({});
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    // An empty list has no front or back, so the test stops here instead of reading them.
    ASSERT_FALSE(service.calls.empty());
    EXPECT_EQ(service.calls.front(), "report " + GPGSIds::achievement_easy_sudoku() + " 100");
    // The expected text is made from the total after the win, so a report sent before the points
    // were added would not match.
    EXPECT_EQ(service.calls.back(), "submit " + std::to_string(g->toplamPuan) + " " + GPGSIds::leaderboard_high_score());
    EXPECT_EQ(service.calls[service.calls.size() - 2],
              "submit " + std::to_string(g->LvDeger) + " " + GPGSIds::leaderboard_high_level());
}

TEST_F(GamesController, TheSignedInPlayersNameStaysInEveryLanguageAndAGuestGetsTheGuestWord) {
    startSignedIn();
    EXPECT_EQ(text("nameText").text(), "Ada Lovelace");
    g->DilSecimiYapidi(1);
    EXPECT_EQ(text("nameText").text(), "Ada Lovelace");

    scene.reset();
    service.signInSucceeds = false;
    startSignedIn();
    EXPECT_FALSE(g->isConnectedToGoogleServices);
    // No language is chosen again after the new start: the choice of 1 made above has to carry
    // over to the new scene for this to match.
    EXPECT_EQ(text("nameText").text(), std::string(LanguageResources::text(1, TextKey::NameGuest)));
}

TEST_F(GamesController, TheGamesPanelOpensFromTheMenuAndItsControlsReachTheService) {
    startPlaying();
    frames(3);
    press("menuButton");
    // The menu needs these frames to open before its entry can be pressed.
    frames(30);
    press("menuPanel.googlePlaySiralama");
    EXPECT_TRUE(shown("googlePlayGamesPanel"));
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_TRUE(log.contains("Google a bağlanıldı"));
    press("googlePlayGamesPanel:1");
    press("googlePlayGamesPanel:2");
    // The list was not cleared after start-up, so this also shows that signing in and opening the
    // panel record no calls of their own.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"show achievements", "show leaderboards"}));
    press("googlePlayGamesPanel:0");
    EXPECT_FALSE(shown("googlePlayGamesPanel"));
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_FALSE(g->isGamePlaying) << "the menu is still up";
}

TEST_F(GamesController, SignedOutTheMenuEntryExplainsAndTriesAgainAndTheScreensStayShut) {
    service.signInSucceeds = false;
    startPlaying();
    frames(3);
    EXPECT_EQ(service.authentications, 1);
    // The achievements and leaderboards controls do nothing without a sign-in.
    g->GooglePlayGamesPanelKapat(1);
    g->GooglePlayGamesPanelKapat(2);
    // A number other than those the panel's controls send (0, 1 and 2) has to be harmless too.
    g->GooglePlayGamesPanelKapat(7);
    EXPECT_TRUE(service.calls.empty());

    press("menuButton");
    frames(30);
    service.signInSucceeds = true;  // the network is back by the time the retry is answered
    press("menuPanel.googlePlaySiralama");
    // The press is judged by the state at that moment. The answer to the retry comes frames later,
    // so the message appears even though this attempt will succeed.
    EXPECT_TRUE(shown("mesajPanel"));
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_FALSE(shown("googlePlayGamesPanel"));
    EXPECT_EQ(text("mesajPanelmesajTitleText").text(), "To see the rank;");
    EXPECT_EQ(text("mesajPanelmesajText").text(),
              "Your device must be connected to the internet and Google Play Games must be installed on your device");
    EXPECT_EQ(text("mesajPaneldevamButtonText").text(), "Continue");
    EXPECT_EQ(service.authentications, 2) << "a new sign-in attempt";
    EXPECT_TRUE(log.contains("Google bağlanamadı- tekrar bağlanmayı dene"));

    // The retry succeeded: the name is shown and the next press opens the panel.
    frames(2);
    EXPECT_TRUE(g->isConnectedToGoogleServices);
    EXPECT_EQ(text("nameText").text(), "Ada Lovelace");
    press("mesajPanel.MesajPanelKapat");
    press("menuPanel.googlePlaySiralama");
    EXPECT_TRUE(shown("googlePlayGamesPanel"));
    // Once signed in, the entry opens the panel without asking for another sign-in.
    EXPECT_EQ(service.authentications, 2);
}

TEST_F(GamesController, TheLampCollectorIsReportedWhenAGrantReachesAHundredLampsWhileSignedIn) {
    startSignedIn();
    service.calls.clear();
    // One short of the hundred, so the grant below is the one that reaches it.
    g->odulYardimLambasiMevcut = 99;
    g->odulYardimLambasiAl("x", "y", "odulResimliDevam", 1, 2);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"report " + GPGSIds::achievement_lamp_collector() + " 100"}));

    service.calls.clear();
    // Only the game's own flag is cleared; the service would still take the call, so it is the
    // flag that has to hold the report back.
    g->isConnectedToGoogleServices = false;
    g->odulYardimLambasiAl("x", "y", "odulResimliDevam", 1, 2);
    EXPECT_TRUE(service.calls.empty());
}

TEST_F(GamesController, WithoutAnyServiceTheGameStartsSignedOutAndReportsNothing) {
    // Takes away the service the fixture's constructor installed, and has to come before the start
    // that would sign in to it.
    gamesPlatform = nullptr;
    startPlaying();
    frames(3);
    EXPECT_FALSE(g->isConnectedToGoogleServices);
    EXPECT_EQ(text("nameText").text(), "Guest");
    // The social interface can still be asked when there is no service behind it, and answers that
    // nobody is signed in.
    EXPECT_FALSE(online::social().isAuthenticated());
}

}  // namespace
}  // namespace ninesquare::testing
