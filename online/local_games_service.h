// The local games service: a games service that lives on this machine. The player signs in as
// themselves (the system user, or a name the deployment gives), achievements and leaderboards
// are kept in a GamesLedger, and its two screens are drawn by the game (ScreenPresenter).
//
// What a caller must know:
// - Reports are written to the ledger when they are made (one transaction each), so a game that
//   ends right after a report loses nothing; their answers still come on the frame loop.
// - Achievements never lock again: a lower progress than the one kept changes nothing. An
//   achievement unlocks at 100 %, an incremental one at its step total (online/
//   achievement_catalogue.cpp); the moment it unlocked is kept.
// - A leaderboard keeps each player's best submitted value (higher is better); equal values
//   share a rank.
#pragma once

#include "online/games_ledger.h"
#include "online/games_service.h"
#include "platform/os_user.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ninesquare::online {

// Who signs in: a stable profile id ("user:LOGIN", "name:NAME") and the name shown.
struct LocalPlayer {
    std::string id;
    std::string name;
};

struct LocalGamesOptions {
    // false: every sign-in fails (the game stays offline).
    bool signInEnabled = true;
    // The player who signs in; no value: sign-in fails.
    std::function<std::optional<LocalPlayer>()> player;
    // Seconds since 1970 (UTC), for unlock and submission times.
    std::function<long long()> now;
};

class LocalGamesService final : public GamesService {
public:
    LocalGamesService(LocalGamesOptions options, GamesLedger& ledger);

    void authenticate(std::function<void(bool)> done) override;
    bool isAuthenticated() const override { return signedIn_; }
    std::string userName() const override { return signedIn_ ? player_.name : std::string(); }
    void reportProgress(const std::string& achievementId, double percent, ResultCallback done) override;
    void incrementAchievement(const std::string& achievementId, int steps, ResultCallback done) override;
    void reportScore(long long value, const std::string& leaderboardId, ResultCallback done) override;
    void loadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan span, ScoresCallback done) override;
    void showAchievementsUI() override;
    void showLeaderboardUI() override;
    void setScreenPresenter(ScreenPresenter* presenter) override { presenter_ = presenter; }
    ScreenPresenter* screenPresenter() const override { return presenter_; }

    // What the screens show: every achievement of the catalogue with the player's state, and
    // the best `rows` entries of a leaderboard with the player's own.
    std::vector<AchievementView> achievementViews() const;
    LeaderboardView leaderboardView(const std::string& leaderboardId, int rows) const;
    const std::string& playerId() const { return player_.id; }

private:
    // The ranked rows of a leaderboard (empty for an unknown one).
    std::vector<LeaderboardEntry> ranked(const std::string& leaderboardId) const;
    void answer(ResultCallback done, bool ok);
    bool keep(const AchievementRecord& record);
    void log(const std::string& line) const;

    LocalGamesOptions options_;
    GamesLedger& ledger_;
    bool signedIn_ = false;
    LocalPlayer player_;
    std::map<std::string, AchievementRecord> achievements_;  // the signed-in player's
    ScreenPresenter* presenter_ = nullptr;
};

}  // namespace ninesquare::online

namespace ninesquare::online {

// Whether the sign-in setting lets the player sign in: everything but "off", "0", "no" and
// "false" (in any case) does.
bool signInAllowed(const std::string& setting);

// The player the deployment names: `nameSetting` when it holds a name (profile "name:NAME"),
// else the system user (profile "user:LOGIN"); no value when neither gives a name.
std::optional<LocalPlayer> chooseLocalPlayer(const std::string& nameSetting, const OsUserLookup& system);

}  // namespace ninesquare::online
