// Store timings: the saved-game clear (813 writes in one action), smaller actions, empty
// per-frame commits and opening a store of ~1,300 keys. Prints median and p99 of each.
//
// Usage: bench_storage [FOLDER]   (the store file goes there; default TMPDIR or /tmp)
#include "platform/sqlite/sqlite_store.h"
#include "storage/player_prefs_manager.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace ninesquare;
using Clock = std::chrono::steady_clock;
using P = PlayerPrefsManager;

namespace {

// Both figures are in milliseconds, the unit since() returns and report() prints.
struct Figures {
    double median;
    double p99;
};

// Takes the series by value, so sorting leaves the caller's run order alone. ms must hold at least
// one value, because size() - 1 would wrap on an empty one.
Figures figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    // Rounds to the nearest rank: with 300 runs the median is index 149.5 + 0.5 = 150 and p99 is
    // index 296 (296.01 + 0.5, cut down).
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size() - 1) + 0.5))]; };
    return {at(0.5), at(0.99)};
}

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* name, const std::vector<double>& ms, const std::string& counter) {
    const Figures f = figures(ms);
    std::printf("%-44s median %9.4f ms   p99 %9.4f ms   (%zu runs; %s)\n", name, f.median, f.p99, ms.size(),
                counter.c_str());
}

// The saved-game clear, every cell and note at `value`.
void clearSavedGame(int value) {
    // Each cell takes one digit and nine notes, so 81 * 10 writes plus the three below make the
    // 813 that main checks for.
    for (int c = 1; c <= 81; ++c) {
        P::SetGirilenDeger(c, value);
        for (int s = 1; s <= 9; ++s) P::SetGirilenNot(c, s, value);
    }
    P::SetSonOyunZamani(float(value));
    P::SetSonAdim(value);
    // Gives 5 or 4 for value 0 or 1, so this key changes along with the others when the value
    // flips.
    P::SetSonCan(5 - value);
}

}  // namespace

// The timings share one store and build on each other: each loop starts from the record the one
// before it committed, and the open timing at the end reads the file they filled.
int main(int argc, char** argv) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = argc > 1 ? argv[1] : (tmp && *tmp ? tmp : "/tmp");
    // The process id gives each run a folder of its own, which lets the clean-up at the end delete
    // the whole folder.
    const std::string path = folder + "/ninesquare-bench-" + std::to_string(::getpid()) + "/prefs.db";
    std::printf("store file: %s\n", path.c_str());
    const int runs = 300;

    {
        auto opened = SqliteStore::open(path);
        // A cast to a reference throws std::bad_cast if the opened store is of another type.
        auto& store = dynamic_cast<SqliteStore&>(*opened.store);
        P::setStore(&store);

        std::vector<double> commitMs, actionMs;
        int transactions = 0;
        std::size_t written = 0;
        // i & 1 alternates for the negative warm-up indices too (-20 gives 0, -19 gives 1). The
        // last run, i = 299, leaves value 1 in the store, and the next loop relies on that.
        for (int i = -20; i < runs; ++i) {  // 20 warm-up runs
            const auto start = Clock::now();
            clearSavedGame(i & 1);  // every value changes, so every write reaches the file
            // Has to be read before the commit, while the writes are still pending.
            written = store.pendingCount();
            const int before = store.fileTransactionCount();
            const auto commitStart = Clock::now();
            // The comma expression prints the message and then returns 1 from main.
            if (!P::commit() || written != 813) return std::puts("commit failed"), 1;
            if (i >= 0) {
                commitMs.push_back(since(commitStart));
                actionMs.push_back(since(start));
            }
            transactions = store.fileTransactionCount() - before;
        }
        const std::string counter = std::to_string(written) + " writes, " + std::to_string(transactions) + " transaction";
        report("saved-game clear: commit", commitMs, counter);
        report("saved-game clear: setters + commit", actionMs, counter);

        std::vector<double> unchangedMs;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            clearSavedGame(1);  // the record is already clear: no value changes
            P::commit();
            unchangedMs.push_back(since(start));
        }
        report("saved-game clear of a clear record", unchangedMs, "0 writes");

        std::vector<double> moveMs;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            // The digit runs 1..9 and starts over (i = 8 gives 9, i = 9 gives 1), so it differs
            // from the previous run's. One digit, 20 notes, the clock and the move count make the
            // 23 writes of the label.
            P::SetGirilenDeger(14, 1 + i % 9);  // a digit placed: the cell, peer notes, clock and moves
            for (int peer = 1; peer <= 20; ++peer) P::SetGirilenNot(peer, 1 + i % 9, i & 1);
            P::SetSonOyunZamani(float(i));
            P::SetSonAdim(i);
            P::commit();
            moveMs.push_back(since(start));
        }
        report("one move (23 writes)", moveMs, "1 transaction");

        std::vector<double> frameMs;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            // The previous loop ended with a commit and no setter has run since, so this times the
            // empty case.
            P::commit();
            frameMs.push_back(since(start));
        }
        report("frame with nothing to commit", frameMs, "0 transactions");

        // Fill the store to a played-in size: the saved game plus every puzzle's records.
        for (int d = 1; d <= 4; ++d) {
            // Per difficulty this sets 100 records, 30 times and one best time: 4 * 131 = 524, and
            // the call after the loops makes 525. With the 813 of the saved game the store comes
            // to about 1,300 keys.
            for (int n = 1; n <= 100; ++n) {
                P::SetZorlukOyunBasarilimi(d, n, 1);
                if (n <= 30) P::SetZorlukOyunZaman(d, n, float(n) * 17.25f);
            }
            P::SetEnIyiZaman(d, 300.5f);
        }
        P::SetGunlukOdul(1, "030524");
        P::commit();
        // Detaches the manager before the block ends and `opened`, which holds the store, goes out
        // of scope.
        P::setStore(nullptr);
    }

    std::vector<double> openMs;
    std::size_t keys = 0;
    for (int i = -5; i < 200; ++i) {
        const auto start = Clock::now();
        auto opened = SqliteStore::open(path);
        // Taken right after the open, so the outcome check, the key count and the closing of the
        // store stay out of the figure.
        const double ms = since(start);
        if (opened.outcome != StoreOpenResult::Outcome::Opened) return std::puts(opened.warning.c_str()), 1;
        keys = opened.store->keyCount();
        if (i >= 0) openMs.push_back(ms);
    }
    report("open + integrity check + load", openMs, std::to_string(keys) + " keys");

    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing; ec is not read, so
    // a failed clean-up does not change the exit code.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ec);
    return 0;
}
