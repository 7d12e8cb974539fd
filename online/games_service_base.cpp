// The frame-loop delivery every games service shares, the offline service and the social
// platform slot.
#include "online/games_service.h"

#include "platform/log.h"

#include <utility>

namespace ninesquare::online {
namespace {

// Keeps one pointer, `active`, that decides which service social() hands to the game, with a
// shared offline service standing in while it is null. Answers take the opposite way: a service
// posts closures to its queue, and deliverPending() runs them on the caller's frame.
OfflineGamesService& offline() {
    static OfflineGamesService service;
    return service;
}

// Not owned: whoever creates a service keeps it alive while it is active.
GamesService* active = nullptr;

}  // namespace

GamesService::~GamesService() {
    // Cleared only if this service is still the active one; a service activated since then stays
    // in place.
    if (active == this) active = nullptr;
}

void GamesService::activate(bool debugLog) {
    debugLog_ = debugLog;
    setSocial(this);
}

void GamesService::deliverPending() {
    // Callbacks may ask for more; those wait for the next frame.
    std::vector<std::function<void()>> due = std::exchange(queue_, {});
    // The loop runs over `due`, not queue_, so a callback that posts again cannot invalidate the
    // iteration.
    for (auto& result : due) result();
}

GamesService& social() { return active != nullptr ? *active : offline(); }

void setSocial(GamesService* service) { active = service; }

void OfflineGamesService::authenticate(std::function<void(bool)> done) {
    if (debugLog()) Log::write("games service: offline, sign-in fails");
    post([done = std::move(done)] {
        if (done) done(false);
    });
}

void OfflineGamesService::reportProgress(const std::string&, double, ResultCallback done) {
    post([done = std::move(done)] {
        if (done) done(false);
    });
}

void OfflineGamesService::incrementAchievement(const std::string&, int, ResultCallback done) {
    post([done = std::move(done)] {
        if (done) done(false);
    });
}

void OfflineGamesService::reportScore(long long, const std::string&, ResultCallback done) {
    post([done = std::move(done)] {
        if (done) done(false);
    });
}

void OfflineGamesService::loadScores(const std::string& leaderboardId, LeaderboardStart, int, LeaderboardCollection,
                                     LeaderboardTimeSpan, ScoresCallback done) {
    // The id is copied because the closure outlives the argument; `valid` keeps its default false,
    // which marks the load as failed.
    post([done = std::move(done), leaderboardId] {
        LeaderboardScoreData data;
        data.leaderboardId = leaderboardId;
        if (done) done(data);
    });
}

}  // namespace ninesquare::online
