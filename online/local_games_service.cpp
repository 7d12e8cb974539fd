// The local games service: sign-in, achievements, leaderboards and what its screens show.
#include "online/local_games_service.h"

#include "i18n/number_format.h"
#include "online/achievement_catalogue.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace ninesquare::online {
namespace {

// Acts as a complete games service on this machine: calls are checked against the catalogues,
// stored through a GamesLedger and answered through the base class's queue. A sign-in has to be
// delivered first; until signedIn_ is set, reports fail and loads come back invalid. achievements_
// mirrors the signed-in player's records and is written through keep(), while scores are read from
// the ledger each time. The functions at the end choose the player and need no service object.
std::string decimal(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Guards reportScore() and loadScores(), so an unknown id never starts a new board in the ledger.
bool isLeaderboard(const std::string& id) {
    for (const LeaderboardDefinition& board : leaderboardCatalogue())
        if (board.id() == id) return true;
    return false;
}

}  // namespace

// The ledger is held by reference and must outlive the service.
LocalGamesService::LocalGamesService(LocalGamesOptions options, GamesLedger& ledger)
    : options_(std::move(options)), ledger_(ledger) {}

// Silent unless the service was activated with debugLog; failed saves go to Log::write directly,
// so they show up in either case.
void LocalGamesService::log(const std::string& line) const {
    if (debugLog()) Log::write("games service: " + line);
}

// Every report ends here, so its callback runs from deliverPending() and never inside the report
// itself. An empty callback is allowed.
void LocalGamesService::answer(ResultCallback done, bool ok) {
    post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

// The player is chosen at the call, but signedIn_ and player_ change only when the answer is
// delivered. A report made in between still fails.
void LocalGamesService::authenticate(std::function<void(bool)> done) {
    std::optional<LocalPlayer> who;
    if (options_.signInEnabled && options_.player) who = options_.player();
    if (!who || who->id.empty()) {
        log(options_.signInEnabled ? "nobody to sign in" : "sign-in is switched off");
        post([done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    // The sign-in completes when its answer arrives, as a remote one would.
    post([this, who = std::move(*who), done = std::move(done)] {
        // Signing in again as the same player skips the reload, which keeps records that could not
        // be saved and live only in achievements_.
        if (!signedIn_ || player_.id != who.id) {
            player_ = who;
            // Emptied first, or the previous player's unlocks would pass to the new one.
            achievements_.clear();
            for (AchievementRecord& r : ledger_.achievements(player_.id)) achievements_[r.id] = std::move(r);
            if (!ledger_.savePlayer(player_.id, player_.name)) Log::write("games service: could not keep the player's name");
            signedIn_ = true;
            log("signed in as " + player_.name);
        }
        if (done) done(true);
    });
}

// Memory is updated before the ledger, so progress still counts for this run when the save fails.
bool LocalGamesService::keep(const AchievementRecord& record) {
    achievements_[record.id] = record;
    if (ledger_.saveAchievement(player_.id, record)) return true;
    Log::write("games service: " + record.id + " is kept for this run only");
    return false;
}

// Progress only ever rises. `done` gets true for any accepted report, also one that changes
// nothing.
void LocalGamesService::reportProgress(const std::string& achievementId, double percent, ResultCallback done) {
    log("report " + achievementId + " " + decimal(percent));
    const int index = catalogueIndexOf(achievementId);
    // NaN is turned away here because the clamp below would not catch it and turning it into a
    // step count is undefined.
    if (!signedIn_ || index < 0 || std::isnan(percent)) return answer(std::move(done), false);
    const AchievementDefinition& def = achievementCatalogue()[static_cast<std::size_t>(index)];
    // Works on a copy, so the map stays unchanged until keep(). The count() test stops operator[]
    // from adding a record for an achievement that has none.
    AchievementRecord r = achievements_.count(achievementId) ? achievements_[achievementId] : AchievementRecord{};
    r.id = achievementId;
    // Leaving early keeps the time of the first unlock.
    if (r.unlocked) return answer(std::move(done), true);
    const double p = std::clamp(percent, 0.0, 100.0);
    bool changed = false;
    if (def.totalSteps > 0) {
        // Progress in percent becomes whole steps; only a full 100 % reaches the last one.
        const int steps = p >= 100.0 ? def.totalSteps : static_cast<int>(std::floor(p * def.totalSteps / 100.0));
        if (steps > r.steps) {
            r.steps = steps;
            // Recomputed from the whole steps so the two fields agree: with 8 steps, a report of
            // 60 gives floor(4.8) = 4 steps and is stored as 50.
            r.percent = 100.0 * r.steps / def.totalSteps;
            changed = true;
        }
        if (r.steps >= def.totalSteps) r.percent = 100.0;
    } else if (p > r.percent) {
        r.percent = p;
        changed = true;
    }
    if (r.percent >= 100.0) {
        r.percent = 100.0;
        r.unlocked = true;
        r.unlockedAt = options_.now ? options_.now() : 0;
    }
    // A repeated or lower report costs no ledger write.
    if (changed) keep(r);
    answer(std::move(done), true);
}

void LocalGamesService::incrementAchievement(const std::string& achievementId, int steps, ResultCallback done) {
    log("increment " + achievementId + " " + std::to_string(steps));
    const int index = catalogueIndexOf(achievementId);
    if (!signedIn_ || index < 0 || steps <= 0) return answer(std::move(done), false);
    const AchievementDefinition& def = achievementCatalogue()[static_cast<std::size_t>(index)];
    if (def.totalSteps <= 0) return answer(std::move(done), false);  // not an incremental one
    AchievementRecord r = achievements_.count(achievementId) ? achievements_[achievementId] : AchievementRecord{};
    r.id = achievementId;
    if (r.unlocked) return answer(std::move(done), true);
    // Compared with the steps left instead of adding first, so a huge count cannot overflow. With
    // 7 of 10 done, 5 more is at least the 3 left and gives 10; 2 more gives 9.
    r.steps = steps >= def.totalSteps - r.steps ? def.totalSteps : r.steps + steps;
    r.percent = 100.0 * r.steps / def.totalSteps;
    if (r.steps >= def.totalSteps) {
        r.percent = 100.0;
        r.unlocked = true;
        r.unlockedAt = options_.now ? options_.now() : 0;
    }
    // No test for a change is needed: only a positive count on a locked record gets this far.
    keep(r);
    answer(std::move(done), true);
}

void LocalGamesService::reportScore(long long value, const std::string& leaderboardId, ResultCallback done) {
    log("submit " + std::to_string(value) + " to " + leaderboardId);
    if (!signedIn_ || !isLeaderboard(leaderboardId)) return answer(std::move(done), false);
    // Empty means no score yet, so a first value of 0 or below is still stored.
    std::optional<long long> best;
    for (const ScoreRecord& r : ledger_.scores(leaderboardId))
        if (r.playerId == player_.id) best = r.value;
    // An equal value is not written again, which keeps the earlier submittedAt that ranked() uses
    // to break ties.
    if (!best || value > *best) {
        ScoreRecord r{player_.id, player_.name, value, options_.now ? options_.now() : 0};
        if (!ledger_.saveScore(leaderboardId, r)) Log::write("games service: the score could not be kept");
    }
    answer(std::move(done), true);
}

std::vector<LeaderboardEntry> LocalGamesService::ranked(const std::string& leaderboardId) const {
    std::vector<ScoreRecord> rows = ledger_.scores(leaderboardId);
    // Best first; an equal value reached earlier comes first.
    std::sort(rows.begin(), rows.end(), [](const ScoreRecord& a, const ScoreRecord& b) {
        if (a.value != b.value) return a.value > b.value;
        if (a.submittedAt != b.submittedAt) return a.submittedAt < b.submittedAt;
        // The id settles what is left, so the order is the same on each call although the ledger
        // promises none.
        return a.playerId < b.playerId;
    });
    std::vector<LeaderboardEntry> out;
    out.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Equal values share a rank and the next one skips ahead: 90, 80, 80, 70 rank 1, 2, 2, 4.
        const int rank = i > 0 && rows[i].value == rows[i - 1].value ? out.back().rank : static_cast<int>(i) + 1;
        out.push_back(LeaderboardEntry{rank, rows[i].playerId, rows[i].playerName, rows[i].value, formatN0(rows[i].value)});
    }
    return out;
}

// The rows are collected at the call, so a score submitted before the answer arrives is not in it.
// Collection and time span do not affect the result.
void LocalGamesService::loadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                                   LeaderboardCollection, LeaderboardTimeSpan, ScoresCallback done) {
    log("load " + leaderboardId);
    LeaderboardScoreData data;
    data.leaderboardId = leaderboardId;
    if (signedIn_ && isLeaderboard(leaderboardId)) {
        data.valid = true;
        const std::vector<LeaderboardEntry> all = ranked(leaderboardId);
        std::size_t first = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].playerId != player_.id) continue;
            data.playerScore = all[i];
            // The player's row in the middle of the rows asked for.
            if (start == LeaderboardStart::PlayerCentered)
                first = i >= static_cast<std::size_t>(std::max(rowCount, 1) / 2) ? i - static_cast<std::size_t>(std::max(rowCount, 1) / 2) : 0;
        }
        // For 5 rows and the player at index 7, first is 7 - 2 = 5 and rows 5 to 9 go out; at
        // index 1 it stops at 0. A negative count gives no rows, yet playerScore is still filled.
        const std::size_t n = static_cast<std::size_t>(std::max(rowCount, 0));
        for (std::size_t i = first; i < all.size() && i < first + n; ++i) data.scores.push_back(all[i]);
    }
    post([done = std::move(done), data = std::move(data)] {
        if (done) done(data);
    });
}

// Lists the whole catalogue in its own order; an achievement without a record, or any while signed
// out, shows as locked with no progress.
std::vector<AchievementView> LocalGamesService::achievementViews() const {
    std::vector<AchievementView> out;
    const auto catalogue = achievementCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        AchievementView v;
        v.id = catalogue[i].id();
        v.catalogueIndex = static_cast<int>(i);
        v.totalSteps = catalogue[i].totalSteps;
        if (const auto it = achievements_.find(v.id); signedIn_ && it != achievements_.end()) {
            v.unlocked = it->second.unlocked;
            v.percent = it->second.percent;
            v.steps = it->second.steps;
            v.unlockedAt = it->second.unlockedAt;
        }
        out.push_back(v);
    }
    return out;
}

// The loop goes on after `top` is full, so a player in 14th place is still found when only 10 rows
// are shown.
LeaderboardView LocalGamesService::leaderboardView(const std::string& leaderboardId, int rows) const {
    LeaderboardView view;
    view.id = leaderboardId;
    if (!signedIn_) return view;
    for (const LeaderboardEntry& e : ranked(leaderboardId)) {
        if (static_cast<int>(view.top.size()) < rows) view.top.push_back(e);
        if (e.playerId == player_.id) view.player = e;
    }
    return view;
}

void LocalGamesService::showAchievementsUI() {
    log("show achievements");
    if (signedIn_ && presenter_ != nullptr) presenter_->showAchievements(achievementViews());
}

void LocalGamesService::showLeaderboardUI() {
    log("show leaderboards");
    if (!signedIn_ || presenter_ == nullptr) return;
    std::vector<LeaderboardView> boards;
    for (const LeaderboardDefinition& board : leaderboardCatalogue()) boards.push_back(leaderboardView(board.id(), 10));
    presenter_->showLeaderboards(boards, player_.id);
}

}  // namespace ninesquare::online

namespace ninesquare::online {

// Only these four words refuse, in any letter case: "OFF" does, "disabled" does not. Letters are
// lowered by hand, so the locale has no say.
bool signInAllowed(const std::string& setting) {
    std::string v;
    for (char c : setting) v += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return !(v == "off" || v == "0" || v == "no" || v == "false");
}

// A usable name setting wins over the system user. The prefixes keep the two apart in the ledger:
// the name "ada" becomes "name:ada", the login "ada" becomes "user:ada", each with its own
// records. With neither, the sign-in fails.
std::optional<LocalPlayer> chooseLocalPlayer(const std::string& nameSetting, const OsUserLookup& system) {
    if (const std::string name = cleanDisplayName(nameSetting); !name.empty()) return LocalPlayer{"name:" + name, name};
    const std::optional<OsUser> user = system ? system() : std::nullopt;
    if (!user || user->login.empty()) return std::nullopt;
    const std::string name = displayNameOf(*user);
    if (name.empty()) return std::nullopt;
    return LocalPlayer{"user:" + user->login, name};
}

}  // namespace ninesquare::online
