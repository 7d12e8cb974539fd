// The controllers between the game and the advertising service: one per advert format (load,
// readiness, show, scene events for the game), the start-up controller that starts the service
// once consent allows it, and the consent controller.
//
// What a caller must know:
// - Each is a behaviour with one instance in the game scene; `service` is set by the scene
//   builder before the first frame. Without a service every advert is "not ready".
// - Scene events are lists of handlers the scene binds (the game's advert handlers).
// - Unit ids, the test switch and the test-device id are deployment settings ("ads.*");
//   in test mode every controller uses the service's test unit id of its format.
#pragma once

#include "ads/advert_service.h"
#include "platform/engine/engine.h"

#include <functional>
#include <string>
#include <vector>

namespace ninesquare {

// A list of handlers bound in the scene; raising it calls them in order.
class SceneEvent {
public:
    void add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    void raise() const {
        for (const auto& h : handlers_) h();
    }
    std::size_t size() const { return handlers_.size(); }

private:
    std::vector<std::function<void()>> handlers_;
};

class AdvertController : public Behaviour {
public:
    AdvertService* service = nullptr;
    std::string _adUnitId;
    bool needsFrames() const override { return false; }

protected:
    // The unit id to use now: the service's test id of the format in test mode.
    const std::string& unitIdFor(AdFormat format);
};

class BannerViewController : public AdvertController {
public:
    SceneEvent OnBannerAdOpeningEvent;
    AdHandle _bannerView = 0;

    void CreateBannerView();
    void LoadAd();
    void ShowAd();
    void HideAd();
    void DestroyAd();
};

// The shape the interstitial, rewarded and rewarded interstitial controllers share.
class FullScreenAdController : public AdvertController {
public:
    void LoadAd();
    bool IsAdReady();
    void ShowAd();
    void DestroyAd();
    // The advert held (0: none).
    AdHandle heldAd() const { return ad_; }

protected:
    FullScreenAdController(AdFormat format, const char* name, const char* notReadyLine);
    // Raised after the service reports the full-screen content closed, and after a reward.
    virtual void closed() = 0;
    virtual void earned() {}

private:
    AdFormat format_;
    const char* name_;          // "rewarded", as the log lines name the format
    const char* notReadyLine_;
    AdHandle ad_ = 0;
};

class InterstitialAdController : public FullScreenAdController {
public:
    InterstitialAdController();
    SceneEvent UserClosedInterstitialAdEvent;

protected:
    void closed() override { UserClosedInterstitialAdEvent.raise(); }
};

class RewardedAdController : public FullScreenAdController {
public:
    RewardedAdController();
    SceneEvent UserEarnedRewardAdEvent;
    SceneEvent UserClosedRewardAdEvent;

protected:
    void closed() override { UserClosedRewardAdEvent.raise(); }
    void earned() override { UserEarnedRewardAdEvent.raise(); }
};

class RewardedInterstitialAdController : public FullScreenAdController {
public:
    RewardedInterstitialAdController();
    SceneEvent UserEarnedRewardInterstitialAdEvent;
    SceneEvent UserClosedRewardInterstitialAdEvent;

protected:
    void closed() override { UserClosedRewardInterstitialAdEvent.raise(); }
    void earned() override { UserEarnedRewardInterstitialAdEvent.raise(); }
};

// Gathers consent and shows the privacy options form; shows the privacy button exactly when
// the service says privacy options are required.
class GoogleMobileAdsConsentController : public Behaviour {
public:
    AdvertService* service = nullptr;
    GameObject* _privacyButton = nullptr;
    // Told after each refresh of the privacy button (the scene lays out the row it sits in).
    std::function<void(bool shown)> onPrivacyButtonRefreshed;

    void start() override;
    bool needsFrames() const override { return false; }

    void GatherConsent(std::function<void(const std::string& error)> callback);
    void ShowPrivacyOptionsForm(std::function<void(const std::string& error)> callback);
    bool CanRequestAds() const;
    void ResetConsentInformation();

private:
    void UpdatePrivacyButton();
};

// Starts the advertising service once consent allows it.
class GoogleMobileAdsController : public Behaviour {
public:
    enum class InitState { NotStarted, Initializing, Initialized };

    AdvertService* service = nullptr;
    GoogleMobileAdsConsentController* _consentController = nullptr;

    // Class-wide, as the service's own settings are: filled from the deployment settings when
    // the controller is created, back to the defaults when it goes.
    static bool testModu;
    static std::vector<std::string> TestDeviceIds;
    static InitState _isInitialized;

    GoogleMobileAdsController();
    void awake() override;
    void start() override;
    void onDestroy() override;
    bool needsFrames() const override { return false; }

    // Bound to the privacy button: opens the privacy options form.
    void OpenPrivacyOptions();
    void InitializeGoogleMobileAds();
};

}  // namespace ninesquare
