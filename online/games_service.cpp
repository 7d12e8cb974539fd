// The controller's side of the games service: activation and sign-in at start-up, the player's
// name, taking over the total and the level kept on the leaderboards, the reports after every
// game, and the games panel.
#include "play/game_oyna.h"

#include "i18n/number_format.h"
#include "online/games_service.h"
#include "online/gpgs_ids.h"
#include "platform/log.h"
#include "storage/player_prefs_manager.h"

#include <climits>
#include <memory>
#include <optional>

namespace ninesquare {
namespace {

// The player's entry of a load as a whole number; nothing when there is none or it does not
// fit the game's whole numbers.
std::optional<int> entryValue(const online::LeaderboardScoreData& data) {
    // A failed load and a board without a row for the player give the same nothing, and both
    // callers then leave the stored value as it is.
    if (!data.valid || !data.playerScore) return std::nullopt;
    const long long v = data.playerScore->value;
    // The range is tested before the cast because a value such as 3,000,000,000 has no place in a
    // 32-bit int and would come out as a different number.
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// Whether a stored value gives way to the leaderboard's r: below it, or more than `margin`
// above it.
bool adopts(int stored, int r, long long margin) {
    // With r = 5 and a margin of 20, a stored 4 gives way, 5 to 25 stay, and 26 gives way again.
    // The sum is made in long long, so an r near INT_MAX cannot overflow it.
    return stored < r || static_cast<long long>(stored) > static_cast<long long>(r) + margin;
}

}  // namespace

// Looked up on every call, so a service activated later is used from the next call on.
online::GamesService& GameOyna::games() const { return online::social(); }

std::string GameOyna::shownPlayerName() const {
    const online::GamesService& s = games();
    return s.isAuthenticated() ? s.userName() : name_Str;
}

// Only starts the sign-in. The callback runs later from deliverPending(), so the first call
// returns false even when the sign-in goes on to succeed; callers must not read that as a refusal.
bool GameOyna::ConnectToGoogleServices() {
    geciciInt = 0;
    if (isConnectedToGoogleServices) return true;
    // The callbacks hold a weak handle instead of `this`. Once gamesAnswers_ is gone, lock() gives
    // null and a late answer returns before it touches the game.
    std::weak_ptr<GameOyna*> handle = gamesAnswers_;
    games().authenticate([handle](bool success) {
        const auto alive = handle.lock();
        if (!alive) return;
        GameOyna& g = **alive;
        g.isConnectedToGoogleServices = success;
        online::GamesService& s = g.games();
        if (!s.isAuthenticated()) return;
        setText(g.nameText, s.userName());
        using online::LeaderboardCollection;
        using online::LeaderboardStart;
        using online::LeaderboardTimeSpan;
        // One row centred on the player is enough, since only playerScore is read. The request is
        // made inside an answer, so its own answer comes with a later delivery.
        s.loadScores(GPGSIds::leaderboard_high_score(), LeaderboardStart::PlayerCentered, 1, LeaderboardCollection::Public,
                     LeaderboardTimeSpan::AllTime, [handle](const online::LeaderboardScoreData& data) {
                         const auto alive = handle.lock();
                         const std::optional<int> r = entryValue(data);
                         if (!alive || !r) return;
                         GameOyna& g = **alive;
                         // Both loads use geciciInt, but each sets it just before reading it, so
                         // the order of their answers does not matter.
                         g.geciciInt = *r;
                         if (adopts(g.toplamPuan, g.geciciInt, 100000)) {
                             g.toplamPuan = g.geciciInt;
                             setText(g.totalScoreText, formatN0(g.toplamPuan, g.SistemDili));
                             PlayerPrefsManager::SetToplamScore(g.toplamPuan);
                         }
                     });
        s.loadScores(GPGSIds::leaderboard_high_level(), LeaderboardStart::PlayerCentered, 1, LeaderboardCollection::Public,
                     LeaderboardTimeSpan::AllTime, [handle](const online::LeaderboardScoreData& data) {
                         const auto alive = handle.lock();
                         const std::optional<int> r = entryValue(data);
                         if (!alive || !r) return;
                         GameOyna& g = **alive;
                         g.geciciInt = *r;
                         // The total allows a lead of 100000 over the leaderboard, the level only
                         // 20. Within that lead the local value wins and reaches the board with
                         // the next report.
                         if (adopts(g.LvDeger, g.geciciInt, 20)) {
                             g.LvDeger = g.geciciInt;
                             setText(g.LvText, "Lv-" + std::to_string(g.LvDeger));
                             PlayerPrefsManager::SetLevel(g.LvDeger);
                         }
                     });
    });
    return isConnectedToGoogleServices;
}

// Sends nothing and remembers nothing while not connected. The difficulty and level achievements
// need a solved game; the score milestones and both leaderboards are reported either way.
void GameOyna::GooglePlayServiseGonder(bool sudokuBasarilimi) {
    if (!isConnectedToGoogleServices) return;
    online::GamesService& s = games();
    const auto ignored = [](bool) {};
    if (sudokuBasarilimi) {
        // Null stands for a difficulty outside 1 to 4: both difficulty reports are then left out,
        // while the level reports still go.
        const std::string* solved = nullptr;
        const std::string* king = nullptr;
        switch (suOynananZorluk) {
            case 1: solved = &GPGSIds::achievement_easy_sudoku(), king = &GPGSIds::achievement_easy_sudoku_king(); break;
            case 2: solved = &GPGSIds::achievement_medium_sudoku(), king = &GPGSIds::achievement_medium_sudoku_king(); break;
            case 3: solved = &GPGSIds::achievement_hard_sudoku(), king = &GPGSIds::achievement_hard_sudoku_king(); break;
            case 4: solved = &GPGSIds::achievement_expert_sudoku(), king = &GPGSIds::achievement_expert_sudoku_king(); break;
            default: break;
        }
        if (solved != nullptr) s.reportProgress(*solved, 100.0, ignored);
        // The level shares are single-precision products, widened for the report (level 2
        // reports 66.5999984741211).
        const float level3 = LvDeger >= 3 ? 100.0f : static_cast<float>(LvDeger) * 33.3f;
        s.reportProgress(GPGSIds::achievement_level_3(), static_cast<double>(level3), ignored);
        // The same level counts differently towards each goal: level 7 sends 70 here and 14 for
        // level 50.
        s.reportProgress(GPGSIds::achievement_level_10(), LvDeger >= 10 ? 100.0 : static_cast<double>(LvDeger) * 10.0, ignored);
        s.reportProgress(GPGSIds::achievement_level_50(), LvDeger >= 50 ? 100.0 : static_cast<double>(LvDeger) * 2.0, ignored);
        // Unlike the percent reports, which can be repeated without effect, this adds a step each
        // time, so it must run once per solved game.
        if (king != nullptr) s.incrementAchievement(*king, 1, ignored);
    }
    // The tests are nested because a higher total includes the lower goals: 300000 reports the
    // first two and stops before the third.
    if (toplamPuan >= 100000) {
        s.reportProgress(GPGSIds::achievement_score_100000(), 100.0, ignored);
        if (toplamPuan >= 250000) {
            s.reportProgress(GPGSIds::achievement_score_250000(), 100.0, ignored);
            if (toplamPuan >= 1000000) s.reportProgress(GPGSIds::achievement_score_1000000(), 100.0, ignored);
        }
    }
    s.reportScore(LvDeger, GPGSIds::leaderboard_high_level(), ignored);
    s.reportScore(toplamPuan, GPGSIds::leaderboard_high_score(), ignored);
}

// 0 returns to the menu, 1 and 2 open the service's screens over the panel, which stays as it is;
// without a signed-in player 1 and 2 do nothing.
void GameOyna::GooglePlayGamesPanelKapat(int deger) {
    online::GamesService& s = games();
    switch (deger) {
        case 0:
            showPanel(menuPanel, true);
            showPanel(googlePlayGamesPanel, false);
            break;
        case 1:
            if (s.isAuthenticated()) s.showAchievementsUI();
            break;
        case 2:
            if (s.isAuthenticated()) s.showLeaderboardUI();
            break;
        default:
            break;
    }
}

}  // namespace ninesquare
