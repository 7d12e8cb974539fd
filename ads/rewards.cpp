// Lamp grants, the reward picture panel that announces them, and the rating prompt with its
// one-time reward.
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

// The rating prompt: 1 refuses for good, 2 ("Later") and 4 (the close control) only close it,
// 3 rates: the first time it gives the rating reward, every time it opens the store page.
void GameOyna::VotePanelKapat(int tiklananButton) {
    switch (tiklananButton) {
        case 1:
            // Above the counter's ceiling: neither the prompt nor the counter step holds again.
            PlayerPrefsManager::SetVoteCount(32);
            showPanel(votePanel, false);
            break;
        case 2:
        case 4: showPanel(votePanel, false); break;
        case 3:
            if (PlayerPrefsManager::GetVoteOdul() == 0) {
                // Given quietly, without the reward panel; it never reports the lamp collector.
                PlayerPrefsManager::SetVoteOdul(1);
                odulYardimLambasiMevcut += ConstantValues::VoteOdulYardimLambasiOdulMiktari;
                PlayerPrefsManager::SetOdulKalan(ConstantValues::odulYardimLambasiNo, odulYardimLambasiMevcut);
                setText(gunlukOdul1Lamba, std::to_string(odulYardimLambasiMevcut));
            }
            showPanel(votePanel, false);
            scene().device().openUrl(ConstantValues::RateURLAndroid());
            break;
        default: break;
    }
}

}  // namespace ninesquare
