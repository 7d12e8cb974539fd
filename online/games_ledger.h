// Where the local games service keeps what it was told: each player's achievements and the
// best value each player submitted to each leaderboard. platform/sqlite/games_db.h keeps them
// in a file of their own; MemoryLedger keeps them for one run (tests, or no file to be had).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ninesquare::online {

struct AchievementRecord {
    std::string id;
    double percent = 0.0;      // 0..100
    int steps = 0;             // incremental achievements
    bool unlocked = false;
    long long unlockedAt = 0;  // seconds since 1970 (UTC)
};

struct ScoreRecord {
    std::string playerId;
    std::string playerName;     // the name the player last signed in with
    long long value = 0;
    long long submittedAt = 0;  // seconds since 1970 (UTC)
};

class GamesLedger {
public:
    virtual ~GamesLedger() = default;
    // Each save is one transaction of its own: written whole or not at all. false: it was not
    // written (the service keeps the value for this run and says so in the developer log).
    virtual bool savePlayer(const std::string& playerId, const std::string& name) = 0;
    virtual std::vector<AchievementRecord> achievements(const std::string& playerId) = 0;
    virtual bool saveAchievement(const std::string& playerId, const AchievementRecord& record) = 0;
    // Every player's best value on that leaderboard, in no particular order.
    virtual std::vector<ScoreRecord> scores(const std::string& leaderboardId) = 0;
    virtual bool saveScore(const std::string& leaderboardId, const ScoreRecord& record) = 0;
};

class MemoryLedger final : public GamesLedger {
public:
    bool savePlayer(const std::string& playerId, const std::string& name) override {
        players_[playerId] = name;
        return true;
    }
    std::vector<AchievementRecord> achievements(const std::string& playerId) override {
        std::vector<AchievementRecord> out;
        for (const auto& [key, record] : achievements_)
            if (key.first == playerId) out.push_back(record);
        return out;
    }
    bool saveAchievement(const std::string& playerId, const AchievementRecord& record) override {
        achievements_[{playerId, record.id}] = record;
        return true;
    }
    std::vector<ScoreRecord> scores(const std::string& leaderboardId) override {
        std::vector<ScoreRecord> out;
        for (const auto& [key, record] : scores_) {
            if (key.first != leaderboardId) continue;
            ScoreRecord r = record;
            if (const auto p = players_.find(key.second); p != players_.end()) r.playerName = p->second;
            out.push_back(r);
        }
        return out;
    }
    bool saveScore(const std::string& leaderboardId, const ScoreRecord& record) override {
        scores_[{leaderboardId, record.playerId}] = record;
        return true;
    }

private:
    std::map<std::string, std::string> players_;
    std::map<std::pair<std::string, std::string>, AchievementRecord> achievements_;
    std::map<std::pair<std::string, std::string>, ScoreRecord> scores_;
};

}  // namespace ninesquare::online
