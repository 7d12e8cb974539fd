// Stand-ins for the controller's operations that other concerns build: each is empty or does
// the least that start-up and the board need, and goes away when its concern lands.
#include "i18n/number_format.h"
#include "platform/log.h"
#include "play/game_oyna.h"
#include "storage/player_prefs_manager.h"

namespace ninesquare {

// ---- selection (play/selection.cpp builds these) ---------------------------------------------
void GameOyna::ButtonRakamBasildi(int) {}    // selection and highlighting
void GameOyna::SecimiTasi(int, int) {}       // keyboard arrows

// ---- digits, notes, lives (play/digit_entry.cpp builds these) --------------------------------
void GameOyna::AlttakiButtonRakamBasildi(int) {}
void GameOyna::AlttakiButtonRakamBasildiIslem(int, bool) {}
void GameOyna::NotButtonBasildi() {}
void GameOyna::DeleteButtonBasildi(int) {}
void GameOyna::KontrolEtButtonBasildi() {}
// The saved-game restore draws the hearts through a life loss: until the lives are built, it
// takes the life and stores the count, nothing more.
void GameOyna::CanEksilt() {
    canSayisi -= 1;
    PlayerPrefsManager::SetSonCan(canSayisi);
}

// ---- moves (play/undo.cpp builds these) -------------------------------------------------------
void GameOyna::HamleSayisiniBirArtir(int, int, int) {}
void GameOyna::AdimGeriButtonBasildi() {}

// ---- clock (play/clock.cpp builds these, with the Timer and TimerLight behaviours) -----------
void GameOyna::SureDoldu() {}
void attachClockBehaviours(const ClockObjects&) {}  // the two clock behaviours are not here yet

// ---- end of a game (play/game_end.cpp builds these) -------------------------------------------
void GameOyna::SudokuTamamlandiMi() {}
void GameOyna::SudokuBasariylaTamamlandi() {}
void GameOyna::sudokuBasarisiz(const std::string&) {}
void GameOyna::OyunBittiPanelPuanliAc(const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&) {}
void GameOyna::OyunBittiPanelKapat(int) {}

// play/game_end.cpp builds the whole level update; this draws the level bar and the total score
// as start-up needs them (no points are added, so no level is gained and nothing is reported).
void GameOyna::LvExpBarGuncelle(int alinanPuan, bool) {
    LvDeger = PlayerPrefsManager::GetLevel();
    LvExpMevcut = PlayerPrefsManager::GetLevelExpMevcut() + alinanPuan;
    LvExpNextLv = LvDeger * 1500 + 5000;
    PlayerPrefsManager::SetLevel(LvDeger);
    PlayerPrefsManager::SetLevelExpMevcut(LvExpMevcut);
    setText(LvText, "Lv-" + std::to_string(LvDeger));
    const int q = LvExpNextLv != 0 ? (LvExpMevcut * 100) / LvExpNextLv : 0;
    setText(LvExpYuzdeText, std::to_string(q) + " %");
    if (imageYuzde != nullptr) imageYuzde->setLocalScale(Vec2{static_cast<float>(q) / 100.0f, imageYuzde->localScale().y});
    toplamPuan += alinanPuan;
    setText(totalScoreText, totalScore_Str + " : " + formatN0(toplamPuan));
    PlayerPrefsManager::SetToplamScore(toplamPuan);
}

// ---- floating text (screens/effects.cpp builds this) -----------------------------------------
void GameOyna::TMTextGoster(const std::string& metin) {
    setText(gosterileceYazi_Text_TMP, metin);
    showPanel(gosterileceYazi_Text_GmObj, true);
    fire(gosterileceYazi_Text_GmObj, "TMbuyuVeYokOl");
}

// ---- rewards and adverts (ads/ builds these): no advertising SDK, no advert is ever ready ----
void GameOyna::odulYardimLambasiAl(const std::string&, const std::string&, const std::string&, int, int) {}
void GameOyna::OdulResimliPanelAc(const std::string&, const std::string&, const std::string&, int,
                                  const std::string&) {}
void GameOyna::OdulResimliPanelKapat(int) {}
void GameOyna::VotePanelKapat(int) {}
void GameOyna::ReklamBannerGoster() {}
void GameOyna::ReklamBannerGizle() {}
void GameOyna::odulluReklamGoster(GameObject*, const std::string&) {}
void GameOyna::ReklamGosterOdulluGecis() {}
bool GameOyna::odulluReklamHazirMi() const { return false; }

// ---- games service (online/ builds these): not signed in, nothing reported --------------------
bool GameOyna::ConnectToGoogleServices() { return false; }
void GameOyna::GooglePlayServiseGonder(bool) {}

}  // namespace ninesquare
