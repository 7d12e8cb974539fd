// The SQLite preference store: opening (with every way a file can be unusable), loading and
// committing.
#include "platform/sqlite/sqlite_store.h"

#include "platform/sqlite/move_aside.h"

#include "platform/log.h"
#include "platform/memory_store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace ninesquare {

WallClock systemWallClock() {
    return [] { return std::chrono::system_clock::now(); };
}

namespace {

using Values = std::vector<std::pair<std::string, PreferenceStore::Value>>;


// What a look at a file found out.
enum class Verdict {
    Ok,          // a store (or an empty file), open and writable
    Unreadable,  // not a store: move it aside and start afresh
    Unusable,    // cannot be used here (read-only, no permission, I/O error): run in memory
    Busy,        // another connection holds it: run in memory
};

Verdict classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Verdict::Unreadable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Verdict::Busy;
    default:
        return Verdict::Unusable;
    }
}

std::optional<PreferenceStore::Value> columnValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return PreferenceStore::Value(static_cast<std::int32_t>(v));
    }
    case SQLITE_FLOAT:
        return PreferenceStore::Value(static_cast<float>(sqlite3_column_double(stmt, col)));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return PreferenceStore::Value(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))));
    }
    default:
        return std::nullopt;
    }
}

// One open attempt on one file: a connection that is closed again unless it is handed on.
class Attempt {
public:
    explicit Attempt(std::string file) : file_(std::move(file)) {}
    ~Attempt() {
        if (db_) sqlite3_close(db_);
    }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;

    Verdict run();
    // Reads the values of a file this process cannot write, changing nothing: Ok when
    // `values` holds them, Unreadable when the file is no store, else Unusable.
    Verdict readOnly();
    sqlite3* release() { return std::exchange(db_, nullptr); }

    bool fresh = false;   // the file held no store yet
    bool loaded = false;  // `values` holds what the file holds
    Values values;
    std::string reason;   // why the verdict is not Ok

private:
    Verdict fail(int rc, const std::string& what) {
        reason = what + " (" + (db_ ? std::string(sqlite3_errmsg(db_)) : std::string(sqlite3_errstr(rc))) + ")";
        return classify(rc);
    }
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    Verdict readSchema();
    Verdict load();
    Verdict makeWritable();

    std::string file_;
    sqlite3* db_ = nullptr;
};

Verdict Attempt::run() {
    // This store never uses a rollback journal, and opening a file with a live one would make
    // SQLite roll it back, changing a file that is not ours.
    std::error_code ec;
    const auto journalSize = fs::file_size(file_ + "-journal", ec);
    if (!ec && journalSize > 0) {
        reason = "a rollback journal lies beside it, so another program wrote it";
        return Verdict::Unreadable;
    }

    const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open it");
    if (sqlite3_db_readonly(db_, "main") == 1) {  // SQLite fell back to reading
        reason = "the file is read-only";
        return Verdict::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Until the file is known to be ours, closing must not checkpoint a WAL into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, 100);
    // One connection holds the file for as long as the store is open. Set before the first
    // read, so the WAL index lives in this process and no -shm file is needed.
    if (const int e = exec("PRAGMA locking_mode=EXCLUSIVE"); e != SQLITE_OK) return fail(e, "cannot lock it");
    exec("PRAGMA cell_size_check=ON");

    if (const Verdict v = readSchema(); v != Verdict::Ok) return v;
    if (!fresh) {
        if (const Verdict v = load(); v != Verdict::Ok) return v;
    }
    if (const Verdict v = makeWritable(); v != Verdict::Ok) return v;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Verdict::Ok;
}

std::string fileUri(const std::string& path, bool immutable) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += ch;
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return immutable ? uri + "?immutable=1" : uri;
}

Verdict Attempt::readOnly() {
    // Without a log beside it the file holds everything and can be read as immutable (no
    // locks, no -shm file), and what that read finds is the truth about the file. With a log,
    // a plain read-only connection is needed to see it, and is the one that can tell that the
    // file is no store; the file alone (an earlier but whole state) is the last resort.
    std::error_code ec;
    const auto walSize = fs::file_size(file_ + "-wal", ec);
    const bool hasLog = !ec && walSize > 0;
    const std::string unusableReason = reason;
    Verdict verdict = Verdict::Unusable;
    for (const bool immutable : {false, true}) {
        if (!immutable && !hasLog) continue;
        if (db_) sqlite3_close(std::exchange(db_, nullptr));
        fresh = loaded = false;
        values.clear();
        const std::string uri = fileUri(file_, immutable);
        const int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) continue;
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Verdict v = readSchema();
        if (v == Verdict::Ok && !fresh) v = load();
        if (v == Verdict::Ok) {
            loaded = true;
            verdict = Verdict::Ok;
            break;
        }
        const bool authoritative = immutable != hasLog;
        if (v == Verdict::Unreadable && authoritative) {
            verdict = Verdict::Unreadable;
            break;
        }
    }
    if (db_) sqlite3_close(std::exchange(db_, nullptr));
    if (verdict != Verdict::Unreadable) reason = unusableReason;
    return verdict;
}

Verdict Attempt::readSchema() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot read it");
    rc = sqlite3_step(stmt);
    const int appId = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail(rc, "cannot read it");

    rc = sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_master", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot read its tables");
    int objects = 0;
    bool ours = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++objects;
        const auto text = [&](int col) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            return std::string(t ? t : "");
        };
        ours = text(0) == "table" && text(1) == "prefs" && text(2) == SqliteStore::kSchema;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return fail(rc, "cannot read its tables");

    if (objects == 0 && (appId == 0 || appId == SqliteStore::kApplicationId)) {
        fresh = true;
        return Verdict::Ok;
    }
    if (appId != SqliteStore::kApplicationId) {
        reason = "it is another program's database";
        return Verdict::Unreadable;
    }
    if (objects != 1 || !ours) {
        reason = "its tables are not those of a preference store";
        return Verdict::Unreadable;
    }
    return Verdict::Ok;
}

Verdict Attempt::load() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot check it");
    std::string firstLine;
    int lines = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (lines++ == 0) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            firstLine = t ? t : "";
        }
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return fail(rc, "its integrity check stopped");
    if (lines != 1 || firstLine != "ok") {
        reason = "its integrity check failed: " + firstLine;
        return Verdict::Unreadable;
    }

    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot read its values");
    int skipped = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto value = columnValue(stmt, 1);
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || !value) {
            ++skipped;
            continue;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        values.emplace_back(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0))),
                            std::move(*value));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        values.clear();
        return fail(rc, "cannot read its values");
    }
    if (skipped > 0) {
        Log::write("preference store: " + file_ + ": skipped " + std::to_string(skipped) +
                   " values that are not an int, a float or a string");
    }
    loaded = true;
    return Verdict::Ok;
}

Verdict Attempt::makeWritable() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot write beside it");
    rc = sqlite3_step(stmt);
    const auto* mode = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : nullptr;
    const bool wal = mode && std::strcmp(mode, "wal") == 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return fail(rc, "cannot write beside it");
    if (!wal) {
        reason = "cannot keep a write-ahead log beside it";
        return Verdict::Unusable;
    }
    // In WAL mode NORMAL still leaves the file whole after a crash; it only defers the sync
    // to checkpoints.
    exec("PRAGMA synchronous=NORMAL");

    // One real write proves the place writable and takes the exclusive lock for good.
    if (const int e = exec("BEGIN IMMEDIATE"); e != SQLITE_OK) return fail(e, "cannot write it");
    if (fresh) {
        const std::string id = "PRAGMA application_id=" + std::to_string(SqliteStore::kApplicationId);
        for (const char* sql : {SqliteStore::kSchema, id.c_str()}) {
            if (const int e = exec(sql); e != SQLITE_OK) {
                const Verdict v = fail(e, "cannot write it");
                exec("ROLLBACK");
                return v;
            }
        }
    }
    if (const int e = exec("PRAGMA user_version=1"); e != SQLITE_OK) {
        const Verdict v = fail(e, "cannot write it");
        exec("ROLLBACK");
        return v;
    }
    if (const int e = exec("COMMIT"); e != SQLITE_OK) {
        const Verdict v = fail(e, "cannot write it");
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        return v;
    }
    return Verdict::Ok;
}


bool nonEmptyFile(const std::string& name) {
    std::error_code ec;
    const auto size = fs::file_size(name, ec);
    return !ec && size > 0;
}

void removeWithCompanions(const std::string& name) {
    std::error_code ec;
    fs::remove(name, ec);
    for (const char* suffix : kSqliteCompanions) fs::remove(name + suffix, ec);
}

// Sets up a complete, empty store under a name of our own beside `path` and renames it into
// place, so that a kill at any moment leaves no store, or a whole empty one: never a file half
// made (an empty file with a rollback journal would look like another program's work). With
// `replace` an empty file already at `path` gives way to it. False when it cannot be done; the
// ordinary open then says why.
bool createWhole(const std::string& path, bool replace) {
    const std::string temp = path + ".being-created";
    removeWithCompanions(temp);  // a creation of ours that was cut short
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    const auto exec = [&](const std::string& sql) {
        ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    exec("PRAGMA locking_mode=EXCLUSIVE");
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec("BEGIN IMMEDIATE");
    exec(SqliteStore::kSchema);
    exec("PRAGMA application_id=" + std::to_string(SqliteStore::kApplicationId));
    exec("PRAGMA user_version=1");
    exec("COMMIT");
    if (db != nullptr) ok = sqlite3_close(db) == SQLITE_OK && ok;  // checkpoints; the log goes
    ok = ok && !nonEmptyFile(temp + "-wal");
    if (ok) {
        std::string error;
        if (replace) {
            std::error_code ec;
            fs::remove(path + "-journal", ec);  // it can only describe the making of an empty file
            fs::rename(temp, path, ec);
            ok = !ec;
        } else {
            ok = renameNoReplace(temp, path, error);
        }
    }
    if (!ok) removeWithCompanions(temp);
    return ok;
}

}  // namespace

class SqliteStoreOpener {
public:
    static StoreOpenResult open(const std::string& requested, const WallClock& clock);

private:
    static StoreOpenResult inMemory(StoreOpenResult result, const std::string& why, Values values,
                                    SavingProblem problem = SavingProblem::NotWritable);
    static void accept(StoreOpenResult& result, Attempt& attempt);
};

void SqliteStoreOpener::accept(StoreOpenResult& result, Attempt& attempt) {
    auto store = std::unique_ptr<SqliteStore>(new SqliteStore(attempt.release(), result.path));
    for (auto& [key, value] : attempt.values) store->loadValue(std::move(key), std::move(value));
    if (!store->prepareStatements()) {
        // Cannot happen with a working SQLite; still never leave the game without a store.
        result = inMemory(std::move(result), "cannot prepare its statements", store->snapshot());
        return;
    }
    result.store = std::move(store);
}

StoreOpenResult SqliteStoreOpener::inMemory(StoreOpenResult result, const std::string& why, Values values,
                                            SavingProblem problem) {
    auto store = std::make_unique<MemoryStore>("memory (in place of " + result.path + ")");
    store->setStandingProblem(problem);
    const bool kept = !values.empty();
    for (auto& [key, value] : values) store->preload(std::move(key), std::move(value));
    result.store = std::move(store);
    result.outcome = StoreOpenResult::Outcome::InMemory;
    result.warning = "preference store: " + (result.path.empty() ? why : result.path + ": " + why) +
                     (kept ? "; its values are used, but nothing is saved this run" : "; nothing is saved this run");
    Log::write(result.warning);
    return result;
}

StoreOpenResult SqliteStoreOpener::open(const std::string& requested, const WallClock& clock) {
    StoreOpenResult result;
    if (requested.empty()) {
        return inMemory(std::move(result), "no place to keep it (no file was given, and neither XDG_DATA_HOME nor HOME is set)", {});
    }
    // An absolute path also keeps SQLite from reading the name as a "file:" URI.
    std::error_code ec;
    fs::path path = fs::absolute(requested, ec);
    if (ec) path = requested;
    path = path.lexically_normal();
    result.path = path.string();

    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return inMemory(std::move(result), "cannot create its folder (" + ec.message() + ")", {});
    }

    std::string unreadable;  // why what is there must be moved aside
    const auto status = fs::status(path, ec);
    if (fs::is_directory(status)) {
        // A folder is somebody's data (a mistyped --prefs, say): never move or touch it.
        return inMemory(std::move(result), "it is a folder, not a store file", {});
    } else if (fs::exists(status) && !fs::is_regular_file(status)) {
        return inMemory(std::move(result), "it is not a regular file", {});
    } else {
        // No file yet, or an empty one that may be a creation of ours cut short: a whole new store.
        const bool empty = fs::is_regular_file(status) && !nonEmptyFile(result.path) &&
                           !nonEmptyFile(result.path + "-wal") && ::access(result.path.c_str(), W_OK) == 0;
        const bool created = (!fs::exists(status) || empty) && createWhole(result.path, empty);
        Attempt attempt(result.path);
        const Verdict verdict = attempt.run();
        if (verdict == Verdict::Ok) {
            const bool fresh = attempt.fresh || (created && attempt.values.empty());
            result.outcome = fresh ? StoreOpenResult::Outcome::Created : StoreOpenResult::Outcome::Opened;
            accept(result, attempt);
            if (result.outcome != StoreOpenResult::Outcome::InMemory) {
                Log::write("preference store: " + std::string(fresh ? "started " : "opened ") +
                           result.path + " (" + std::to_string(result.store->keyCount()) + " values)");
            }
            return result;
        }
        Verdict seen = verdict;
        if (verdict == Verdict::Unusable) {
            // SQLite's own words for this are misleading ("unable to open database file").
            if (::access(path.parent_path().c_str(), W_OK) != 0) attempt.reason = "its folder cannot be written";
            // A file that cannot be written may still be read, or be found to be no store.
            if (!attempt.loaded) seen = attempt.readOnly() == Verdict::Unreadable ? Verdict::Unreadable : verdict;
        }
        if (seen != Verdict::Unreadable) {
            const std::string why = verdict == Verdict::Busy ? "another copy of the game has it open" : attempt.reason;
            return inMemory(std::move(result), why, std::move(attempt.values),
                            verdict == Verdict::Busy ? SavingProblem::InUse : SavingProblem::NotWritable);
        }
        unreadable = "not a readable store: " + attempt.reason;
    }

    std::string error;
    result.asidePath = moveAside(result.path, clock, error);
    if (result.asidePath.empty()) {
        return inMemory(std::move(result), unreadable + ", and it cannot be moved aside (" + error + ")", {});
    }
    Attempt fresh(result.path);
    if (fresh.run() != Verdict::Ok) {
        return inMemory(std::move(result),
                        unreadable + "; it was moved to " + result.asidePath + ", but a fresh store cannot be started (" +
                            fresh.reason + ")",
                        {});
    }
    result.outcome = StoreOpenResult::Outcome::Replaced;
    accept(result, fresh);
    if (result.outcome == StoreOpenResult::Outcome::Replaced) {
        result.warning = "preference store: " + result.path + " was " + unreadable + "; it was moved to " +
                         result.asidePath + " and a fresh store was started";
        Log::write(result.warning);
    }
    return result;
}

StoreOpenResult SqliteStore::open(const std::string& path, const WallClock& clock) {
    return SqliteStoreOpener::open(path, clock);
}

SqliteStore::SqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
    sqlite3_commit_hook(db_, &SqliteStore::onCommit, this);
}

int SqliteStore::onCommit(void* self) {
    ++static_cast<SqliteStore*>(self)->fileTransactions_;
    return 0;  // let the commit go ahead
}

bool SqliteStore::prepareStatements() {
    const auto prep = [this](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    };
    return prep("BEGIN IMMEDIATE", &begin_) &&
           prep("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                &upsert_) &&
           prep("COMMIT", &commit_) && prep("ROLLBACK", &rollback_) &&
           prep("SELECT value FROM prefs WHERE key = ?1", &select_);
}

SqliteStore::~SqliteStore() {
    commit();
    for (sqlite3_stmt* stmt : {begin_, upsert_, commit_, rollback_, select_}) sqlite3_finalize(stmt);
    sqlite3_close(db_);  // checkpoints the WAL into the file and removes it
}

bool SqliteStore::persist(const PendingList& writes) {
    const auto run = [this](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) lastError_ = rc;
        return rc == SQLITE_DONE;
    };
    if (!run(begin_)) return false;
    bool ok = true;
    for (const auto* node : writes) {
        const std::string& key = node->first;
        const Value& value = node->second.value;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(upsert_, 2, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert_, 2, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        ok = run(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (!ok) break;
    }
    if (ok) ok = run(commit_);
    if (!ok && !sqlite3_get_autocommit(db_)) run(rollback_);
    return ok;
}

SavingProblem SqliteStore::lastFailure() const {
    switch (lastError_ & 0xff) {
    case SQLITE_FULL:
        return SavingProblem::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return SavingProblem::NotWritable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SavingProblem::InUse;
    default:
        return SavingProblem::Failing;
    }
}

std::optional<PreferenceStore::Value> SqliteStore::fileValue(const std::string& key) {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<Value> out;
    if (sqlite3_step(select_) == SQLITE_ROW) out = columnValue(select_, 0);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return out;
}

}  // namespace ninesquare
