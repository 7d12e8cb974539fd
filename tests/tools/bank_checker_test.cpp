// The puzzle bank checker over the game scene, opened by its developer chord and pressed through
// its own buttons: every stored puzzle is sound, the label, the ends, the sound of every check,
// the marks and counts of a damaged puzzle, the last puzzle stored on closing, and the player's
// game, clock and store exactly as they were after it closes; the player's scene (the browser's)
// is the same game without it.
#include "board/records.h"
#include "board/su_list.h"
#include "online/games_client.h"
#include "scene/scene_builder.h"
#include "tests/scene/scene_fixture.h"
#include "tools/bank_checker.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace ninesquare::testing {
namespace {

class BankChecker : public SceneFixture {
protected:
    // The scene as the front ends build it (with the chord bound), and its start-up frame.
    void startApp() {
        scene = std::make_unique<Scene>(Services{&device, &audio});
        services.store = &store;
        buildScene(*scene, services);
        g = GameOyna::helper;
        frames(1);
        k = scene->findComponent<SudokuKontrol>();
        ASSERT_NE(k, nullptr);
    }
    // A player who has played before, with a game in progress on the stored last puzzle.
    void startAppPlaying() {
        store.setInt("nasil_oynanir_gosterildimi", 1);
        PlayerPrefsManager::SetOyunHicOynandiMi(1);
        startApp();
        if (g->isZorlukPanelAcikmi) g->OyunSecPaneliKapat(0);
        if (!g->isGamePlaying) g->oyunuBaslat();
        frames(1);
    }
    void chord() {
        applyKey(*scene, services.keys, AppKey{AppKey::Kind::BankChecker, 0});
        frames(1);
    }
    void pressK(const std::string& control) { press("kontrolPanel." + control); }
    // The checker's cells, looked up once per scene (a walk of the whole scene per name would
    // dominate a pass over all 400 puzzles).
    GameObject& kcell(int x, int y) {
        if (kcells_[0] == nullptr)
            for (int i = 0; i < 81; ++i)
                kcells_[static_cast<std::size_t>(i)] =
                    &object("kontrolPanel.cell:" + std::to_string(i / 9 + 1) + "," + std::to_string(i % 9 + 1));
        return *kcells_[static_cast<std::size_t>(9 * (x - 1) + (y - 1))];
    }
    const ButtonRakam& krec(int x, int y) { return *kcell(x, y).getComponent<ButtonRakam>(); }
    std::string kdigit(int x, int y) { return kcell(x, y).getComponentInChildren<Text>()->text(); }
    GameObject& kpad(int d) {
        if (kpads_[0] == nullptr)
            for (int i = 0; i < 9; ++i) kpads_[static_cast<std::size_t>(i)] = &object("kontrolPanel.pad:" + std::to_string(i + 1));
        return *kpads_[static_cast<std::size_t>(d - 1)];
    }
    int kcount(int d) { return kpad(d).getComponent<kalanRakamlar>()->buttonKalan; }
    std::string kcountShown(int d) { return kpad(d).child(1)->getComponent<Text>()->text(); }
    bool kpadPressable(int d) { return kpad(d).getComponent<Button>()->pressable(); }
    std::string label() const { return text("kontrolPanel.sudokuNoText").text(); }
    int checks() const {
        return static_cast<int>(std::count_if(audio.played().begin(), audio.played().end(),
                                              [](const auto& p) { return p.clip == "audioClipWrong"; }));
    }
    static int bankValue(int bank, int no, int x, int y) {
        switch (bank) {
            case 1: return SuList1::suList1->sudokuListDegerAna[no - 1][x - 1][y - 1];
            case 2: return SuList2::suList2->sudokuListDegerAna[no - 1][x - 1][y - 1];
            case 3: return SuList3::suList3->sudokuListDegerAna[no - 1][x - 1][y - 1];
            default: return SuList4::suList4->sudokuListDegerAna[no - 1][x - 1][y - 1];
        }
    }
    static bool bankGiven(int bank, int no, int x, int y) {
        switch (bank) {
            case 1: return SuList1::suList1->sudokuListGorunuyormuAna[no - 1][x - 1][y - 1];
            case 2: return SuList2::suList2->sudokuListGorunuyormuAna[no - 1][x - 1][y - 1];
            case 3: return SuList3::suList3->sudokuListGorunuyormuAna[no - 1][x - 1][y - 1];
            default: return SuList4::suList4->sudokuListGorunuyormuAna[no - 1][x - 1][y - 1];
        }
    }
    // The board shows puzzle `no` of `bank` whole, unmarked, with every pad count at 0.
    void expectSound(int bank, int no) {
        SCOPED_TRACE("bank " + std::to_string(bank) + " puzzle " + std::to_string(no));
        int wrong = 0;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) {
                const ButtonRakam& r = krec(x, y);
                const int value = bankValue(bank, no, x, y);
                wrong += r.buttonDeger != value || kdigit(x, y) != std::to_string(value) || r.buttonHataliRakammi ||
                         r.buttonGorunuyormuEnBastan != bankGiven(bank, no, x, y);
                const Text& t = *kcell(x, y).getComponentInChildren<Text>();
                wrong += t.color() != (r.buttonGorunuyormuEnBastan ? k->colorSabitRakamText : k->colorGirilenRakamText);
                wrong += kcell(x, y).getComponent<Image>()->sprite() != k->buttonSpriteDefault;
            }
        EXPECT_EQ(wrong, 0);
        for (int d = 1; d <= 9; ++d) {
            EXPECT_EQ(kcount(d), 0) << d;
            EXPECT_EQ(kcountShown(d), "0") << d;
            EXPECT_FALSE(kpadPressable(d)) << d;
        }
    }
    // The player's side of things: every game cell as dumped, the labels, the clock, the store.
    std::vector<std::string> gameState() const {
        std::vector<std::string> out;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) out.push_back(dumpObject(cell(x, y)) + dumpObject(*cell(x, y).child(0)));
        for (const char* name : {"sudokuNoText", "timerText", "hamleText", "can1", "can5", "pad:1", "pad:1.count"})
            out.push_back(dumpObject(object(name)));
        out.push_back("time " + std::to_string(g->timeCounter) + " moves " + std::to_string(g->hamleGercekDeger));
        auto all = store.snapshot();
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [key, value] : all) {
            std::string v;
            if (const auto* i = std::get_if<std::int32_t>(&value)) v = std::to_string(*i);
            else if (const auto* f = std::get_if<float>(&value)) v = std::to_string(*f);
            else if (const auto* s = std::get_if<std::string>(&value)) v = *s;
            out.push_back(key + "=" + v);
        }
        return out;
    }

    AppServices services;
    SudokuKontrol* k = nullptr;
    std::array<GameObject*, 81> kcells_{};
    std::array<GameObject*, 9> kpads_{};
};

TEST_F(BankChecker, EveryPuzzleOfEveryBankIsSoundOnTheCheckersBoard) {
    startApp();
    for (int bank = 1; bank <= 4; ++bank) {
        PlayerPrefsManager::SetOynananZorluk(bank);
        PlayerPrefsManager::SetOynananOyun(1);
        chord();
        pressK("YukleButtonBasildi");
        GameObject& next = object("kontrolPanel.SonrakiButtonBasildi");
        for (int no = 1; no <= 100; ++no) {
            expectSound(bank, no);
            if (no < 100) {
                ASSERT_TRUE(scene->press(next));
                frames(1);
            }
        }
        pressK("KontrolPaneliKapat");
    }
    EXPECT_EQ(checks(), 400);
}

TEST_F(BankChecker, AfterPlayingHardPuzzle57TheLoadShowsZor57WholeAndUnmarked) {
    PlayerPrefsManager::SetOynananZorluk(3);
    PlayerPrefsManager::SetOynananOyun(57);
    startAppPlaying();
    ASSERT_EQ(g->suOynananZorluk, 3);
    ASSERT_EQ(g->suOynananNo, 57);
    chord();
    EXPECT_TRUE(shown("kontrolPanel"));
    EXPECT_EQ(label(), "Zor-57");
    EXPECT_EQ(kdigit(1, 1), "") << "the board waits for the load button";
    pressK("YukleButtonBasildi");
    EXPECT_TRUE(log.contains("YükleButtonBasildi"));
    expectSound(3, 57);
}

TEST_F(BankChecker, TheLabelNamesEachBankInTurkishAndNextAndPreviousStopAtTheEnds) {
    startApp();
    const char* names[] = {"Kolay", "Orta", "Zor", "uzman"};
    for (int bank = 1; bank <= 4; ++bank) {
        PlayerPrefsManager::SetOynananZorluk(bank);
        PlayerPrefsManager::SetOynananOyun(100);
        chord();
        EXPECT_EQ(label(), std::string(names[bank - 1]) + "-100");
        const int before = checks();
        pressK("SonrakiButtonBasildi");
        EXPECT_EQ(label(), std::string(names[bank - 1]) + "-100");
        EXPECT_EQ(k->suOynananNo, 100);
        EXPECT_EQ(checks(), before + 1) << "the same puzzle is loaded again";
        expectSound(bank, 100);
        EXPECT_TRUE(log.contains("SonrakiButtonBasildi"));
        pressK("KontrolPaneliKapat");
    }
    PlayerPrefsManager::SetOynananZorluk(2);
    PlayerPrefsManager::SetOynananOyun(2);
    chord();
    pressK("OncekiButtonBasildi");
    EXPECT_EQ(label(), "Orta-1");
    const int before = checks();
    pressK("OncekiButtonBasildi");
    EXPECT_EQ(label(), "Orta-1");
    EXPECT_EQ(k->suOynananZorluk, 2) << "the bank never changes inside the checker";
    EXPECT_EQ(checks(), before + 1);
    expectSound(2, 1);
}

TEST_F(BankChecker, EveryCheckPlaysTheWrongAnswerSoundAtTheStoredVolumeWhateverTheSoundSetting) {
    PlayerPrefsManager::SetSound(0);
    PlayerPrefsManager::SetSoundVolume(0.8f);
    startApp();
    chord();
    audio.clear();
    pressK("YukleButtonBasildi");
    pressK("SonrakiButtonBasildi");
    pressK("OncekiButtonBasildi");
    ASSERT_EQ(audio.played().size(), 3u);
    for (const auto& p : audio.played()) {
        EXPECT_EQ(p.clip, "audioClipWrong");
        EXPECT_FLOAT_EQ(p.volume, 0.8f);
    }
}

TEST_F(BankChecker, ADamagedPuzzleShowsItsClashingPairsAndItsMissingAndSurplusDigits) {
    startApp();
    PlayerPrefsManager::SetOynananZorluk(3);
    PlayerPrefsManager::SetOynananOyun(5);
    auto& grid = SuList3::suList3->sudokuListDegerAna[4];
    // Two cells of one line swapped (inside one block): each clashes with the cell of its
    // column that holds its new digit; every digit still appears nine times.
    const int a = grid[0][0], b = grid[0][1];
    int rowA = 0, rowB = 0;  // where column 2 holds a and column 1 holds b
    for (int x = 1; x < 9; ++x) {
        if (grid[x][1] == a) rowA = x + 1;
        if (grid[x][0] == b) rowB = x + 1;
    }
    std::swap(grid[0][0], grid[0][1]);
    chord();
    pressK("YukleButtonBasildi");
    const std::set<std::pair<int, int>> expected{{1, 1}, {1, 2}, {rowB, 1}, {rowA, 2}};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const bool marked = expected.count({x, y}) != 0;
            EXPECT_EQ(krec(x, y).buttonHataliRakammi, marked) << x << "," << y;
            const Image& im = *kcell(x, y).getComponent<Image>();
            EXPECT_EQ(im.color(), marked ? k->colorGirilenRakamHataliButton : k->colorDefault) << x << "," << y;
            EXPECT_EQ(im.sprite(), marked ? k->buttonSpriteHatali : k->buttonSpriteDefault) << x << "," << y;
            if (marked) {
                EXPECT_EQ(kcell(x, y).getComponentInChildren<Text>()->color(), k->colorGirilenRakamHataliText);
            }
        }
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(kcount(d), 0);

    // One digit changed: its own digit is missing once (a count of 1, the button pressable),
    // the new one is there once too often (-1, disabled).
    std::swap(grid[0][0], grid[0][1]);
    const int old = grid[4][4], now = old % 9 + 1;
    grid[4][4] = now;
    pressK("YukleButtonBasildi");
    EXPECT_EQ(kcount(old), 1);
    EXPECT_EQ(kcountShown(old), "1");
    EXPECT_TRUE(kpadPressable(old));
    EXPECT_EQ(kcount(now), -1);
    EXPECT_EQ(kcountShown(now), "-1");
    EXPECT_FALSE(kpadPressable(now));
    EXPECT_TRUE(krec(5, 5).buttonHataliRakammi);
    grid[4][4] = old;
    // The next load starts clean.
    pressK("YukleButtonBasildi");
    expectSound(3, 5);
}

// A store edited by hand: a bank or number that does not exist reads as the key's default
// (bank 1, puzzle 4), so Load shows a real puzzle; nothing breaks.
TEST_F(BankChecker, ABankOrNumberThatDoesNotExistReadsAsTheDefault) {
    PlayerPrefsManager::SetOyunHicOynandiMi(1);
    PlayerPrefsManager::SetOynananZorluk(3);
    PlayerPrefsManager::SetOynananOyun(57);
    startApp();
    chord();
    pressK("YukleButtonBasildi");
    expectSound(3, 57);
    pressK("KontrolPaneliKapat");
    struct Case {
        int bank, no, loadedBank, loadedNo;
    };
    for (const Case c : {Case{7, 57, 1, 57}, Case{0, 57, 1, 57}, Case{3, 0, 3, 4}, Case{3, 150, 3, 4}}) {
        SCOPED_TRACE(std::to_string(c.bank) + "/" + std::to_string(c.no));
        PlayerPrefsManager::SetOynananZorluk(c.bank);
        PlayerPrefsManager::SetOynananOyun(c.no);
        chord();
        pressK("YukleButtonBasildi");
        expectSound(c.loadedBank, c.loadedNo);
        pressK("KontrolPaneliKapat");
    }
}

TEST_F(BankChecker, ClosingWithNoUnfinishedGameStoresTheCheckedPuzzleAsTheLastPuzzle) {
    PlayerPrefsManager::SetOyunHicOynandiMi(1);
    PlayerPrefsManager::SetOynananZorluk(4);
    PlayerPrefsManager::SetOynananOyun(10);
    startApp();  // no saved game: the puzzle selection is open, no game in progress
    ASSERT_FALSE(g->isGameStarting);
    chord();
    pressK("SonrakiButtonBasildi");
    pressK("SonrakiButtonBasildi");
    EXPECT_EQ(label(), "uzman-12");
    pressK("KontrolPaneliKapat");
    EXPECT_FALSE(shown("kontrolPanel"));
    EXPECT_EQ(PlayerPrefsManager::GetOynananZorluk(), 4);
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyun(), 12);
    EXPECT_FALSE(g->isGamePlaying) << "the puzzle selection under it keeps play paused";
    EXPECT_TRUE(g->isZorlukPanelAcikmi);
}

// The board still holds the puzzle of the start when the checker moves the last puzzle: the
// game the player then continues there saves under its own puzzle with its first move, so the
// next start puts the saved cells back on the puzzle they belong to.
TEST_F(BankChecker, AGameContinuedAfterTheCheckerMovedTheLastPuzzleSavesUnderItsOwnPuzzle) {
    store.setInt("nasil_oynanir_gosterildimi", 1);
    PlayerPrefsManager::SetOyunHicOynandiMi(1);
    PlayerPrefsManager::SetOynananZorluk(2);
    PlayerPrefsManager::SetOynananOyun(5);
    startApp();
    ASSERT_TRUE(shown("zorlukSecPanel"));
    chord();
    pressK("SonrakiButtonBasildi");
    pressK("SonrakiButtonBasildi");
    pressK("KontrolPaneliKapat");
    ASSERT_EQ(PlayerPrefsManager::GetOynananOyun(), 7);

    press("zorlukSecPanel:0");  // back to the board of puzzle 5
    frames(240);                // past the start countdown
    ASSERT_TRUE(g->isGamePlaying);
    int x0 = 0, y0 = 0;
    for (int x = 1; x <= 9 && x0 == 0; ++x)
        for (int y = 1; y <= 9 && x0 == 0; ++y)
            if (!cell(x, y).getComponent<ButtonRakam>()->buttonGorunuyormuEnBastan) x0 = x, y0 = y;
    press("cell:" + std::to_string(x0) + "," + std::to_string(y0));
    press("pad:" + std::to_string(cell(x0, y0).getComponent<ButtonRakam>()->buttonIlkDeger));
    ASSERT_GT(PlayerPrefsManager::GetSonAdim(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetOynananZorluk(), 2);
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyun(), 5);
}

TEST_F(BankChecker, ThePlayersGameClockAndStoreAreExactlyAsTheyWereAfterItCloses) {
    startAppPlaying();
    // A right digit, and a few seconds of play.
    int x0 = 0, y0 = 0;
    for (int x = 1; x <= 9 && x0 == 0; ++x)
        for (int y = 1; y <= 9 && x0 == 0; ++y)
            if (!cell(x, y).getComponent<ButtonRakam>()->buttonGorunuyormuEnBastan) x0 = x, y0 = y;
    press("cell:" + std::to_string(x0) + "," + std::to_string(y0));
    press("pad:" + std::to_string(cell(x0, y0).getComponent<ButtonRakam>()->buttonIlkDeger));
    frames(150);
    const std::vector<std::string> before = gameState();
    const double clock = g->timeCounter;
    ASSERT_GT(clock, 1.0);
    ASSERT_TRUE(g->isGamePlaying);

    chord();
    EXPECT_FALSE(g->isGamePlaying);
    pressK("YukleButtonBasildi");
    pressK("SonrakiButtonBasildi");
    pressK("SonrakiButtonBasildi");
    frames(300);
    EXPECT_EQ(g->timeCounter, clock) << "the clock stands while the checker is open";
    // Compared at the moment it closes: the next frame is play time again.
    ASSERT_TRUE(scene->press(object("kontrolPanel.KontrolPaneliKapat")));
    const std::vector<std::string> after = gameState();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]);
    EXPECT_TRUE(g->isGamePlaying);
    frames(60);
    EXPECT_GT(g->timeCounter, clock + 0.9f) << "and runs again once it is closed";
}

TEST_F(BankChecker, TheBackKeyClosesItWithoutOpeningTheMenuAndTheChordOpensAndCloses) {
    startAppPlaying();
    chord();
    ASSERT_TRUE(shown("kontrolPanel"));
    scene->pressBack();
    frames(2);
    EXPECT_FALSE(shown("kontrolPanel"));
    EXPECT_FALSE(shown("menuPanel"));
    EXPECT_TRUE(g->isGamePlaying);
    chord();
    EXPECT_TRUE(shown("kontrolPanel"));
    chord();
    EXPECT_FALSE(shown("kontrolPanel"));
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(BankChecker, TheFlagOpensItOnceTheGameHasStarted) {
    store.setInt("nasil_oynanir_gosterildimi", 1);
    PlayerPrefsManager::SetOyunHicOynandiMi(1);
    services.openBankChecker = true;
    startApp();
    EXPECT_TRUE(shown("kontrolPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_EQ(text("kontrolPanel.title").text(), "Bank checker");
    // Its board is its own: the game's tags find the game's 81 cells and nine pad counts only.
    EXPECT_EQ(scene->findWithTag("ButtonRakam").size(), 81u);
    EXPECT_EQ(scene->findWithTag("ButtonAltKalanRakam").size(), 9u);
    EXPECT_EQ(scene->findWithTag("KontrolButtonRakam").size(), 81u);
}


// Every object name of the subtree, in scene order.
void namesOf(const GameObject& o, std::vector<std::string>& out) {
    out.push_back(o.name());
    for (std::size_t i = 0; i < o.childCount(); ++i) namesOf(*o.child(i), out);
}

TEST_F(BankChecker, ThePlayersSceneIsTheGameWithoutItOrTheGamesScreensAndNeitherTheChordNorTheFlagReachesIt) {
    store.setInt("nasil_oynanir_gosterildimi", 1);
    PlayerPrefsManager::SetOyunHicOynandiMi(1);
    services.openBankChecker = true;
    startApp();
    std::vector<std::string> full;
    namesOf(scene->root(), full);
    scene.reset();

    AppServices player;
    player.store = &store;
    player.openBankChecker = true;
    scene = std::make_unique<Scene>(Services{&device, &audio});
    buildPlayerScene(*scene, player);
    frames(1);
    EXPECT_EQ(scene->findComponent<SudokuKontrol>(), nullptr);
    std::vector<std::string> played;
    namesOf(scene->root(), played);
    std::vector<std::string> expected;
    auto startsWith = [](const std::string& n, const char* prefix) { return n.rfind(prefix, 0) == 0; };
    for (const std::string& n : full) {
        const bool checker = n == "SudokuKontrol" || startsWith(n, "kontrolPanel");
        const bool gamesScreens = startsWith(n, "gamesAchievementsPanel") || startsWith(n, "gamesLeaderboardsPanel") ||
                                  startsWith(n, "googlePlayGamesPanel:") || n == "googlePlayGamesPanel.achievementsText" ||
                                  n == "googlePlayGamesPanel.leaderboardsText";
        if (!checker && !gamesScreens) expected.push_back(n);
    }
    EXPECT_LT(expected.size(), full.size());
    EXPECT_EQ(played, expected) << "the same objects in the same order, the checker's and the games screens' left out";
    // The offline games service's answers are still delivered every frame (else they would pile up).
    EXPECT_NE(scene->findComponent<online::GamesServiceClient>(), nullptr);
    EXPECT_EQ(applyKey(*scene, player.keys, AppKey{AppKey::Kind::BankChecker, 0}).outcome,
              KeyResult::Outcome::NoHook);
    // The game itself is wired as in the window: the keys reach the pad.
    EXPECT_EQ(player.keys.padPrefix, services.keys.padPrefix);
    EXPECT_TRUE(static_cast<bool>(player.keys.moveSelection));
}

}  // namespace
}  // namespace ninesquare::testing
