// The game's own advert network: house adverts (tips about the game) drawn by the game itself
// as scene objects, with a consent form of our own. Nothing is sent anywhere.
//
// What a caller must know:
// - It is a behaviour in the game scene; every result is a delayed call of that scene, so it
//   arrives on the frame loop after the configured latency (never inside the asking call).
// - Its settings are deployment settings (board/deployment_settings.h, "ads.*"): load latency,
//   fill rate, failures, watch times and whether the player's region requires consent. The fill
//   is a counter, not a random draw: with fill f, request n (from 0) is filled exactly when
//   floor((n + 1) f) > floor(n f), so 0.5 fills every second request, 1 every one, 0 none.
// - The consent choice is kept in the store (PlayerPrefsManager::GetReklamIzni).
// - The views (banner strip, full-screen card, consent form) are built by the scene builder
//   and handed over in HouseAdViews; the network only shows, hides and fills them.
#pragma once

#include "ads/advert_service.h"
#include "i18n/text_keys.h"
#include "platform/engine/engine.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ninesquare {

struct HouseAdSettings {
    float initSeconds = 0.2f;         // initialisation and consent answers
    float loadSeconds = 1.5f;         // one advert load
    double fill = 1.0;                // share of requests that get an advert
    std::string failure = "none";     // none, init, load, show, consent
    float rewardSeconds = 5.0f;       // a rewarded advert earns its reward after this
    float interstitialSeconds = 3.0f; // an interstitial can be closed after this
    bool consentRequired = false;     // the player's region requires consent

    // The values of the deployment settings now (unreadable numbers keep the defaults).
    static HouseAdSettings fromDeployment();
};

// The scene objects the network draws with. Any may be null (nothing is drawn there).
struct HouseAdViews {
    // The banner strip at the bottom of the canvas (a button: a tap opens its page).
    GameObject* banner = nullptr;
    Text* bannerBadge = nullptr;
    Text* bannerText = nullptr;
    Image* bannerIcon = nullptr;
    // The full-screen card (blocks everything below it).
    GameObject* card = nullptr;
    Text* cardBadge = nullptr;
    Text* cardText = nullptr;
    Image* cardIcon = nullptr;
    Text* cardCountdown = nullptr;   // seconds left
    GameObject* cardCountdownRing = nullptr;  // shown with the countdown (else its label is)
    Text* cardRewardLine = nullptr;  // what the rewarded formats promise
    GameObject* cardRewardBand = nullptr;     // shown with the reward line (else its label is)
    GameObject* cardClose = nullptr; // the close control
    // The consent form.
    GameObject* consentForm = nullptr;
    Text* consentTitle = nullptr;
    Text* consentText = nullptr;
    Text* consentYes = nullptr;
    Text* consentNo = nullptr;
    // The tint of an advert's picture in the current theme (given whether the picture keeps its
    // own colours); empty: pictures keep the tint they have.
    std::function<Color(bool ownColours)> iconTint;
    // Whether a panel covers the board (the banner stays out of sight then).
    std::function<bool()> boardCovered;
    // The interface language of the texts (SistemDili).
    std::function<int()> language;
};

class HouseAdNetwork : public Behaviour, public AdvertService {
public:
    explicit HouseAdNetwork(HouseAdSettings settings = HouseAdSettings::fromDeployment());
    ~HouseAdNetwork() override;

    void setViews(HouseAdViews views) { views_ = std::move(views); }
    HouseAdSettings& settings() { return settings_; }

    // The live network of the scene, if any (the clock pauses while it covers the game).
    static HouseAdNetwork* current();
    // Whether a full-screen advert, its page or the consent form is on screen.
    bool coversGame() const;
    // Whether the game is paused under it: it covers the game and the start-up asked for the
    // app to pause while in the background (setIosAppPauseOnBackground).
    bool pausesGame() const;

    // Controls of the views (bound by the scene builder).
    void closePressed();
    void bannerPressed();
    void consentChosen(bool personalised);
    // The back key while it covers the game: closes the advert once its close control shows
    // (the consent form waits for an answer).
    void backPressed();

    // What tests and tools may look at.
    int loadsStarted(AdFormat format) const;
    int initializeCalls() const { return initializeCalls_; }
    AdHandle showing() const { return showing_; }
    float shownSeconds() const { return shownFor_; }
    bool bannerVisible() const;

    // Behaviour.
    void start() override;
    void update(float dt) override;
    void onDestroy() override;
    bool needsFrames() const override;

    // AdvertService.
    void setRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void setIosAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void setMainLoopDelivery(bool on) override { mainLoopDelivery_ = on; }
    void initialize(std::function<void(const AdInitStatus*)> done) override;
    void updateConsentInfo(const ConsentRequest& request, std::function<void(const std::string&)> done) override;
    bool canRequestAds() const override;
    ConsentStatus consentStatus() const override;
    bool privacyOptionsRequired() const override;
    void resetConsentInfo() override;
    void loadAndShowConsentFormIfRequired(std::function<void(const std::string&)> done) override;
    void showPrivacyOptionsForm(std::function<void(const std::string&)> done) override;
    void load(AdFormat format, const std::string& unitId, std::function<void(AdHandle, const std::string&)> done) override;
    bool canShow(AdHandle ad) const override;
    void show(AdHandle ad, std::function<void(const AdReward&)> onReward) override;
    AdHandle createBanner(const std::string& unitId) override;
    void loadBanner(AdHandle banner) override;
    void showBanner(AdHandle banner) override;
    void hideBanner(AdHandle banner) override;
    void setEvents(AdHandle ad, AdEvents events) override;
    std::string responseInfo(AdHandle ad) const override;
    void destroy(AdHandle ad) override;
    std::string testUnitId(AdFormat format) const override;

private:
    struct Ad {
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        bool loaded = false;
        bool loading = false;
        bool used = false;     // a full-screen advert shows once
        bool visible = false;  // a banner the game asked to show
        bool test = false;
        int tip = 0;
        AdEvents events;
    };
    enum class Screen { None, Advert, BannerPage };

    // Runs fn on the frame loop after `seconds`, unless this network is gone by then.
    void later(float seconds, std::function<void()> fn);
    // Runs fn once initialisation has completed (at once when it has), or fails it.
    void whenInitialised(std::function<void(const std::string& error)> fn);
    // The error of a load asked now, if any, before latency and fill.
    std::string requestError(const std::string& unitId) const;
    bool nextRequestFilled();
    std::string text(TextKey key) const;
    Ad* find(AdHandle ad);
    const Ad* find(AdHandle ad) const;
    void refreshBanner();
    void openCard(const Ad& ad, Screen screen);
    void refreshCard();
    void hideCard();
    void openConsentForm(std::function<void(const std::string&)> done);

    HouseAdSettings settings_;
    HouseAdViews views_;
    AdRequestConfiguration configuration_;
    std::map<AdHandle, Ad> ads_;
    AdHandle nextHandle_ = 1;
    std::array<int, 4> loadsStarted_{};
    long long requests_ = 0;
    int nextTip_ = 0;
    int initializeCalls_ = 0;
    enum class Init { NotStarted, Running, Done, Failed } init_ = Init::NotStarted;
    std::vector<std::function<void(const std::string&)>> waitingForInit_;
    bool consentInfoUpdated_ = false;
    bool pauseOnBackground_ = false;
    bool mainLoopDelivery_ = false;

    // The full-screen card.
    Screen screen_ = Screen::None;
    AdHandle showing_ = 0;
    AdHandle destroyAfterClose_ = 0;  // destroyed while on screen
    float shownFor_ = 0.0f;
    bool rewardReached_ = false;
    int shownSecondsLeft_ = -1;
    std::function<void(const AdReward&)> onReward_;
    std::function<void(const std::string&)> consentDone_;
    bool bannerShownOnScreen_ = false;
};

}  // namespace ninesquare
