// Kills a program that writes a preference store at random moments and checks the file.
#include "tests/storage/crash_harness.h"

#include "platform/sqlite/sqlite_store.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <chrono>
#include <optional>
#include <random>

namespace ninesquare::crashtest {

// Reads a store file through a plain SQLite connection and repeatedly kills the program that
// writes it. killAtRandomMoments starts the command with its stdout on a pipe, waits for its first
// line, lets it run for a random delay, then sends SIGKILL and collects the rest of its output. It
// then passes the file through readStoreFile, the caller's check and SqliteStore::open, in that
// order, so that the plain read comes before the store's own code touches the file. A run that
// goes wrong adds to the report and the loop moves on.
StoreFile readStoreFile(const std::string& path) {
    StoreFile out;
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out.error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return out;
    }
    // Closing the last connection normally checkpoints the write-ahead log into the database. This
    // leaves the log for the next reader.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set before the first read: in WAL mode SQLite then keeps its log index in its own memory and
    // needs no shared-memory file.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        out.error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return out;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // A damaged file can give several rows, which are joined with "; ". A sound one gives the
        // single row "ok", which the caller compares with.
        if (!out.integrity.empty()) out.integrity += "; ";
        out.integrity += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) out.error = sqlite3_errmsg(db);
    // Values are read even when the integrity rows report damage. `opened` also needs a prefs
    // table, so a database without one counts as not opened.
    if (rc == SQLITE_DONE && sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            // The column's storage class picks the kind, so a value saved as the wrong kind shows
            // up as a difference in the caller's check.
            switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: out.values[key] = static_cast<std::int32_t>(sqlite3_column_int64(stmt, 1)); break;
            case SQLITE_FLOAT: out.values[key] = static_cast<float>(sqlite3_column_double(stmt, 1)); break;
            default: out.values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            }
        }
        sqlite3_finalize(stmt);
        out.opened = true;
    } else if (out.error.empty()) {
        out.error = sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return out;
}

namespace {

using Clock = std::chrono::steady_clock;

// Reads what is there until `until` (or end of file); returns false at end of file.
bool drain(int fd, std::string& out, Clock::time_point until, bool stopAtNewline) {
    char buf[4096];
    for (;;) {
        if (stopAtNewline && out.find('\n') != std::string::npos) return true;
        // Rounded down to whole milliseconds, so less than one millisecond left counts as time up.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return true;
        pollfd p{fd, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, and the deadline test above ends the
        // loop.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

// Starts the command with its stdout on a pipe and hands the read end to the caller, who closes
// it. Returns -1 when the pipe or the fork fails.
pid_t spawn(const std::vector<std::string>& command, int& readFd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
#if defined(__linux__)
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that dies
#endif
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // execv wants a null-terminated array and searches no PATH, so the first argument must be
        // a path. If it fails, the child exits with 127 and the pipe closes without a ready line.
        std::vector<char*> argv;
        for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has closed its copy of the write end by now; otherwise read would never report
    // end of file after the child dies.
    readFd = fds[0];
    return pid;
}

}  // namespace

KillReport killAtRandomMoments(const KillLoop& loop, const AfterKill& check) {
    KillReport report;
    // The same seed gives the same delays, though where the kill lands in the program's work still
    // depends on timing.
    std::mt19937 rng(loop.seed);
    std::uniform_int_distribution<int> delays(loop.minDelayMs, loop.maxDelayMs);
    for (int i = 0; i < loop.kills; ++i) {
        KillRun run;
        run.index = i;
        run.delayMs = delays(rng);
        const auto fail = [&](const std::string& what) {
            report.failures.push_back("run " + std::to_string(i) + " (kill after " + std::to_string(run.delayMs) +
                                      " ms): " + what);
        };

        int fd = -1;
        const pid_t pid = spawn(loop.command, fd);
        if (pid < 0) {
            fail("cannot start " + loop.command.at(0));
            continue;
        }
        // False here means the program closed its output early, which can happen after a complete
        // ready line, so `ready` is judged from the text.
        const bool open = drain(fd, run.output, Clock::now() + std::chrono::milliseconds(loop.startTimeoutMs), true);
        const bool ready = run.output.find('\n') != std::string::npos;
        // The delay is spent reading, so a program that prints a lot does not block on a full
        // pipe. If it ends early, the wait ends too.
        if (open && ready) drain(fd, run.output, Clock::now() + std::chrono::milliseconds(run.delayMs), false);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Lines printed just before the kill are still in the pipe. The check needs them to know
        // the last action reported.
        drain(fd, run.output, Clock::now() + std::chrono::seconds(5), false);
        ::close(fd);
        run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (run.killed) ++report.kills;
        if (!ready) {
            fail("it never said it was ready; it printed: " + run.output);
            continue;
        }

        const StoreFile file = readStoreFile(loop.storePath);
        if (!file.opened) {
            fail("the file does not open: " + file.error);
            continue;
        }
        if (file.integrity != "ok") {
            fail("integrity check: " + file.integrity);
            continue;
        }
        // A refusal does not skip the store's own opening below, so one run can add two failures.
        if (const std::string why = check(run, file); !why.empty()) fail(why);
        const auto reopened = SqliteStore::open(loop.storePath);
        if (reopened.outcome != StoreOpenResult::Outcome::Opened) fail("the store does not open: " + reopened.warning);
        else if (reopened.store->keyCount() != file.values.size()) fail("the store reads a different number of keys");
    }
    return report;
}

}  // namespace ninesquare::crashtest
