// The SQLite store: what reaches the file and when, and how every unusable file or place is met.
#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/sqlite/store_location.h"
#include "tests/storage/store_test_util.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>

namespace ninesquare {
namespace {

using storetest::exists;
using storetest::fixedClock;
using storetest::kFixedStamp;
using storetest::readBytes;
using storetest::TempDir;
using storetest::writeBytes;
using Outcome = StoreOpenResult::Outcome;

// The cast is to a reference, so a result that holds some other kind of store throws std::bad_cast
// here instead of giving a null pointer.
SqliteStore& sqlite(const StoreOpenResult& r) { return dynamic_cast<SqliteStore&>(*r.store); }

std::vector<std::pair<std::string, int>> manyKeys(int n) {
    std::vector<std::pair<std::string, int>> keys;
    for (int i = 1; i <= n; ++i) keys.emplace_back("girilen_deger_" + std::to_string(i), i);
    return keys;
}

// Runs SQL on a file with a plain connection (to build files another program could leave).
void rawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    // sqlite3_exec allocates the message with SQLite's own allocator, so sqlite3_free must release
    // it; a null pointer is accepted when there was no error.
    sqlite3_free(err);
    sqlite3_close(db);
}

TEST(SqliteStore, ValuesSurviveAReopenAndTheFolderIsCreated) {
    TempDir dir;
    const std::string path = dir.file("a/b/prefs.db");
    {
        auto r = SqliteStore::open(path, fixedClock());
        EXPECT_EQ(r.outcome, Outcome::Created);
        EXPECT_EQ(r.path, path);
        EXPECT_TRUE(r.warning.empty());
        r.store->setInt("tema", 2);
        r.store->setFloat("son_oyun_zamani", 754.25f);
        r.store->setString("gunluk_odul_1", "030524");
        ASSERT_TRUE(r.store->commit());
    }
    EXPECT_FALSE(exists(path + "-wal"));  // a clean close folds the log into the file
    // The first store went out of scope above, so these values can come only from the file. Each
    // fallback below differs from the stored value.
    auto r = SqliteStore::open(path, fixedClock());
    EXPECT_EQ(r.outcome, Outcome::Opened);
    EXPECT_TRUE(r.warning.empty());
    EXPECT_EQ(r.store->keyCount(), 3u);
    EXPECT_EQ(r.store->getInt("tema", 1), 2);
    EXPECT_EQ(r.store->getFloat("son_oyun_zamani", 0), 754.25f);
    EXPECT_EQ(r.store->getString("gunluk_odul_1", "0000"), "030524");
    EXPECT_EQ(r.store->pendingCount(), 0u);
}

TEST(SqliteStore, PendingWritesReachTheFileOnlyAtCommitInOneTransaction) {
    TempDir dir;
    auto r = SqliteStore::open(dir.file("prefs.db"), fixedClock());
    SqliteStore& store = sqlite(r);
    // Taken after open, so a transaction that open itself made does not enter the counts below.
    const int before = store.fileTransactionCount();

    // The saved-game clear: 813 writes, one action.
    for (int c = 1; c <= 81; ++c) {
        store.setInt("girilen_deger_" + std::to_string(c), 0);
        for (int s = 1; s <= 9; ++s) store.setInt("girilen_not_" + std::to_string(c) + "_" + std::to_string(s), 0);
    }
    store.setFloat("son_oyun_zamani", 0.0f);
    store.setInt("son_adim", 0);
    store.setInt("son_can", 5);
    // 81 + 81 * 9 + 3 = 813: one key per c, nine more per c, and the three written after the
    // loops.
    EXPECT_EQ(store.pendingCount(), 813u);
    EXPECT_EQ(store.getInt("son_can", 0), 5);
    // getInt() already answers with the new value while fileValue() shows what the file holds, so
    // the pair tells a pending write from a committed one.
    EXPECT_FALSE(store.fileValue("son_can").has_value());
    EXPECT_FALSE(store.fileValue("girilen_not_81_9").has_value());

    ASSERT_TRUE(store.commit());
    EXPECT_EQ(store.fileTransactionCount(), before + 1);
    ASSERT_TRUE(store.fileValue("son_can").has_value());
    EXPECT_TRUE(PreferenceStore::sameValue(*store.fileValue("son_can"), PreferenceStore::Value(5)));
    EXPECT_TRUE(PreferenceStore::sameValue(*store.fileValue("son_oyun_zamani"), PreferenceStore::Value(0.0f)));

    // Commits with nothing pending, or only with values the keys already hold, write nothing.
    store.commit();
    store.setInt("son_can", 5);
    store.commit();
    EXPECT_EQ(store.fileTransactionCount(), before + 1);

    store.setInt("son_can", 4);
    EXPECT_TRUE(PreferenceStore::sameValue(*store.fileValue("son_can"), PreferenceStore::Value(5)));
    store.commit();
    EXPECT_TRUE(PreferenceStore::sameValue(*store.fileValue("son_can"), PreferenceStore::Value(4)));
    EXPECT_EQ(store.fileTransactionCount(), before + 2);
}

TEST(SqliteStore, ClosingCommitsWhatIsPending) {
    TempDir dir;
    // The result is a temporary, destroyed at the end of this statement. Its store closes with the
    // write still pending, and the next open must find 7 rather than the fallback 1.
    SqliteStore::open(dir.file("prefs.db"), fixedClock()).store->setInt("lv_deger", 7);
    EXPECT_EQ(SqliteStore::open(dir.file("prefs.db"), fixedClock()).store->getInt("lv_deger", 1), 7);
}

TEST(SqliteStore, KeysAreDataNeverSql) {
    TempDir dir;
    // Pasted into a quoted SQL literal, this text would close the quote, end the statement and
    // drop the table. It has to come back as an ordinary key.
    const std::string nasty = "x'); DROP TABLE prefs; --";
    {
        auto r = SqliteStore::open(dir.file("prefs.db"), fixedClock());
        r.store->setInt(nasty, 1);
        r.store->setString("k", "'; DELETE FROM prefs; --");
        r.store->setInt("after", 2);
        ASSERT_TRUE(r.store->commit());
    }
    auto r = SqliteStore::open(dir.file("prefs.db"), fixedClock());
    ASSERT_EQ(r.outcome, Outcome::Opened);
    EXPECT_EQ(r.store->getInt(nasty, 0), 1);
    EXPECT_EQ(r.store->getString("k", ""), "'; DELETE FROM prefs; --");
    EXPECT_EQ(r.store->getInt("after", 0), 2);
}

TEST(SqliteStore, ValuesOfNoKnownKindAreSkippedOnLoad) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    storetest::makeStore(path, {{"tema", 2}});
    // 4294967296 is 2^32, one past the largest unsigned 32-bit value and outside std::int32_t.
    // With the blob and the NULL this makes the three skipped rows; tema still loads and the file
    // counts as a store.
    rawSql(path, "INSERT INTO prefs VALUES('blob', x'00ff'), ('null', NULL), ('big', 4294967296)");
    LogCapture log;
    auto r = SqliteStore::open(path, fixedClock());
    ASSERT_EQ(r.outcome, Outcome::Opened);
    EXPECT_EQ(r.store->getInt("tema", 1), 2);
    EXPECT_FALSE(r.store->hasKey("blob") || r.store->hasKey("null") || r.store->hasKey("big"));
    EXPECT_TRUE(log.contains("preference store: " + path + ": skipped 3 values that are not an int, a float or a string"));
}

// ---- files that are not a readable store ----------------------------------------------------

struct Damage {
    const char* name;
    // Builds the damaged file at path and may put a -wal or -journal beside it.
    std::function<void(const std::string& path)> make;
};

std::string randomBytes(std::size_t n, unsigned seed) {
    // The standard fixes the output of std::mt19937 for a given seed, so a test can call this
    // again with the same arguments to get the expected bytes instead of keeping a copy.
    std::mt19937 rng(seed);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(rng() & 0xff);
    return bytes;
}

const std::vector<Damage>& damages() {
    static const std::vector<Damage> table = {
        {"truncated to half", [](const std::string& p) {
             storetest::makeStore(p, manyKeys(400));
             std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
         }},
        {"truncated inside the header", [](const std::string& p) {
             storetest::makeStore(p, manyKeys(10));
             // The SQLite header is 100 bytes long, so 60 bytes cut it off before its end.
             std::filesystem::resize_file(p, 60);
         }},
        {"zero-filled", [](const std::string& p) { writeBytes(p, std::string(8192, '\0')); }},
        {"random bytes", [](const std::string& p) { writeBytes(p, randomBytes(5000, 7)); }},
        {"random bytes after the SQLite header", [](const std::string& p) {
             // The length 16 includes the NUL that ends the SQLite magic; 16 + 8176 gives 8192
             // bytes, so the file starts like a database and holds noise from there on.
             writeBytes(p, std::string("SQLite format 3\0", 16) + randomBytes(8176, 8));
         }},
        {"another program's database", [](const std::string& p) {
             rawSql(p, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1, 'ada')");
         }},
        {"another program's database as its crash left it, with a live log", [](const std::string& p) {
             const std::string src = p + ".src";
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(src.c_str(), &db), SQLITE_OK);
             sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr);
             // Both files are copied while db is still open: closing the last connection would
             // checkpoint the log into the database and delete it, leaving no live log to copy.
             writeBytes(p, readBytes(src));
             writeBytes(p + "-wal", readBytes(src + "-wal"));
             ASSERT_GT(readBytes(p + "-wal").size(), 0u);
             sqlite3_close(db);
             std::filesystem::remove(src);
         }},
        {"another program's table named prefs", [](const std::string& p) {
             // The table name matches the store's but the columns do not, so finding a table
             // called prefs is not enough to accept a file.
             rawSql(p, "CREATE TABLE prefs(name TEXT, setting INTEGER); INSERT INTO prefs VALUES('x', 1)");
         }},
        {"a store with a table added", [](const std::string& p) {
             storetest::makeStore(p, {{"tema", 2}});
             rawSql(p, "CREATE TABLE extra(x)");
         }},
        {"a store with a trigger added", [](const std::string& p) {
             storetest::makeStore(p, {{"tema", 2}});
             // With this trigger, an insert into prefs would empty the table, so values could
             // vanish although the rows and columns look right.
             rawSql(p, "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
         }},
        {"a database with a live rollback journal", [](const std::string& p) {
             rawSql(p, "CREATE TABLE t(x)");
             writeBytes(p + "-journal", randomBytes(1024, 9));
         }},
        {"garbage with a stale write-ahead log", [](const std::string& p) {
             writeBytes(p, randomBytes(4096, 10));
             writeBytes(p + "-wal", randomBytes(4096, 11));
         }},
    };
    return table;
}

TEST(SqliteStore, AFileThatIsNotAStoreIsMovedAsideAndAFreshStoreStarted) {
    for (const auto& damage : damages()) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const std::string path = dir.file("prefs.db");
        damage.make(path);
        std::map<std::string, std::string> before;  // every file of the damaged store, as bytes
        for (const char* suffix : {"", "-wal", "-journal"}) {
            // Read before open, since SQLite may recover or remove a log when it opens a database;
            // the comparison needs the bytes as they were.
            if (exists(path + suffix)) before[suffix] = readBytes(path + suffix);
        }

        LogCapture log;
        auto r = SqliteStore::open(path, fixedClock());
        ASSERT_EQ(r.outcome, Outcome::Replaced) << r.warning;
        const std::string aside = path + ".broken-" + kFixedStamp;
        EXPECT_EQ(r.asidePath, aside);
        // Companion files keep their suffix after the new name: prefs.db-wal becomes
        // prefs.db.broken-, the stamp, then -wal. SQLite finds a log by that naming, so the moved
        // set still belongs together.
        for (const auto& [suffix, bytes] : before) EXPECT_EQ(readBytes(aside + suffix), bytes) << suffix;
        EXPECT_EQ(r.warning.find('\n'), std::string::npos);
        EXPECT_NE(r.warning.find("moved to " + aside), std::string::npos) << r.warning;
        EXPECT_TRUE(log.contains(r.warning));
        EXPECT_EQ(r.store->keyCount(), 0u);

        r.store->setInt("tema", 2);
        ASSERT_TRUE(r.store->commit());
        // Closed before the reopen: a store still open on this path would make the next open run
        // in memory.
        r.store.reset();
        auto again = SqliteStore::open(path, fixedClock());
        EXPECT_EQ(again.outcome, Outcome::Opened) << again.warning;
        EXPECT_EQ(again.store->getInt("tema", 1), 2);
    }
}

TEST(SqliteStore, AFolderInThePlaceOfTheFileIsMovedAsideWithWhatItHolds) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    std::filesystem::create_directory(path);
    writeBytes(path + "/note.txt", "keep me");
    auto r = SqliteStore::open(path, fixedClock());
    ASSERT_EQ(r.outcome, Outcome::Replaced) << r.warning;
    EXPECT_EQ(readBytes(r.asidePath + "/note.txt"), "keep me");
    EXPECT_NE(r.warning.find("a folder"), std::string::npos) << r.warning;
    r.store->setInt("tema", 2);
    EXPECT_TRUE(r.store->commit());
}

TEST(SqliteStore, AFileMovedAsideNeverReplacesAnEarlierOne) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    const std::string aside = path + ".broken-" + kFixedStamp;
    writeBytes(path, randomBytes(3000, 1));
    // Occupies the first numbered name in advance. The first move takes the plain name; the second
    // finds both it and -2 taken and goes on to -3.
    writeBytes(aside + "-2", "someone else's file");
    ASSERT_EQ(SqliteStore::open(path, fixedClock()).asidePath, aside);
    writeBytes(path, randomBytes(3000, 2));  // the same second, a second broken file
    ASSERT_EQ(SqliteStore::open(path, fixedClock()).asidePath, aside + "-3");
    EXPECT_EQ(readBytes(aside), randomBytes(3000, 1));
    EXPECT_EQ(readBytes(aside + "-2"), "someone else's file");
    EXPECT_EQ(readBytes(aside + "-3"), randomBytes(3000, 2));
}

TEST(SqliteStore, AnEmptyFileBecomesAStoreInPlace) {
    TempDir dir;
    writeBytes(dir.file("prefs.db"), "");
    EXPECT_EQ(SqliteStore::open(dir.file("prefs.db"), fixedClock()).outcome, Outcome::Created);
    // A sole prefs.db means that nothing was moved aside and that no -wal was left once the
    // temporary store had closed.
    EXPECT_EQ(storetest::listDir(dir.path()), std::vector<std::string>{"prefs.db"});
}

// ---- places that cannot be written ----------------------------------------------------------

// Opens the store at `path` and describes anything that differs from an in-memory run that
// kept the file's value of "tema" (2) when `expectTema`, and left the file unchanged.
std::string expectInMemory(const std::string& path, bool expectTema, const std::string& warningPart) {
    const std::string bytes = exists(path) ? readBytes(path) : "";
    LogCapture log;
    auto r = SqliteStore::open(path, fixedClock());
    // Differences are gathered as text instead of through EXPECT macros, so that a callback given
    // to runUnprivileged() can return them to the test; no text means no difference.
    std::string problems;
    if (r.outcome != Outcome::InMemory) problems += "outcome " + std::to_string(int(r.outcome)) + "; ";
    if (r.warning.empty() || r.warning.find('\n') != std::string::npos) problems += "warning '" + r.warning + "'; ";
    if (r.warning.find(warningPart) == std::string::npos) problems += "warning lacks '" + warningPart + "': " + r.warning + "; ";
    if (!log.contains(r.warning)) problems += "no log line; ";
    // 2 is the value in the file and 1 the fallback, so a store that started without the file's
    // values is noticed.
    if (expectTema && r.store->getInt("tema", 1) != 2) problems += "the file's values were not kept; ";
    r.store->setInt("tema", 3);
    if (!r.store->commit() || r.store->getInt("tema", 1) != 3) problems += "the memory store does not work; ";
    // Closing a store commits what is pending, so the file is compared only after this last chance
    // to write.
    r.store.reset();
    if ((exists(path) ? readBytes(path) : "") != bytes) problems += "the file changed; ";
    return problems;
}

TEST(SqliteStore, AReadOnlyFileRunsInMemoryWithItsValues) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    storetest::makeStore(path, {{"tema", 1}});
    // As a crash leaves it: the last commit only in the -wal file.
    const std::string crashed = dir.file("crashed.db");
    {
        auto r = SqliteStore::open(path, fixedClock());
        r.store->setInt("tema", 2);
        r.store->commit();
        // Copied while the store is open, because a clean close would fold the log into the file.
        // The copied database has tema 1 and the copied log has 2, so reading 2 requires the log.
        writeBytes(crashed, readBytes(path));
        writeBytes(crashed + "-wal", readBytes(path + "-wal"));
    }
    ::chmod(path.c_str(), 0444);
    ::chmod(crashed.c_str(), 0444);
    // Root ignores file mode bits, so with root rights 0444 would not make the files read-only;
    // hence the run through runUnprivileged().
    EXPECT_EQ(storetest::runUnprivileged(dir.path(), [&] {
                  return expectInMemory(path, true, "read-only") + expectInMemory(crashed, true, "read-only");
              }),
              "");
}

TEST(SqliteStore, AReadOnlyFileThatIsNoStoreIsStillMovedAside) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    writeBytes(path, randomBytes(5000, 4));
    ::chmod(path.c_str(), 0444);
    const std::string result = storetest::runUnprivileged(dir.path(), [&]() -> std::string {
        // Renaming needs write permission on the folder, not on the file, so mode 0444 does not
        // prevent the move.
        auto r = SqliteStore::open(path, fixedClock());
        if (r.outcome != Outcome::Replaced) return "outcome " + std::to_string(int(r.outcome)) + ": " + r.warning;
        if (readBytes(r.asidePath) != randomBytes(5000, 4)) return "the file moved aside changed";
        r.store->setInt("tema", 2);
        return r.store->commit() ? "" : "the fresh store does not work";
    });
    EXPECT_EQ(result, "");
}

TEST(SqliteStore, AnUnwritableFolderRunsInMemory) {
    TempDir dir;
    const std::string folder = dir.file("data");
    std::filesystem::create_directory(folder);
    storetest::makeStore(folder + "/prefs.db", {{"tema", 2}});
    writeBytes(folder + "/broken.db", randomBytes(3000, 3));
    ::chmod(folder.c_str(), 0555);
    // Mode 0555 lets files be read but not created, renamed or removed in the folder. The four
    // paths below meet this as a readable store, a missing file, a broken file that has to stay
    // where it is, and a missing subfolder.
    const std::string result = storetest::runUnprivileged(folder, [&] {
        return expectInMemory(folder + "/prefs.db", true, "nothing is saved this run") +
               expectInMemory(folder + "/new.db", false, "nothing is saved this run") +
               expectInMemory(folder + "/broken.db", false, "cannot be moved aside") +
               expectInMemory(folder + "/sub/prefs.db", false, "cannot create its folder");
    });
    EXPECT_EQ(result, "");
    // No new.db, no sub and no SQLite side files: the failed attempts left nothing behind.
    EXPECT_EQ(storetest::listDir(folder), (std::vector<std::string>{"broken.db", "prefs.db"}));
}

TEST(SqliteStore, ASecondCopyOfTheGameOnTheSameFileRunsInMemory) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    auto first = SqliteStore::open(path, fixedClock());
    first.store->setInt("tema", 2);
    first.store->commit();
    auto second = SqliteStore::open(path, fixedClock());
    EXPECT_EQ(second.outcome, Outcome::InMemory);
    EXPECT_NE(second.warning.find("another copy of the game"), std::string::npos) << second.warning;
    // The 9 lives only in the second store's memory. Although that store is closed last, the third
    // open must read the first store's 2.
    second.store->setInt("tema", 9);
    second.store->commit();
    first.store.reset();
    second.store.reset();
    auto third = SqliteStore::open(path, fixedClock());
    EXPECT_EQ(third.outcome, Outcome::Opened);
    EXPECT_EQ(third.store->getInt("tema", 1), 2);
}

TEST(SqliteStore, PlacesThatAreNoStoreFileAreLeftAlone) {
    TempDir dir;
    writeBytes(dir.file("file"), "x");
    // A device node exists and can be opened like a file, but it must be neither moved aside nor
    // turned into a database, so open has to tell it by its type.
    EXPECT_EQ(expectInMemory("/dev/null", false, "not a regular file"), "");
    // Here the parent of prefs.db is a regular file, so no folder can be made in its place.
    EXPECT_EQ(expectInMemory(dir.file("file/prefs.db"), false, "cannot create its folder"), "");
    auto r = SqliteStore::open("", fixedClock());
    EXPECT_EQ(r.outcome, Outcome::InMemory);
    EXPECT_NE(r.warning.find("no place"), std::string::npos);
}

// ---- where the file lives -------------------------------------------------------------------

TEST(StoreLocation, FlagThenEnvironmentThenTheDataFolder) {
    struct Case {
        std::optional<std::string> flag;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // From the first to the last choice: the flag, NINESQUARE_PREFS, XDG_DATA_HOME, then HOME with
    // .local/share added. A relative XDG_DATA_HOME such as rel/data is passed over and HOME used,
    // so the file does not depend on the working directory.
    const std::vector<Case> cases = {
        {"/x/flag.db", {{"NINESQUARE_PREFS", "/x/env.db"}, {"HOME", "/home/p"}}, "/x/flag.db"},
        {std::nullopt, {{"NINESQUARE_PREFS", "/x/env.db"}, {"HOME", "/home/p"}}, "/x/env.db"},
        {std::nullopt, {{"NINESQUARE_PREFS", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/ninesquare/prefs.db"},
        {std::nullopt, {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/ninesquare/prefs.db"},
        {std::nullopt, {{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/ninesquare/prefs.db"},
        {std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/ninesquare/prefs.db"},
        {std::nullopt, {}, ""},
    };
    for (const auto& c : cases) {
        // Mirrors getenv: null for a variable that is not set. The pointers reach into c.env,
        // which outlives the call to choosePrefsPath().
        const EnvLookup env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(choosePrefsPath(c.flag, env), c.expected);
    }
}

}  // namespace
}  // namespace ninesquare
