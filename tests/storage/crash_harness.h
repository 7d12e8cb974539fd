// Kills a program that writes a preference store at random moments and checks the file after
// each kill. The store's own crash test uses it, and so can a test of the game's runner.
#pragma once

#include "platform/preference_store.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ninesquare::crashtest {

// A store file as the next start finds it, read with a plain connection that heals nothing
// and checkpoints nothing.
struct StoreFile {
    bool opened = false;
    std::string error;      // why it did not open
    std::string integrity;  // the lines of PRAGMA integrity_check ("ok" when whole)
    std::map<std::string, PreferenceStore::Value> values;
};
StoreFile readStoreFile(const std::string& path);

struct KillLoop {
    std::vector<std::string> command;  // program and arguments; it must print a line when ready
    std::string storePath;             // the store file it writes
    int kills = 30;
    unsigned seed = 1;
    int minDelayMs = 0;   // the kill comes this long after the ready line, at least...
    int maxDelayMs = 40;  // ...and at most
    int startTimeoutMs = 10000;
};

struct KillRun {
    int index = 0;
    int delayMs = 0;
    bool killed = false;  // false when the program ended by itself before the kill
    std::string output;   // everything it printed on stdout
};

// Checks the store after one kill; returns "" when it holds a whole state, else what is wrong.
using AfterKill = std::function<std::string(const KillRun& run, const StoreFile& file)>;

struct KillReport {
    int kills = 0;                      // runs that were killed
    std::vector<std::string> failures;  // one line for each run that went wrong
};

// Runs the command `loop.kills` times, each time killing it with SIGKILL a random delay after
// it is ready. After each kill the file must open with a plain connection and pass
// PRAGMA integrity_check, `check` must accept it, and SqliteStore::open must read it as a
// store (not move it aside, not fall back to memory).
KillReport killAtRandomMoments(const KillLoop& loop, const AfterKill& check);

}  // namespace ninesquare::crashtest
