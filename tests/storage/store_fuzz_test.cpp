// Damaged store files, made from seeds: whatever the damage, the store opens, says what it
// did, keeps the damaged file aside unchanged when it cannot read it, and works afterwards.
#include "platform/sqlite/sqlite_store.h"
#include "tests/storage/crash_harness.h"
#include "tests/storage/store_test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace ninesquare {
namespace {

using storetest::exists;
using storetest::readBytes;
using storetest::writeBytes;
using Outcome = StoreOpenResult::Outcome;

// Two images of a store with a few hundred keys: closed cleanly (all in the file), and as a
// crash leaves it (recent commits only in the -wal file).
struct Images {
    std::string closed;
    std::string crashedMain;
    std::string crashedWal;
};

const Images& images() {
    static const Images made = [] {
        storetest::TempDir dir;
        Images out;
        const std::string path = dir.file("prefs.db");
        auto r = SqliteStore::open(path, storetest::fixedClock());
        for (int i = 1; i <= 400; ++i) r.store->setInt("girilen_not_" + std::to_string(i) + "_1", i);
        r.store->setString("gunluk_odul_1", "030524");
        r.store->commit();
        r.store.reset();
        out.closed = readBytes(path);
        r = SqliteStore::open(path, storetest::fixedClock());
        for (int i = 1; i <= 200; ++i) r.store->setFloat("zorluk_oyun_zaman_1_" + std::to_string(i), i * 1.5f);
        r.store->commit();
        out.crashedMain = readBytes(path);  // copied while open: what a kill leaves
        out.crashedWal = readBytes(path + "-wal");
        return out;
    }();
    return made;
}

std::string damage(std::string bytes, std::mt19937& rng) {
    const auto at = [&](std::size_t n) { return n == 0 ? std::size_t(0) : std::size_t(rng() % n); };
    switch (rng() % 6) {
    case 0:  // flip a few bytes anywhere
        for (int i = 0, n = 1 + int(rng() % 8); i < n && !bytes.empty(); ++i) bytes[at(bytes.size())] ^= char(1 + rng() % 255);
        break;
    case 1:  // cut it short
        bytes.resize(at(bytes.size()));
        break;
    case 2: {  // zero a run
        const std::size_t start = at(bytes.size());
        const std::size_t len = std::min<std::size_t>(bytes.size() - start, 1 + rng() % 4096);
        std::fill_n(bytes.begin() + std::ptrdiff_t(start), len, '\0');
        break;
    }
    case 3: {  // overwrite a whole page with noise
        const std::size_t pages = bytes.size() / 4096;
        const std::size_t page = at(pages);
        for (std::size_t i = page * 4096; i < std::min(bytes.size(), page * 4096 + 4096); ++i) bytes[i] = char(rng());
        break;
    }
    case 4:  // noise after the end
        for (int i = 0, n = 1 + int(rng() % 6000); i < n; ++i) bytes += char(rng());
        break;
    default:  // the header alone
        for (std::size_t i = 0; i < std::min<std::size_t>(100, bytes.size()); ++i) {
            if (rng() % 10 == 0) bytes[i] = char(rng());
        }
    }
    return bytes;
}

TEST(StoreFuzz, EveryDamagedFileOpens) {
    int replaced = 0;
    int opened = 0;
    for (unsigned seed = 1; seed <= 240; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        storetest::TempDir dir;
        const std::string path = dir.file("prefs.db");
        const int image = int(seed % 3);  // closed file, crashed file, crashed log
        const std::string main = image == 0 ? images().closed : images().crashedMain;
        writeBytes(path, image == 2 ? main : damage(main, rng));
        if (image != 0) writeBytes(path + "-wal", image == 2 ? damage(images().crashedWal, rng) : images().crashedWal);
        const std::string damagedMain = readBytes(path);
        const std::string damagedWal = exists(path + "-wal") ? readBytes(path + "-wal") : "";

        auto r = SqliteStore::open(path, storetest::fixedClock());
        ASSERT_NE(r.store, nullptr);
        ASSERT_NE(r.outcome, Outcome::InMemory) << r.warning;
        if (r.outcome == Outcome::Replaced) {
            ++replaced;
            EXPECT_FALSE(r.warning.empty());
            EXPECT_EQ(readBytes(r.asidePath), damagedMain);
            if (!damagedWal.empty()) {
                EXPECT_EQ(readBytes(r.asidePath + "-wal"), damagedWal);
            }
        } else {
            ++opened;
            EXPECT_TRUE(r.warning.empty()) << r.warning;
        }
        r.store->setInt("tema", 2);
        ASSERT_TRUE(r.store->commit());
        r.store.reset();

        const auto file = crashtest::readStoreFile(path);
        ASSERT_TRUE(file.opened) << file.error;
        EXPECT_EQ(file.integrity, "ok");
        auto again = SqliteStore::open(path, storetest::fixedClock());
        EXPECT_EQ(again.outcome, Outcome::Opened) << again.warning;
        EXPECT_EQ(again.store->getInt("tema", 1), 2);
    }
    // The table must exercise both paths.
    EXPECT_GT(replaced, 20);
    EXPECT_GT(opened, 20);
}

}  // namespace
}  // namespace ninesquare
