// The settings panel: sound, vibration, checking mode and theme switches, each written to the
// store at once, and the first-run flag set when the panel is first closed.
#include "play/game_oyna.h"

#include "board/constant_values.h"
#include "board/records.h"
#include "platform/log.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

namespace {

void showSprite(GameObject* o, const std::string& sprite) {
    if (Image* im = GameOyna::imageOf(o)) im->setSprite(sprite);
}

}  // namespace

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
            ReklamBannerGoster();
        }
        showPanel(ayarlarPanel, false);
    } else if (islem == "Sound") {
        soundIsOn = soundIsOn == 1 ? 0 : 1;
        PlayerPrefsManager::SetSound(soundIsOn);
        showSprite(soundImage, soundIsOn == 1 ? soundOnSprite : soundOffSprite);
        TitreKisa();
    } else if (islem == "Vibrate") {
        vibrationIsOn = vibrationIsOn == 1 ? 0 : 1;
        PlayerPrefsManager::SetVibration(vibrationIsOn);
        const std::string& sprite = vibrationIsOn == 1 ? vibrationOnSprite : vibrationOffSprite;
        showSprite(vibrationImage, sprite);
        showSprite(vibrateBtn, sprite);
        TitreKisa();  // felt only when vibration is now on
    } else if (islem == "Hatalar") {
        hataliGosterilsinIsOn = hataliGosterilsinIsOn == 0 ? 1 : 0;
        PlayerPrefsManager::SetHataliGosterilsinMi(hataliGosterilsinIsOn);
        const bool automatic = hataliGosterilsinIsOn != 0;
        showSprite(HatalarImage, automatic ? hataliGosterilsinOnSprite : hataliGosterilsinOffSprite);
        showPanel(canlarGroup, automatic);
        showPanel(kontrolEtBtn, !automatic);
        RakamlariYerlestir(false);
        // The board redraw keeps only the selected cell's own colour; its peers are drawn again
        // for the new mode too, as the theme switch does. That redraw is no press of the
        // player, so the daily reward's press count is parked past its press meanwhile.
        if (seciliButton != nullptr) {
            const int presses = buttonRakamBasildiSayisi;
            buttonRakamBasildiSayisi = ConstantValues::odulYardimKacinciButtonTiklamdaAlinacak;
            ButtonRakamBasildi(record(*seciliButton).buttonId);
            buttonRakamBasildiSayisi = presses;
        }
        TitreKisa();
    } else if (islem == "Tema") {
        temaNo = temaNo == 1 ? 2 : 1;
        const std::string& sprite = temaNo == 2 ? temaKoyuSprite : temaAcikSprite;
        showSprite(TemaImage, sprite);
        showSprite(temaBtn, sprite);
        PlayerPrefsManager::SetTema(temaNo);
        TitreKisa();
        TemayiAyarla();
    } else if (islem == "Language") {
        showPanel(dilPanel, true);  // over the settings, which stay open below it
    } else {
        Log::write("default Case");
    }
    DiliAyarla();
}

}  // namespace ninesquare
