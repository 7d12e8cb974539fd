// The advertising service the advert and consent controllers talk to: start-up, consent
// information and forms, and the four advert formats (banner, interstitial, rewarded,
// rewarded interstitial).
//
// What a caller must know:
// - Every result arrives later, on the frame loop (a delayed call of the scene the service
//   lives in), never inside the call that asked; so a handler may change game state freely.
// - Adverts are named by handles that the service hands out; a handle stays valid until
//   destroy() (a destroyed or unknown handle answers "cannot show" and ignores everything).
// - Errors are messages; an empty string means no error.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ninesquare {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

// The format's name as the log lines and the unit ids spell it ("rewarded interstitial").
const char* adFormatName(AdFormat format);

using AdHandle = int;  // 0 is never a valid handle

struct AdReward {
    std::string type;
    double amount = 0;
};

// What the game declares for every request.
struct AdRequestConfiguration {
    bool childDirected = false;
    std::string maxContentRating = "T";
    std::vector<std::string> testDeviceIds;
};

// The outcome of initialisation: one line per mediation adapter (name -> state).
struct AdInitStatus {
    std::map<std::string, std::string> adapters;
};

struct ConsentRequest {
    bool underAgeOfConsent = false;
    bool debugGeography = false;
    std::vector<std::string> testDeviceIds;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* consentStatusName(ConsentStatus status);

// The events of one advert. Any may be empty.
struct AdEvents {
    std::function<void(AdHandle)> loaded;                            // banner only
    std::function<void(AdHandle, const std::string&)> loadFailed;    // banner only
    std::function<void(long long valueMicros)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;                                    // full-screen content opened
    std::function<void()> closed;                                    // full-screen content closed
    std::function<void(const std::string&)> showFailed;              // full-screen content failed
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    // Start-up options.
    virtual void setRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void setIosAppPauseOnBackground(bool pause) = 0;
    virtual void setMainLoopDelivery(bool on) = 0;
    // Initialises the service; `done` gets the status, or nullptr when initialisation failed.
    virtual void initialize(std::function<void(const AdInitStatus*)> done) = 0;

    // Consent information and forms.
    virtual void updateConsentInfo(const ConsentRequest& request, std::function<void(const std::string& error)> done) = 0;
    virtual bool canRequestAds() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool privacyOptionsRequired() const = 0;
    virtual void resetConsentInfo() = 0;
    // Shows the consent form when the player's region requires one and no choice is stored.
    virtual void loadAndShowConsentFormIfRequired(std::function<void(const std::string& error)> done) = 0;
    virtual void showPrivacyOptionsForm(std::function<void(const std::string& error)> done) = 0;

    // Full-screen adverts. `done` gets the new advert's handle, or 0 and an error.
    virtual void load(AdFormat format, const std::string& unitId,
                      std::function<void(AdHandle, const std::string& error)> done) = 0;
    virtual bool canShow(AdHandle ad) const = 0;
    // Shows the advert; a rewarded format calls `onReward` once the reward is earned (before
    // its closed event).
    virtual void show(AdHandle ad, std::function<void(const AdReward&)> onReward = {}) = 0;

    // Banners: created at the bottom of the screen, as wide as it; load() fills one.
    virtual AdHandle createBanner(const std::string& unitId) = 0;
    virtual void loadBanner(AdHandle banner) = 0;
    virtual void showBanner(AdHandle banner) = 0;
    virtual void hideBanner(AdHandle banner) = 0;

    // Both kinds.
    virtual void setEvents(AdHandle ad, AdEvents events) = 0;
    virtual std::string responseInfo(AdHandle ad) const = 0;
    virtual void destroy(AdHandle ad) = 0;

    // The network's published test unit id of a format.
    virtual std::string testUnitId(AdFormat format) const = 0;
};

}  // namespace ninesquare
