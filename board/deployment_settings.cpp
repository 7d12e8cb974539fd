// The deployment settings table and its current values.
#include "board/deployment_settings.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace ninesquare {
namespace {

std::map<std::string, std::string, std::less<>>& values() {
    // First use reads the environment, so a deployment needs no start-up call.
    static std::map<std::string, std::string, std::less<>> current = [] {
        std::map<std::string, std::string, std::less<>> m;
        for (const auto& s : DeploymentSettings::table()) {
            const char* v = std::getenv(s.environment);
            m[s.key] = (v != nullptr && *v != '\0') ? v : s.fallback;
        }
        return m;
    }();
    return current;
}

std::string& slot(std::string_view key) {
    auto& v = values();
    const auto it = v.find(key);
    if (it == v.end()) throw std::out_of_range("unknown deployment setting " + std::string(key));
    return it->second;
}

}  // namespace

const std::vector<DeploymentSetting>& DeploymentSettings::table() {
    static const std::vector<DeploymentSetting> rows = {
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

const std::string& DeploymentSettings::get(std::string_view key) { return slot(key); }

void DeploymentSettings::load(const std::function<const char*(const char*)>& lookup) {
    for (const auto& s : table()) {
        const char* v = lookup(s.environment);
        slot(s.key) = (v != nullptr && *v != '\0') ? std::string(v) : std::string(s.fallback);
    }
}

void DeploymentSettings::loadFromEnvironment() {
    load([](const char* name) -> const char* { return std::getenv(name); });
}

void DeploymentSettings::set(std::string_view key, std::string value) { slot(key) = std::move(value); }

void DeploymentSettings::reset() {
    for (const auto& s : table()) slot(s.key) = s.fallback;
}

}  // namespace ninesquare
