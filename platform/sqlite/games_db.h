// The local games service's own SQLite file (achievements, leaderboards, player names), beside
// the preference store and never inside it.
//
// What a caller must know:
// - GamesDb::open(path) always gives a working ledger. A file that is not this service's (not
//   a database, damaged, another program's, or an older or unknown schema) is moved aside to
//   "<path>.broken-YYYYMMDD-HHMMSS" and a fresh one started; a place that cannot be written, a
//   file another copy of the game holds, or a file of a newer schema (kept untouched) gives a
//   ledger in memory for this run. The result says which, with a one-line warning for stderr.
// - Every save is one transaction (WAL, synchronous NORMAL): a crash keeps a report whole or
//   leaves it out. Values reach SQLite only as bound parameters.
#pragma once

#include "online/games_ledger.h"
#include "platform/sqlite/sqlite_store.h"

#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace ninesquare {

struct GamesDbOpenResult {
    enum class Outcome { Opened, Created, Replaced, InMemory };
    std::unique_ptr<online::GamesLedger> ledger;  // never null
    Outcome outcome = Outcome::InMemory;
    std::string path;
    std::string asidePath;  // Replaced: where the old file went
    std::string warning;    // one line; empty for Opened and Created
};

class GamesDb final : public online::GamesLedger {
public:
    static GamesDbOpenResult open(const std::string& path, const WallClock& clock = systemWallClock());
    ~GamesDb() override;

    bool savePlayer(const std::string& playerId, const std::string& name) override;
    std::vector<online::AchievementRecord> achievements(const std::string& playerId) override;
    bool saveAchievement(const std::string& playerId, const online::AchievementRecord& record) override;
    std::vector<online::ScoreRecord> scores(const std::string& leaderboardId) override;
    bool saveScore(const std::string& leaderboardId, const online::ScoreRecord& record) override;

    // Transactions committed since it was opened (tests).
    int transactionCount() const { return transactions_; }

    static constexpr int kApplicationId = 0x4E394753;  // "N9GS"
    static constexpr int kSchemaVersion = 1;

private:
    explicit GamesDb(sqlite3* db) : db_(db) {}
    bool write(const char* sql, const std::function<void(sqlite3_stmt*)>& bind);
    static int onCommit(void* self);

    sqlite3* db_ = nullptr;
    int transactions_ = 0;

    friend class GamesDbOpener;
};

// The games file beside a preference store file: "games.db" in the same folder for a store
// named "prefs.db", else the store's name with ".games" before its extension ("/tmp/run.db" ->
// "/tmp/run.games.db"); "" for "".
std::string gamesPathBeside(const std::string& prefsPath);

}  // namespace ninesquare
