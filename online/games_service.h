// The online games service as the game sees it: sign-in, achievements, leaderboards and the
// service's own achievements and leaderboards screens.
//
// What a caller must know:
// - Every result arrives on the frame loop. A call only asks; its callback is queued and runs
//   from deliverPending(), which the scene's GamesServiceClient behaviour calls in its update.
//   No callback ever runs inside the call that asked for it.
// - The game talks to the service activated as its social platform (online::social()); until a
//   service is activated that is an offline one whose sign-in always fails.
// - Identifiers are the opaque strings of GPGSIds (online/gpgs_ids.h).
//
// Putting a platform's own service behind this interface (an Android build, say): a small
// adapter class implements GamesService over the platform's client library. activate() installs
// the platform client and makes the adapter the social platform; authenticate, report, increment,
// submit and load forward to the platform's asynchronous calls, and each platform callback
// (which may come on the platform's own thread) only pushes its result into the adapter's
// ResultQueue under a lock; deliverPending() drains that queue on the game's loop, so the game
// code never sees another thread. showAchievementsUI/showLeaderboardUI start the platform's own
// screens, and setScreenPresenter is ignored. The game code, GPGSIds and the tests stay the
// same; the adapter, its build flag and the platform library are the only new pieces.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ninesquare::online {

enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardCollection { Public, Social };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

// One row of a leaderboard as the service gives it.
struct LeaderboardEntry {
    int rank = 0;                // 1 = the best; equal values share a rank
    std::string playerId;
    std::string userName;
    long long value = 0;
    std::string formattedValue;  // the value as the service shows it ("12,345")
};

// What a load of leaderboard scores answers.
struct LeaderboardScoreData {
    bool valid = false;  // false: the load failed (not signed in, unknown leaderboard)
    std::string leaderboardId;
    std::optional<LeaderboardEntry> playerScore;  // the signed-in player's entry, if any
    std::vector<LeaderboardEntry> scores;         // the rows asked for
};

// The rows of the service's own screens, for a service whose screens the game draws.
struct AchievementView {
    std::string id;
    int catalogueIndex = -1;  // row of online::achievementCatalogue()
    bool unlocked = false;
    double percent = 0.0;     // 0..100
    int steps = 0;            // incremental ones: steps so far
    int totalSteps = 0;       // 0: not incremental
    long long unlockedAt = 0; // seconds since 1970 (UTC); 0 while locked
};
struct LeaderboardView {
    std::string id;
    std::vector<LeaderboardEntry> top;         // best first
    std::optional<LeaderboardEntry> player;    // the signed-in player's entry, if any
};
class ScreenPresenter {
public:
    virtual ~ScreenPresenter() = default;
    virtual void showAchievements(const std::vector<AchievementView>& rows) = 0;
    virtual void showLeaderboards(const std::vector<LeaderboardView>& boards, const std::string& playerId) = 0;
};

using ResultCallback = std::function<void(bool success)>;
using ScoresCallback = std::function<void(const LeaderboardScoreData&)>;

class GamesService {
public:
    virtual ~GamesService();

    // Makes this service the game's social platform; `debugLog` writes each call to the
    // developer log.
    virtual void activate(bool debugLog);
    // Signs the local player in; `done` gets the success flag.
    virtual void authenticate(std::function<void(bool)> done) = 0;
    virtual bool isAuthenticated() const = 0;
    // The signed-in player's name ("" when not signed in).
    virtual std::string userName() const = 0;
    // Progress of an achievement in percent (100 unlocks it).
    virtual void reportProgress(const std::string& achievementId, double percent, ResultCallback done) = 0;
    // Adds steps to an incremental achievement.
    virtual void incrementAchievement(const std::string& achievementId, int steps, ResultCallback done) = 0;
    // Submits a value to a leaderboard.
    virtual void reportScore(long long value, const std::string& leaderboardId, ResultCallback done) = 0;
    // Loads `rowCount` rows of a leaderboard.
    virtual void loadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan span, ScoresCallback done) = 0;
    virtual void showAchievementsUI() = 0;
    virtual void showLeaderboardUI() = 0;
    // Where a service whose screens the game draws shows them; nullptr: nowhere. Others ignore it.
    virtual void setScreenPresenter(ScreenPresenter* presenter) { (void)presenter; }
    virtual ScreenPresenter* screenPresenter() const { return nullptr; }

    // The frame loop's side: whether results wait, and running their callbacks (in the order
    // they were asked for; callbacks queued meanwhile wait for the next call).
    bool hasPending() const { return !queue_.empty(); }
    void deliverPending();
    // Forgets every waiting result (the scene that asked is gone).
    void dropPending() { queue_.clear(); }

protected:
    // Queues a result for the frame loop.
    void post(std::function<void()> result) { queue_.push_back(std::move(result)); }
    bool debugLog() const { return debugLog_; }

private:
    std::vector<std::function<void()>> queue_;
    bool debugLog_ = false;
};

// A service that is never there: sign-in fails, every report fails, the screens do nothing.
class OfflineGamesService final : public GamesService {
public:
    void authenticate(std::function<void(bool)> done) override;
    bool isAuthenticated() const override { return false; }
    std::string userName() const override { return {}; }
    void reportProgress(const std::string&, double, ResultCallback done) override;
    void incrementAchievement(const std::string&, int, ResultCallback done) override;
    void reportScore(long long, const std::string&, ResultCallback done) override;
    void loadScores(const std::string& leaderboardId, LeaderboardStart, int, LeaderboardCollection, LeaderboardTimeSpan,
                    ScoresCallback done) override;
    void showAchievementsUI() override {}
    void showLeaderboardUI() override {}
};

// The service activated as the game's social platform; an offline one until then.
GamesService& social();
// Makes `service` the social platform (nullptr: back to the offline one). activate() calls it.
void setSocial(GamesService* service);

}  // namespace ninesquare::online
