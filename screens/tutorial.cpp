// The how-to-play tutorial: nine pages over the live game screen, each with its text and the
// overlays that mark what it explains, two arrows, a page counter and the close button.
#include "play/game_oyna.h"

#include "board/constant_values.h"
#include "platform/log.h"

#include <array>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

// The overlays of page `page` (1..9); none outside that range.
std::vector<GameObject*> overlaysOf(const GameOyna& g, int page) {
    switch (page) {
        case 1: return {g.NasilOynanirAdim1ImageSatir, g.NasilOynanirAdim1ImageStun, g.NasilOynanirAdim1ImageBlock};
        case 2: return {g.Adim2ImageNotSeciliButton};
        case 3: return {g.NasilOynanirAdim3ImageAltRakamlar};
        case 4: return {g.NasilOynanirAdim4ImageGeriAl};
        case 5: return {g.NasilOynanirAdim5ImageSil};
        case 6: return {g.NasilOynanirAdim6ImageNot};
        case 7: return {g.NasilOynanirAdim7ImageHatali};
        case 8: return {g.NasilOynanirAdim8ImageYardimBuyutec};
        case 9: return {g.NasilOynanirAdim9ImageYardimLamba};
        default: return {};
    }
}

void showOverlays(const GameOyna& g, int page, bool on) {
    for (GameObject* o : overlaysOf(g, page)) GameOyna::showPanel(o, on);
}

// An arrow is the button found on its object or above it.
void enableArrow(GameObject* arrow, bool on) {
    if (arrow == nullptr) return;
    if (auto* b = arrow->getComponentInParent<Selectable>()) b->setInteractable(on);
}

}  // namespace

void GameOyna::nasilOynanirPanelAc() {
    ReklamBannerGizle();
    // The check button is hidden in automatic checking; the tutorial's seventh page points at it.
    if (hataliGosterilsinIsOn == 1) showPanel(kontrolEtBtn, true);
    isGamePlaying = false;
    if (panelShown(menuPanel)) {
        showPanel(menuPanel, false);
        isMenuActive = true;
    } else {
        isMenuActive = false;
    }
    Log::write(std::string("IsMenuActive = ") + (isMenuActive ? "True" : "False"));
    scene().forEachWithTag("GecisPanelleri", [](GameObject& o) { o.setActive(false); });
    nasilOynanirAdimNo = 1;
    // No cell is highlighted under the tutorial.
    seciliButton = nullptr;
    RakamlariYerlestir(false);
    showPanel(nasilOynanirPanel, true);
    nasilOynanirPanelAdimlar(nasilOynanirAdimNo);
}

void GameOyna::nasilOynanirPanelAdimlar(int adim) {
    TitreKisa();
    if (adim < 1 || adim > ConstantValues::nasilOynanir_TotalPageNo) {
        Log::write("default Case");
        return;
    }
    setText(nasilOynanir_PageNo, std::to_string(adim) + "/" + std::to_string(ConstantValues::nasilOynanir_TotalPageNo));
    setText(NasilOynanirAdim_Text, NasilOynanirAdimText_Str[static_cast<std::size_t>(adim)]);
    if (adim == 1) {
        for (int other = 2; other <= 9; ++other) showOverlays(*this, other, false);
        showPanel(NasilOynanirAdimTextPanel, true);
    } else {
        showOverlays(*this, adim - 1, false);
        if (adim < 9) showOverlays(*this, adim + 1, false);
    }
    showOverlays(*this, adim, true);
    // The arrows change where the table of pages says; since pages move by one, the previous
    // arrow is off exactly on page 1 and the next arrow exactly on page 9.
    switch (adim) {
        case 1:
            enableArrow(adimSolaButton, false);
            enableArrow(adimSagaButton, true);
            break;
        case 2: enableArrow(adimSolaButton, true); break;
        case 4:
        case 5:
        case 8: enableArrow(adimSagaButton, true); break;
        case 9: enableArrow(adimSagaButton, false); break;
        default: break;
    }
    if (onTutorialPage) onTutorialPage();
}

void GameOyna::AdimSagSolButtonBasildi(int yon) {
    if (yon == 1) --nasilOynanirAdimNo;
    else if (yon == 2) ++nasilOynanirAdimNo;
    nasilOynanirPanelAdimlar(nasilOynanirAdimNo);
}

void GameOyna::NasilOynanirAdimlaGameobject(GameObject* gameObj, int action) { showPanel(gameObj, action != 0); }

void GameOyna::nasilOynanirPanelKapat() {
    TitreKisa();
    if (isMenuActive) {
        showPanel(menuPanel, true);
    } else if (isGameStarting) {
        isGamePlaying = true;
        ReklamBannerGoster();
    }
    showPanel(nasilOynanirPanel, false);
    if (hataliGosterilsinIsOn == 1) showPanel(kontrolEtBtn, false);
}

}  // namespace ninesquare
