// The in-memory behaviour every preference store shares: kinds, fallbacks, pending writes.
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"
#include "tests/storage/store_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace ninesquare {
namespace {

using storetest::TempDir;

// Runs each test on a memory store and on a fresh SQLite store.
class StoreKinds : public ::testing::TestWithParam<bool> {
protected:
    // A fatal failure here makes gtest skip the test body, so no test goes on to dereference a
    // null store_.
    void SetUp() override {
        if (GetParam()) {
            auto opened = SqliteStore::open(dir_.file("prefs.db"), storetest::fixedClock());
            ASSERT_EQ(opened.outcome, StoreOpenResult::Outcome::Created) << opened.warning;
            store_ = std::move(opened.store);
        } else {
            store_ = std::make_unique<MemoryStore>();
        }
    }
    PreferenceStore& store() { return *store_; }

private:
    // Declared before store_ and so destroyed after it: the SQLite store closes its file while the
    // folder object is still alive.
    TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(StoreKinds, AbsentKeysReadAsTheCallersFallback) {
    EXPECT_FALSE(store().hasKey("tema"));
    EXPECT_EQ(store().getInt("tema", 1), 1);
    // Asking again with another fallback shows that the first read did not store its 1 under the
    // key.
    EXPECT_EQ(store().getInt("tema", -7), -7);
    EXPECT_EQ(store().getFloat("sound_volume", 0.5f), 0.5f);
    EXPECT_EQ(store().getString("gunluk_odul_1", "0000"), "0000");
    EXPECT_EQ(store().find("tema"), nullptr);
}

TEST_P(StoreKinds, EachKindKeepsItsValueExactly) {
    // One third has no exact binary form, so a trip through rounded decimal text could give back a
    // different float; the check below is for equality, not closeness.
    const float third = 1.0f / 3.0f;
    store().setInt("min", std::numeric_limits<std::int32_t>::min());
    store().setInt("max", std::numeric_limits<std::int32_t>::max());
    store().setFloat("third", third);
    store().setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store().setFloat("negzero", -0.0f);
    store().setString("date", "030524");
    store().setString("empty", "");
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break, the e would be read as part of \xA7.
    store().setString("utf8", "T\xC3\xBCrk\xC3\xA7" "e \xE4\xB8\xAD\xE6\x96\x87");
    // The explicit length keeps the byte after the NUL; built from the bare literal, the string
    // would end at a.
    store().setString("nul", std::string("a\0b", 3));
    ASSERT_TRUE(store().commit());

    EXPECT_EQ(store().getInt("min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store().getInt("max", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store().getFloat("third", 0), third);
    EXPECT_EQ(store().getFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
    // -0.0f == 0.0f is true, so the sign bit has to tell whether the negative zero was kept.
    EXPECT_TRUE(std::signbit(store().getFloat("negzero", 1)));
    EXPECT_EQ(store().getString("date", ""), "030524");
    EXPECT_TRUE(store().hasKey("empty"));
    EXPECT_EQ(store().getString("empty", "x"), "");
    EXPECT_EQ(store().getString("utf8", ""), "T\xC3\xBCrk\xC3\xA7" "e \xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(store().getString("nul", ""), std::string("a\0b", 3));
}

// Kinds are not converted: the string "7" does not read as the int 7, nor the int 3 as the float
// 3.0. The fallbacks differ from such converted values, so a conversion would show.
TEST_P(StoreKinds, AKeyHoldingAnotherKindReadsAsTheFallback) {
    store().setInt("i", 3);
    store().setFloat("f", 2.5f);
    store().setString("s", "7");
    EXPECT_EQ(store().getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store().getString("i", "d"), "d");
    EXPECT_EQ(store().getInt("f", -1), -1);
    EXPECT_EQ(store().getString("f", "d"), "d");
    EXPECT_EQ(store().getInt("s", -1), -1);
    EXPECT_EQ(store().getFloat("s", -1.0f), -1.0f);
    EXPECT_TRUE(store().hasKey("i") && store().hasKey("f") && store().hasKey("s"));

    // A later write of another kind replaces the value and its kind.
    store().setFloat("i", 4.0f);
    EXPECT_EQ(store().getInt("i", -1), -1);
    EXPECT_EQ(store().getFloat("i", -1.0f), 4.0f);
}

TEST_P(StoreKinds, WritesArePendingUntilCommitAndCountedOncePerKey) {
    EXPECT_TRUE(store().commit());  // nothing pending: nothing to do
    store().setInt("a", 1);
    store().setInt("a", 2);
    store().setInt("b", 1);
    EXPECT_EQ(store().getInt("a", 0), 2);  // reads see a write at once
    // Three writes on two keys: the second write to a replaces its pending value, so the count is
    // 2, not 3.
    EXPECT_EQ(store().pendingCount(), 2u);
    ASSERT_TRUE(store().commit());
    EXPECT_EQ(store().pendingCount(), 0u);
    EXPECT_EQ(store().keyCount(), 2u);

    // The value a key already holds is no write; a change of kind or bits is.
    store().setInt("a", 2);
    store().setFloat("f", 0.0f);
    ASSERT_TRUE(store().commit());
    store().setFloat("f", 0.0f);
    EXPECT_EQ(store().pendingCount(), 0u);
    // Equal by ==, but the sign bit differs, so this counts as a write. With a going from the int
    // 2 to the string "2", two keys are pending.
    store().setFloat("f", -0.0f);
    store().setString("a", "2");
    EXPECT_EQ(store().pendingCount(), 2u);
}

TEST_P(StoreKinds, SnapshotListsEveryKeyOnce) {
    store().setInt("a", 1);
    store().setString("b", "x");
    store().setInt("a", 5);
    // Taken without a commit, so the pending values are what it lists: a once, with 5 in place of
    // 1.
    auto all = store().snapshot();
    ASSERT_EQ(all.size(), 2u);
    std::sort(all.begin(), all.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    EXPECT_TRUE(PreferenceStore::sameValue(all[0].second, PreferenceStore::Value(5)));
    EXPECT_TRUE(PreferenceStore::sameValue(all[1].second, PreferenceStore::Value(std::string("x"))));
}

INSTANTIATE_TEST_SUITE_P(MemoryAndSqlite, StoreKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(MemoryStore, CountsOnlyCommitsThatWrite) {
    MemoryStore store;
    store.commit();
    store.setInt("a", 1);
    store.commit();
    store.commit();
    EXPECT_EQ(store.transactionCount(), 1);
}

// A store whose storage refuses the first `failures` commits.
class FlakyStore final : public PreferenceStore {
public:
    explicit FlakyStore(int failures) : failures_(failures) {}
    std::vector<std::vector<std::string>> persisted;

protected:
    bool persist(const PendingList& writes) override {
        // With failures at 2 the counter is read as 2, 1, 0 on successive calls: two refusals,
        // then success.
        if (failures_-- > 0) return false;
        persisted.emplace_back();
        for (const auto* node : writes) persisted.back().push_back(node->first);
        return true;
    }
    std::string describe() const override { return "flaky"; }

private:
    int failures_;
};

// The two refusals fall on the first two commits. b joins a between them, and the third commit
// hands both keys to persist() in one call.
TEST(PreferenceStore, AFailedCommitKeepsItsWritesPendingAndLogsOnce) {
    FlakyStore store(2);
    LogCapture log;
    store.setInt("a", 1);
    EXPECT_FALSE(store.commit());
    store.setInt("b", 2);
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.pendingCount(), 2u);
    EXPECT_EQ(store.getInt("a", 0), 1);  // the game goes on with its values
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(store.persisted, (std::vector<std::vector<std::string>>{{"a", "b"}}));
    EXPECT_EQ(store.pendingCount(), 0u);
    // The first refusal logs while a alone is pending, hence the 1; the second adds no line
    // although two keys wait by then; the success after them logs the recovery.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "preference store: could not commit to flaky (pending: 1); the values stay in memory and are retried",
                               "preference store: saving to flaky works again"}));
}

}  // namespace
}  // namespace ninesquare
