// Small helpers of the store tests: temporary folders, files as bytes, a fixed clock and a way
// to run a check without root's power to write anything.
#pragma once

#include "platform/sqlite/sqlite_store.h"

#include <functional>
#include <string>

namespace ninesquare::storetest {

// A fresh folder under TMPDIR (or /tmp), removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
bool exists(const std::string& path);
// Names in the folder, sorted.
std::vector<std::string> listDir(const std::string& dir);

// 2024-03-05 06:07:08 UTC, so a file moved aside is named "<path>.broken-20240305-060708".
WallClock fixedClock();
extern const char* const kFixedStamp;

// A store file holding the given ints, written and closed through SqliteStore.
void makeStore(const std::string& path, const std::vector<std::pair<std::string, int>>& ints);

// Runs `body` as a user without the power to write everything: directly when the tests do not
// run as root, else in a child process that has become "nobody" (uid 65534), after handing
// `dir` and what is in it to that user. `body` returns "" on success or a description of what
// went wrong; so does this function.
std::string runUnprivileged(const std::string& dir, const std::function<std::string()>& body);

}  // namespace ninesquare::storetest
