// Start-up of the game scene: the puzzle it loads, what the board and the labels show, the
// stored values it writes, the theme it applies, and the back key.
#include "board/records.h"
#include "board/su_list.h"
#include "tests/scene/scene_fixture.h"

#include <algorithm>

namespace ninesquare::testing {
namespace {

// Puzzle 1 of bank 1 as the player first sees it: one string per X, Y = 1..9 across.
constexpr const char* kPuzzle1Givens[9] = {".31.2.4..", ".5.6.41.8", "..7.5.2..", ".9...53.4", ".1..76.2.",
                                           "4.5..3.1.", "..2.4.7..", "5.41.2.3.", "..3.6.94."};

using StartupTest = SceneFixture;

// The store is empty here, so the values below are the defaults that start-up falls back to.
TEST_F(StartupTest, FreshStoreStartsPuzzleOneOfDifficultyOneInTheLightTheme) {
    start();
    EXPECT_EQ(g->suOynananZorluk, 1);
    EXPECT_EQ(g->suOynananNo, 1);
    EXPECT_EQ(text("sudokuNoText").text(), "Easy-1");
    // The digit 1 is given five times in the puzzle, which leaves 9 - 5 = 4 to place.
    EXPECT_EQ(text("pad:1.count").text(), "4");

    // The board shows exactly the givens of the puzzle, in the board colours of the light theme.
    const std::array<int, 4> black{0, 0, 0, 255}, white{255, 255, 255, 255};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            GameObject& c = cell(x, y);
            const ButtonRakam& r = GameOyna::record(c);
            // X picks the string and Y the character, both counted from 1 on the board and from 0
            // here. Cell 1,2 reads the second character of the first string, a 3.
            const char given = kPuzzle1Givens[x - 1][y - 1];
            const Text& digit = *GameOyna::digitLabel(c);
            EXPECT_EQ(bytes(c.getComponent<Image>()->color()), white);
            EXPECT_EQ(c.getComponent<Image>()->sprite(), "cell");
            // A blank cell has value 0 and an empty label, whose digit colour is the cell's own
            // white; a given is black.
            if (given == '.') {
                EXPECT_FALSE(r.buttonGorunuyormuEnBastan);
                EXPECT_EQ(r.buttonDeger, 0);
                EXPECT_EQ(digit.text(), "");
                EXPECT_EQ(bytes(digit.color()), white);
            } else {
                EXPECT_TRUE(r.buttonGorunuyormuEnBastan);
                EXPECT_EQ(r.buttonDeger, given - '0');
                EXPECT_EQ(digit.text(), std::string(1, given));
                EXPECT_EQ(bytes(digit.color()), black);
            }
            // Checked for blank cells too: buttonIlkDeger carries the bank's value for the place
            // even where buttonDeger is 0, so the two fields must not be mixed up.
            EXPECT_EQ(r.buttonIlkDeger, SuList1::suList1->sudokuListDegerGetir(1, x, y));
            EXPECT_FALSE(r.buttonHataliRakammi);
        }
    }
    // The pad counts 9 minus the givens of each digit, every digit still available.
    for (int d = 1; d <= 9; ++d) {
        int givens = 0;
        // Counts one digit over the nine characters of each string. The digit 4 appears seven
        // times, so its pad label must read 2.
        for (const char* row : kPuzzle1Givens) givens += static_cast<int>(std::count(row, row + 9, '0' + d));
        EXPECT_EQ(text("pad:" + std::to_string(d) + ".count").text(), std::to_string(9 - givens)) << d;
        EXPECT_TRUE(object("pad:" + std::to_string(d)).getComponent<Button>()->interactable());
        EXPECT_EQ(image("pad:" + std::to_string(d)).sprite(), "cellEmphasis");
    }
    EXPECT_EQ(bytes(object("mainCamera").getComponent<Camera>()->backgroundColor()), white);

    // The labels of a fresh install.
    EXPECT_EQ(text("nameText").text(), "Guest");
    EXPECT_EQ(text("totalScoreText").text(), "Score : 0");
    EXPECT_EQ(text("LvText").text(), "Lv-1");
    EXPECT_EQ(text("LvExpYuzdeText").text(), "0 %");
    EXPECT_EQ(text("hamleText").text(), "Step : 0");
    EXPECT_EQ(text("timerText").text(), "00:00");
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "1");
    EXPECT_EQ(text("Del_Text").text(), "Del");
    EXPECT_EQ(text("Not_Text").text(), "Note");
    // Automatic checking: the hearts show, the check button does not; five full hearts.
    EXPECT_TRUE(shown("canlarGroup"));
    EXPECT_FALSE(shown("kontrolEtBtn"));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(image("can" + std::to_string(k)).sprite(), "heartFull");
    EXPECT_EQ(g->canSayisi, 5);
    EXPECT_FLOAT_EQ(g->timerLight, 20.0f);
    EXPECT_TRUE(device.screenKeptOn());

    // The first start stores the last puzzle (number 1 of the default difficulty) and the
    // language it derived from the device.
    EXPECT_EQ(store.getInt("son_oynanan_oyun", -1), 1);
    EXPECT_EQ(store.getInt("son_oynanan_zorluk", -1), 1);
    EXPECT_EQ(store.getInt("sistem_dili", -1), 7);
}

// The first-run key makes the difference here. With it set, start-up takes both the stored
// difficulty and the stored puzzle number; the next test leaves it out and gets puzzle 1.
TEST_F(StartupTest, AStoredPuzzleIsLoadedFromItsBankOnceTheFirstRunIsDone) {
    store.setInt("nasil_oynanir_gosterildimi", 1);
    store.setInt("son_oynanan_zorluk", 3);
    store.setInt("son_oynanan_oyun", 37);
    start();
    EXPECT_EQ(text("sudokuNoText").text(), "Hard-37");
    // Ten slots let a digit index its own counter directly, with slot 0 unused. Each counter
    // starts at 9 and loses one for every cell that shows the digit.
    std::array<int, 10> counts{};
    counts.fill(9);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const ButtonRakam& r = GameOyna::record(cell(x, y));
            // The record is compared with bank 3, the stored difficulty, so loading puzzle 37 from
            // another bank would fail at the first cell that differs.
            ASSERT_EQ(r.buttonIlkDeger, SuList3::suList3->sudokuListDegerGetir(37, x, y));
            ASSERT_EQ(r.buttonGorunuyormuEnBastan, SuList3::suList3->sudokuListGorunuyormuGetir(37, x, y));
            // 0 marks a blank cell, which takes nothing from the pad.
            if (r.buttonDeger != 0) --counts[static_cast<std::size_t>(r.buttonDeger)];
        }
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(text("pad:" + std::to_string(d) + ".count").text(), std::to_string(counts[d]));
    // A returning player's last puzzle is read, not written again.
    EXPECT_EQ(store.getInt("son_oynanan_oyun", -1), 37);
}

// Without the first-run key the stored number 60 is not used: start-up goes to puzzle 1 and writes
// that back, while difficulty 4 stays as it was.
TEST_F(StartupTest, AFirstRunKeepsTheStoredDifficultyAndStartsAtPuzzleOne) {
    store.setInt("son_oynanan_zorluk", 4);
    store.setInt("son_oynanan_oyun", 60);
    start();
    EXPECT_EQ(text("sudokuNoText").text(), "Expert-1");
    EXPECT_EQ(store.getInt("son_oynanan_oyun", -1), 1);
    EXPECT_EQ(store.getInt("son_oynanan_zorluk", -1), 4);
}

// All keys are set before start(), because start-up is what turns them into pictures, labels and
// volume.
TEST_F(StartupTest, StoredSettingsDecideTheSettingsPicturesAndTheCheckingMode) {
    store.setInt("ses", 1);
    store.setInt("titresim", 0);
    store.setInt("hatali_button", 0);
    store.setInt("toplam_score", 1234567);
    store.setInt("lv_deger", 3);
    store.setInt("lv_exp_mevcut", 2375);  // next level at 3 x 1500 + 5000 = 9500: 25 %
    store.setInt("kalan_odul_1", 12);
    store.setFloat("sound_volume", 0.25f);
    start();
    EXPECT_EQ(image("soundImage").sprite(), "soundOn");
    EXPECT_EQ(image("vibrationImage").sprite(), "vibrationOff");
    EXPECT_EQ(image("HatalarImage").sprite(), "checkOff");
    // With hatali_button at 0 the pair is reversed compared with a fresh store: the hearts go and
    // the check button comes.
    EXPECT_FALSE(shown("canlarGroup"));
    EXPECT_TRUE(shown("kontrolEtBtn"));
    EXPECT_EQ(text("totalScoreText").text(), "Score : 1,234,567");
    EXPECT_EQ(text("LvText").text(), "Lv-3");
    EXPECT_EQ(text("LvExpYuzdeText").text(), "25 %");
    // The bar is scaled in x by the same share the label shows as a percentage: 2375 / 9500 =
    // 0.25.
    EXPECT_FLOAT_EQ(object("imageYuzde").localScale().x, 0.25f);
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "12");
    EXPECT_FLOAT_EQ(object("GameOyna").getComponent<AudioSource>()->volume(), 0.25f);
    // Vibration is off: the start-up vibrates nothing.
    EXPECT_EQ(std::count(device.calls().begin(), device.calls().end(), "vibrate 10ms"), 0);
}

// One row of the theme table: the stored theme number and the colours expected for it, as red,
// green, blue and alpha bytes.
struct ThemeCase {
    int tema;
    // The rows below fill these by position. All seven have the same type, so reordering them here
    // without the rows still compiles and checks the wrong colours.
    std::array<int, 4> camera, cell, given, mainPanel, blockPanel, padCount, label;
};

// The parameter is mixed in through WithParamInterface, because SceneFixture already derives from
// ::testing::Test and TestWithParam would bring in that base a second time.
class ThemeTest : public SceneFixture, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeTest, TheStoredThemeColoursTheBoardTheLabelsAndTheCamera) {
    const ThemeCase& t = GetParam();
    store.setInt("tema", t.tema);
    start();
    EXPECT_EQ(bytes(object("mainCamera").getComponent<Camera>()->backgroundColor()), t.camera);
    EXPECT_EQ(bytes(cell(1, 1).getComponent<Image>()->color()), t.cell);
    EXPECT_EQ(bytes(GameOyna::digitLabel(cell(1, 2))->color()), t.given);  // a given 3
    EXPECT_EQ(bytes(image("RakamPanelleriAna").color()), t.mainPanel);
    EXPECT_EQ(bytes(image("RakamPanelleri:1").color()), t.blockPanel);
    EXPECT_EQ(bytes(text("pad:4.count").color()), t.padCount);
    // Two labels are checked against one colour, since the theme gives them a common one.
    EXPECT_EQ(bytes(text("sudokuNoText").color()), t.label);
    EXPECT_EQ(bytes(text("timerText").color()), t.label);
    EXPECT_EQ(image("TemaImage").sprite(), t.tema == 2 ? "themeDark" : "themeLight");
    EXPECT_EQ(log.contains("default Case"), false);
}

// The generator names the cases tema1 and tema2. GoogleTest needs these names to be unique, so a
// second row with the same theme number would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(BothThemes, ThemeTest,
                         ::testing::Values(ThemeCase{1,
                                                     {255, 255, 255, 255},
                                                     {255, 255, 255, 255},
                                                     {0, 0, 0, 255},
                                                     {191, 191, 191, 255},
                                                     {220, 220, 220, 255},
                                                     {0, 100, 50, 255},
                                                     {0, 0, 0, 255}},
                                           ThemeCase{2,
                                                     {75, 75, 75, 255},
                                                     {0, 0, 0, 255},
                                                     {255, 255, 255, 255},
                                                     {255, 255, 255, 255},
                                                     {75, 75, 75, 255},
                                                     {25, 25, 25, 255},
                                                     {255, 255, 255, 255}}),
                         [](const ::testing::TestParamInfo<ThemeCase>& info) { return "tema" + std::to_string(info.param.tema); });

TEST_F(StartupTest, AStoredThemeNoGameWritesStartsInTheLightTheme) {
    // Theme 3 would leave every colour role transparent black: an invisible board.
    store.setInt("tema", 3);
    start();
    // The bad value is reported in the log and replaced by theme 1 as it is read, so the colours
    // below are those of the light theme.
    EXPECT_TRUE(log.contains("stored value out of range, default used: tema"));
    EXPECT_FALSE(log.contains("default Case"));
    EXPECT_EQ(g->temaNo, 1);
    EXPECT_EQ(bytes(cell(1, 1).getComponent<Image>()->color()), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(bytes(object("mainCamera").getComponent<Camera>()->backgroundColor()), (std::array<int, 4>{255, 255, 255, 255}));
    // The selection palette does not depend on the theme.
    EXPECT_EQ(bytes(g->kolayButtonColor), (std::array<int, 4>{200, 255, 200, 255}));
    EXPECT_EQ(bytes(g->oyunZorlukSecCheckOff), (std::array<int, 4>{55, 55, 55, 0}));
}

TEST_F(StartupTest, TheBackKeyPausesAndShowsTheMenuThenOnlyVibratesWhileItShows) {
    startPlaying();
    ASSERT_TRUE(g->isGamePlaying);
    // The calls and log lines are compared as complete lists below, so whatever start-up recorded
    // has to be dropped first.
    device.clear();
    log.clear();

    // pressBack() only registers the key; the controller reacts to it in the frame that follows.
    scene->pressBack();
    frames(1);
    // A paused game is no longer playing but still counts as started, so isGamePlaying alone
    // doesn't tell a pause from no game at all.
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_TRUE(g->isMenuActive);
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_EQ(object("menuPanel").getComponent<Animator>()->currentClip(), "UsttenGir");
    EXPECT_EQ(device.calls(), std::vector<std::string>{"vibrate 10ms"});
    // The logged value is the state before the press: False here, although the menu is open by the
    // end of the frame, and True for the second press below.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"isMenuActive = False", "BannerAd Gizleniyor "}));

    frames(30);  // the menu has slid in
    device.clear();
    log.clear();
    scene->pressBack();
    frames(1);
    EXPECT_EQ(device.calls(), std::vector<std::string>{"vibrate 10ms"});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"isMenuActive = True"});
    // The second press neither closes the menu nor resumes the game.
    EXPECT_TRUE(shown("menuPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    // The back key is only seen in its own frame.
    device.clear();
    frames(2);
    EXPECT_TRUE(device.calls().empty());
}

TEST_F(StartupTest, TheMenuButtonHidesAnOpenReplayOfferAndPauses) {
    startPlaying();
    press("oyunTekrarButton");
    ASSERT_TRUE(shown("ayniOyunPanel"));
    // The replay offer blocks the board; the menu key still reaches the controller.
    g->MenuButtonBasildi();
    EXPECT_FALSE(shown("ayniOyunPanel"));
    // The flag stays set while the panel is hidden, so it records that the offer is still open and
    // must not be read as the panel being visible.
    EXPECT_TRUE(g->isAyniOyunPanelAcikmi);
    EXPECT_TRUE(shown("menuPanel"));
}

TEST_F(StartupTest, TearingTheSceneDownClearsTheSingleInstancesSoTheNextSceneStartsAfresh) {
    start();
    // The first controller's address is saved for the comparison below, as start() later gives g a
    // new one.
    GameOyna* first = g;
    EXPECT_EQ(GameOyna::helper, first);
    ASSERT_NE(SuList1::suList1, nullptr);
    // Destroying the scene must clear the static pointers. g dangles from here until the next
    // start() and must not be dereferenced.
    scene.reset();
    EXPECT_EQ(GameOyna::helper, nullptr);
    EXPECT_EQ(SuList1::suList1, nullptr);
    EXPECT_EQ(SuList4::suList4, nullptr);
    // The store outlives the scene and now holds puzzle 1 of difficulty 1 from the first start, so
    // the label is Easy-1 again.
    start();
    EXPECT_EQ(GameOyna::helper, g);
    EXPECT_EQ(text("sudokuNoText").text(), "Easy-1");
}

TEST_F(StartupTest, ASecondControllerInTheSceneRemovesItself) {
    start();
    GameObject* extra = scene->createObject("secondController");
    auto* second = extra->addComponent<GameOyna>();
    // The frames give the added controller time to notice the existing one and to be removed; its
    // pointer is not dereferenced afterwards.
    frames(2);
    EXPECT_EQ(GameOyna::helper, g);
    // Only the component goes. Its object stays in the scene, which is why extra can still be
    // asked for it.
    EXPECT_EQ(extra->getComponent<GameOyna>(), nullptr);
    (void)second;
    // The label is unchanged, so the short-lived second controller has not loaded another puzzle
    // over the first one's.
    EXPECT_EQ(text("sudokuNoText").text(), "Easy-1");
}

}  // namespace
}  // namespace ninesquare::testing
