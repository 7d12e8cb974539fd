// The end of a game: success and failure with their score rows, records and counters, the
// score panel's buttons, the rating prompt with its answers and reward, and the level bar.
#include "board/constant_values.h"
#include "i18n/number_format.h"
#include "tests/play/play_fixture.h"

namespace ninesquare::testing {
namespace {

// Brings games to their end and checks what follows: the score panel, the stored records and
// counters, the level bar and the rating prompt. Tests seed the store before startGame where a
// game needs earlier progress, then win by filling the board or fail with five wrong digits. The
// score panel's buttons are pressed afterwards, and the vote counter decides whether the chosen
// action or the prompt comes. The derived fixtures add case parameters or a win-and-replay step on
// top of the shared search for the celebration.
class GameEnd : public PlayFixture {
protected:
    bool celebrationCopyShown() const {
        // Looks at the direct children of the root, where the running copy sits. An inactive
        // object of that name does not count as shown.
        for (std::size_t i = 0; i < scene->root().childCount(); ++i) {
            GameObject* o = scene->root().child(i);
            if (o->name() == "particleObj" && o->activeInHierarchy()) return true;
        }
        return false;
    }
};

TEST_F(GameEnd, ExpertWinWithFiveLivesAfter600Point7SecondsScores10400AndLevelsUp) {
    // The store is filled before startGame so that the game opens with level 1 and 6400
    // experience.
    store.setInt("lv_deger", 1);
    store.setInt("lv_exp_mevcut", 6400);
    startGame(4, 1);
    const Cell last = emptyCellWith();
    fillAllBut({last});
    ASSERT_TRUE(g->isGamePlaying);
    // The digit that completes the board is a move as well, hence the + 1 before it is pressed.
    const int moves = g->hamleGercekDeger + 1;
    playUntil(600.7f);
    pressCell(last);
    // Cleared after the cell is selected, so the sounds and vibrations counted below belong to the
    // winning digit.
    audio.clear();
    device.clear();
    ASSERT_TRUE(scene->press(object("pad:" + std::to_string(rec(last).buttonIlkDeger))));
    const auto t = static_cast<float>(g->timeCounter);  // stored as a float
    // The window between 600.7 and 601 matters: the played time drops the fraction and shows
    // 10:00, while the deduction row rounds to 601.
    ASSERT_GE(t, 600.7f);
    ASSERT_LT(t, 601.0f);

    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_FALSE(g->isGameStarting);
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));
    EXPECT_EQ(text("puanPanelMetinText").text(), "Sudoku Completed.\nPlayed Time : 10:00");
    // The icon is read after one more frame, once the panel has had a chance to update it.
    frames(1);
    EXPECT_EQ(object("panelOyunBittiPuanli.icon").getComponent<Image>()->sprite(), "trophy");
    EXPECT_EQ(text("puanPanelSolButtonText").text(), "New Game");
    EXPECT_EQ(text("puanPanelSagButtonText").text(), "Same Game");
    EXPECT_EQ(text("oyunPuaniText").text(), "Game Completion (100%)");
    EXPECT_EQ(text("oyunPuaniDeger").text(), "+ 5,000");
    // This text has two spaces before the percentage, while the row for a failed easy game below
    // has one.
    EXPECT_EQ(text("zorlukPuaniText").text(), "Difficulty (Expert)  (100%)");
    EXPECT_EQ(text("zorlukPuaniDeger").text(), "+ 5,000");
    EXPECT_EQ(text("CanPuaniText").text(), "Remaining Heart (5x200)");
    EXPECT_EQ(text("CanPuaniDeger").text(), "+ 1,000");
    EXPECT_EQ(text("oyunSuresiPuaniText").text(), "Played Time (10:00)");
    EXPECT_EQ(text("oyunSuresiPuaniDeger").text(), "- 601");
    EXPECT_EQ(text("puanSonucText").text(), "Points Earned");
    EXPECT_EQ(text("puanSonucDeger").text(), "10,400");
    EXPECT_EQ(text("tebriklerText").text(), "Congratulations!");
    // The total takes off whole seconds without the fraction: 5000 + 5000 + 1000 - 600 = 10400,
    // although the row above it shows 601.
    EXPECT_EQ(g->kazanilanPuan, 10400);

    // Records and counters.
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(4, 1), 1);
    EXPECT_EQ(PlayerPrefsManager::GetKazanilanZorlukCount(4), 1);
    EXPECT_EQ(PlayerPrefsManager::GetKazanilanOyunSayisi(4), 1);
    // The exact comparison works because t was narrowed to float in the same way as the stored
    // time.
    EXPECT_EQ(PlayerPrefsManager::GetEnIyiZaman(4), t);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunZaman(4, 1), t);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunAdim(4, 1), moves);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunCan(4, 1), 5);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunKazanilanPuan(4, 1), 10400);
    EXPECT_EQ(PlayerPrefsManager::GetEnIyiPuan(4), 10400);
    EXPECT_EQ(PlayerPrefsManager::GetEnIyiAdim(4), moves);
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f) << "the saved game is cleared";
    EXPECT_EQ(storedDigit(last), 0);

    // Level 1 with 6400 + 10400: level 2, 10300 towards 8000.
    EXPECT_EQ(g->LvDeger, 2);
    EXPECT_EQ(g->LvExpMevcut, 10300);
    EXPECT_EQ(g->LvExpNextLv, 8000);
    EXPECT_EQ(PlayerPrefsManager::GetLevel(), 2);
    EXPECT_EQ(PlayerPrefsManager::GetLevelExpMevcut(), 10300);
    EXPECT_EQ(text("LvText").text(), "Lv-2");
    // 10300 * 100 / 8000 is 128.75, cut to 128. The bar takes the same cut value as its scale and
    // may grow past its full width.
    EXPECT_EQ(text("LvExpYuzdeText").text(), "128 %");
    EXPECT_FLOAT_EQ(object("imageYuzde").localScale().x, 1.28f);
    EXPECT_EQ(text("totalScoreText").text(), "Score : 10,400");
    EXPECT_EQ(PlayerPrefsManager::GetToplamScore(), 10400);
    EXPECT_TRUE(shown("gosterileceYazi_Text_GmObj"));
    EXPECT_EQ(text("gosterileceYazi_Text_TMP").text(), "You Leveled Up");
    EXPECT_EQ(played("audioClipGameOver"), 1);
    EXPECT_EQ(played("audioClipSupriz"), 1);
    EXPECT_EQ(vibrations("vibrate"), 2) << "the win and the level-up";

    // The celebration plays on top and removes itself.
    frames(1);
    EXPECT_TRUE(celebrationCopyShown());
    // Four seconds at sixty frames each, long enough for both the celebration and the floating
    // text to end.
    frames(4 * 60);
    EXPECT_FALSE(celebrationCopyShown());
    EXPECT_FALSE(shown("gosterileceYazi_Text_GmObj")) << "the floating text hides itself";
}

TEST_F(GameEnd, BetterRecordsOnlyReplaceWorseOnes) {
    // The seeded times, move counts and score are better than this game can reach, so a plain
    // overwrite would show up below.
    store.setFloat("zorluk_oyun_zaman_1_1", 0.5f);
    store.setInt("zorluk_oyun_adim_1_1", 3);
    store.setInt("zorluk_oyun_kazanilan_puan_1_1", 99999);
    store.setFloat("en_iyi_zaman_1", 0.25f);
    store.setInt("en_iyi_adim_1", 2);
    store.setInt("vote_count", 30);
    startGame(1, 1);
    fillAllBut({});
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunZaman(1, 1), 0.5f);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunAdim(1, 1), 3);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunKazanilanPuan(1, 1), 99999);
    // No lives record was seeded, so the five lives of this win are stored even though the better
    // time, moves and score stay.
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunCan(1, 1), 5);
    EXPECT_EQ(PlayerPrefsManager::GetEnIyiZaman(1), 0.25f);
    EXPECT_EQ(PlayerPrefsManager::GetEnIyiAdim(1), 2);
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 30) << "the rating counter stops at 30";
    // The number of wins grows with each win, whether or not a record is beaten.
    EXPECT_EQ(PlayerPrefsManager::GetKazanilanOyunSayisi(1), 1);
}

TEST_F(GameEnd, ManualCheckingFullBoardWithWrongDigitsShowsThemAndGoesOn) {
    startGame(1, 1, false);
    const Cell last = emptyCellWith();
    fillAllBut({last});
    audio.clear();
    pressCell(last);
    pressPad(wrongFor(last));
    // Filling the last cell triggers the check by itself. A wrong digit then gives the fail sound
    // and the error marks, but the game stays open.
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_FALSE(shown("panelOyunBittiPuanli"));
    EXPECT_EQ(played("audioClipGameFail"), 1);
    EXPECT_TRUE(rec(last).buttonHataliRakammGosterildiMi);
    EXPECT_EQ(cellLabel(last).color(), g->colorGirilenRakamHataliText);
    EXPECT_EQ(g->hataliGosterilsinIsOn, 0);
    // No cell press is needed: unlike the check button, this reveal keeps the cell selected, and
    // correcting it wins at once.
    pressPad(rec(last).buttonIlkDeger);
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));
    EXPECT_EQ(text("tebriklerText").text(), "Congratulations!");
}

// Failure by lives on easy: the completion percentage and the verdicts at the edge.
struct FailureCase {
    int correct;  // cells filled right before the five wrong digits
    int target;   // the score to reach, by choosing the time
    // The sentence expected under the score.
    const char* verdict;
};

class GameEndFailure : public GameEnd, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GameEndFailure, ScoresTheShareOfCorrectCellsAndJudgesTheScore) {
    const FailureCase c = GetParam();
    startGame(1, 1);
    // The list is taken before any digit is placed. The first c.correct cells get right digits and
    // the next five wrong ones, so no cell is used twice.
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    const int open = static_cast<int>(empties.size());
    for (int i = 0; i < c.correct; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(rec(empties[static_cast<std::size_t>(i)]).buttonIlkDeger);
    }
    // Both divisions cut the fraction, as the game does. With 40 open cells, for example, 3 right
    // ones give 7 percent, then 350 + 87 = 437 points.
    const int p = c.correct * 100 / open;
    const int points = 5000 * p / 100 + p * 1250 / 100;
    // No lives are left, so time is the only deduction. To end on 1 from 437 points, the game has
    // to last 436 seconds.
    const int seconds = points - c.target;
    ASSERT_GE(seconds, 0);
    for (int i = 0; i < 4; ++i) {
        const Cell w = empties[static_cast<std::size_t>(c.correct + i)];
        pressCell(w);
        pressPad(wrongFor(w));
    }
    // The fifth cell is selected but its digit is held back, because that digit ends the game and
    // fixes the time.
    const Cell w = empties[static_cast<std::size_t>(c.correct + 4)];
    pressCell(w);
    // The presses so far must not have used up the target second. This is tightest for the case
    // with no right cells, where the target is second 0.
    ASSERT_LT(g->timeCounter, static_cast<float>(seconds) + 0.9f);
    // A tenth past the whole second keeps the cut time and the rounded deduction row on the same
    // number.
    playUntil(static_cast<float>(seconds) + 0.1f);
    ASSERT_EQ(static_cast<int>(g->timeCounter), seconds);
    ASSERT_TRUE(scene->press(object("pad:" + std::to_string(wrongFor(w)))));
    // Once an advert has loaded, the last life brings the offer of one more first; its "End
    // Game" fails the game with the same score, the clock held since the life went.
    if (g->timeCounter > 2.0f) {
        EXPECT_TRUE(endGameAtLifeOffer());
    }

    EXPECT_EQ(g->kazanilanPuan, c.target);
    EXPECT_EQ(text("tebriklerText").text(), c.verdict);
    const std::string pct = std::to_string(p) + "%)";
    EXPECT_EQ(text("oyunPuaniText").text(), "Game Completion (" + pct);
    EXPECT_EQ(text("oyunPuaniDeger").text(), "+ " + std::to_string(5000 * p / 100));
    EXPECT_EQ(text("zorlukPuaniText").text(), "Difficulty (Easy) (" + pct);
    EXPECT_EQ(text("zorlukPuaniDeger").text(), "+ " + std::to_string(p * 1250 / 100));
    EXPECT_EQ(text("CanPuaniText").text(), "Remaining Heart (0x200)");
    EXPECT_EQ(text("CanPuaniDeger").text(), "+ 0");
    EXPECT_EQ(text("oyunSuresiPuaniDeger").text(), "- " + std::to_string(seconds));
    EXPECT_EQ(text("puanSonucDeger").text(), std::to_string(c.target));
    // A failed game feeds the total and the experience, not the records.
    EXPECT_EQ(PlayerPrefsManager::GetToplamScore(), c.target);
    EXPECT_EQ(PlayerPrefsManager::GetLevelExpMevcut(), c.target);
    // The best score of the difficulty does accept a failed game: a score of 1 is kept, while 0
    // and -7 leave it at 0.
    EXPECT_EQ(PlayerPrefsManager::GetEnIyiPuan(1), c.target > 0 ? c.target : 0);
    EXPECT_EQ(PlayerPrefsManager::GetKazanilanOyunSayisi(1), 0);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunKazanilanPuan(1, 1), 0);
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 0);
    EXPECT_FALSE(celebrationCopyShown());
    // The panel looks like a loss: no trophy.
    frames(1);
    EXPECT_EQ(object("panelOyunBittiPuanli.icon").getComponent<Image>()->sprite(), "starEmpty");
}

// The last three cases straddle the border between two verdicts: 1 point is too few, and 0 already
// counts as negative. The first case reaches 0 with nothing earned and no time to deduct.
INSTANTIATE_TEST_SUITE_P(Verdicts, GameEndFailure,
                         ::testing::Values(FailureCase{0, 0, "You got negative point. Bravo!"},
                                           FailureCase{3, 1, "You Got Too Few Points"},
                                           FailureCase{3, 0, "You got negative point. Bravo!"},
                                           FailureCase{3, -7, "You got negative point. Bravo!"}));

TEST_F(GameEnd, ScorePanelButtonsLeadToANewPuzzleOrTheSameOne) {
    startGame(1, 1);
    fillAllBut({});
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    // Button 1 closes the panel and opens the selection, from which another puzzle is started.
    press("panelOyunBittiPuanli:1");
    EXPECT_FALSE(shown("panelOyunBittiPuanli"));
    EXPECT_TRUE(shown("zorlukSecPanel"));
    press("puzzle:2");
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_EQ(g->suOynananNo, 2);

    fillAllBut({});
    // Button 2 starts the puzzle just played again, so the number stays 2 while moves and board
    // are reset.
    press("panelOyunBittiPuanli:2");
    // The third game of the session opens with a between-games advert, which holds the clock
    // until the player closes it.
    EXPECT_TRUE(closeAdvert());
    // The label runs one second ahead, so the first frame after the advert already turns it to
    // 00:01.
    frames(1);
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_EQ(g->suOynananNo, 2);
    EXPECT_EQ(g->hamleGercekDeger, 0);
    EXPECT_EQ(text("timerText").text(), "00:01");
    EXPECT_FALSE(where([](const ButtonRakam& r) { return r.buttonDeger == 0; }).empty()) << "the puzzle starts again";

    fillAllBut({});
    // Reset first, so the check below shows that button 3 sets it.
    g->isReklamGecisIzlendi = false;
    press("panelOyunBittiPuanli:3");
    EXPECT_FALSE(shown("panelOyunBittiPuanli"));
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_TRUE(g->isReklamGecisIzlendi);
}

TEST_F(GameEnd, RatingPromptTakesThePlaceOfTheActionAfterTheTenthWin) {
    // Nine counted wins are stored, and the win below makes the tenth.
    store.setInt("vote_count", 9);
    startGame(1, 1);
    fillAllBut({});
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 10);
    press("panelOyunBittiPuanli:1");
    EXPECT_TRUE(shown("votePanel"));
    EXPECT_FALSE(shown("zorlukSecPanel")) << "the chosen action is not carried out";
}

// The counter before the win, the counter after it, and whether the prompt replaces the action.
struct RatingCase {
    // The stored vote_count when the game starts.
    int before;
    // The stored count after the win; it differs from before unless the counter has stopped.
    int after;
    bool prompt;
};

class GameEndRating : public GameEnd, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(GameEndRating, PromptOnlyAtTheFifteenthAndTwentiethWinsToo) {
    const RatingCase c = GetParam();
    store.setInt("vote_count", c.before);
    startGame(1, 1);
    fillAllBut({});
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), c.after);
    // Button 2 asks for a replay, which makes the outcome visible in the play flag: a running game
    // means that no prompt came in between.
    press("panelOyunBittiPuanli:2");
    EXPECT_EQ(shown("votePanel"), c.prompt);
    EXPECT_EQ(g->isGamePlaying, !c.prompt) << "the same puzzle starts again only without the prompt";
}

// 10 to 11 shows that the prompt does not repeat on the next win, and 29 to 30 that reaching the
// limit brings none. 32 is the value a refusal stores, and it no longer moves.
INSTANTIATE_TEST_SUITE_P(Counts, GameEndRating,
                         ::testing::Values(RatingCase{14, 15, true}, RatingCase{19, 20, true},
                                           RatingCase{10, 11, false}, RatingCase{29, 30, false},
                                           RatingCase{32, 32, false}));

// The prompt's answers at each of its three counts: 1 refuses for good, 2 ("Later") and 4 (the
// close control) only close it, 3 rates: the store page opens and, the first time, 20 lamps.
class GameEndRatingAnswer : public GameEnd, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(GameEndRatingAnswer, EachAnswerAtEachCount) {
    const auto [count, answer] = GetParam();
    // One below the tested count, since the win itself adds the last step.
    store.setInt("vote_count", count - 1);
    store.setInt("kalan_odul_1", 4);
    startGame(1, 1);
    fillAllBut({});
    press("panelOyunBittiPuanli:1");
    ASSERT_TRUE(shown("votePanel"));
    EXPECT_EQ(text("votePanel_buttonIstiyorum").text(), "I Want to Vote on Google Play");
    device.clear();
    audio.clear();
    press("votePanel:" + std::to_string(answer));
    EXPECT_FALSE(shown("votePanel"));
    // Refusing overwrites the counter with 32, which lies past the prompting counts. The other
    // answers keep it, so later prompts can still come.
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), answer == 1 ? 32 : count);
    const bool rated = answer == 3;
    EXPECT_EQ(PlayerPrefsManager::GetVoteOdul(), rated ? 1 : 0);
    // Rating adds 20 lamps to the 4 in stock. The controller, the store and the label must agree
    // on 24.
    EXPECT_EQ(g->odulYardimLambasiMevcut, rated ? 24 : 4);
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), rated ? 24 : 4);
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), rated ? "24" : "4");
    // The whole list is compared, so any other device call, such as a vibration, would fail the
    // test too.
    EXPECT_EQ(device.calls(), rated ? std::vector<std::string>{"openUrl " + ConstantValues::RateURLAndroid()}
                                    : std::vector<std::string>{});
    EXPECT_TRUE(audio.played().empty()) << "the rating reward comes without sound";
    EXPECT_FALSE(shown("OdulResimliPanel")) << "and without the reward panel";
    EXPECT_FALSE(g->isGamePlaying) << "the prompt leaves the play flags alone";
    EXPECT_FALSE(g->isGameStarting);
    EXPECT_FALSE(shown("zorlukSecPanel")) << "the score panel's action stays undone";
}

// Three counts with four answers each give twelve cases.
INSTANTIATE_TEST_SUITE_P(CountsAndAnswers, GameEndRatingAnswer,
                         ::testing::Combine(::testing::Values(10, 15, 20), ::testing::Values(1, 2, 3, 4)));

TEST_F(GameEnd, OtherRatingAnswersDoNothing) {
    store.setInt("vote_count", 9);
    startGame(1, 1);
    fillAllBut({});
    press("panelOyunBittiPuanli:1");
    ASSERT_TRUE(shown("votePanel"));
    device.clear();
    // Called directly with numbers outside 1 to 4. They must leave the panel open and the counter
    // at 10.
    for (int other : {0, 5, -1}) g->VotePanelKapat(other);
    EXPECT_TRUE(shown("votePanel"));
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 10);
    EXPECT_TRUE(device.calls().empty());
}

class GameEndRatingSeries : public GameEnd {
protected:
    // Wins the puzzle and asks for it again; answers the prompt with `answer` when it comes.
    // Returns whether the prompt came.
    bool winAndReplay(int answer) {
        fillAllBut({});
        // EXPECT is used because the ASSERT macros return without a value, which does not compile
        // in a function that returns bool.
        EXPECT_TRUE(shown("panelOyunBittiPuanli"));
        press("panelOyunBittiPuanli:2");
        const bool prompted = shown("votePanel");
        if (prompted) {
            press("votePanel:" + std::to_string(answer));
            // The replay the prompt took the place of, through the replay button.
            press("oyunTekrarButton");
            press("ayniOyunPanel.ayniOyunTekrar");
        }
        EXPECT_TRUE(g->isGamePlaying);
        return prompted;
    }
};

TEST_F(GameEndRatingSeries, LaterAtEveryPromptShowsItAfterTheTenthFifteenthAndTwentiethWins) {
    startGame(1, 1);
    std::vector<int> promptedAt;
    for (int win = 1; win <= 22; ++win) {
        if (win < 9) {
            // The first eight wins only advance the counter.
            PlayerPrefsManager::SetVoteCount(win);
            continue;
        }
        if (winAndReplay(2)) promptedAt.push_back(win);
    }
    // Answering Later leaves the counter running, so it matches the number of the win and each of
    // the three counts prompts once.
    EXPECT_EQ(promptedAt, (std::vector<int>{10, 15, 20}));
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 22);
}

TEST_F(GameEndRatingSeries, RefusingAtTheFirstPromptSuppressesTheLaterOnes) {
    store.setInt("vote_count", 9);
    startGame(1, 1);
    EXPECT_TRUE(winAndReplay(1));
    EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 32);
    // Two further wins follow the refusal. No prompt appears in either, so the answer 3 is not
    // pressed and the stored 32 stands.
    for (int count : {14, 19}) {
        EXPECT_FALSE(winAndReplay(3));
        EXPECT_EQ(PlayerPrefsManager::GetVoteCount(), 32) << "the counter no longer moves";
        (void)count;
    }
}

TEST_F(GameEndRatingSeries, RatingTwiceGivesTheLampsOnceAndOpensTheStoreBothTimes) {
    store.setInt("vote_count", 9);
    // 95 + 20 passes 100, the stock at which a granted reward would report the achievement.
    // Together with the connected service, this makes the missing log line below meaningful.
    store.setInt("kalan_odul_1", 95);
    startGame(1, 1);
    g->isConnectedToGoogleServices = true;
    log.clear();
    EXPECT_TRUE(winAndReplay(3));
    EXPECT_EQ(g->odulYardimLambasiMevcut, 115);
    // Set to 14 so that the next win makes 15 and brings the prompt a second time.
    PlayerPrefsManager::SetVoteCount(14);
    EXPECT_TRUE(winAndReplay(3));
    // Still 115 and not 135: the stored mark from the first rating holds back a second gift.
    EXPECT_EQ(g->odulYardimLambasiMevcut, 115);
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 115);
    // The helper counts device calls by their text, so it serves for opened pages as well as for
    // vibrations.
    EXPECT_EQ(vibrations("openUrl " + ConstantValues::RateURLAndroid()), 2);
    EXPECT_FALSE(log.contains("achievement_lamp_collector")) << "the rating reward never reports the lamp collector";
}

// A granted reward that brings the stock to 100 or more reports the lamp collector, when the
// games service is connected.
class GameEndLampCollector : public GameEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(GameEndLampCollector, ADailyRewardPastOneHundredLampsReportsItWhenConnected) {
    const bool connected = GetParam();
    store.setInt("kalan_odul_1", 99);
    // Set before the game starts, so that the daily reward is waiting once play begins.
    dailyRewardDue = true;
    startGame(1, 1);
    g->isConnectedToGoogleServices = connected;
    log.clear();
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    // Selecting five cells is enough to bring up the reward; no digit is placed.
    for (int i = 0; i < 5; ++i) pressCell(empties[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(shown("OdulResimliPanel"));
    // The reward adds two lamps: 99 + 2 = 101, which crosses the border of 100.
    EXPECT_EQ(g->odulYardimLambasiMevcut, 101);
    // The lamps are granted either way; the connection decides only about the report.
    EXPECT_EQ(log.contains("achievement_lamp_collector: 100"), connected);
}

INSTANTIATE_TEST_SUITE_P(Connection, GameEndLampCollector, ::testing::Bool());

TEST_F(GameEnd, FailedGameNeverOpensTheRatingPrompt) {
    // A count of 10 prompts after a win, so here it is the failed game that keeps the prompt
    // closed.
    store.setInt("vote_count", 10);
    startGame(1, 1);
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    // Five wrong digits in five different cells use up all the lives.
    for (int i = 0; i < 5; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(wrongFor(empties[static_cast<std::size_t>(i)]));
    }
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    press("panelOyunBittiPuanli:2");
    EXPECT_FALSE(shown("votePanel"));
    EXPECT_TRUE(g->isGamePlaying) << "the same puzzle starts again";
}

TEST_F(GameEnd, NegativeScoreLowersExperienceButNeverTheLevel) {
    store.setInt("lv_deger", 3);
    store.setInt("lv_exp_mevcut", 100);
    store.setInt("toplam_score", 50);
    startGame(1, 1);
    // The clock is set directly instead of being played. With no right cell and no life left,
    // nothing offsets the deduction, and the score comes to about -1000.
    g->timeCounter = 1000.0f;
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    for (int i = 0; i < 5; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(wrongFor(empties[static_cast<std::size_t>(i)]));
    }
    const int score = g->kazanilanPuan;
    ASSERT_LT(score, 0);
    // The experience drops below zero, but the level stays at 3 instead of falling back.
    EXPECT_EQ(g->LvDeger, 3);
    EXPECT_EQ(PlayerPrefsManager::GetLevelExpMevcut(), 100 + score);
    // Level 3 asks for 9500. Integer division cuts towards zero, so a score of -1000 gives -900 *
    // 100 / 9500 = -9 percent.
    EXPECT_EQ(text("LvExpYuzdeText").text(), std::to_string((100 + score) * 100 / 9500) + " %");
    // The bar's scale follows the percentage below zero and is not held at 0.
    EXPECT_LT(object("imageYuzde").localScale().x, 0.0f);
    EXPECT_EQ(PlayerPrefsManager::GetToplamScore(), 50 + score);
    // The label groups thousands, so the expected text goes through the same number format, which
    // also handles the negative total.
    EXPECT_EQ(text("totalScoreText").text(), "Score : " + formatN0(50 + score));
}

}  // namespace
}  // namespace ninesquare::testing
