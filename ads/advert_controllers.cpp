// The advert controllers, the start-up controller and the consent controller.
#include "ads/advert_controllers.h"

#include "board/deployment_settings.h"
#include "platform/log.h"

namespace ninesquare {

// ---- shared ----------------------------------------------------------------------------------

const std::string& AdvertController::unitIdFor(AdFormat format) {
    // In test mode the service's test id is written over _adUnitId, so the reference returned is
    // to the member in both cases and holds whatever id was chosen last. Without a service the
    // stored id comes back unchanged.
    if (GoogleMobileAdsController::testModu && service != nullptr) _adUnitId = service->testUnitId(format);
    return _adUnitId;
}

// ---- banner ----------------------------------------------------------------------------------

void BannerViewController::CreateBannerView() {
    Log::write("Creating banner view.");
    const std::string& unit = unitIdFor(AdFormat::Banner);
    if (service == nullptr) return;
    // The old banner goes before its handle is overwritten; otherwise the controller could no
    // longer hide or destroy it.
    if (_bannerView != 0) DestroyAd();
    // An anchored banner as wide as the screen, at its bottom.
    _bannerView = service->createBanner(unit);
    // The handlers are attached straight after creation, before LoadAd() asks for a fill, so the
    // first loaded or failed result already finds them.
    AdEvents events;
    events.loaded = [](AdHandle) { Log::write("Banner view loaded an ad with response."); };
    events.loadFailed = [](AdHandle, const std::string& error) {
        Log::write("Banner view failed to load an ad with error : " + error);
    };
    events.paid = [](long long micros) { Log::write("Banner view paid " + std::to_string(micros) + "."); };
    events.impression = [] { Log::write("Banner view recorded an impression."); };
    events.clicked = [] { Log::write("Banner view was clicked."); };
    // This is the one banner handler that reaches the game. It captures this, so the controller
    // must outlive the banner's events.
    events.opened = [this] {
        Log::write("Banner view full screen content opened.");
        OnBannerAdOpeningEvent.raise();
    };
    events.closed = [] { Log::write("Banner view full screen content closed."); };
    service->setEvents(_bannerView, std::move(events));
    Log::write("Banner view created.");
}

void BannerViewController::LoadAd() {
    if (_bannerView == 0) CreateBannerView();
    Log::write("Loading banner ad.");
    if (service != nullptr && _bannerView != 0) service->loadBanner(_bannerView);
}

void BannerViewController::ShowAd() {
    // With a banner in hand the service is asked to show it, and it decides whether that needs a
    // load. With none, LoadAd() creates one and requests its fill; this path makes no showBanner()
    // call.
    if (_bannerView != 0 && service != nullptr) {
        service->showBanner(_bannerView);
        return;
    }
    Log::write("BannerAd Bulunamadı Tekrar yükleniyor..");
    LoadAd();
}

void BannerViewController::HideAd() {
    if (_bannerView != 0 && service != nullptr) service->hideBanner(_bannerView);
}

void BannerViewController::DestroyAd() {
    if (_bannerView == 0) return;
    Log::write("Destroying banner view.");
    if (service != nullptr) service->destroy(_bannerView);
    _bannerView = 0;
}

// ---- full-screen formats -----------------------------------------------------------------------

FullScreenAdController::FullScreenAdController(AdFormat format, const char* name, const char* notReadyLine)
    : format_(format), name_(name), notReadyLine_(notReadyLine) {}

InterstitialAdController::InterstitialAdController()
    : FullScreenAdController(AdFormat::Interstitial, "interstitial", "Interstitial ad is not ready yet.") {}

RewardedAdController::RewardedAdController()
    : FullScreenAdController(AdFormat::Rewarded, "rewarded", "Rewarded ad is not ready yet.") {}

RewardedInterstitialAdController::RewardedInterstitialAdController()
    : FullScreenAdController(AdFormat::RewardedInterstitial, "rewarded interstitial",
                             "Rewarded Interstitial ad is not ready yet.") {}

void FullScreenAdController::LoadAd() {
    const std::string unit = unitIdFor(format_);
    // The held advert is given up before the request goes out, so until the answer arrives
    // heldAd() is 0 and IsAdReady() says no.
    if (ad_ != 0) DestroyAd();
    Log::write(std::string("Loading ") + name_ + " ad.");
    if (service == nullptr) return;
    service->load(format_, unit, [this](AdHandle ad, const std::string& error) {
        // A handle of 0 or a non-empty message is a failure. ad_ is left as it is and no retry is
        // started here; the next IsAdReady() or ShowAd() that finds nothing to show does that.
        if (ad == 0 || !error.empty()) {
            Log::write(std::string(name_) + " ad failed to load an ad with error : " +
                       (error.empty() ? std::string("Unexpected error: the load returned neither an ad nor an error.") : error));
            return;
        }
        Log::write(std::string(name_) + " ad loaded with response : " + service->responseInfo(ad));
        // A later load replaces what an earlier one brought.
        if (ad_ != 0 && ad_ != ad) service->destroy(ad_);
        // Two loads can overlap: if both began with ad_ at 0 and bring handles 3 and 4 in that
        // order, 3 is destroyed and 4 is kept.
        ad_ = ad;
        AdEvents events;
        const std::string name = name_;
        events.paid = [name](long long micros) { Log::write(name + " ad paid " + std::to_string(micros) + "."); };
        events.impression = [name] { Log::write(name + " ad recorded an impression."); };
        events.clicked = [name] { Log::write(name + " ad was clicked."); };
        events.opened = [name] { Log::write(name + " ad full screen content opened."); };
        events.showFailed = [name](const std::string& why) {
            Log::write(name + " ad failed to open full screen content with error : " + why);
        };
        // Closing does not clear ad_ or load a successor. HouseAdNetwork refuses a second show of
        // a used handle, so the next readiness check starts the load, and LoadAd() drops the old
        // handle first.
        events.closed = [this, name] {
            Log::write(name + " ad full screen content closed.");
            closed();
        };
        service->setEvents(ad, std::move(events));
    });
}

bool FullScreenAdController::IsAdReady() {
    // A question with a side effect: a "no" also starts a load. Asking again before the answer
    // arrives starts another, and the callback in LoadAd() keeps the later arrival.
    if (ad_ != 0 && service != nullptr && service->canShow(ad_)) return true;
    Log::write(notReadyLine_);
    LoadAd();
    return false;
}

void FullScreenAdController::ShowAd() {
    // Repeats the readiness test, so a caller need not have asked IsAdReady(), and an advert that
    // can no longer be shown is replaced by a new load.
    if (ad_ != 0 && service != nullptr && service->canShow(ad_)) {
        Log::write(std::string("Showing ") + name_ + " ad.");
        if (format_ == AdFormat::Interstitial) {
            service->show(ad_);
        } else {
            const std::string name = name_;
            // The service calls this before the closed event, so earned() runs before closed() for
            // the same advert. A player who closes early gets closed() alone.
            service->show(ad_, [this, name](const AdReward& reward) {
                Log::write(name + " ad rewarded the user. Type: " + reward.type + ", amount: " +
                           std::to_string(static_cast<long long>(reward.amount)) + ".");
                earned();
            });
        }
        return;
    }
    Log::write(notReadyLine_);
    LoadAd();
}

void FullScreenAdController::DestroyAd() {
    if (ad_ == 0) return;
    Log::write(std::string("Destroying ") + name_ + " ad.");
    if (service != nullptr) service->destroy(ad_);
    // The handle is forgotten at once even if the service keeps the advert a little longer, as
    // HouseAdNetwork does with one that is still on screen.
    ad_ = 0;
}

// ---- consent ---------------------------------------------------------------------------------

void GoogleMobileAdsConsentController::start() {
    if (_privacyButton != nullptr) _privacyButton->setActive(false);
    if (onPrivacyButtonRefreshed) onPrivacyButtonRefreshed(false);
}

void GoogleMobileAdsConsentController::GatherConsent(std::function<void(const std::string&)> callback) {
    Log::write("Gathering consent.");
    // Here the callback runs inside the call, while with a service it runs later; a caller must
    // cope with both.
    if (service == nullptr) {
        if (callback) callback("No advertising service.");
        return;
    }
    ConsentRequest request;
    request.underAgeOfConsent = false;
    request.debugGeography = false;
    request.testDeviceIds = GoogleMobileAdsController::TestDeviceIds;
    service->updateConsentInfo(request, [this, callback = std::move(callback)](const std::string& updateError) {
        // Refreshed before the outcome is examined, so the button is brought up to date on the
        // error path too.
        UpdatePrivacyButton();
        if (!updateError.empty()) {
            if (callback) callback(updateError);
            return;
        }
        // A "yes" already stored, or a region that needs no consent, ends here with the empty
        // message for success and no form.
        if (CanRequestAds()) {
            if (callback) callback("");
            return;
        }
        service->loadAndShowConsentFormIfRequired([this, callback](const std::string& formError) {
            UpdatePrivacyButton();
            if (callback) callback(formError);
        });
    });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(std::function<void(const std::string&)> callback) {
    Log::write("Showing privacy options form.");
    if (service == nullptr) {
        if (callback) callback("No advertising service.");
        return;
    }
    service->showPrivacyOptionsForm([this, callback = std::move(callback)](const std::string& error) {
        UpdatePrivacyButton();
        if (callback) callback(error);
    });
}

bool GoogleMobileAdsConsentController::CanRequestAds() const { return service != nullptr && service->canRequestAds(); }

void GoogleMobileAdsConsentController::ResetConsentInformation() {
    if (service != nullptr) service->resetConsentInfo();
    UpdatePrivacyButton();
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    const bool required = service != nullptr && service->privacyOptionsRequired();
    if (_privacyButton != nullptr) _privacyButton->setActive(required);
    if (onPrivacyButtonRefreshed) onPrivacyButtonRefreshed(required);
}

// ---- start-up --------------------------------------------------------------------------------

bool GoogleMobileAdsController::testModu = false;
std::vector<std::string> GoogleMobileAdsController::TestDeviceIds;
GoogleMobileAdsController::InitState GoogleMobileAdsController::_isInitialized =
    GoogleMobileAdsController::InitState::NotStarted;

GoogleMobileAdsController::GoogleMobileAdsController() {
    // Exactly "1" turns test mode on; "true" or an empty setting leaves it off.
    testModu = DeploymentSettings::get("ads.testMode") == "1";
    TestDeviceIds = {"SIMULATOR", DeploymentSettings::get("ads.testDeviceId")};
    _isInitialized = InitState::NotStarted;
}

void GoogleMobileAdsController::awake() {
    if (_consentController == nullptr) _consentController = scene().findComponent<GoogleMobileAdsConsentController>();
}

void GoogleMobileAdsController::onDestroy() {
    testModu = false;
    TestDeviceIds.clear();
    _isInitialized = InitState::NotStarted;
}

void GoogleMobileAdsController::start() {
    if (service == nullptr) return;
    // The options go to the service before initialisation, which may follow below within this same
    // call.
    service->setIosAppPauseOnBackground(true);
    service->setMainLoopDelivery(true);
    AdRequestConfiguration configuration;
    configuration.childDirected = false;
    configuration.maxContentRating = "T";
    configuration.testDeviceIds = TestDeviceIds;
    service->setRequestConfiguration(configuration);

    // Consent kept from an earlier session starts the adverts without waiting for the update. The
    // callback below asks again, and the state check in InitializeGoogleMobileAds() makes that
    // second call do nothing unless the first attempt has failed by then.
    if (_consentController != nullptr && _consentController->CanRequestAds()) InitializeGoogleMobileAds();

    Log::write("Google Mobile Ads gathering consent.");
    if (_consentController == nullptr) return;
    _consentController->GatherConsent([this](const std::string& error) {
        if (!error.empty())
            Log::write("Failed to gather consent with error: " + error);
        else
            Log::write(std::string("Google Mobile Ads consent updated: ") + consentStatusName(service->consentStatus()));
        // Tested after an error as well, because a failed update need not take away permission the
        // player gave before.
        if (_consentController->CanRequestAds()) InitializeGoogleMobileAds();
    });
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    if (_isInitialized != InitState::NotStarted || service == nullptr) return;
    _isInitialized = InitState::Initializing;
    Log::write("Google Mobile Ads Initializing.");
    service->initialize([this](const AdInitStatus* status) {
        if (status == nullptr) {
            Log::write("Google Mobile Ads initialization failed.");
            // Back to NotStarted so that a later consent result or OpenPrivacyOptions() can try
            // again; in the other states the check at the top would refuse.
            _isInitialized = InitState::NotStarted;
            return;
        }
        for (const auto& [adapter, state] : status->adapters) Log::write("Adapter " + adapter + " is " + state);
        Log::write("Google Mobile Ads initialization complete.");
        _isInitialized = InitState::Initialized;
        // The full-screen adverts load now, so the first offer of the session has one ready.
        Log::write("Preloading full screen ads.");
        // An advert already held is left alone, since LoadAd() would destroy it first.
        if (auto* c = scene().findComponent<RewardedAdController>(); c != nullptr && c->heldAd() == 0) c->LoadAd();
        if (auto* c = scene().findComponent<InterstitialAdController>(); c != nullptr && c->heldAd() == 0) c->LoadAd();
        if (auto* c = scene().findComponent<RewardedInterstitialAdController>(); c != nullptr && c->heldAd() == 0)
            c->LoadAd();
    });
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    if (_consentController == nullptr) return;
    _consentController->ShowPrivacyOptionsForm([this](const std::string& error) {
        if (!error.empty())
            Log::write("Failed to show consent privacy form with error: " + error);
        else
            Log::write("Privacy form opened successfully.");
        // Consent given in the form starts the adverts at once.
        if (_consentController->CanRequestAds()) InitializeGoogleMobileAds();
    });
}

}  // namespace ninesquare
