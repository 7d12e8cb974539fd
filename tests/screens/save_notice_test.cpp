// A store that cannot be written: the player is told, every action stays in memory, and the
// first save that works again writes them all.
#include "platform/sqlite/sqlite_store.h"
#include "tests/screens/nav_fixture.h"
#include "tests/storage/store_test_util.h"

namespace ninesquare::testing {
namespace {

class SaveNoticeTest : public NavFixture {
protected:
    // A move as the app makes it: the press, its commit, the next frame.
    bool placeAndCommit(CellRef c, int d) {
        select(c);
        scene->press(object("pad:" + std::to_string(d)));
        const bool saved = PlayerPrefsManager::commit();
        frames(1);
        return saved;
    }
    std::string notice() const { return shown("saveNotice") ? text("saveNoticeText").text() : ""; }
};

TEST_F(SaveNoticeTest, AFullDiskIsShownUntilSavingWorksAndThenEverythingIsWritten) {
    returningPlayer(1, 1);
    startAndPlay();
    PlayerPrefsManager::commit();
    frames(1);
    EXPECT_EQ(notice(), "") << "saving works: nothing shown";
    const int before = store.transactionCount();

    store.setWriteFault(SavingProblem::DiskFull);
    const CellRef a = firstEmpty();
    EXPECT_FALSE(placeAndCommit(a, solution(a)));
    EXPECT_EQ(notice(), "Your progress is not being saved.\nThe disk is full.");
    EXPECT_EQ(rec(a).buttonDeger, solution(a)) << "the move stands on screen";
    EXPECT_EQ(PlayerPrefsManager::GetGirilenDeger(id(a)), solution(a)) << "and in memory";
    EXPECT_GT(store.pendingCount(), 0u);
    EXPECT_EQ(store.transactionCount(), before);

    // Still failing: the next action is kept too; the notice follows the language.
    const CellRef b = emptyApartFrom({a});
    EXPECT_FALSE(placeAndCommit(b, solution(b)));
    g->DilSecimiYapidi(2);
    frames(1);
    EXPECT_EQ(notice(), "Dein Fortschritt wird nicht gespeichert.\nDer Datenträger ist voll.");

    // Room again: the next commit writes both actions in one transaction and the notice goes.
    store.setWriteFault(SavingProblem::None);
    const CellRef c = emptyApartFrom({a, b});
    EXPECT_TRUE(placeAndCommit(c, solution(c)));
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_EQ(store.transactionCount(), before + 1);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(PlayerPrefsManager::GetSonAdim(), 3);
}

TEST_F(SaveNoticeTest, AFailedSaveAsksForTheFrameThatShowsIt) {
    returningPlayer(1, 1);
    startAndPlay();
    press("ayarlarButton");  // paused: nothing else wants frames
    PlayerPrefsManager::commit();
    frames(120);  // the panel's entry animation ends
    ASSERT_FALSE(scene->needsFrames());
    store.setWriteFault(SavingProblem::NotWritable);
    press("ayarlarPanel.Sound");
    EXPECT_FALSE(PlayerPrefsManager::commit());
    EXPECT_TRUE(scene->needsFrames());
    frames(1);
    EXPECT_EQ(notice(), "Your progress is not being saved.\nThe game's file cannot be written.");
    frames(120);
    EXPECT_FALSE(scene->needsFrames()) << "a shown notice wants no more frames";
}

TEST_F(SaveNoticeTest, AStartWithoutItsFileSaysSoFromTheFirstFrame) {
    storetest::TempDir dir;
    auto first = SqliteStore::open(dir.file("prefs.db"));
    ASSERT_EQ(first.outcome, StoreOpenResult::Outcome::Created);
    auto second = SqliteStore::open(dir.file("prefs.db"));  // another copy of the game
    ASSERT_EQ(second.outcome, StoreOpenResult::Outcome::InMemory);
    PlayerPrefsManager::setStore(second.store.get());
    start();
    EXPECT_EQ(notice(), "Your progress is not being saved.\nAnother copy of the game is using its file.");
    press("puzzle:1");
    EXPECT_EQ(notice(), "Your progress is not being saved.\nAnother copy of the game is using its file.");
    scene.reset();
    PlayerPrefsManager::setStore(nullptr);
}

}  // namespace
}  // namespace ninesquare::testing
