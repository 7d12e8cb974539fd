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
void GameOyna::CanEksilt() {}

// ---- moves (play/undo.cpp builds these) -------------------------------------------------------
void GameOyna::HamleSayisiniBirArtir(int, int, int) {}
void GameOyna::AdimGeriButtonBasildi() {}

// ---- clock (play/clock.cpp builds these, with the Timer and TimerLight behaviours) -----------
void GameOyna::SureDoldu() {}
void attachClockBehaviours(const ClockObjects&) {}  // the two clock behaviours are not here yet

// ---- hints (play/hints.cpp builds these) ------------------------------------------------------
void GameOyna::YardimButtonBasildi() {}
void GameOyna::odulluLambaButtonBasildi() {}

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

// ---- saved game (storage/saved_game.cpp builds these) -----------------------------------------
// What the restore does on an empty store: nothing to put on the board, the clock and the move
// counter at 0, five lives, and nothing to continue, so the puzzle selection opens.
void GameOyna::OncekiOyunuYukle() {
    timeCounter = PlayerPrefsManager::GetSonOyunZamani();
    setText(timerText, formatMinutesSeconds(timeCounter));
    hamleGercekDeger = PlayerPrefsManager::GetSonAdim();
    setText(hamleText, hamle_Str + " : " + std::to_string(hamleGercekDeger));
    AlttakiRakamlariYerlestir();
    isMenuActive = false;
    OyunSecPaneliAc(0);
}
void GameOyna::SonOyunKayitDegerleriniSifirla() {}

// ---- settings (screens/settings.cpp builds this): only opening and closing -------------------
void GameOyna::AyarlarButtonBasildi(const std::string& islem) {
    if (islem == "Ayarlar") {
        showPanel(ayarlarPanel, true);
        ayarlarGamePlayingLastStatus = isGamePlaying;
        isGamePlaying = false;
    } else if (islem == "Close") {
        isGamePlaying = ayarlarGamePlayingLastStatus;
        if (PlayerPrefsManager::GetOyunHicOynandiMi() == 0) {
            PlayerPrefsManager::SetOyunHicOynandiMi(1);
            isGamePlaying = true;
        }
        showPanel(ayarlarPanel, false);
    }
    DiliAyarla();
}

// ---- menu, message and privacy panels (screens/menu.cpp builds these) ------------------------
// Only the menu's close entry, so the menu can be left again.
void GameOyna::MenuSecimiYapidi(const std::string& islem) {
    TitreKisa();
    if (islem == "close") fire(menuPanel, "UsttenCik");
}
void GameOyna::MenudenSecilenPanelCloseButtonuBasildi(const std::string&) {}
void GameOyna::GizlilikSartlarButtonBasildi(const std::string&) {}
void GameOyna::MesajPanelAc(const std::string&, const std::string&, const std::string&) {}
void GameOyna::MesajPanelKapat() {}
void GameOyna::ExitGame() {}

void MenuGecisScrpt::PaneliKapat() {
    GameOyna* g = GameOyna::helper;
    if (g != nullptr) {
        if (g->isZorlukPanelAcikmi) GameOyna::showPanel(zorlukSecPanel, true);
        if (g->isAyniOyunPanelAcikmi) GameOyna::showPanel(ayniOyunPanel, true);
        if (g->isGameStarting && !g->isZorlukPanelAcikmi && !g->isAyniOyunPanelAcikmi) g->isGamePlaying = true;
        g->isMenuActive = false;
    }
    gameObject().setActive(false);
}
void MenuGecisScrpt::TextiKapat() { gameObject().setActive(false); }

// ---- puzzle selection (screens/puzzle_select.cpp builds these) -------------------------------
// Until the selection panel works, opening it starts the last puzzle at once, as closing it
// without a choice does (the first-run settings step is left to the real panel).
void GameOyna::OyunSecPaneliAc(int) { OyunSecPaneliKapat(0); }
void GameOyna::OyunSecPaneliOyunSecildi(int) {}
void GameOyna::OyunSecPaneliKapat(int) {
    isZorlukPanelAcikmi = false;
    showPanel(zorlukSecPanel, false);
    if (!oncekiOyunOynandimi) {
        oncekiOyunOynandimi = true;
        GecisPanoDegerlendir("oncekiOyunEskiOyunaDevam");
    } else if (isGameStarting) {
        isGamePlaying = true;
    }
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
