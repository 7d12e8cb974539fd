// The deployment settings table and its current values.
#include "board/deployment_settings.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace ninesquare {
namespace {

// The one map of current values, which slot() hands out for reading and writing. std::less<> lets
// find() take a string_view without building a std::string.
std::map<std::string, std::string, std::less<>>& values() {
    // First use reads the environment, so a deployment needs no start-up call.
    static std::map<std::string, std::string, std::less<>> current = [] {
        std::map<std::string, std::string, std::less<>> m;
        // table() runs inside this initialiser, so it must not read a setting itself: that would
        // re-enter the initialisation of `current`.
        for (const auto& s : DeploymentSettings::table()) {
            const char* v = std::getenv(s.environment);
            // A variable that is set but empty counts as unset: NINESQUARE_ADS_FILL="" gives the
            // fallback "1". The map stores its own copy of the text, so later changes to the
            // environment do not show until loadFromEnvironment() runs.
            m[s.key] = (v != nullptr && *v != '\0') ? v : s.fallback;
        }
        return m;
    }();
    return current;
}

// get, load, set and reset all reach the values through here. It uses find() rather than
// operator[], so a mistyped key throws instead of adding an entry, and the map keeps exactly the
// keys of the table. No entry is erased, so the returned reference stays valid.
std::string& slot(std::string_view key) {
    auto& v = values();
    const auto it = v.find(key);
    if (it == v.end()) throw std::out_of_range("unknown deployment setting " + std::string(key));
    return it->second;
}

}  // namespace

// Each row gives the key, the environment variable, the fallback and a description. A new row
// needs no other change here, because the first read, load() and reset() all walk this table. Keys
// must be unique: two rows with one key would share a single slot, and the later row would win.
// Renaming a key makes get() throw for code that still asks for the old name, as ConstantValues
// does for the store pages.
const std::vector<DeploymentSetting>& DeploymentSettings::table() {
    static const std::vector<DeploymentSetting> rows = {
        // The games service: sign-in and the identifiers of the game's achievements and
        // leaderboards (GPGSIds) as the service registered them.
        {"games.signIn", "NINESQUARE_GAMES_SIGN_IN", "on", "off: the games service never signs in and the game stays offline"},
        {"games.playerName", "NINESQUARE_GAMES_PLAYER_NAME", "",
         "the name the local games service signs in with (empty: the system user's full name, else login name)"},
        {"games.achievement_easy_sudoku", "NINESQUARE_GPGS_ACHIEVEMENT_EASY_SUDOKU", "ninesquare-local/achievement/easy_sudoku", "the games service's id of achievement_easy_sudoku"},
        {"games.achievement_medium_sudoku", "NINESQUARE_GPGS_ACHIEVEMENT_MEDIUM_SUDOKU", "ninesquare-local/achievement/medium_sudoku", "the games service's id of achievement_medium_sudoku"},
        {"games.achievement_hard_sudoku", "NINESQUARE_GPGS_ACHIEVEMENT_HARD_SUDOKU", "ninesquare-local/achievement/hard_sudoku", "the games service's id of achievement_hard_sudoku"},
        {"games.achievement_expert_sudoku", "NINESQUARE_GPGS_ACHIEVEMENT_EXPERT_SUDOKU", "ninesquare-local/achievement/expert_sudoku", "the games service's id of achievement_expert_sudoku"},
        {"games.achievement_easy_sudoku_king", "NINESQUARE_GPGS_ACHIEVEMENT_EASY_SUDOKU_KING", "ninesquare-local/achievement/easy_sudoku_king", "the games service's id of achievement_easy_sudoku_king"},
        {"games.achievement_medium_sudoku_king", "NINESQUARE_GPGS_ACHIEVEMENT_MEDIUM_SUDOKU_KING", "ninesquare-local/achievement/medium_sudoku_king", "the games service's id of achievement_medium_sudoku_king"},
        {"games.achievement_hard_sudoku_king", "NINESQUARE_GPGS_ACHIEVEMENT_HARD_SUDOKU_KING", "ninesquare-local/achievement/hard_sudoku_king", "the games service's id of achievement_hard_sudoku_king"},
        {"games.achievement_expert_sudoku_king", "NINESQUARE_GPGS_ACHIEVEMENT_EXPERT_SUDOKU_KING", "ninesquare-local/achievement/expert_sudoku_king", "the games service's id of achievement_expert_sudoku_king"},
        {"games.achievement_level_3", "NINESQUARE_GPGS_ACHIEVEMENT_LEVEL_3", "ninesquare-local/achievement/level_3", "the games service's id of achievement_level_3"},
        {"games.achievement_level_10", "NINESQUARE_GPGS_ACHIEVEMENT_LEVEL_10", "ninesquare-local/achievement/level_10", "the games service's id of achievement_level_10"},
        {"games.achievement_level_50", "NINESQUARE_GPGS_ACHIEVEMENT_LEVEL_50", "ninesquare-local/achievement/level_50", "the games service's id of achievement_level_50"},
        {"games.achievement_score_100000", "NINESQUARE_GPGS_ACHIEVEMENT_SCORE_100000", "ninesquare-local/achievement/score_100000", "the games service's id of achievement_score_100000"},
        {"games.achievement_score_250000", "NINESQUARE_GPGS_ACHIEVEMENT_SCORE_250000", "ninesquare-local/achievement/score_250000", "the games service's id of achievement_score_250000"},
        {"games.achievement_score_1000000", "NINESQUARE_GPGS_ACHIEVEMENT_SCORE_1000000", "ninesquare-local/achievement/score_1000000", "the games service's id of achievement_score_1000000"},
        {"games.achievement_lamp_collector", "NINESQUARE_GPGS_ACHIEVEMENT_LAMP_COLLECTOR", "ninesquare-local/achievement/lamp_collector", "the games service's id of achievement_lamp_collector"},
        {"games.leaderboard_high_level", "NINESQUARE_GPGS_LEADERBOARD_HIGH_LEVEL", "ninesquare-local/leaderboard/high_level", "the games service's id of leaderboard_high_level"},
        {"games.leaderboard_high_score", "NINESQUARE_GPGS_LEADERBOARD_HIGH_SCORE", "ninesquare-local/leaderboard/high_score", "the games service's id of leaderboard_high_score"},
        {"store.appPage", "NINESQUARE_STORE_APP_PAGE", "https://ninesquare.example/store/ninesquare",
         "the game's page in the store application (about and rating)"},
        {"store.webPage", "NINESQUARE_STORE_WEB_PAGE", "https://ninesquare.example/store/ninesquare",
         "the web address of the same store page (appended to shared messages)"},
        // The advert network and its units.
        {"ads.bannerUnit", "NINESQUARE_ADS_BANNER_UNIT", "ninesquare-house/banner/main", "the banner's advert unit id"},
        {"ads.interstitialUnit", "NINESQUARE_ADS_INTERSTITIAL_UNIT", "ninesquare-house/interstitial/between-games",
         "the interstitial's advert unit id"},
        {"ads.rewardedUnit", "NINESQUARE_ADS_REWARDED_UNIT", "ninesquare-house/rewarded/second-chance",
         "the rewarded advert's unit id"},
        {"ads.rewardedInterstitialUnit", "NINESQUARE_ADS_REWARDED_INTERSTITIAL_UNIT",
         "ninesquare-house/rewarded-interstitial/between-games", "the rewarded interstitial's unit id"},
        {"ads.testMode", "NINESQUARE_ADS_TEST_MODE", "0", "1: every unit id is replaced by the network's test id"},
        {"ads.testDeviceId", "NINESQUARE_ADS_TEST_DEVICE_ID", "ninesquare-test-device", "the test device's id"},
        {"ads.consentRegion", "NINESQUARE_ADS_CONSENT_REGION", "other",
         "eea: the player's region requires consent before adverts; other: it does not"},
        {"ads.latency", "NINESQUARE_ADS_LATENCY", "1.5", "seconds an advert takes to load"},
        {"ads.fill", "NINESQUARE_ADS_FILL", "1", "share of advert requests that get an advert, 0..1"},
        {"ads.failure", "NINESQUARE_ADS_FAILURE", "none",
         "none, init (start-up fails), load (every load fails), show (adverts fail to show), consent"},
        {"ads.rewardSeconds", "NINESQUARE_ADS_REWARD_SECONDS", "5", "seconds a rewarded advert stays open before its reward"},
        {"ads.interstitialSeconds", "NINESQUARE_ADS_INTERSTITIAL_SECONDS", "3",
         "seconds before an interstitial can be closed"},
    };
    return rows;
}

// Returns a reference to the live value, not a copy: a later set, load or reset shows through it.
// Callers that need the old text must copy it. An unknown key throws std::out_of_range.
const std::string& DeploymentSettings::get(std::string_view key) { return slot(key); }

// Asks lookup once per row, by environment name, and overwrites every setting, including those
// changed through set(). Null and empty answers both select the fallback. If lookup throws, the
// rows before that one already hold their new values.
void DeploymentSettings::load(const std::function<const char*(const char*)>& lookup) {
    for (const auto& s : table()) {
        const char* v = lookup(s.environment);
        // The answer is copied at once, so lookup may reuse its buffer on the next call. Both
        // branches build a std::string to give the conditional a single type.
        slot(s.key) = (v != nullptr && *v != '\0') ? std::string(v) : std::string(s.fallback);
    }
}

// Reads the environment again by the same rule as the first use, so values given through set() are
// lost.
void DeploymentSettings::loadFromEnvironment() {
    load([](const char* name) -> const char* { return std::getenv(name); });
}

// Stores the value as given, with no check of its content. Unlike load(), an empty string is kept:
// set("ads.fill", "") leaves "" and not "1". An unknown key throws and changes nothing.
void DeploymentSettings::set(std::string_view key, std::string value) { slot(key) = std::move(value); }

// Goes back to the table's fallbacks, not to the environment: with NINESQUARE_ADS_FILL=0.5 the
// first read of ads.fill gives "0.5", but after reset() it gives "1". Call loadFromEnvironment()
// to get the deployment's values back.
void DeploymentSettings::reset() {
    for (const auto& s : table()) slot(s.key) = s.fallback;
}

}  // namespace ninesquare
