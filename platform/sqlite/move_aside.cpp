// Moving a damaged SQLite file aside (see move_aside.h).
#include "platform/sqlite/move_aside.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ninesquare {
namespace {

std::string timestamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* suffix : kSqliteCompanions) {
        if (fs::exists(fs::symlink_status(name + suffix, ec))) return true;
    }
    return false;
}

// Renames without ever replacing what is at `to`.
}  // namespace

bool renameNoReplace(const std::string& from, const std::string& to, std::string& error) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) {
        error = std::strerror(errno);
        return false;
    }
#endif
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        error = "the name is taken";
        return false;
    }
    fs::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
}

// Moves the file (or folder) and its SQLite companions to a fresh "<path>.broken-STAMP" name.
// Returns the new name, or "" with `error` set.
std::string moveAside(const std::string& path, const WallClock& clock, std::string& error) {
    const std::string base = path + ".broken-" + timestamp(clock());
    std::string aside;
    for (int n = 1; n < 1000 && aside.empty(); ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (!taken(candidate)) aside = candidate;
    }
    if (aside.empty()) {
        error = "no free name beside it";
        return {};
    }
    if (!renameNoReplace(path, aside, error)) return {};
    for (const char* suffix : kSqliteCompanions) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path + suffix, ec))) continue;
        // A stale log left at the old name would be replayed into the fresh store.
        if (!renameNoReplace(path + suffix, aside + suffix, error)) {
            error = "moved the file to " + aside + " but not its " + suffix + " file: " + error;
            return {};
        }
    }
    return aside;
}

}  // namespace ninesquare
