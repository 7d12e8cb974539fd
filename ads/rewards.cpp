// Lamp grants and the reward picture panel that announces them.
#include "play/game_oyna.h"

#include "board/constant_values.h"
#include "online/achievement_reports.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

void GameOyna::odulYardimLambasiAl(const std::string& metin, const std::string& buttonMetin,
                                   const std::string& islem, int odulNo, int odulMiktari) {
    if (Image* lamp = imageOf(odulluLambaButton)) lamp->setSprite(ampulYaniyor);
    odulYardimLambasiMevcut += odulMiktari;
    PlayerPrefsManager::SetOdulKalan(ConstantValues::odulYardimLambasiNo, odulYardimLambasiMevcut);
    setText(gunlukOdul1Lamba, std::to_string(odulYardimLambasiMevcut));
    OdulResimliPanelAc(metin, buttonMetin, islem, odulNo, "x " + std::to_string(odulMiktari));
    if (odulYardimLambasiMevcut >= ConstantValues::odulYardimLambasiArsivciDegeri && isConnectedToGoogleServices)
        online::reportLampCollector(100.0);
}

void GameOyna::OdulResimliPanelAc(const std::string& metin, const std::string& buttonMetin1,
                                  const std::string& islem, int odulNo, const std::string& odulMiktari) {
    isGamePlaying = false;
    islem1Str = islem;
    SesCikar(audioClipSupriz);
    TitreUzun();
    showPanel(OdulResimliPanel, true);
    setText(OdulResimliPanelText, metin);
    setText(gecisPanelResimliTekliResimText, odulMiktari);
    setText(OdulResimliPanelOnaylaButton, buttonMetin1);
    if (odulNo >= 0 && odulNo < static_cast<int>(odulResim.size()))
        if (Image* picture = imageOf(odulResim[static_cast<std::size_t>(odulNo)]))
            picture->setSprite(odulResimSprite[static_cast<std::size_t>(odulNo)]);
}

void GameOyna::OdulResimliPanelKapat(int tiklananButton) {
    (void)tiklananButton;
    showPanel(OdulResimliPanel, false);
    GecisPanoDegerlendir(islem1Str);
}

}  // namespace ninesquare
