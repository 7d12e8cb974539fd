// Kill a program in the middle of writing its store, over and over: the file always opens,
// is whole, and holds the state before or after a whole action.
#include "tests/storage/crash_harness.h"
#include "tests/storage/store_test_util.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

namespace ninesquare {
namespace {

// The last number after "committed " in the helper's output, or after "ready " when it
// committed nothing.
int lastReported(const std::string& output) {
    std::istringstream in(output);
    std::string word;
    int number = 0;
    int last = 0;
    while (in >> word >> number) {
        if (word == "ready" || word == "committed") last = number;
    }
    return last;
}

// Every key the helper writes holds the number of one action, and no committed action is lost.
std::string wholeAction(const crashtest::KillRun& run, const crashtest::StoreFile& file) {
    using V = PreferenceStore::Value;
    const auto it = file.values.find("son_adim");
    const int action = it == file.values.end() ? 0 : std::get<std::int32_t>(it->second);
    const int reported = lastReported(run.output);
    if (action < reported || action > reported + 1) {
        return "the file holds action " + std::to_string(action) + " but the helper last committed " +
               std::to_string(reported);
    }
    if (action == 0) return file.values.empty() ? "" : "keys without an action";

    std::map<std::string, V> expected;
    for (int c = 1; c <= 81; ++c) {
        expected["girilen_deger_" + std::to_string(c)] = action;
        for (int s = 1; s <= 9; ++s) expected["girilen_not_" + std::to_string(c) + "_" + std::to_string(s)] = action;
    }
    expected["son_oyun_zamani"] = static_cast<float>(action) + 0.5f;
    expected["son_adim"] = action;
    expected["son_can"] = action;
    expected["gunluk_odul_1"] = std::to_string(action);
    if (file.values.size() != expected.size()) {
        return std::to_string(file.values.size()) + " keys instead of " + std::to_string(expected.size());
    }
    for (const auto& [key, value] : expected) {
        const auto found = file.values.find(key);
        if (found == file.values.end()) return "no key " + key;
        if (!PreferenceStore::sameValue(found->second, value)) return key + " is not of action " + std::to_string(action);
    }
    return "";
}

TEST(StoreCrash, EveryKillLeavesAWholeActionInTheFile) {
    storetest::TempDir dir;
    crashtest::KillLoop loop;
    loop.storePath = dir.file("prefs.db");
    loop.command = {STORE_CRASH_HELPER, loop.storePath};
    loop.kills = 40;
    loop.seed = 20240305;
    loop.maxDelayMs = 40;

    const auto report = crashtest::killAtRandomMoments(loop, wholeAction);
    for (const auto& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_GE(report.kills, 30);
    // The kills must have come while actions were being written, not before the first one.
    const auto final = crashtest::readStoreFile(loop.storePath);
    ASSERT_TRUE(final.opened);
    const auto it = final.values.find("son_adim");
    ASSERT_NE(it, final.values.end());
    EXPECT_GT(std::get<std::int32_t>(it->second), loop.kills);
}

// A kill while the very first store is being made: the next start finds no store or a whole
// empty one, and never takes what is left for another program's file.
TEST(StoreCrash, AKillDuringTheFirstCreationLeavesNoStoreOrAWholeOne) {
    std::mt19937 random(20261224);
    int cutShort = 0;
    for (int round = 0; round < 60; ++round) {
        storetest::TempDir dir;
        const std::string path = dir.file("prefs.db");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto opened = SqliteStore::open(path);
            ::_exit(opened.outcome == StoreOpenResult::Outcome::Created ? 0 : 3);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++cutShort;
        else ASSERT_EQ(WEXITSTATUS(status), 0) << "round " << round;

        LogCapture log;
        auto next = SqliteStore::open(path);
        EXPECT_TRUE(next.outcome == StoreOpenResult::Outcome::Created || next.outcome == StoreOpenResult::Outcome::Opened)
            << "round " << round << ": " << next.warning;
        EXPECT_EQ(next.warning, "") << "round " << round;
        EXPECT_EQ(next.store->keyCount(), 0u);
        next.store->setInt("tema", 2);
        EXPECT_TRUE(next.store->commit());
        next.store.reset();
        for (const std::string& name : storetest::listDir(dir.path()))
            EXPECT_EQ(name.find(".broken"), std::string::npos) << "round " << round << ": " << name;
        EXPECT_EQ(crashtest::readStoreFile(path).values.size(), 1u);
    }
    EXPECT_GT(cutShort, 10) << "the kills must land while the store is being made";
}

// An empty file with a rollback journal is what an earlier version left when it was killed
// while making its first store: it is ours, and it becomes a store in place.
TEST(StoreCrash, AnEmptyFileWithAJournalFromAnInterruptedCreationIsTakenUp) {
    storetest::TempDir dir;
    const std::string path = dir.file("prefs.db");
    storetest::writeBytes(path, "");
    storetest::writeBytes(path + "-journal", std::string(512, '\0') + "journal of the first header");
    auto opened = SqliteStore::open(path);
    EXPECT_EQ(opened.outcome, StoreOpenResult::Outcome::Created) << opened.warning;
    EXPECT_EQ(opened.warning, "");
    opened.store.reset();
    EXPECT_EQ(storetest::listDir(dir.path()), std::vector<std::string>{"prefs.db"});
}

}  // namespace
}  // namespace ninesquare
