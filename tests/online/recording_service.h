// A games service for tests: it answers sign-in and leaderboard loads as told and writes every
// other call down as one line ("report ID 66.5999984741211", "increment ID 1", "submit 2 ID",
// "show achievements", ...). Its answers still come on the frame loop.
#pragma once

#include "online/games_service.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ninesquare::testing {

// Takes the place of the games service and notes what the game asks of it. Reports, increments,
// scores and the two show calls go into one list at the moment of the call, so a test can compare
// their exact order, while sign-ins are only counted. Answers are posted and run later, and the
// signed-in state that the name and the score loads depend on changes only when the sign-in's
// answer runs.
class RecordingGamesService final : public online::GamesService {
public:
    bool signInSucceeds = true;
    std::string name = "Ada Lovelace";
    std::map<std::string, long long> boardValues;  // the player's entry on each leaderboard
    std::vector<std::string> calls;
    int authentications = 0;

    void authenticate(std::function<void(bool)> done) override {
        ++authentications;
        // signInSucceeds is read when the answer runs, not when sign-in is asked for, so a test
        // can still change it in between.
        post([this, done = std::move(done)] {
            signedIn_ = signInSucceeds;
            done(signInSucceeds);
        });
    }
    bool isAuthenticated() const override { return signedIn_; }
    std::string userName() const override { return signedIn_ ? name : std::string(); }
    void reportProgress(const std::string& id, double percent, online::ResultCallback done) override {
        char v[40];
        // Fifteen significant digits without trailing zeros: 100 is written as "100", and a float
        // 66.6 widened to double as "66.5999984741211".
        std::snprintf(v, sizeof v, "%.15g", percent);
        record("report " + id + " " + v, std::move(done));
    }
    void incrementAchievement(const std::string& id, int steps, online::ResultCallback done) override {
        record("increment " + id + " " + std::to_string(steps), std::move(done));
    }
    void reportScore(long long value, const std::string& id, online::ResultCallback done) override {
        record("submit " + std::to_string(value) + " " + id, std::move(done));
    }
    void loadScores(const std::string& id, online::LeaderboardStart, int, online::LeaderboardCollection,
                    online::LeaderboardTimeSpan, online::ScoresCallback done) override {
        online::LeaderboardScoreData data;
        data.leaderboardId = id;
        // The answer is fixed at the time of the call: a load made before the sign-in is delivered
        // stays invalid even if it arrives afterwards.
        data.valid = signedIn_;
        // A board without a value still gives valid data, just with no player entry. The list of
        // scores stays empty in either case.
        if (const auto it = boardValues.find(id); signedIn_ && it != boardValues.end())
            data.playerScore = online::LeaderboardEntry{1, "p", name, it->second, std::to_string(it->second)};
        post([done = std::move(done), data] { done(data); });
    }
    void showAchievementsUI() override { calls.push_back("show achievements"); }
    void showLeaderboardUI() override { calls.push_back("show leaderboards"); }

private:
    // Writes the line before the answer is posted and always answers with success, signed in or
    // not. An empty callback is allowed.
    void record(std::string line, online::ResultCallback done) {
        calls.push_back(std::move(line));
        post([done = std::move(done)] {
            if (done) done(true);
        });
    }
    bool signedIn_ = false;
};

}  // namespace ninesquare::testing
