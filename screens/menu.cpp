// The main menu's entries, the panels opened from it and their close buttons, the privacy and
// message panels, leaving the game, and the end of the menu's slide-out.
#include "play/game_oyna.h"

#include "board/constant_values.h"
#include "platform/log.h"
#include "screens/statistics.h"

#include <string>

namespace ninesquare {

void GameOyna::MenuSecimiYapidi(const std::string& islem) {
    TitreKisa();
    if (islem == "close") {
        fire(menuPanel, "UsttenCik");
        ReklamBannerGoster();
    } else if (islem == "oyunHakkinda" || islem == "oyVer") {
        // Both open the game's own page in the store.
        scene().device().openUrl(islem == "oyVer" ? ConstantValues::RateURLAndroid()
                                                  : ConstantValues::hakkindaURL());
    } else if (islem == "gizlilik") {
        setText(GizlilikMetni_Text, GizlilikMetni_Str);
        showPanel(menuPanel, false);
        showPanel(gizlilikPanel, true);
    } else if (islem == "googlePlaySiralama") {
        Log::write(std::string("isConnectedToGoogleServices = ") + (isConnectedToGoogleServices ? "True" : "False"));
        if (isConnectedToGoogleServices) {
            showPanel(googlePlayGamesPanel, true);
            showPanel(menuPanel, false);
            Log::write("Google a bağlanıldı");
        } else {
            // The menu stays under the message; a new sign-in is tried in the background.
            MesajPanelAc(RankaUlasilmiyorTitle, RankaUlasilmiyorMesaj, Devam_Str);
            ConnectToGoogleServices();
            Log::write("Google bağlanamadı- tekrar bağlanmayı dene");
        }
    } else if (islem == "dilsecimi") {
        showPanel(dilPanel, true);  // over the menu, which stays
    } else if (islem == "nasilOynanir") {
        nasilOynanirPanelAc();
    } else if (islem == "istatistik") {
        showPanel(menuPanel, false);
        showPanel(istatistikPanel, true);
        Istatistik::PanelEnable();
    } else if (islem == "paylas") {
        // Each press starts a routine of its own; the menu stays as it is.
        scene().startRoutine(ShareAndroidText(), this);
    } else {
        Log::write("default Case");
    }
}

void GameOyna::MenudenSecilenPanelCloseButtonuBasildi(const std::string& islem) {
    TitreKisa();
    GameObject* panel = nullptr;
    if (islem == "istatistik") panel = istatistikPanel;
    else if (islem == "oyunHakkinda") panel = oyunHakkindaPanel;
    else if (islem == "gizlilikClose") panel = gizlilikPanel;
    else {
        Log::write("default Case");
        return;
    }
    if (isMenuActive) showPanel(menuPanel, true);
    showPanel(panel, false);
}

void GameOyna::GizlilikSartlarButtonBasildi(const std::string& islem) {
    if (islem == "gizlilikGizlilik") setText(GizlilikMetni_Text, GizlilikMetni_Str);
    else if (islem == "gizlilikSartlar") setText(GizlilikMetni_Text, GizlilikSartlarMetni_Str);
    else return;
    if (gizlilikScroolBar != nullptr)
        if (ScrollBar* bar = gizlilikScroolBar->getComponentInChildren<ScrollBar>()) bar->setValue(1.0f);
}

void GameOyna::MesajPanelAc(const std::string& mesajTitleStr, const std::string& mesajStr,
                            const std::string& devamButtonStr) {
    isGamePlaying = false;
    setText(mesajPanelmesajTitleText, mesajTitleStr);
    setText(mesajPanelmesajText, mesajStr);
    setText(mesajPaneldevamButtonText, devamButtonStr);
    showPanel(mesajPanel, true);
}

void GameOyna::MesajPanelKapat() {
    if (isGameStarting) isGamePlaying = true;
    showPanel(mesajPanel, false);
}

void GameOyna::ExitGame() {
    TitreKisa();
    // Nothing to save: every value is in the store already.
    scene().device().quit();
}

// ---- MenuGecisScrpt -----------------------------------------------------------------------

void MenuGecisScrpt::PaneliKapat() {
    GameOyna* g = GameOyna::helper;
    if (g != nullptr) {
        if (g->isZorlukPanelAcikmi) GameOyna::showPanel(zorlukSecPanel, true);
        if (g->isAyniOyunPanelAcikmi) GameOyna::showPanel(ayniOyunPanel, true);
        // The back key also opens the menu over the settings or the reward panel; play stays
        // paused under them until they close (each restores it then), so the clock never runs
        // under a panel.
        const bool panelLeftOpen = GameOyna::panelShown(g->ayarlarPanel) || GameOyna::panelShown(g->OdulResimliPanel);
        if (g->isGameStarting && !g->isZorlukPanelAcikmi && !g->isAyniOyunPanelAcikmi && !panelLeftOpen)
            g->isGamePlaying = true;
        g->isMenuActive = false;
    }
    gameObject().setActive(false);
}

void MenuGecisScrpt::TextiKapat() { gameObject().setActive(false); }

}  // namespace ninesquare
