// When adverts are offered or shown and what a watched one is worth: the rewarded offer of a
// life or lamps, the between-games advert, the banner, and the consent notice panel.
#include "ads/advert_controllers.h"
#include "board/constant_values.h"
#include "platform/log.h"
#include "play/game_oyna.h"

#include <string>

namespace ninesquare {
namespace {

// Whether any panel is shown over the board (the panels are the children of "paneller").
bool anyPanelShown(const Scene& scene) {
    const GameObject* layer = scene.find("paneller");
    if (layer == nullptr) return false;
    // The walk ends at the first null child, so no count is needed.
    for (std::size_t i = 0; const GameObject* p = layer->child(i); ++i)
        if (p->activeInHierarchy()) return true;
    return false;
}

}  // namespace

void GameOyna::ReklamBannerGoster() {
    if (BannerViewController_ != nullptr) BannerViewController_->ShowAd();
}

void GameOyna::ReklamBannerGizle() {
    if (BannerViewController_ != nullptr) BannerViewController_->HideAd();
}

// Asking also starts a load when no rewarded advert is ready, through IsAdReady().
bool GameOyna::odulluReklamHazirMi() { return RewardedAdController_ != nullptr && RewardedAdController_->IsAdReady(); }

void GameOyna::odulluReklamGoster(GameObject* reklamPanel, const std::string& odul) {
    reklamFail = false;
    // Kept for ReklamOdulluIzlendi(), which reads it when the reward arrives to decide between a
    // life and lamps.
    reklamOdulu = odul;
    if (odulluReklamHazirMi()) {
        // Play stops while the offer is up; the reward for a life or the cancel button of the lamp
        // offer sets it going again.
        isGamePlaying = false;
        // Undoes ReklamOdulluIzlenmediKapatildi(), which leaves both panels with the
        // ReklamKalmadi_Str text and dead buttons.
        setText(ReklamIzleLambaKazanPanelText, ReklamIzleLambaKazanPanelText_Str);
        setText(ReklamIzleCanKazanPanelReklamIzleText, ReklamIzleCanKazanPanelReklamIzleText_Str);
        setInteractable(ReklamIzleCanKazanButton, true);
        setInteractable(ReklamIzleLambaKazanButton, true);
        Log::write("hazırda reklam var. reklam izlemeyi teklif et.");
        showPanel(reklamPanel, true);
        SesCikar(audioClipSupriz);
        TitreKisa();
        return;
    }
    Log::write("hazırda reklam Yok.");
    reklamFail = true;
    // Without an advert the life offer cannot be made, so sudokuBasarisiz() runs at once. A failed
    // lamp offer leaves isGamePlaying as it was unless the consent notice opens.
    if (odul == "CanKazan") {
        sudokuBasarisiz(GameOverFaild_Str);
    } else if (consentController != nullptr && !consentController->CanRequestAds() && consentController->service != nullptr &&
               consentController->service->privacyOptionsRequired()) {
        // No lamp advert because the player declined adverts: the notice says why, and its
        // Continue leads to the choice again.
        GDPRPanelShowAlert();
    }
}

void GameOyna::ReklamOdulluIzleButtonBasildi() {
    if (RewardedAdController_ != nullptr) RewardedAdController_->ShowAd();
}

void GameOyna::ReklamOdulluOyunBitirButtonBasildi() {
    sudokuBasarisiz(GameOverFaild_Str);
    showPanel(ReklamIzleCanKazanPanel, false);
}

void GameOyna::ReklamLambaKazanIptalButtonBasildi() {
    showPanel(ReklamIzleLambaKazanPanel, false);
    isGamePlaying = true;
}

void GameOyna::ReklamOdulluIzlendi() {
    // One handler serves both offers, so both panels are closed whichever was open.
    showPanel(ReklamIzleCanKazanPanel, false);
    showPanel(ReklamIzleLambaKazanPanel, false);
    Log::write("Reklam Ödülü Kazanıldı");
    if (reklamOdulu == "CanKazan") {
        // The count is set before CanEksilt() runs, so that call works from 2 whatever was left
        // before.
        canSayisi = 2;
        CanEksilt();
        isMenuActive = false;
        isGamePlaying = true;
        isGameStarting = true;
    } else if (reklamOdulu == "LambaKazan") {
        odulYardimLambasiAl(reklamIzlemeOduluAldiniz_Str, Devam_Str, "odulResimliDevam", ConstantValues::odulYardimLambasiNo,
                            ConstantValues::odulReklamIzlemeYardimLambasiOdulMiktari);
    }
}

void GameOyna::ReklamOdulluIzlenmediKapatildi() {
    setText(ReklamIzleLambaKazanPanelText, ReklamKalmadi_Str);
    setText(ReklamIzleCanKazanPanelReklamIzleText, ReklamKalmadi_Str);
    // The buttons stay dead until odulluReklamGoster() finds an advert ready and enables them
    // again.
    setInteractable(ReklamIzleCanKazanButton, false);
    setInteractable(ReklamIzleLambaKazanButton, false);
    if (Image* lamp = imageOf(odulluLambaButton)) lamp->setSprite(ampulYaniyor);
}

void GameOyna::ReklamGecisOdulluIzlendi() {
    Log::write("Geçiş Reklam Ödülü Kazanıldı");
    // The reward here is lamps in every case: reklamOdulu belongs to the rewarded offer and is not
    // consulted.
    odulYardimLambasiAl(reklamIzlemeOduluAldiniz_Str, Devam_Str, "odulResimliDevam", ConstantValues::odulYardimLambasiNo,
                        ConstantValues::odulGecisliReklamOdulluIzlemeYardimLambasiOdulMiktari);
}

void GameOyna::BannerReklamTiklandi() { ReklamBannerGizle(); }

void GameOyna::ReklamGosterOdulluGecis() {
    Log::write(std::string("isReklamGecisIzlendi = ") + (isReklamGecisIzlendi ? "True" : "False"));
    // A true flag skips one turn: nothing is shown and the last line clears it, so the next call
    // tries an advert again.
    if (!isReklamGecisIzlendi) {
        bool rewardedInterstitial = false;
        // The two kinds take turns. From false, a ready rewarded interstitial is shown and the
        // flag becomes true; the next turn tries the plain interstitial first and, if that is
        // shown, sets it back to false.
        if (RewardedInterstitialAdIzlendi) {
            Log::write("Geçiş Reklamı Gosterilecek");
            if (InterstitialAdController_ != nullptr && InterstitialAdController_->IsAdReady()) {
                Log::write("Geçiş Reklamı Hazır -> Geçiş Gösteriliyor.");
                InterstitialAdController_->ShowAd();
            } else {
                Log::write("Geçiş Reklamı Hazır değil ->Ödül Geçişli Gösterilmeye çalışılacak.");
                // No readiness check here: ShowAd() shows the advert or, failing that, starts a
                // load for a later turn. The flag still becomes true, so it records which kind was
                // tried last and not that it appeared.
                if (RewardedInterstitialAdController_ != nullptr) RewardedInterstitialAdController_->ShowAd();
                rewardedInterstitial = true;
            }
        } else {
            if (RewardedInterstitialAdController_ != nullptr && RewardedInterstitialAdController_->IsAdReady()) {
                Log::write("Ödül Geçiş Reklamı Hazır -> Ödül Geçiş Gösteriliyor.");
                RewardedInterstitialAdController_->ShowAd();
                rewardedInterstitial = true;
            } else {
                Log::write("Ödül Geçiş Reklamı Hazır değil -> Geçişli Gösterilmeye çalışılacak.");
                if (InterstitialAdController_ != nullptr) InterstitialAdController_->ShowAd();
            }
        }
        RewardedInterstitialAdIzlendi = rewardedInterstitial;
    }
    isReklamGecisIzlendi = false;
}

void GameOyna::GDPRPanelShowAlert() {
    isGamePlaying = false;
    showPanel(GDPRPanel, true);
}

void GameOyna::GDPRContiuneButtonPressed() {
    // Hidden first, so anyPanelShown() in the callback does not count this panel.
    showPanel(GDPRPanel, false);
    auto done = [this](const std::string& error) {
        if (!error.empty())
            Log::write("Failed to show consent privacy form with error: " + error);
        else
            Log::write("Privacy form opened successfully.");
        // Consent given in the form starts the adverts at once.
        if (consentController != nullptr && consentController->CanRequestAds())
            if (auto* starter = scene().findComponent<GoogleMobileAdsController>()) starter->InitializeGoogleMobileAds();
        // Play resumes when a game is under way and no other panel covers the board; a panel
        // opened meanwhile keeps it stopped.
        if (isGameStarting && !anyPanelShown(scene())) isGamePlaying = true;
    };
    // Without a controller the callback still runs, since it is what lets play go on.
    if (consentController != nullptr)
        consentController->ShowPrivacyOptionsForm(done);
    else
        done("No consent controller.");
}

}  // namespace ninesquare
