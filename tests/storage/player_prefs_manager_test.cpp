// The key catalogue: every accessor reaches its key with its kind and default.
#include "storage/player_prefs_manager.h"

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"
#include "tests/storage/store_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>
#include <variant>
#include <type_traits>
#include <limits>

namespace ninesquare {
namespace {

using P = PlayerPrefsManager;
using V = PreferenceStore::Value;

// Checks the preference accessors against a table that gives each pair its key, default, getter
// and setter. The tests walk that table with a store put in place by ScopedPrefsStore: they read
// defaults from an empty store, write a sample and look for it under the literal key, and plant
// damaged values directly in the store to see the getter fall back. Separate tests cover keys
// built from numbers, the volume limits, the built-in store and a commit to a SQLite file. A new
// row also needs an entry in the table of damaged values, and one in sampleOf when the general
// sample for its kind is out of its range.
struct Row {
    const char* accessor;
    std::string key;
    V fallback;
    std::function<V()> get;
    std::function<void(const V&)> set;
};

// std::get throws when the value is of another kind, so a sample that does not match its row fails
// the test instead of being converted.
int asInt(const V& v) { return std::get<std::int32_t>(v); }
float asFloat(const V& v) { return std::get<float>(v); }

// One row per accessor pair: the key it reaches for the given numbers and its default.
const std::vector<Row>& catalogue() {
    // Built on the first call and shared by the tests. The lambdas look up the store when they are
    // called, not when the table is built, so the same rows work with whichever store is set at
    // the time. Accessors with two numbers get two different ones, such as 14 and 9 for
    // "girilen_not_14_9", so swapped arguments would reach another key.
    static const std::vector<Row> rows = {
        {"Tema", "tema", 1, [] { return V(P::GetTema()); }, [](const V& v) { P::SetTema(asInt(v)); }},
        {"Sound", "ses", 0, [] { return V(P::GetSound()); }, [](const V& v) { P::SetSound(asInt(v)); }},
        {"Vibration", "titresim", 1, [] { return V(P::GetVibration()); }, [](const V& v) { P::SetVibration(asInt(v)); }},
        {"SoundVolume", "sound_volume", 0.5f, [] { return V(P::GetSoundVolume()); },
         [](const V& v) { P::SetSoundVolume(asFloat(v)); }},
        {"HataliGosterilsinMi", "hatali_button", 1, [] { return V(P::GetHataliGosterilsinMi()); },
         [](const V& v) { P::SetHataliGosterilsinMi(asInt(v)); }},
        {"OyunHicOynandiMi", "nasil_oynanir_gosterildimi", 0, [] { return V(P::GetOyunHicOynandiMi()); },
         [](const V& v) { P::SetOyunHicOynandiMi(asInt(v)); }},
        {"SistemDili", "sistem_dili", 0, [] { return V(P::GetSistemDili()); }, [](const V& v) { P::SetSistemDili(asInt(v)); }},
        {"OynananZorluk", "son_oynanan_zorluk", 1, [] { return V(P::GetOynananZorluk()); },
         [](const V& v) { P::SetOynananZorluk(asInt(v)); }},
        {"OynananOyun", "son_oynanan_oyun", 4, [] { return V(P::GetOynananOyun()); },
         [](const V& v) { P::SetOynananOyun(asInt(v)); }},
        {"GirilenDeger", "girilen_deger_14", 0, [] { return V(P::GetGirilenDeger(14)); },
         [](const V& v) { P::SetGirilenDeger(14, asInt(v)); }},
        {"GirilenNot", "girilen_not_14_9", 0, [] { return V(P::GetGirilenNot(14, 9)); },
         [](const V& v) { P::SetGirilenNot(14, 9, asInt(v)); }},
        {"SonOyunZamani", "son_oyun_zamani", 0.0f, [] { return V(P::GetSonOyunZamani()); },
         [](const V& v) { P::SetSonOyunZamani(asFloat(v)); }},
        {"SonAdim", "son_adim", 0, [] { return V(P::GetSonAdim()); }, [](const V& v) { P::SetSonAdim(asInt(v)); }},
        {"SonCan", "son_can", 5, [] { return V(P::GetSonCan()); }, [](const V& v) { P::SetSonCan(asInt(v)); }},
        {"ZorlukOyunBasarilimi", "zorluk_oyun_basarilimi_3_100", 0, [] { return V(P::GetZorlukOyunBasarilimi(3, 100)); },
         [](const V& v) { P::SetZorlukOyunBasarilimi(3, 100, asInt(v)); }},
        {"ZorlukOyunZaman", "zorluk_oyun_zaman_2_37", 0.0f, [] { return V(P::GetZorlukOyunZaman(2, 37)); },
         [](const V& v) { P::SetZorlukOyunZaman(2, 37, asFloat(v)); }},
        {"ZorlukOyunAdim", "zorluk_oyun_adim_4_1", 0, [] { return V(P::GetZorlukOyunAdim(4, 1)); },
         [](const V& v) { P::SetZorlukOyunAdim(4, 1, asInt(v)); }},
        {"ZorlukOyunCan", "zorluk_oyun_can_1_10", 0, [] { return V(P::GetZorlukOyunCan(1, 10)); },
         [](const V& v) { P::SetZorlukOyunCan(1, 10, asInt(v)); }},
        {"ZorlukOyunKazanilanPuan", "zorluk_oyun_kazanilan_puan_2_99", 0,
         [] { return V(P::GetZorlukOyunKazanilanPuan(2, 99)); },
         [](const V& v) { P::SetZorlukOyunKazanilanPuan(2, 99, asInt(v)); }},
        {"OynananOyunSayisi", "oynanan_oyun_sayisi_3", 0, [] { return V(P::GetOynananOyunSayisi(3)); },
         [](const V& v) { P::SetOynananOyunSayisi(3, asInt(v)); }},
        {"KazanilanOyunSayisi", "kazanilan_oyun_sayisi_2", 0, [] { return V(P::GetKazanilanOyunSayisi(2)); },
         [](const V& v) { P::SetKazanilanOyunSayisi(2, asInt(v)); }},
        {"KazanilanZorlukCount", "kazanilan_zorluk_4", 0, [] { return V(P::GetKazanilanZorlukCount(4)); },
         [](const V& v) { P::SetKazanilanZorlukCount(4, asInt(v)); }},
        {"EnIyiZaman", "en_iyi_zaman_1", 0.0f, [] { return V(P::GetEnIyiZaman(1)); },
         [](const V& v) { P::SetEnIyiZaman(1, asFloat(v)); }},
        {"EnIyiAdim", "en_iyi_adim_2", 0, [] { return V(P::GetEnIyiAdim(2)); }, [](const V& v) { P::SetEnIyiAdim(2, asInt(v)); }},
        {"EnIyiPuan", "en_iyi_puan_3", 0, [] { return V(P::GetEnIyiPuan(3)); }, [](const V& v) { P::SetEnIyiPuan(3, asInt(v)); }},
        {"Level", "lv_deger", 1, [] { return V(P::GetLevel()); }, [](const V& v) { P::SetLevel(asInt(v)); }},
        {"LevelExpMevcut", "lv_exp_mevcut", 0, [] { return V(P::GetLevelExpMevcut()); },
         [](const V& v) { P::SetLevelExpMevcut(asInt(v)); }},
        {"ToplamScore", "toplam_score", 0, [] { return V(P::GetToplamScore()); }, [](const V& v) { P::SetToplamScore(asInt(v)); }},
        {"OdulKalan", "kalan_odul_1", 1, [] { return V(P::GetOdulKalan(1)); }, [](const V& v) { P::SetOdulKalan(1, asInt(v)); }},
        {"GunlukOdul", "gunluk_odul_1", std::string("0000"), [] { return V(P::GetGunlukOdul(1)); },
         [](const V& v) { P::SetGunlukOdul(1, std::get<std::string>(v)); }},
        {"VoteCount", "vote_count", 0, [] { return V(P::GetVoteCount()); }, [](const V& v) { P::SetVoteCount(asInt(v)); }},
        {"VoteOdul", "vote_odul", 0, [] { return V(P::GetVoteOdul()); }, [](const V& v) { P::SetVoteOdul(asInt(v)); }},
        {"ReklamIzni", "reklam_izni", 0, [] { return V(P::GetReklamIzni()); }, [](const V& v) { P::SetReklamIzni(asInt(v)); }},
        {"WindowX", "window_x", P::kNoWindowPosition, [] { return V(P::GetWindowX()); },
         [](const V& v) { P::SetWindowX(asInt(v)); }},
        {"WindowY", "window_y", P::kNoWindowPosition, [] { return V(P::GetWindowY()); },
         [](const V& v) { P::SetWindowY(asInt(v)); }},
        {"WindowWidth", "window_width", P::kNoWindowSize, [] { return V(P::GetWindowWidth()); },
         [](const V& v) { P::SetWindowWidth(asInt(v)); }},
        {"WindowHeight", "window_height", P::kNoWindowSize, [] { return V(P::GetWindowHeight()); },
         [](const V& v) { P::SetWindowHeight(asInt(v)); }},
        {"WindowFullscreen", "window_fullscreen", 0, [] { return V(P::GetWindowFullscreen()); },
         [](const V& v) { P::SetWindowFullscreen(asInt(v)); }},
    };
    return rows;
}

// A value of the row's kind that a game can write under its key and that is not its default.
V sampleOf(const Row& row) {
    // Accessors for which the general samples below do not fit or would test less. Tema, for
    // example, takes 2 because 37 is out of its range, and the scores take -37 to show that a
    // negative total is kept.
    static const std::map<std::string, V> special = {
        {"Tema", V(2)},          {"Sound", V(1)},         {"Vibration", V(0)},    {"HataliGosterilsinMi", V(0)},
        {"OyunHicOynandiMi", V(1)}, {"SistemDili", V(10)}, {"OynananZorluk", V(3)}, {"OynananOyun", V(37)},
        {"GirilenDeger", V(7)},  {"GirilenNot", V(1)},    {"SonCan", V(3)},       {"ZorlukOyunBasarilimi", V(9)},
        {"ZorlukOyunCan", V(4)}, {"Level", V(12)},        {"VoteCount", V(15)},   {"VoteOdul", V(1)},
        {"ReklamIzni", V(2)},
        // A window on a screen left of or above the main one has a negative position; a
        // landscape window is as valid as a portrait one.
        {"WindowX", V(-1200)},   {"WindowY", V(-37)},     {"WindowWidth", V(1400)}, {"WindowHeight", V(700)},
        {"WindowFullscreen", V(1)},
        {"EnIyiPuan", V(-37)},   {"LevelExpMevcut", V(-37)}, {"ToplamScore", V(-37)},
    };
    // Looked up by accessor name, not by key, so a renamed accessor must be renamed here too or it
    // falls through to the general sample.
    if (auto it = special.find(row.accessor); it != special.end()) return it->second;
    // The variant's index is used as the kind, so Kind must list its values in the same order as
    // the alternatives of Value.
    switch (static_cast<PreferenceStore::Kind>(row.fallback.index())) {
    case PreferenceStore::Kind::Int: return V(37);
    // 3/8 is exact in binary, and it lies within zero to one, so it serves the volume as well as
    // the times.
    case PreferenceStore::Kind::Float: return V(0.375f);
    // Six digits, unlike the four, the seven and the one with a letter that are listed as damaged
    // for GunlukOdul, the one string row.
    default: return V(std::string("030524"));
    }
}

// Names the kind as well as the value, so that a failure message tells int 7 from string "7".
std::string show(const V& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(v) + "\"";
}

class Catalogue : public ::testing::Test {
protected:
    // Declared before scoped_, which refers to it: members are built in this order and destroyed
    // in reverse, so the store outlives its use.
    MemoryStore store_;
    ScopedPrefsStore scoped_{store_};
};

// The getters must supply the defaults themselves, since the store has no keys at all.
TEST_F(Catalogue, AFreshStoreReadsEveryDefault) {
    for (const auto& row : catalogue()) {
        EXPECT_TRUE(PreferenceStore::sameValue(row.get(), row.fallback))
            << "Get" << row.accessor << " gives " << show(row.get()) << ", not " << show(row.fallback);
    }
    EXPECT_EQ(store_.keyCount(), 0u);  // reading writes nothing
}

TEST_F(Catalogue, EachSetterWritesExactlyItsKeyWithItsKind) {
    for (const auto& row : catalogue()) {
        SCOPED_TRACE(row.accessor);
        // A new store for each row, so that the key count of one proves the setter wrote nothing
        // else. It stands in for the fixture's store until the end of the round.
        MemoryStore fresh;
        ScopedPrefsStore scoped(fresh);
        // The sample differs from the default, so a getter that merely fell back could not pass
        // the last check.
        const V sample = sampleOf(row);
        row.set(sample);
        // An assertion, not an expectation, because the message below reads the first entry of the
        // snapshot and needs one to be there.
        ASSERT_EQ(fresh.keyCount(), 1u);
        const V* stored = fresh.find(row.key);
        ASSERT_NE(stored, nullptr) << "no key " << row.key << "; it wrote " << fresh.snapshot()[0].first;
        // Compares what is stored, kind included. The next line goes through the getter, and so
        // through its range check as well.
        EXPECT_TRUE(PreferenceStore::sameValue(*stored, sample)) << show(*stored);
        EXPECT_TRUE(PreferenceStore::sameValue(row.get(), sample));
    }
}

// Nothing is converted between kinds: the text "7" is not parsed as a number, and the int 7 does
// not become 7.0f for a float row.
TEST_F(Catalogue, AKeyHoldingAnotherKindReadsAsTheDefault) {
    for (const auto& row : catalogue()) {
        // Index 0 is the int alternative. Int rows get a string, while float and string rows get
        // an int.
        if (row.fallback.index() == 0) {
            store_.setString(row.key, "7");
        } else {
            store_.setInt(row.key, 7);
        }
        EXPECT_TRUE(PreferenceStore::sameValue(row.get(), row.fallback)) << row.accessor;
    }
}

// Values no game writes under each key: out of range below and above, and the wrong kind.
TEST_F(Catalogue, AValueNoGameWritesReadsAsTheDefaultAndLeavesTheOtherKeys) {
    // Comparisons with NaN are false, so a check written as "below zero or above one" would let it
    // through. That is why the float rows list it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int top = std::numeric_limits<int>::max();
    const int bottom = std::numeric_limits<int>::min();
    // Mostly values just outside the accepted ones, with extremes added. ZorlukOyunBasarilimi
    // lists 2, 8 and 10 because its accepted values are not one range: 0 is its default and 9 is
    // its sample, but 2 and 8 between them are refused.
    const std::map<std::string, std::vector<V>> bad = {
        {"Tema", {V(0), V(3), V(-1)}},
        {"Sound", {V(-1), V(2)}},
        {"Vibration", {V(-1), V(2)}},
        {"SoundVolume", {V(-0.5f), V(1.5f), V(nan), V(inf)}},
        {"HataliGosterilsinMi", {V(-1), V(2)}},
        {"OyunHicOynandiMi", {V(-1), V(2)}},
        {"SistemDili", {V(-1), V(12)}},
        {"OynananZorluk", {V(0), V(5), V(bottom)}},
        {"OynananOyun", {V(0), V(-1), V(101), V(500)}},
        {"GirilenDeger", {V(-1), V(10)}},
        {"GirilenNot", {V(-1), V(2)}},
        {"SonOyunZamani", {V(-1.0f), V(3600.5f), V(nan), V(-inf)}},
        {"SonAdim", {V(-1), V(top)}},
        {"SonCan", {V(-1), V(6), V(top)}},
        {"ZorlukOyunBasarilimi", {V(-1), V(2), V(8), V(10)}},
        {"ZorlukOyunZaman", {V(-1.0f), V(3601.0f), V(nan)}},
        {"ZorlukOyunAdim", {V(-1), V(top)}},
        {"ZorlukOyunCan", {V(-1), V(6)}},
        {"ZorlukOyunKazanilanPuan", {V(bottom), V(top)}},
        {"OynananOyunSayisi", {V(-1), V(top)}},
        {"KazanilanOyunSayisi", {V(-1), V(top)}},
        {"KazanilanZorlukCount", {V(-1), V(top)}},
        {"EnIyiZaman", {V(-1.0f), V(1e9f), V(nan)}},
        {"EnIyiAdim", {V(-1), V(top)}},
        {"EnIyiPuan", {V(bottom), V(top)}},
        {"Level", {V(0), V(-5), V(top)}},
        {"LevelExpMevcut", {V(bottom), V(top)}},
        {"ToplamScore", {}},  // every int is a total some history can reach
        {"OdulKalan", {V(-1), V(top)}},
        {"GunlukOdul", {V(std::string("")), V(std::string("1224")), V(std::string("12252a")),
                        V(std::string("1225266"))}},
        {"VoteCount", {V(-1), V(33), V(top)}},
        {"VoteOdul", {V(-1), V(2)}},
        {"ReklamIzni", {V(-1), V(3)}},
        {"WindowX", {V(-32769), V(32768), V(bottom), V(top)}},
        {"WindowY", {V(-32769), V(32768), V(bottom)}},
        {"WindowWidth", {V(0), V(99), V(16385), V(-540)}},
        {"WindowHeight", {V(0), V(99), V(16385), V(top)}},
        {"WindowFullscreen", {V(-1), V(2)}},
    };
    for (const auto& row : catalogue()) {
        // Stops a row that was added to the catalogue without damaged values. The lookup on the
        // next line would throw for it.
        ASSERT_TRUE(bad.count(row.accessor)) << "no damaged values listed for " << row.accessor;
        // A copy, because one more value is added for this row. ToplamScore, with an empty list,
        // is then still tested with the wrong kind.
        std::vector<V> values = bad.at(row.accessor);
        // The wrong kind, for every key.
        values.push_back(row.fallback.index() == 0 ? V(std::string("7")) : V(7));
        for (const V& value : values) {
            SCOPED_TRACE(std::string(row.accessor) + " holding " + show(value));
            // Each value gets its own store, so one damaged key cannot affect the result of the
            // next.
            MemoryStore damaged;
            ScopedPrefsStore scoped(damaged);
            // Written before the damaged value. When the row is Level itself, both use this key,
            // and the other order would replace the bad value with a good 9.
            damaged.setInt("lv_deger", 9);  // a neighbour that must survive
            damaged.setString("gunluk_odul_2", "keep");
            // Writes straight to the store, because the accessor's setter may refuse the value, as
            // SetSoundVolume does. The visitor picks the store's setter that matches the kind
            // held.
            std::visit([&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // if constexpr drops the other branches for each type. With a plain if, all three
                // calls would have to compile for a string as well as for a number.
                if constexpr (std::is_same_v<T, std::int32_t>) damaged.setInt(row.key, v);
                else if constexpr (std::is_same_v<T, float>) damaged.setFloat(row.key, v);
                else damaged.setString(row.key, v);
            }, value);
            // Set up before the getter runs, so that it catches the message the getter logs.
            LogCapture log;
            EXPECT_TRUE(PreferenceStore::sameValue(row.get(), row.fallback)) << "reads " << show(row.get());
            EXPECT_TRUE(log.contains("stored value out of range, default used: " + row.key));
            // Skipped for Level, whose own damaged value has replaced the 9.
            if (row.key != "lv_deger") {
                EXPECT_EQ(P::GetLevel(), 9);
            }
            // Read directly from the store, so no accessor can replace the text with a default.
            // The row uses gunluk_odul_1, so this key is a true neighbour.
            EXPECT_EQ(damaged.getString("gunluk_odul_2", ""), "keep");
            // sameValue is needed here because a stored NaN has to match itself, which == would
            // deny.
            EXPECT_TRUE(PreferenceStore::sameValue(*damaged.find(row.key), value)) << "reading repairs nothing by itself";
        }
    }
}

TEST_F(Catalogue, NumbersInKeysHaveNoLeadingZerosAndDoNotCollide) {
    // 100 and 10 share their leading digits. Each must keep its own value, and game 1, never
    // written, must still read as 0.
    P::SetZorlukOyunBasarilimi(3, 100, 1);
    P::SetZorlukOyunBasarilimi(3, 10, 9);
    EXPECT_EQ(store_.getInt("zorluk_oyun_basarilimi_3_100", 0), 1);
    EXPECT_EQ(store_.getInt("zorluk_oyun_basarilimi_3_10", 0), 9);
    EXPECT_EQ(P::GetZorlukOyunBasarilimi(3, 1), 0);
    P::SetGirilenNot(1, 14, 1);  // cell 1, note 14 and cell 11, note 4 are different keys
    P::SetGirilenNot(11, 4, 0);
    // If the numbers were joined without a separator, both calls would write "114", and the 0
    // written second would be read here instead of 1.
    EXPECT_EQ(P::GetGirilenNot(1, 14), 1);
    EXPECT_EQ(store_.getInt("girilen_not_1_14", 0), 1);
}

TEST_F(Catalogue, SoundVolumeIsStoredOnlyWithinZeroToOne) {
    LogCapture log;
    P::SetSoundVolume(0.8f);
    // nextafter gives the smallest float above 1, which shows that the limit lies exactly at 1 and
    // leaves no tolerance.
    for (const float bad : {1.5f, -0.01f, std::nextafter(1.0f, 2.0f), std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
        P::SetSoundVolume(bad);
        // A refused volume is not clamped to the nearest limit: the 0.8 stored before the loop
        // stays.
        EXPECT_EQ(P::GetSoundVolume(), 0.8f) << bad;
    }
    // One line for each of the five refused values, and none for the 0.8 accepted first.
    EXPECT_EQ(log.lines(), std::vector<std::string>(5, "Music volume out of range"));
    P::SetSoundVolume(0.0f);
    EXPECT_EQ(P::GetSoundVolume(), 0.0f);
    P::SetSoundVolume(1.0f);
    EXPECT_EQ(P::GetSoundVolume(), 1.0f);
    // Still five: both ends of the range are accepted without a message.
    EXPECT_EQ(log.lines().size(), 5u);
}

TEST(PlayerPrefsManagerStore, WithoutAStoreABuiltInOneServesAndIsEmptiedBySettingNone) {
    // Starts from an empty built-in store, whatever an earlier test in the same process left in
    // it.
    P::setStore(nullptr);
    P::SetLevel(3);
    EXPECT_EQ(P::GetLevel(), 3);
    EXPECT_TRUE(P::commit());
    {
        MemoryStore mine;
        ScopedPrefsStore scoped(mine);
        // The level of 3 is in the built-in store, so the new store gives the default of 1.
        EXPECT_EQ(P::GetLevel(), 1);
    }
    EXPECT_EQ(P::GetLevel(), 3);  // the scope put the built-in store back as it was
    // Setting no store empties the built-in one even when it is already in use, so the level falls
    // back from 3 to 1.
    P::setStore(nullptr);
    EXPECT_EQ(P::GetLevel(), 1);
}

TEST(PlayerPrefsManagerStore, TheSavedGameClearIsOneTransactionThatSurvivesAReopen) {
    storetest::TempDir dir;
    const std::string path = dir.file("prefs.db");
    {
        // The store is closed at the end of this block, before the file is opened again, so the
        // checks below read what reached the file.
        auto opened = SqliteStore::open(path, storetest::fixedClock());
        // Needed for the counters, which are read through SqliteStore. The cast throws if open
        // returned another kind of store.
        auto& store = dynamic_cast<SqliteStore&>(*opened.store);
        ScopedPrefsStore scoped(store);
        // Opening may already have used transactions of its own, so the test compares the
        // difference and not the total.
        const int before = store.fileTransactionCount();
        for (int c = 1; c <= 81; ++c) {
            P::SetGirilenDeger(c, 7);
            for (int s = 1; s <= 9; ++s) P::SetGirilenNot(c, s, 1);
        }
        P::SetSonOyunZamani(61.5f);
        P::SetSonAdim(12);
        P::SetSonCan(3);
        // 81 cells with one value and nine notes each make 81 * 10 = 810 keys, and the time, step
        // and life counts make 813. They are all still waiting for the commit.
        EXPECT_EQ(store.pendingCount(), 813u);
        ASSERT_TRUE(P::commit());
        // All 813 keys went into one transaction, so a kill cannot leave half of a saved game in
        // the file.
        EXPECT_EQ(store.fileTransactionCount(), before + 1);
    }
    auto reopened = SqliteStore::open(path, storetest::fixedClock());
    // Declared after the reopened store, so it is destroyed first and puts the previous store back
    // while this one still exists.
    ScopedPrefsStore scoped(*reopened.store);
    EXPECT_EQ(reopened.store->keyCount(), 813u);
    // The last cell and its last note, written at the end of the loops, stand for the rest; the
    // key count above covers the number.
    EXPECT_EQ(P::GetGirilenDeger(81), 7);
    EXPECT_EQ(P::GetGirilenNot(81, 9), 1);
    // 61.5 is exact in binary, so the float survives the file unchanged and can be compared
    // without a tolerance.
    EXPECT_EQ(P::GetSonOyunZamani(), 61.5f);
    EXPECT_EQ(P::GetSonAdim(), 12);
    EXPECT_EQ(P::GetSonCan(), 3);
}

}  // namespace
}  // namespace ninesquare
