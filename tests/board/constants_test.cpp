// ConstantValues by name, and the store links as deployment settings.
#include "board/constant_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "board/bank_tables.h"
#include "board/deployment_settings.h"

namespace ninesquare {
namespace {

// Pins the numbers the game is scored and paced by, then follows the store links from the
// environment to the ConstantValues functions that return them. DeploymentSettings keeps its
// values in static state shared by the whole process, so the tests that load their own values put
// it back afterwards. The loader takes a lookup function, which lets a test stand in for the real
// environment.
TEST(ConstantValues, HoldTheGameRules) {
    using C = ConstantValues;
    // Checked while compiling, so a changed value stops the build instead of failing a run.
    static_assert(C::canSayisi == 5 && C::toplamRakamSayisi == 81);
    static_assert(C::suList1_Count == 100 && C::suList2_Count == 100 && C::suList3_Count == 100 &&
                  C::suList4_Count == 100);
    static_assert(C::suList1_Count == bank_tables::kPuzzles, "the built-in banks hold suList1_Count puzzles");
    EXPECT_EQ(C::OyunSecPanelGorunenOyunButonSayisi, 25);
    EXPECT_FLOAT_EQ(C::timerMax, 3600.0f);
    EXPECT_FLOAT_EQ(C::timerLight, 20.0f);
    EXPECT_EQ(C::puanOyunTabanPuan, 5000);
    EXPECT_EQ(C::puanOyunZorlukIleCarpilipEklenecekPuan, 1250);
    EXPECT_EQ(C::puanCan, 200);
    EXPECT_EQ(C::puanLvExpNextLvKatsayisi, 1500);
    EXPECT_EQ(C::oynanOyunSayisininArtirilacagiDeger, 5);
    EXPECT_EQ(C::odulYardimLambasiNo, 1);
    EXPECT_EQ(C::odulYardimLambasiOdulMiktari, 2);
    EXPECT_EQ(C::odulReklamIzlemeYardimLambasiOdulMiktari, 3);
    EXPECT_EQ(C::odulGecisliReklamOdulluIzlemeYardimLambasiOdulMiktari, 1);
    EXPECT_EQ(C::VoteOdulYardimLambasiOdulMiktari, 20);
    EXPECT_EQ(C::odulYardimKacinciButtonTiklamdaAlinacak, 5);
    EXPECT_EQ(C::odulYardimLambasiArsivciDegeri, 100);
    EXPECT_EQ(C::VoteSCount, 10);
    EXPECT_EQ(C::VoteMaxCount, 30);
    EXPECT_EQ(C::nasilOynanir_TotalPageNo, 9);
}

struct SettingsReset {
    // A destructor runs even when a test leaves early through a failed ASSERT or an exception, so
    // loaded links can't leak into the next test.
    ~SettingsReset() { DeploymentSettings::reset(); }
};

TEST(DeploymentSettings, StoreLinksDefaultToOurOwnPage) {
    SettingsReset reset;
    // Answering null for each name means "not set", whatever the machine's real environment holds.
    DeploymentSettings::load([](const char*) -> const char* { return nullptr; });
    EXPECT_EQ(ConstantValues::hakkindaURL(), "https://ninesquare.example/store/ninesquare");
    EXPECT_EQ(ConstantValues::RateURLAndroid(), ConstantValues::hakkindaURL());
    EXPECT_EQ(ConstantValues::RateURLEditor(), "https://ninesquare.example/store/ninesquare");
}

TEST(DeploymentSettings, TheEnvironmentOverridesEachLinkAndEmptyKeepsTheDefault) {
    SettingsReset reset;
    const std::map<std::string, const char*> env = {
        {"NINESQUARE_STORE_APP_PAGE", "market://details?id=org.example.ninesquare"},
        {"NINESQUARE_STORE_WEB_PAGE", ""},
    };
    // The app page feeds hakkindaURL and RateURLAndroid, the web page feeds RateURLEditor. The
    // first is replaced here; the second is present but empty, which counts the same as a missing
    // name. The returned pointers are string literals, so they outlive the map.
    DeploymentSettings::load([&](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second;
    });
    EXPECT_EQ(ConstantValues::hakkindaURL(), "market://details?id=org.example.ninesquare");
    EXPECT_EQ(ConstantValues::RateURLAndroid(), "market://details?id=org.example.ninesquare");
    EXPECT_EQ(ConstantValues::RateURLEditor(), "https://ninesquare.example/store/ninesquare");
    DeploymentSettings::reset();
    EXPECT_EQ(ConstantValues::hakkindaURL(), "https://ninesquare.example/store/ninesquare");
}

TEST(DeploymentSettings, UnknownKeysAreRefused) {
    EXPECT_THROW(DeploymentSettings::get("store.nowhere"), std::out_of_range);
    EXPECT_THROW(DeploymentSettings::set("store.nowhere", "x"), std::out_of_range);
    // Walks the table itself, so a newly added setting is covered without touching this test.
    for (const auto& row : DeploymentSettings::table()) EXPECT_NO_THROW(DeploymentSettings::get(row.key));
}

}  // namespace
}  // namespace ninesquare

namespace ninesquare {
namespace {

// Run with NINESQUARE_STORE_APP_PAGE set (the CTest entry board.StoreLinkFromEnvironment does):
// the first read of a setting takes the environment's value without any start-up call.
TEST(DeploymentSettingsFromEnvironment, FirstUseReadsTheEnvironment) {
    const char* page = std::getenv("NINESQUARE_STORE_APP_PAGE");
    // Skipping keeps an ordinary run green; the check means something only when the variable was
    // set before the process started.
    if (page == nullptr) GTEST_SKIP() << "NINESQUARE_STORE_APP_PAGE is not set";
    EXPECT_EQ(ConstantValues::hakkindaURL(), page);
}

}  // namespace
}  // namespace ninesquare
