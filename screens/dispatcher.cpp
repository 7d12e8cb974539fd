// The panel keyword dispatcher: the panels that hand over their button's action as a keyword
// end here.
#include "platform/log.h"
#include "play/game_oyna.h"

namespace ninesquare {

void GameOyna::GecisPanoDegerlendir(const std::string& islem) {
    // Resume: play continues only when a game is in progress.
    auto resume = [this] {
        if (isGameStarting) isGamePlaying = true;
    };
    if (islem == "ayniOyunTekrar") {
        Log::write("ayniOyunTekrar");
        isAyniOyunPanelAcikmi = false;
        showPanel(ayniOyunPanel, false);
        oyunuBaslat();
    } else if (islem == "ayniOyunClose") {
        isAyniOyunPanelAcikmi = false;
        resume();
        showPanel(ayniOyunPanel, false);
    } else if (islem == "oncekiOyunEskiOyunaDevam") {
        oncekiOyunOynandimi = true;
        isGamePlaying = true;
        isGameStarting = true;
        isMenuActive = false;
        showPanel(panelOncekiOyun, false);
        ReklamBannerGoster();
    } else if (islem == "oncekiOyunYeniOyun") {
        OyunSecPaneliAc(0);
        showPanel(panelOncekiOyun, false);
    } else if (islem == "yeniOyunBaslat") {
        if (isMenuActive) fire(menuPanel, "UsttenCik");
        OyunSecPaneliAc(0);
    } else if (islem == "odulResimliDevam") {
        showPanel(OdulResimliPanel, false);
        // A reward that came up over the settings (their theme switch selects the last cell
        // again) leaves play to the settings, which restore it when they close.
        if (!panelShown(ayarlarPanel)) resume();
    } else if (islem == "yeniIptal" || islem == "tekrarIptal") {
        resume();
    } else {
        Log::write("default Case");
    }
}

}  // namespace ninesquare
