// The house advert network: loads with latency and a counted fill, the banner strip, the
// full-screen card with its countdown and close control, and the consent form.
#include "ads/house_ad_network.h"

#include "board/deployment_settings.h"
#include "i18n/language_resources.h"
#include "platform/engine/utf8.h"
#include "storage/player_prefs_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ninesquare {
namespace {

HouseAdNetwork* liveNetwork = nullptr;

struct Tip {
    TextKey text;
    const char* icon;
    bool ownColours;  // the trophy and the lamp keep their gold; the plain glyphs take the tint
};
// What the house adverts tell: the other difficulties, the daily lamps and the game's helpers.
constexpr Tip kTips[] = {
    {TextKey::reklamIpucu1, "trophy", true}, {TextKey::reklamIpucu2, "gift", false},
    {TextKey::reklamIpucu3, "magnifier", false}, {TextKey::reklamIpucu4, "lamp", true},
    {TextKey::reklamIpucu5, "note", false},
};

void paint(Image* icon, const Tip& tip, const std::function<Color(bool)>& tint) {
    if (icon == nullptr) return;
    icon->setSprite(tip.icon);
    if (tint) icon->setColor(tint(tip.ownColours));
}
// Derived from the table, so a tip added there joins the rotation in load() and loadBanner()
// without further change.
constexpr int kTipCount = static_cast<int>(sizeof kTips / sizeof kTips[0]);

float number(std::string_view key, float fallback) {
    const std::string& v = DeploymentSettings::get(key);
    char* end = nullptr;
    // strtod reads the leading number, so "2.5s" gives 2.5. An empty or wordy setting leaves `end`
    // at the start, and that, a negative, "nan" or "inf" gives the fallback; 0 is accepted.
    const double d = std::strtod(v.c_str(), &end);
    if (end == v.c_str() || !std::isfinite(d) || d < 0) return fallback;
    return static_cast<float>(d);
}

std::size_t slot(AdFormat f) { return static_cast<std::size_t>(f); }

void setShown(GameObject* o, bool on) {
    if (o != nullptr) o->setActive(on);
}
void write(Text* t, const std::string& s) {
    if (t != nullptr) t->setText(s);
}

// Puts the layer holding `o` last among the top-level objects, so it draws over everything,
// copies made on top of the scene since (a celebration) included.
void bringToFront(GameObject* o) {
    if (GameObject* layer = o != nullptr ? o->parent() : nullptr) layer->setAsLastSibling();
}

// The width of a text in ems, estimated from its glyphs (ideographs and Hangul about a full
// em, the rest about 0.62).
float ems(const std::string& s) {
    float em = 0.0f;
    // Counts code points, not bytes, so a precomposed accented letter weighs one glyph. Two
    // ideographs and three Latin letters come to 2 + 1.86 = 3.86 ems.
    for (char32_t c : utf8ToUtf32(s)) em += c >= 0x2E80 ? 1.0f : 0.62f;
    return em;
}

// Writes a one-line text at the largest size up to `size` that fits its rect; a text too long
// for one line at 22 units takes two lines.
void writeFitted(Text* t, const std::string& s, float size) {
    if (t == nullptr) return;
    t->setText(s);
    const Rect r = t->gameObject().rect();
    // At least 1 em, so an empty text does not divide by zero.
    const float em = std::max(1.0f, ems(s));
    // For a rect 540 wide and a size of 27, 30 letters make 18.6 ems, which would fit at about 29,
    // so 27 is used. 50 letters make 31 ems and fit at about 17.4, below 22, so the text wraps.
    const float oneLine = std::min(size, r.w / em);
    if (oneLine >= 22.0f) {
        t->setWrap(false);
        t->setFontSize(oneLine);
    } else {
        t->setWrap(true);
        // Two lines of 1.2 times the font size must fit the height, and the 0.9 keeps a tenth of
        // the width spare because a wrap seldom fills both lines. The 31-em text in a rect 540 by
        // 60 gets the smaller of 25 and about 31.4.
        t->setFontSize(std::min(r.h / 2.4f, 2.0f * r.w / em * 0.9f));
    }
}

// Writes a badge's word and makes its pill (the label's parent) as wide as the word, from an
// estimate of the glyph widths (ideographs and Hangul about a full em, the rest about 0.62).
void writeBadge(Text* t, const std::string& s) {
    if (t == nullptr) return;
    t->setText(s);
    GameObject* pill = t->gameObject().parent();
    if (pill == nullptr) return;
    // Two letters at size 20 are 24.8 wide with a pad of 18, so the pill becomes 60.8. The label
    // starts at 9 and is 42.8 wide, which leaves 9 at the right end as well.
    const float inner = ems(s) * t->fontSize();
    const float pad = t->fontSize() * 0.9f;
    Rect r = pill->rect();
    r.w = inner + 2 * pad;
    pill->setRect(r);
    t->gameObject().setRect(Rect{pad * 0.5f, 0, inner + pad, r.h});
}

}  // namespace

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded interstitial";
    }
    return "";
}

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "";
}

HouseAdSettings HouseAdSettings::fromDeployment() {
    HouseAdSettings s;
    s.loadSeconds = number("ads.latency", s.loadSeconds);
    // number() refuses negatives, so the share ends up between 0 and 1: "1.5" becomes 1.
    s.fill = std::min(1.0f, number("ads.fill", 1.0f));
    // Kept as a word and compared where it matters: "init", "consent", "load" or "show" makes that
    // step fail.
    s.failure = DeploymentSettings::get("ads.failure");
    s.rewardSeconds = number("ads.rewardSeconds", s.rewardSeconds);
    s.interstitialSeconds = number("ads.interstitialSeconds", s.interstitialSeconds);
    const std::string& region = DeploymentSettings::get("ads.consentRegion");
    // Any other region, an empty one included, needs no consent.
    s.consentRequired = region == "eea" || region == "required";
    return s;
}

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings) : settings_(std::move(settings)) { liveNetwork = this; }

HouseAdNetwork::~HouseAdNetwork() {
    // A newer network may have taken the pointer since, and the end of an older one must not clear
    // it.
    if (liveNetwork == this) liveNetwork = nullptr;
}

HouseAdNetwork* HouseAdNetwork::current() { return liveNetwork; }

void HouseAdNetwork::onDestroy() {
    if (liveNetwork == this) liveNetwork = nullptr;
}

bool HouseAdNetwork::coversGame() const {
    return screen_ != Screen::None || (views_.consentForm != nullptr && views_.consentForm->activeSelf());
}

bool HouseAdNetwork::pausesGame() const { return pauseOnBackground_ && coversGame(); }

void HouseAdNetwork::start() {
    setShown(views_.banner, false);
    setShown(views_.card, false);
    setShown(views_.consentForm, false);
}

void HouseAdNetwork::update(float dt) {
    // The time runs for full-screen adverts alone; a banner's page has no countdown.
    if (screen_ == Screen::Advert) {
        shownFor_ += dt;
        refreshCard();
    }
    refreshBanner();
}

bool HouseAdNetwork::needsFrames() const { return screen_ == Screen::Advert; }

// Zero delays go through scene().invoke() too, so a result reaches its handler after the asking
// call has returned.
void HouseAdNetwork::later(float seconds, std::function<void()> fn) { scene().invoke(seconds, std::move(fn), this); }

std::string HouseAdNetwork::text(TextKey key) const {
    return std::string(LanguageResources::text(views_.language ? views_.language() : LanguageResources::kEnglish, key));
}

HouseAdNetwork::Ad* HouseAdNetwork::find(AdHandle ad) {
    // The pointer is good until the advert is erased, so delayed handlers keep the handle and look
    // it up again instead of keeping the pointer.
    const auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

const HouseAdNetwork::Ad* HouseAdNetwork::find(AdHandle ad) const {
    const auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

int HouseAdNetwork::loadsStarted(AdFormat format) const { return loadsStarted_[slot(format)]; }

// ---- start-up ----------------------------------------------------------------------------------

void HouseAdNetwork::setRequestConfiguration(const AdRequestConfiguration& configuration) {
    configuration_ = configuration;
}

void HouseAdNetwork::initialize(std::function<void(const AdInitStatus*)> done) {
    ++initializeCalls_;
    init_ = Init::Running;
    later(settings_.initSeconds, [this, done = std::move(done)] {
        const bool failed = settings_.failure == "init";
        // Set before `done` runs: the start-up controller preloads from inside it, and those loads
        // must find start-up finished rather than join the waiting list.
        init_ = failed ? Init::Failed : Init::Done;
        if (done) {
            if (failed) {
                done(nullptr);
            } else {
                // The status lives on this stack frame; a handler that wants it later must copy
                // it.
                AdInitStatus status;
                status.adapters["HouseAdNetwork"] = "Ready";
                done(&status);
            }
        }
        // Taken out before the calls, so a function that queues another request does not alter the
        // list being walked.
        auto waiting = std::move(waitingForInit_);
        waitingForInit_.clear();
        for (auto& fn : waiting) fn(failed ? "The advertising service did not start." : "");
    });
}

void HouseAdNetwork::whenInitialised(std::function<void(const std::string&)> fn) {
    // An empty message tells `fn` to go ahead. After a failed start, requests keep failing until
    // another initialize() is begun.
    switch (init_) {
        case Init::Done: fn(""); break;
        case Init::Failed: fn("The advertising service did not start."); break;
        // Requests made before start-up wait for it, as the service starts itself for them.
        case Init::NotStarted:
        case Init::Running: waitingForInit_.push_back(std::move(fn)); break;
    }
}

// ---- consent -----------------------------------------------------------------------------------

void HouseAdNetwork::updateConsentInfo(const ConsentRequest& request, std::function<void(const std::string&)> done) {
    (void)request;
    later(settings_.initSeconds, [this, done = std::move(done)] {
        // A failed update leaves consentInfoUpdated_ as it was, so an earlier success still
        // counts.
        if (settings_.failure == "consent") {
            if (done) done("Consent information could not be updated.");
            return;
        }
        consentInfoUpdated_ = true;
        if (done) done("");
    });
}

bool HouseAdNetwork::canRequestAds() const {
    // The stored choice is 0 for none, 1 for yes and 2 for no. Where consent is required 1 alone
    // permits requests; elsewhere the choice does not matter.
    return !settings_.consentRequired || PlayerPrefsManager::GetReklamIzni() == 1;
}

ConsentStatus HouseAdNetwork::consentStatus() const {
    if (!consentInfoUpdated_) return ConsentStatus::Unknown;
    if (!settings_.consentRequired) return ConsentStatus::NotRequired;
    // A stored "no" is Obtained too, since the player has answered:
    // loadAndShowConsentFormIfRequired() then opens no form, though canRequestAds() stays false.
    return PlayerPrefsManager::GetReklamIzni() == 0 ? ConsentStatus::Required : ConsentStatus::Obtained;
}

bool HouseAdNetwork::privacyOptionsRequired() const { return settings_.consentRequired && consentInfoUpdated_; }

void HouseAdNetwork::resetConsentInfo() {
    PlayerPrefsManager::SetReklamIzni(0);
    consentInfoUpdated_ = false;
    refreshBanner();
}

void HouseAdNetwork::loadAndShowConsentFormIfRequired(std::function<void(const std::string&)> done) {
    if (consentStatus() == ConsentStatus::Required) {
        openConsentForm(std::move(done));
        return;
    }
    later(0.0f, [done = std::move(done)] {
        if (done) done("");
    });
}

void HouseAdNetwork::showPrivacyOptionsForm(std::function<void(const std::string&)> done) {
    if (!privacyOptionsRequired()) {
        later(0.0f, [done = std::move(done)] {
            if (done) done("No privacy options are required in this region.");
        });
        return;
    }
    openConsentForm(std::move(done));
}

void HouseAdNetwork::openConsentForm(std::function<void(const std::string&)> done) {
    // consentDone_ doubles as the mark of an open form. A second request is turned away instead of
    // replacing the callback of the first.
    if (consentDone_ || views_.consentForm == nullptr) {
        // `busy` is worked out now, because the form may have been closed by the time the answer
        // is given.
        later(0.0f, [done = std::move(done), busy = static_cast<bool>(consentDone_)] {
            if (done) done(busy ? "A consent form is already on screen." : "No consent form can be shown.");
        });
        return;
    }
    consentDone_ = std::move(done);
    write(views_.consentTitle, text(TextKey::reklamIzniBaslik));
    write(views_.consentText, text(TextKey::reklamIzniMetni));
    write(views_.consentYes, text(TextKey::reklamIzniEvet));
    write(views_.consentNo, text(TextKey::reklamIzniHayir));
    bringToFront(views_.consentForm);
    setShown(views_.consentForm, true);
    refreshBanner();
}

void HouseAdNetwork::consentChosen(bool personalised) {
    // A press without a pending callback is ignored, and so is a second press, as the callback is
    // taken out below.
    if (!consentDone_) return;
    PlayerPrefsManager::SetReklamIzni(personalised ? 1 : 2);
    // Hidden before the refresh, since an active form counts as covering the game and would keep
    // the banner away.
    setShown(views_.consentForm, false);
    refreshBanner();
    auto done = std::move(consentDone_);
    consentDone_ = {};
    later(0.0f, [done = std::move(done)] { done(""); });
}

// ---- full-screen adverts -------------------------------------------------------------------

std::string HouseAdNetwork::requestError(const std::string& unitId) const {
    if (unitId.empty()) return "Invalid ad unit id.";
    if (!canRequestAds()) return "Ads may not be requested without the player's consent.";
    return "";
}

bool HouseAdNetwork::nextRequestFilled() {
    const long long n = requests_++;
    const double f = settings_.fill;
    // A request is filled when the running total of n * fill passes a whole number. With 0.5, n =
    // 0 compares 0 with 0 and fails, n = 1 compares 1 with 0 and fills, so alternate requests
    // succeed; 1 fills them all and 0 none.
    return std::floor(static_cast<double>(n + 1) * f) > std::floor(static_cast<double>(n) * f);
}

void HouseAdNetwork::load(AdFormat format, const std::string& unitId,
                          std::function<void(AdHandle, const std::string&)> done) {
    ++loadsStarted_[slot(format)];
    // An empty id or lacking consent is reported without waiting for start-up, and does not use up
    // a turn in nextRequestFilled().
    const std::string error = requestError(unitId);
    if (!error.empty()) {
        later(0.0f, [done = std::move(done), error] {
            if (done) done(0, error);
        });
        return;
    }
    whenInitialised([this, format, unitId, done = std::move(done)](const std::string& startError) {
        if (!startError.empty()) {
            later(0.0f, [done, startError] {
                if (done) done(0, startError);
            });
            return;
        }
        const bool failing = settings_.failure == "load";
        // Decided when the request goes out, not when the latency ends, so fills follow the order
        // of requests. A forced failure takes no turn.
        const bool filled = !failing && nextRequestFilled();
        later(settings_.loadSeconds, [this, format, unitId, done, failing, filled] {
            if (failing || !filled) {
                if (done) done(0, failing ? "Network error: the ad could not be loaded." : "No fill.");
                return;
            }
            const AdHandle h = nextHandle_++;
            Ad& ad = ads_[h];
            ad.format = format;
            ad.unitId = unitId;
            ad.loaded = true;
            ad.test = unitId == testUnitId(format);
            // Banners draw from the same counter, so tips rotate over both kinds: with five tips,
            // the sixth advert repeats the first one's.
            ad.tip = nextTip_++ % kTipCount;
            if (done) done(h, "");
        });
    });
}

bool HouseAdNetwork::canShow(AdHandle ad) const {
    const Ad* a = find(ad);
    // An advert may be shown once, with no other card up. Consent is asked again because it may
    // have been withdrawn since the load.
    return a != nullptr && a->format != AdFormat::Banner && a->loaded && !a->used && screen_ == Screen::None &&
           canRequestAds();
}

void HouseAdNetwork::show(AdHandle ad, std::function<void(const AdReward&)> onReward) {
    Ad* a = find(ad);
    if (a == nullptr) return;
    auto failed = [this, ad](std::string why) {
        // The advert is looked up when the event is due, as it may have been destroyed meanwhile.
        later(0.0f, [this, ad, why] {
            if (const Ad* gone = find(ad); gone != nullptr && gone->events.showFailed) gone->events.showFailed(why);
        });
    };
    // Refused before it is marked used, so an advert turned down because another is on screen can
    // be shown afterwards.
    if (!canShow(ad)) {
        failed("The ad is not ready to be shown.");
        return;
    }
    // A forced "show" failure below still spends the advert.
    a->used = true;
    if (settings_.failure == "show") {
        failed("The ad could not be shown.");
        return;
    }
    onReward_ = std::move(onReward);
    // Must precede openCard(), whose refreshCard() reads showing_ to learn the format and the
    // waiting time.
    showing_ = ad;
    openCard(*a, Screen::Advert);
    later(0.0f, [this, ad] {
        if (const Ad* s = find(ad)) {
            if (s->events.opened) s->events.opened();
            if (s->events.impression) s->events.impression();
        }
    });
}

void HouseAdNetwork::openCard(const Ad& ad, Screen screen) {
    screen_ = screen;
    shownFor_ = 0.0f;
    rewardReached_ = false;
    // No countdown value is negative, so -1 makes the first refreshCard() draw the card.
    shownSecondsLeft_ = -1;
    const Tip& tip = kTips[ad.tip % kTipCount];
    writeBadge(views_.cardBadge, text(ad.test ? TextKey::reklamTestEtiketi : TextKey::reklamEtiketi));
    write(views_.cardText, text(tip.text));
    paint(views_.cardIcon, tip, views_.iconTint);
    bringToFront(views_.card);
    setShown(views_.card, true);
    refreshCard();
    refreshBanner();
}

void HouseAdNetwork::refreshCard() {
    // For a banner's page showing_ is 0, so nothing is found and the card counts as not rewarded.
    const Ad* a = find(showing_);
    const bool page = screen_ == Screen::BannerPage;
    const bool rewarded = a != nullptr && (a->format == AdFormat::Rewarded || a->format == AdFormat::RewardedInterstitial);
    const float wait = page ? 0.0f : (rewarded ? settings_.rewardSeconds : settings_.interstitialSeconds);
    if (rewarded && !rewardReached_ && shownFor_ >= wait) rewardReached_ = true;
    // Rounds up: with a wait of 5, 0.4 seconds in shows 5, 4.2 seconds in shows 1, and 5 seconds
    // in shows 0.
    const int left = shownFor_ >= wait ? 0 : static_cast<int>(std::ceil(wait - shownFor_));
    // The views are touched when the displayed second changes. The reward flag is set above this,
    // and turns in the same pass that brings `left` to 0, so the reward line is rewritten then.
    if (left == shownSecondsLeft_) return;
    shownSecondsLeft_ = left;
    // The countdown runs in the close control's corner; an interstitial's close control
    // appears when it ends, a rewarded advert's may be used at any time (without the reward).
    setShown(views_.cardClose, page || rewarded || left == 0);
    if (views_.cardCountdown != nullptr) {
        setShown(views_.cardCountdownRing != nullptr ? views_.cardCountdownRing : &views_.cardCountdown->gameObject(), left > 0);
        views_.cardCountdown->setText(std::to_string(left));
    }
    if (views_.cardRewardLine != nullptr) {
        setShown(views_.cardRewardBand != nullptr ? views_.cardRewardBand : &views_.cardRewardLine->gameObject(), rewarded);
        views_.cardRewardLine->setText(text(rewardReached_ ? TextKey::reklamOdulHazir : TextKey::reklamOdulBekle));
    }
}

void HouseAdNetwork::hideCard() {
    screen_ = Screen::None;
    setShown(views_.card, false);
    refreshBanner();
}

void HouseAdNetwork::closePressed() {
    if (screen_ == Screen::BannerPage) {
        hideCard();
        for (auto& [h, ad] : ads_)
            if (ad.format == AdFormat::Banner && ad.events.closed) later(0.0f, ad.events.closed);
        return;
    }
    if (screen_ != Screen::Advert) return;
    // What the delayed calls need is copied and the state reset first, so a handler that shows
    // another advert finds the screen free.
    const AdHandle ad = showing_;
    const bool earned = rewardReached_;
    auto reward = std::move(onReward_);
    onReward_ = {};
    showing_ = 0;
    hideCard();
    // The reward comes first, then the closed event, each on the frame loop.
    if (earned && reward) later(0.0f, [reward] { reward(AdReward{"reward", 1}); });
    later(0.0f, [this, ad] {
        if (const Ad* a = find(ad); a != nullptr && a->events.closed) a->events.closed();
        // Erased after the event, which still needs the advert's handlers.
        if (destroyAfterClose_ == ad) {
            destroyAfterClose_ = 0;
            ads_.erase(ad);
        }
    });
}

void HouseAdNetwork::backPressed() {
    // Follows the close control, so back cannot skip an interstitial's countdown.
    if (screen_ != Screen::None && views_.cardClose != nullptr && views_.cardClose->activeSelf()) closePressed();
}

// ---- banners -------------------------------------------------------------------------------

AdHandle HouseAdNetwork::createBanner(const std::string& unitId) {
    const AdHandle h = nextHandle_++;
    Ad& ad = ads_[h];
    ad.format = AdFormat::Banner;
    ad.unitId = unitId;
    ad.test = unitId == testUnitId(AdFormat::Banner);
    return h;
}

void HouseAdNetwork::loadBanner(AdHandle banner) {
    Ad* a = find(banner);
    // One load at a time; a banner already filled may be loaded again and then takes a new tip.
    if (a == nullptr || a->format != AdFormat::Banner || a->loading) return;
    ++loadsStarted_[slot(AdFormat::Banner)];
    a->loading = true;
    auto finish = [this, banner](const std::string& error) {
        Ad* b = find(banner);
        if (b == nullptr) return;
        // Cleared before the handlers run, so one of them may ask for another load.
        b->loading = false;
        if (!error.empty()) {
            if (b->events.loadFailed) b->events.loadFailed(banner, error);
            return;
        }
        b->loaded = true;
        b->tip = nextTip_++ % kTipCount;
        if (b->events.loaded) b->events.loaded(banner);
        refreshBanner();
    };
    const std::string error = requestError(a->unitId);
    if (!error.empty()) {
        later(0.0f, [finish, error] { finish(error); });
        return;
    }
    whenInitialised([this, finish](const std::string& startError) {
        if (!startError.empty()) {
            later(0.0f, [finish, startError] { finish(startError); });
            return;
        }
        const bool failing = settings_.failure == "load";
        const bool filled = !failing && nextRequestFilled();
        later(settings_.loadSeconds, [finish, failing, filled] {
            finish(failing ? "Network error: the ad could not be loaded." : (filled ? "" : "No fill."));
        });
    });
}

void HouseAdNetwork::showBanner(AdHandle banner) {
    Ad* a = find(banner);
    if (a == nullptr || a->format != AdFormat::Banner) return;
    // Remembered even while nothing is loaded: when the load succeeds, refreshBanner() sees the
    // wish and can show the strip.
    a->visible = true;
    // A banner that has nothing to show tries again.
    if (!a->loaded && !a->loading) loadBanner(banner);
    refreshBanner();
}

void HouseAdNetwork::hideBanner(AdHandle banner) {
    if (Ad* a = find(banner)) a->visible = false;
    refreshBanner();
}

bool HouseAdNetwork::bannerVisible() const { return views_.banner != nullptr && views_.banner->activeSelf(); }

void HouseAdNetwork::refreshBanner() {
    if (views_.banner == nullptr) return;
    const Ad* shown = nullptr;
    for (const auto& [h, ad] : ads_)
        if (ad.format == AdFormat::Banner && ad.visible && ad.loaded) shown = &ad;
    const bool covered = (views_.boardCovered && views_.boardCovered()) || coversGame();
    const bool on = shown != nullptr && !covered && canRequestAds();
    // The strip is filled when it appears, not on each refresh; a tip loaded while it is visible
    // turns up the next time it appears.
    if (on && !bannerShownOnScreen_) {
        const Tip& tip = kTips[shown->tip % kTipCount];
        writeBadge(views_.bannerBadge, text(shown->test ? TextKey::reklamTestEtiketi : TextKey::reklamEtiketi));
        paint(views_.bannerIcon, tip, views_.iconTint);
        // The picture and the text start after the badge (then the text takes its size).
        if (views_.bannerBadge != nullptr && views_.bannerIcon != nullptr && views_.bannerText != nullptr)
            if (const GameObject* pill = views_.bannerBadge->gameObject().parent()) {
                // With the pill at 10 and 60 wide, the icon starts at 84; an icon 40 wide puts the
                // text at 138. A text that ended at 600 still does, with its width set to 462.
                const float x = pill->rect().x + pill->rect().w + 14;
                Rect icon = views_.bannerIcon->gameObject().rect();
                icon.x = x;
                views_.bannerIcon->gameObject().setRect(icon);
                Rect line = views_.bannerText->gameObject().rect();
                const float right = line.x + line.w;
                line.x = x + icon.w + 14;
                line.w = right - line.x;
                views_.bannerText->gameObject().setRect(line);
            }
        // Last, because writeFitted() reads the width just set.
        writeFitted(views_.bannerText, text(tip.text), 27.0f);
    }
    bannerShownOnScreen_ = on;
    if (views_.banner->activeSelf() != on) views_.banner->setActive(on);
}

void HouseAdNetwork::bannerPressed() {
    if (!bannerVisible()) return;
    for (auto& [h, ad] : ads_) {
        if (ad.format != AdFormat::Banner || !ad.visible || !ad.loaded) continue;
        if (ad.events.clicked) later(0.0f, ad.events.clicked);
        showing_ = 0;
        openCard(ad, Screen::BannerPage);
        if (ad.events.opened) later(0.0f, ad.events.opened);
        return;
    }
}

// ---- both kinds ------------------------------------------------------------------------------

void HouseAdNetwork::setEvents(AdHandle ad, AdEvents events) {
    if (Ad* a = find(ad)) a->events = std::move(events);
}

std::string HouseAdNetwork::responseInfo(AdHandle ad) const {
    const Ad* a = find(ad);
    if (a == nullptr) return "no response";
    return std::string("HouseAdNetwork ") + adFormatName(a->format) + " ad, unit " + a->unitId + ", tip " +
           std::to_string(a->tip + 1) + (a->test ? ", test ad" : "");
}

void HouseAdNetwork::destroy(AdHandle ad) {
    // The advert on screen stays until the player closes it; it goes after its closed event.
    if (ad == showing_ && screen_ == Screen::Advert) {
        destroyAfterClose_ = ad;
        return;
    }
    // A banner load still under way finds its handle gone and drops the result.
    ads_.erase(ad);
    refreshBanner();
}

std::string HouseAdNetwork::testUnitId(AdFormat format) const {
    // load() and createBanner() compare unit ids with these to mark an advert as a test, which
    // changes its badge.
    switch (format) {
        case AdFormat::Banner: return "ninesquare-house/test/banner";
        case AdFormat::Interstitial: return "ninesquare-house/test/interstitial";
        case AdFormat::Rewarded: return "ninesquare-house/test/rewarded";
        case AdFormat::RewardedInterstitial: return "ninesquare-house/test/rewarded-interstitial";
    }
    return "";
}

}  // namespace ninesquare
