// The puzzle banks as scene behaviours: lookups, statics, log lines, single instances.
#include "board/su_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"

namespace ninesquare {
namespace {

// A scene holding one object per bank, awake and started.
struct BankScene {
    // Owns the objects and their banks. When a test's BankScene goes out of scope the scene is
    // torn down and the banks' static pointers are cleared, so the next test starts with none
    // registered.
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    BankScene() {
        add<SuList1>("SuList1");
        add<SuList2>("SuList2");
        add<SuList3>("SuList3");
        add<SuList4>("SuList4");
        // Creating the objects isn't enough: this frame wakes the banks, which fills their tables
        // and sets the static pointers the tests read. Zero seconds pass.
        scene->frame(0.0f);
    }
    template <class T>
    T* add(const char* name) {
        // The returned pointer is borrowed; the scene keeps the component.
        return scene->createObject(name)->addComponent<T>();
    }
};

TEST(SuList, FirstBankAnswersForItsCells) {
    BankScene s;
    SuList1& b = *SuList1::suList1;
    EXPECT_EQ(b.sudokuListDegerGetir(1, 1, 1), 8);
    EXPECT_FALSE(b.sudokuListGorunuyormuGetir(1, 1, 1));
    EXPECT_EQ(b.sudokuListDegerGetir(1, 1, 2), 3);
    EXPECT_TRUE(b.sudokuListGorunuyormuGetir(1, 1, 2));
    // The last cell of the last puzzle, flat index (99 * 9 + 8) * 9 + 8 = 8099, the end of the 100
    // * 81 digits.
    EXPECT_EQ(b.sudokuListDegerGetir(100, 9, 9), 6);
    EXPECT_TRUE(b.sudokuListGorunuyormuGetir(100, 9, 9));
    // Puzzle 1 gives the digit 1 at exactly (1,3), (2,7), (5,2), (6,8) and (8,4).
    std::vector<std::pair<int, int>> ones;
    // Both lookups are needed: the solution also has a 1 at (3, 6), but that cell is hidden and
    // must not be listed.
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (b.sudokuListGorunuyormuGetir(1, x, y) && b.sudokuListDegerGetir(1, x, y) == 1) ones.emplace_back(x, y);
    EXPECT_EQ(ones, (std::vector<std::pair<int, int>>{{1, 3}, {2, 7}, {5, 2}, {6, 8}, {8, 4}}));
}

TEST(SuList, OtherBanksHoldTheirFixedCells) {
    BankScene s;
    EXPECT_EQ(SuList2::suList2->sudokuListDegerGetir(1, 1, 1), 6);
    EXPECT_TRUE(SuList2::suList2->sudokuListGorunuyormuGetir(1, 1, 1));
    // Bank 3 puzzle 1 has a 4 at (1, 2) that the player must find; only that 4 completes it.
    EXPECT_EQ(SuList3::suList3->sudokuListDegerGetir(1, 1, 2), 4);
    EXPECT_FALSE(SuList3::suList3->sudokuListGorunuyormuGetir(1, 1, 2));
}

TEST(SuList, TablesAreTheBuiltInBanks) {
    BankScene s;
    // Generic because the four banks are separate types; n names the text table to compare with.
    // The first difference ends the search.
    auto same = [](const auto& bank, int n) {
        for (int p = 0; p < 100; ++p)
            for (int i = 0; i < 9; ++i)
                for (int j = 0; j < 9; ++j) {
                    // Puzzle, row and column, all from 0, laid end to end: puzzle 2's first cell
                    // is (1 * 9 + 0) * 9 + 0 = 81.
                    const int flat = (p * 9 + i) * 9 + j;
                    if (bank.sudokuListDegerAna[p][i][j] != bank_tables::values(n)[flat] - '0') return false;
                    if (bank.sudokuListGorunuyormuAna[p][i][j] != (bank_tables::givens(n)[flat] == '1'))
                        return false;
                }
        return true;
    };
    EXPECT_TRUE(same(*SuList1::suList1, 1));
    EXPECT_TRUE(same(*SuList2::suList2, 2));
    EXPECT_TRUE(same(*SuList3::suList3, 3));
    EXPECT_TRUE(same(*SuList4::suList4, 4));
}

TEST(SuList, ValueLookupsOfBanks2To4WriteTheirLogLine) {
    BankScene s;
    LogCapture log;
    SuList1::suList1->sudokuListDegerGetir(7, 3, 9);
    SuList2::suList2->sudokuListGorunuyormuGetir(1, 1, 1);
    EXPECT_TRUE(log.lines().empty()) << "bank 1 and givens lookups never log";
    SuList2::suList2->sudokuListDegerGetir(1, 1, 1);
    SuList3::suList3->sudokuListDegerGetir(7, 3, 9);
    SuList4::suList4->sudokuListDegerGetir(100, 9, 1);
    // x is the puzzle counted from 0 while y and z stay as passed, so asking for puzzle 7 logs
    // x=6.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"x=0, y=1, z=1", "x=6, y=3, z=9", "x=99, y=9, z=1"}));
}

TEST(SuList, EachBankKeepsItsOwnLastValues) {
    BankScene s;
    EXPECT_EQ(SuList1::sudokuListDeger, 0);  // reset when the tables were filled
    EXPECT_FALSE(SuList1::sudokuListGorunuyormu);
    // A solution digit is 1 to 9, so the zeros expected of the other banks below prove that this
    // lookup wrote to its own static only.
    const int v2 = SuList2::suList2->sudokuListDegerGetir(5, 4, 3);
    EXPECT_EQ(SuList2::sudokuListDeger, v2);
    EXPECT_EQ(SuList1::sudokuListDeger, 0);
    EXPECT_EQ(SuList3::sudokuListDeger, 0);
    EXPECT_EQ(SuList4::sudokuListDeger, 0);
    const int v4 = SuList4::suList4->sudokuListDegerGetir(2, 2, 2);
    EXPECT_EQ(SuList4::sudokuListDeger, v4);
    EXPECT_EQ(SuList2::sudokuListDeger, v2);
    EXPECT_TRUE(SuList1::suList1->sudokuListGorunuyormuGetir(1, 1, 2));
    EXPECT_TRUE(SuList1::sudokuListGorunuyormu);
    EXPECT_FALSE(SuList2::sudokuListGorunuyormu);
}

TEST(SuList, OutOfRangeThrowsAndChangesNothing) {
    BankScene s;
    SuList3& b = *SuList3::suList3;
    // Leaves known values in both statics, to be compared after each refused lookup.
    const int last = b.sudokuListDegerGetir(1, 1, 1);
    const bool lastGiven = b.sudokuListGorunuyormuGetir(1, 1, 1);
    struct Bad {
        int x, y, z;
    };
    // One step outside each end of 1..100 and 1..9, plus negatives. Each coordinate needs its own
    // check: (1, 1, 10) would otherwise give flat index 9, which is the valid cell (1, 2, 1).
    for (const Bad c : {Bad{0, 1, 1}, Bad{101, 1, 1}, Bad{1, 0, 1}, Bad{1, 10, 1}, Bad{1, 1, 0}, Bad{1, 1, 10},
                        Bad{-5, 1, 1}, Bad{2, 1, -1}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z));
        EXPECT_THROW(b.sudokuListDegerGetir(c.x, c.y, c.z), std::out_of_range);
        EXPECT_THROW(b.sudokuListGorunuyormuGetir(c.x, c.y, c.z), std::out_of_range);
        EXPECT_THROW(SuList1::suList1->sudokuListDegerGetir(c.x, c.y, c.z), std::out_of_range);
        // The range check has to come before the static is written, or a refused lookup would
        // spoil the last value.
        EXPECT_EQ(SuList3::sudokuListDeger, last);
        EXPECT_EQ(SuList3::sudokuListGorunuyormu, lastGiven);
    }
}

TEST(SuList, ASecondBankObjectDestroysItselfAndTheFirstKeepsAnswering) {
    BankScene s;
    SuList2* first = SuList2::suList2;
    GameObject* duplicate = s.scene->createObject("SuList2 again");
    // This pointer dangles once the next frame removes the duplicate, so it must not be followed
    // after that.
    auto* second = duplicate->addComponent<SuList2>();
    s.scene->frame(0.0f);
    EXPECT_EQ(SuList2::suList2, first);
    EXPECT_EQ(s.scene->find("SuList2 again"), nullptr) << "the whole object goes";
    EXPECT_NE(s.scene->find("SuList2"), nullptr);
    (void)second;
    EXPECT_EQ(SuList2::suList2->sudokuListDegerGetir(1, 1, 1), 6);
}

TEST(SuList, BanksAreFilledAtCreationBeforeAnyStartStep) {
    // Uses a bare Scene, since BankScene's constructor already runs a full frame and would start
    // the banks.
    Scene scene;
    scene.createObject("SuList1")->addComponent<SuList1>();
    scene.createObject("SuList4")->addComponent<SuList4>();
    // Runs the waking step alone; other objects' start code can therefore rely on filled banks,
    // whatever the start order.
    scene.awakePending();
    ASSERT_NE(SuList1::suList1, nullptr);
    EXPECT_FALSE(SuList1::suList1->started());
    EXPECT_EQ(SuList1::suList1->sudokuListDegerGetir(1, 1, 1), 8);
    EXPECT_TRUE(SuList4::suList4->filled());
    // No object was made for bank 2, so nothing registered it.
    EXPECT_EQ(SuList2::suList2, nullptr);
}

TEST(SuList, TearingDownTheSceneClearsTheStatics) {
    {
        BankScene s;
        // These two lookups leave 8 and true behind, so the zero and false checked after the scope
        // show a real reset.
        SuList1::suList1->sudokuListDegerGetir(1, 1, 1);
        SuList2::suList2->sudokuListGorunuyormuGetir(1, 1, 1);
        ASSERT_NE(SuList4::suList4, nullptr);
    }
    EXPECT_EQ(SuList1::suList1, nullptr);
    EXPECT_EQ(SuList2::suList2, nullptr);
    EXPECT_EQ(SuList3::suList3, nullptr);
    EXPECT_EQ(SuList4::suList4, nullptr);
    EXPECT_EQ(SuList1::sudokuListDeger, 0);
    EXPECT_FALSE(SuList2::sudokuListGorunuyormu);
    BankScene next;  // registers afresh
    EXPECT_NE(SuList1::suList1, nullptr);
    EXPECT_EQ(SuList1::suList1->sudokuListDegerGetir(1, 1, 2), 3);
}

TEST(SuList, DestroyingTheRegisteredBankUnregistersIt) {
    BankScene s;
    // Destruction is completed by the frame that follows, which is why the null check comes after
    // it.
    s.scene->destroy(&SuList3::suList3->gameObject());
    s.scene->frame(0.0f);
    EXPECT_EQ(SuList3::suList3, nullptr);
    s.add<SuList3>("SuList3 new");
    s.scene->frame(0.0f);
    ASSERT_NE(SuList3::suList3, nullptr);
    // The name tells the new object from the old one, which a non-null pointer alone would not.
    EXPECT_EQ(SuList3::suList3->gameObject().name(), "SuList3 new");
}

}  // namespace
}  // namespace ninesquare
