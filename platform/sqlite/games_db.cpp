// The local games service's SQLite file: opening (with the ways a file can be unusable),
// reading and the one-transaction saves.
#include "platform/sqlite/games_db.h"

#include "platform/sqlite/move_aside.h"

#include "platform/log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace ninesquare {
namespace {

// Opens the games file, decides whether it can be used, and then reads and saves through it.
// GamesDbOpener::open runs an Attempt, whose verdict leads to one of three ends: the connection
// passes to a GamesDb, the file is moved aside and a second Attempt starts a fresh one, or a
// ledger in memory takes over. Attempt::run identifies the file before it switches the journal
// mode or creates tables, so the order of its steps matters. Once open, saves go through
// GamesDb::write, one transaction each.
const char* const kTables[] = {
    "CREATE TABLE players(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE achievements(player TEXT NOT NULL, id TEXT NOT NULL, percent REAL NOT NULL, "
    "steps INTEGER NOT NULL, unlocked INTEGER NOT NULL, unlocked_at INTEGER NOT NULL, "
    "PRIMARY KEY(player, id)) WITHOUT ROWID",
    "CREATE TABLE scores(board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL, "
    "submitted_at INTEGER NOT NULL, PRIMARY KEY(board, player)) WITHOUT ROWID",
};

// Only Unreadable lets open move the file aside; the other failures leave it where it is and fall
// back to memory.
enum class Verdict { Ok, Unreadable, Unusable, Busy, Newer };

Verdict classify(int rc) {
    // The low byte holds the primary code, so extended codes fall in with their family:
    // SQLITE_BUSY_SNAPSHOT (517) & 0xff is 5, SQLITE_BUSY. Codes not listed, such as I/O errors or
    // a full disk, say nothing against the file's content, so they must not get it moved.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Verdict::Unreadable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Verdict::Busy;
    default: return Verdict::Unusable;
    }
}

std::string text(sqlite3_stmt* stmt, int col) {
    // The text is copied because SQLite's pointer dies at the next step or finalize. The length
    // comes from sqlite3_column_bytes, so embedded zero bytes survive; NULL becomes an empty
    // string.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// One open attempt; the connection is closed unless handed on.
struct Attempt {
    explicit Attempt(std::string f) : file(std::move(f)) {}
    ~Attempt() {
        // A failed sqlite3_open_v2 usually still hands back a connection, which has to be closed
        // too.
        if (db) sqlite3_close(db);
    }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    Verdict fail(int rc, const std::string& what) {
        // sqlite3_errmsg describes the latest call on the connection, so fail must run before any
        // other statement does. Without a connection the text comes from the code alone.
        reason = what + " (" + (db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc))) + ")";
        return classify(rc);
    }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    int pragmaInt(const char* sql, int& out) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) out = sqlite3_column_int(stmt, 0), rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        return rc;
    }

    Verdict run() {
        std::error_code ec;
        // A missing journal sets ec and passes, as does an empty one. This is tested before
        // opening because SQLite may roll a leftover journal back into the file on the first read,
        // changing a file that is not ours.
        const auto journal = fs::file_size(file + "-journal", ec);
        if (!ec && journal > 0) {
            reason = "a rollback journal lies beside it, so another program wrote it";
            return Verdict::Unreadable;
        }
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot open it");
        // SQLite quietly opens a write-protected file read-only even when asked for write access,
        // so a successful open does not prove it writable.
        if (sqlite3_db_readonly(db, "main") == 1) {
            reason = "the file is read-only";
            return Verdict::Unusable;
        }
        sqlite3_extended_result_codes(db, 1);
        // Set before the first read, since the schema may come from any program: the first refuses
        // SQL that can damage the file, the second limits which functions and virtual tables the
        // schema may use.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // Closing a refused file must not fold its write-ahead log into it, so the checkpoint on
        // close stays off until the file is accepted at the end of run.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db, 100);
        // Locks are now kept once taken instead of being dropped after each transaction, so a
        // second copy of the game gets SQLITE_BUSY after its 100 ms wait. Set before the log is
        // first used, this also spares the shared-memory file beside it.
        if (const int e = exec("PRAGMA locking_mode=EXCLUSIVE"); e != SQLITE_OK) return fail(e, "cannot lock it");

        int appId = 0, version = 0;
        // Opening does not read the content, so a file that is no database first shows up in these
        // reads.
        if ((rc = pragmaInt("PRAGMA application_id", appId)) != SQLITE_OK) return fail(rc, "cannot read it");
        if ((rc = pragmaInt("PRAGMA user_version", version)) != SQLITE_OK) return fail(rc, "cannot read it");
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot read its tables");
        int objects = 0, ours = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            ++objects;
            // SQLite keeps the CREATE text as written, so this is an exact match: changing even a
            // space in kTables would make existing files count as foreign.
            for (const char* table : kTables)
                if (text(stmt, 0) == "table" && text(stmt, 2) == table) ++ours;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return fail(rc, "cannot read its tables");

        // A file just created by the open has no objects and id 0, so it counts as fresh; an empty
        // database marked with another program's id does not.
        fresh = objects == 0 && (appId == 0 || appId == GamesDb::kApplicationId);
        if (!fresh) {
            if (appId != GamesDb::kApplicationId) {
                reason = "it is another program's database";
                return Verdict::Unreadable;
            }
            // Tested before the tables are compared: a newer schema may well have other tables,
            // and would otherwise be taken for a damaged file and moved aside.
            if (version > GamesDb::kSchemaVersion) {
                reason = "it was written by a newer version of the game (schema " + std::to_string(version) + ")";
                return Verdict::Newer;
            }
            // WITHOUT ROWID tables list no separate index for their primary key, so a proper file
            // has exactly three objects. One added index, view or trigger makes four and the file
            // is refused.
            if (version != GamesDb::kSchemaVersion || objects != 3 || ours != 3) {
                reason = "its tables are not those of the games service";
                return Verdict::Unreadable;
            }
            std::string check;
            rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
            if (rc != SQLITE_OK) return fail(rc, "cannot check it");
            // A sound file gives the single row "ok", a damaged one a row per problem. Only the
            // first is kept, so the warning stays short.
            int lines = 0;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                if (lines++ == 0) check = text(stmt, 0);
            sqlite3_finalize(stmt);
            if (rc != SQLITE_DONE) return fail(rc, "its integrity check stopped");
            if (lines != 1 || check != "ok") {
                reason = "its integrity check failed: " + check;
                return Verdict::Unreadable;
            }
        }

        sqlite3_stmt* mode = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "cannot write beside it");
        rc = sqlite3_step(mode);
        // When the mode cannot be changed, SQLite may report no error and just return the mode
        // still in force, so the answer itself is compared.
        const bool wal = rc == SQLITE_ROW && text(mode, 0) == "wal";
        sqlite3_finalize(mode);
        if (rc != SQLITE_ROW) return fail(rc, "cannot write beside it");
        if (!wal) {
            reason = "cannot keep a write-ahead log beside it";
            return Verdict::Unusable;
        }
        // In WAL mode this syncs at checkpoints rather than at each commit: a power cut may lose
        // the latest saves but does not corrupt the file.
        exec("PRAGMA synchronous=NORMAL");
        // One write proves the place writable and takes the lock for good; a fresh file gets
        // its tables, its mark and its schema version in the same transaction.
        if (const int e = exec("BEGIN IMMEDIATE"); e != SQLITE_OK) return fail(e, "cannot write it");
        if (fresh) {
            const std::string id = "PRAGMA application_id=" + std::to_string(GamesDb::kApplicationId);
            const std::string v = "PRAGMA user_version=" + std::to_string(GamesDb::kSchemaVersion);
            for (const char* sql : {kTables[0], kTables[1], kTables[2], id.c_str(), v.c_str()}) {
                if (const int e = exec(sql); e != SQLITE_OK) {
                    // The verdict is taken first, because ROLLBACK would replace the error message
                    // that fail reads.
                    const Verdict verdict = fail(e, "cannot write it");
                    exec("ROLLBACK");
                    return verdict;
                }
            }
        }
        if (const int e = exec("COMMIT"); e != SQLITE_OK) {
            const Verdict verdict = fail(e, "cannot write it");
            // A failed COMMIT may leave the transaction open or already undone; autocommit is off
            // only while one is open.
            if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
            return verdict;
        }
        // The file is accepted, so closing may again fold the log into it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return Verdict::Ok;
    }

    std::string file;
    sqlite3* db = nullptr;
    bool fresh = false;
    std::string reason;
};


}  // namespace

// Turns a path into a ledger, whatever happens on the way. It is a friend of GamesDb because the
// constructor and the commit hook are private there.
class GamesDbOpener {
public:
    // Each fallback ends here, so the warning is worded and logged in one place. The result keeps
    // what is already known: the path, and asidePath if the old file was moved before the fresh
    // one failed.
    static GamesDbOpenResult inMemory(GamesDbOpenResult r, const std::string& why) {
        r.ledger = std::make_unique<online::MemoryLedger>();
        r.outcome = GamesDbOpenResult::Outcome::InMemory;
        r.warning = "games service: " + (r.path.empty() ? why : r.path + ": " + why) +
                    "; achievements and scores are not kept this run";
        Log::write(r.warning);
        return r;
    }
    static void accept(GamesDbOpenResult& r, Attempt& a) {
        // The exchange leaves the Attempt with a null connection, so its destructor does not close
        // what the GamesDb now owns.
        auto db = std::unique_ptr<GamesDb>(new GamesDb(std::exchange(a.db, nullptr)));
        // Hooked up only after run, so the setup transaction is not counted. The raw pointer stays
        // valid when the unique_ptr moves, since the object itself stays put.
        sqlite3_commit_hook(db->db_, &GamesDb::onCommit, db.get());
        r.ledger = std::move(db);
    }

    static GamesDbOpenResult open(const std::string& requested, const WallClock& clock) {
        GamesDbOpenResult r;
        if (requested.empty()) return inMemory(std::move(r), "no place to keep its file");
        std::error_code ec;
        fs::path path = fs::absolute(requested, ec);
        if (ec) path = requested;
        path = path.lexically_normal();
        r.path = path.string();
        if (path.has_parent_path()) {
            fs::create_directories(path.parent_path(), ec);
            if (ec) return inMemory(std::move(r), "cannot create its folder (" + ec.message() + ")");
        }
        // Symbolic links are followed. A missing file passes both tests below and is created by
        // the attempt; pipes and devices stop here, before SQLite opens them.
        const auto status = fs::status(path, ec);
        if (fs::is_directory(status)) return inMemory(std::move(r), "it is a folder, not a file");
        if (fs::exists(status) && !fs::is_regular_file(status)) return inMemory(std::move(r), "it is not a regular file");

        std::string unreadable;
        {
            // This attempt lives in its own block so that its connection is closed before
            // moveAside renames the file.
            Attempt a(r.path);
            const Verdict v = a.run();
            if (v == Verdict::Ok) {
                r.outcome = a.fresh ? GamesDbOpenResult::Outcome::Created : GamesDbOpenResult::Outcome::Opened;
                accept(r, a);
                Log::write("games service: " + std::string(a.fresh ? "started " : "opened ") + r.path);
                return r;
            }
            if (v == Verdict::Busy) return inMemory(std::move(r), "another copy of the game has it open");
            if (v == Verdict::Newer) return inMemory(std::move(r), a.reason + ", so it is left as it is");
            if (v == Verdict::Unusable) {
                // SQLite's own message for a folder without write permission is vague, so a
                // plainer reason replaces it.
                if (::access(path.parent_path().c_str(), W_OK) != 0) a.reason = "its folder cannot be written";
                return inMemory(std::move(r), a.reason);
            }
            unreadable = a.reason;
        }
        std::string error;
        r.asidePath = moveAside(r.path, clock, error);
        if (r.asidePath.empty())
            return inMemory(std::move(r), "not a readable games file (" + unreadable + "), and it cannot be moved aside (" + error + ")");
        // There is one retry and no loop: if the fresh file fails for whatever reason, the run
        // goes on in memory and the warning says where the old file went.
        Attempt fresh(r.path);
        if (fresh.run() != Verdict::Ok)
            return inMemory(std::move(r), "moved to " + r.asidePath + ", but a fresh file cannot be started (" + fresh.reason + ")");
        accept(r, fresh);
        r.outcome = GamesDbOpenResult::Outcome::Replaced;
        r.warning = "games service: " + r.path + " was not a readable games file (" + unreadable + "); it was moved to " +
                    r.asidePath + " and a fresh one was started";
        Log::write(r.warning);
        return r;
    }
};

GamesDbOpenResult GamesDb::open(const std::string& path, const WallClock& clock) { return GamesDbOpener::open(path, clock); }

// sqlite3_close refuses while a statement is unfinished, so each method finalises its own before
// returning.
GamesDb::~GamesDb() { sqlite3_close(db_); }

int GamesDb::onCommit(void* self) {
    // Called by SQLite as a transaction commits; returning anything but 0 would turn the commit
    // into a rollback.
    ++static_cast<GamesDb*>(self)->transactions_;
    return 0;
}

// Runs one statement in its own transaction. IMMEDIATE takes the write lock at the start, so a
// busy file fails before any work is done. bind only fills in parameters; stepping and cleanup
// happen here, and false means the save was not confirmed.
bool GamesDb::write(const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK;
    if (ok) {
        bind(stmt);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    // Finalised before COMMIT so no statement is pending; after a failed prepare it is null, which
    // is allowed.
    sqlite3_finalize(stmt);
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Some errors make SQLite roll back by itself, and a second ROLLBACK would then fail, hence
    // the autocommit test.
    if (!ok && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

namespace {
void bindText(sqlite3_stmt* stmt, int i, const std::string& s) {
    // Parameters count from 1, as in ?1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the
    // string need not outlive the call. An empty string is bound as empty text, not NULL, which
    // the NOT NULL columns would reject.
    sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}
}  // namespace

bool GamesDb::savePlayer(const std::string& playerId, const std::string& name) {
    // A known id keeps its row and only takes the new name; "excluded" is the row that could not
    // be inserted.
    return write("INSERT INTO players(id, name) VALUES(?1, ?2) ON CONFLICT(id) DO UPDATE SET name = excluded.name",
                 [&](sqlite3_stmt* s) {
                     bindText(s, 1, playerId);
                     bindText(s, 2, name);
                 });
}

bool GamesDb::saveAchievement(const std::string& playerId, const online::AchievementRecord& r) {
    // The new record replaces the stored one without merging: saving 50 percent over 80 leaves 50,
    // so a caller that wants progress only to grow must compare first.
    return write("INSERT INTO achievements(player, id, percent, steps, unlocked, unlocked_at) VALUES(?1, ?2, ?3, ?4, ?5, ?6) "
                 "ON CONFLICT(player, id) DO UPDATE SET percent = excluded.percent, steps = excluded.steps, "
                 "unlocked = excluded.unlocked, unlocked_at = excluded.unlocked_at",
                 [&](sqlite3_stmt* s) {
                     bindText(s, 1, playerId);
                     bindText(s, 2, r.id);
                     sqlite3_bind_double(s, 3, r.percent);
                     sqlite3_bind_int(s, 4, r.steps);
                     sqlite3_bind_int(s, 5, r.unlocked ? 1 : 0);
                     sqlite3_bind_int64(s, 6, r.unlockedAt);
                 });
}

bool GamesDb::saveScore(const std::string& leaderboardId, const online::ScoreRecord& r) {
    // One row per board and player, and the latest save wins: 700 saved over 900 leaves 700.
    // Keeping the best score is up to the caller.
    return write("INSERT INTO scores(board, player, value, submitted_at) VALUES(?1, ?2, ?3, ?4) "
                 "ON CONFLICT(board, player) DO UPDATE SET value = excluded.value, submitted_at = excluded.submitted_at",
                 [&](sqlite3_stmt* s) {
                     bindText(s, 1, leaderboardId);
                     bindText(s, 2, r.playerId);
                     sqlite3_bind_int64(s, 3, r.value);
                     sqlite3_bind_int64(s, 4, r.submittedAt);
                 });
}

std::vector<online::AchievementRecord> GamesDb::achievements(const std::string& playerId) {
    std::vector<online::AchievementRecord> out;
    sqlite3_stmt* stmt = nullptr;
    // No order is asked for, so callers must not rely on one. A failed prepare gives an empty
    // list, just like a player with no achievements.
    if (sqlite3_prepare_v2(db_, "SELECT id, percent, steps, unlocked, unlocked_at FROM achievements WHERE player = ?1", -1,
                           &stmt, nullptr) != SQLITE_OK)
        return out;
    bindText(stmt, 1, playerId);
    // An error ends the loop as the last row does, so the rows read so far are returned.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        online::AchievementRecord r;
        r.id = text(stmt, 0);
        r.percent = sqlite3_column_double(stmt, 1);
        r.steps = sqlite3_column_int(stmt, 2);
        r.unlocked = sqlite3_column_int(stmt, 3) != 0;
        r.unlockedAt = sqlite3_column_int64(stmt, 4);
        out.push_back(std::move(r));
    }
    sqlite3_finalize(stmt);
    return out;
}

std::vector<online::ScoreRecord> GamesDb::scores(const std::string& leaderboardId) {
    std::vector<online::ScoreRecord> out;
    sqlite3_stmt* stmt = nullptr;
    // The LEFT JOIN keeps scores whose player has no saved name, and COALESCE then shows the id
    // instead: player "p7" without a name appears as "p7". The rows are not ranked.
    if (sqlite3_prepare_v2(db_,
                           "SELECT s.player, COALESCE(p.name, s.player), s.value, s.submitted_at FROM scores s "
                           "LEFT JOIN players p ON p.id = s.player WHERE s.board = ?1",
                           -1, &stmt, nullptr) != SQLITE_OK)
        return out;
    bindText(stmt, 1, leaderboardId);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out.push_back(online::ScoreRecord{text(stmt, 0), text(stmt, 1), sqlite3_column_int64(stmt, 2), sqlite3_column_int64(stmt, 3)});
    sqlite3_finalize(stmt);
    return out;
}

std::string gamesPathBeside(const std::string& prefsPath) {
    if (prefsPath.empty()) return {};
    const fs::path p(prefsPath);
    if (p.filename() == "prefs.db") return (p.parent_path() / "games.db").string();
    // Only the last extension is split off: "a.b.db" gives "a.b.games.db", and "save" gives
    // "save.games". The inserted part keeps the result from ever naming the store's own file.
    return (p.parent_path() / (p.stem().string() + ".games" + p.extension().string())).string();
}

}  // namespace ninesquare
