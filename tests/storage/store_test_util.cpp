// Small helpers of the store tests.
#include "tests/storage/store_test_util.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace ninesquare::storetest {

// Must name the same moment as fixedClock(): 1709618828 is 06:07:08 UTC on 5 March 2024, so a
// change to one needs a change to the other.
const char* const kFixedStamp = "20240305-060708";

TempDir::TempDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ninesquare-store-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs a mutable buffer. The
    // folder comes out with mode 0700; the chmod below lets another uid enter it.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    ::chmod(path_.c_str(), 0755);
}

TempDir::~TempDir() {
    std::error_code ec;
    // Folders made unwritable by a test must be writable again to be removed.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Runs before increment() steps into this folder, so one without read or search permission
        // can still be entered.
        if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool exists(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing.
    return fs::exists(fs::symlink_status(path, ec));
}

std::vector<std::string> listDir(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

WallClock fixedClock() {
    return [] { return std::chrono::system_clock::from_time_t(1709618828); };
}

void makeStore(const std::string& path, const std::vector<std::pair<std::string, int>>& ints) {
    auto opened = SqliteStore::open(path, fixedClock());
    for (const auto& [key, value] : ints) opened.store->setInt(key, value);
    opened.store->commit();
}

std::string runUnprivileged(const std::string& dir, const std::function<std::string()>& body) {
    // Root passes permission checks whatever the mode bits say, hence the child. There body works
    // on a copy of the process: only its returned text reaches the parent.
    if (::geteuid() != 0) return body();

    constexpr uid_t nobody = 65534;
    std::error_code ec;
    ::chown(dir.c_str(), nobody, nobody);
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        ::lchown(entry.path().c_str(), nobody, nobody);
    }
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        // The uid goes last: once it is no longer root, the process may not change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            out = "cannot become nobody";
        } else {
            out = body();
        }
        ssize_t ignored = ::write(fds[1], out.data(), out.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    // Read to the end before waitpid: a child with more text than the pipe holds would block in
    // write and never exit. The end is seen only because the parent has closed its own write end.
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A crash in body may leave no text, and an empty result would pass for success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the unprivileged check died: " + out;
    return out;
}

}  // namespace ninesquare::storetest
