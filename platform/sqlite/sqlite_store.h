// The preference store kept in one SQLite file (WAL, one connection, one transaction a commit).
//
// What a caller must know:
// - Open it with SqliteStore::open(path). It always gives a working store: a file that is not a
//   readable store is moved aside (never overwritten, never deleted) and a fresh one started; a
//   place that cannot be written gives a store in memory, filled from the file when the file
//   could still be read. The result says which happened, with a one-line warning for stderr
//   (the same line goes to the developer log).
// - The file is held with an exclusive lock while the store is open: a second copy of the game
//   on the same file runs in memory with a warning instead of mixing its writes in.
// - Keys and values only ever reach SQLite as bound parameters.
// - Destroying the store commits what is pending and closes the file.
//
// The app opens it once:
//     auto opened = SqliteStore::open(choosePrefsPath(prefsFlag, processEnvironment()));
//     if (!opened.warning.empty()) std::fprintf(stderr, "%s\n", opened.warning.c_str());
//     PlayerPrefsManager::setStore(opened.store.get());
// and calls PlayerPrefsManager::commit() after each input event and each frame.
#pragma once

#include "platform/preference_store.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace ninesquare {

// Reads the wall clock; only the name of a file moved aside depends on it.
using WallClock = std::function<std::chrono::system_clock::time_point()>;
// The real wall clock. The store reads it in this one place.
WallClock systemWallClock();

struct StoreOpenResult {
    enum class Outcome {
        Opened,    // an existing store was read
        Created,   // no store was there (or an empty file): a fresh one was started
        Replaced,  // what was there was not a readable store: moved to asidePath, fresh store
        InMemory,  // the place cannot be used: values live in memory only for this run
    };
    std::unique_ptr<PreferenceStore> store;  // never null
    Outcome outcome = Outcome::InMemory;
    std::string path;       // absolute path of the store file ("" when no path was given)
    std::string asidePath;  // Replaced: where the old file (or folder) now is
    std::string warning;    // one line, no newline, for stderr; empty for Opened and Created
};

class SqliteStore final : public PreferenceStore {
public:
    // Opens or creates the store at `path`, creating missing folders. `clock` names a file that
    // is moved aside: "<path>.broken-YYYYMMDD-HHMMSS" in UTC (with "-2", "-3", ... when that
    // name is taken). The store's -wal, -shm and -journal files go along with it.
    static StoreOpenResult open(const std::string& path, const WallClock& clock = systemWallClock());

    ~SqliteStore() override;

    const std::string& path() const { return path_; }

    // What the file holds under the key now, read through the connection: committed values
    // only, whatever is pending in memory. For tests and tools.
    std::optional<Value> fileValue(const std::string& key);
    // Transactions SQLite has committed on this connection since it was opened.
    int fileTransactionCount() const { return fileTransactions_; }

    // Sentinel that marks a file as this game's store (PRAGMA application_id).
    static constexpr int kApplicationId = 0x4E395351;  // "N9SQ"
    // The one table of a store; a file whose schema is anything else is not a store.
    static constexpr const char* kSchema =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

protected:
    bool persist(const PendingList& writes) override;
    std::string describe() const override { return path_; }
    SavingProblem lastFailure() const override;

private:
    SqliteStore(sqlite3* db, std::string path);
    bool prepareStatements();
    static int onCommit(void* self);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    std::string path_;
    int fileTransactions_ = 0;
    int lastError_ = 0;  // SQLite's result code of the last failed write

    friend class SqliteStoreOpener;
};

}  // namespace ninesquare
