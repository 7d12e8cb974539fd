// The two hints of the selected cell: the magnifier writes the cell's candidates as notes and
// cools down; the lamp reveals the cell's digit for one lamp of the stock.
#include "play/game_oyna.h"

#include "board/records.h"
#include "board/constant_values.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

namespace {

// A note slot is a text label whose enabled state says whether the note is shown.
void showNote(GameObject& cell, int k, bool on) {
    GameObject* slot = GameOyna::noteSlot(cell, k);
    if (Text* t = slot == nullptr ? nullptr : slot->getComponentInChildren<Text>()) t->setEnabled(on);
}

bool sharesUnit(const ButtonRakam& a, int x, int y, int panel) {
    return a.buttonX == x || a.buttonY == y || a.buttonPanel == panel;
}

// The selected cell emptied or revealed takes the look of a selected cell.
void selectedLook(GameOyna& g, GameObject& cell) {
    if (Image* im = cell.getComponent<Image>()) {
        im->setSprite(g.buttonSpriteDefault);
        im->setColor(g.colorTiklananRakamButton);
    }
    GameOyna::setDigitColor(GameOyna::digitLabel(cell), g.colorGirilenRakamText);
}

}  // namespace

void GameOyna::YardimButtonBasildi() {
    if (!isGamePlaying || seciliButton == nullptr) return;
    TitreKisa();
    ButtonRakam& s = record(*seciliButton);
    if (s.buttonGorunuyormuEnBastan || timerLight != 0.0f) return;
    // Automatic checking already tells a right digit; manual checking must not give it away.
    if (hataliGosterilsinIsOn == 1 && s.buttonDeger == s.buttonIlkDeger) return;

    kalanAcilacakRakamlarYardimli.fill(true);
    for (GameObject* cell : cells()) {
        const ButtonRakam& c = record(*cell);
        if (c.buttonId == s.buttonId || !sharesUnit(c, s.buttonX, s.buttonY, s.buttonPanel)) continue;
        if (c.buttonDeger < 1 || c.buttonDeger > 9) continue;
        // In automatic checking a digit shown wrong rules nothing out.
        if (hataliGosterilsinIsOn == 1 && c.buttonHataliRakammi) continue;
        kalanAcilacakRakamlarYardimli[c.buttonDeger] = false;
    }

    timerLight = ConstantValues::timerLight;

    if (s.buttonDeger >= 1 && s.buttonDeger <= 9) kalanRakamlar[s.buttonDeger] += 1;
    s.buttonHataliRakammi = false;
    s.buttonDeger = 0;
    PlayerPrefsManager::SetGirilenDeger(s.buttonId, 0);
    if (Text* t = digitLabel(*seciliButton)) t->setText("");
    selectedLook(*this, *seciliButton);

    setInteractable(deleteButton, false);
    if (Image* im = imageOf(deleteButton)) im->setColor(colorNotButtonDefault);

    for (int v = 1; v <= 9; ++v) {
        const bool shown = kalanAcilacakRakamlarYardimli[v];
        showNote(*seciliButton, v, shown);
        PlayerPrefsManager::SetGirilenNot(s.buttonId, v, shown ? 1 : 0);
    }

    AlttakiRakamlariYerlestir();
}

void GameOyna::odulluLambaButtonBasildi() {
    if (!isGamePlaying) return;
    TitreKisa();
    if (odulYardimLambasiMevcut <= 0) {
        odulluReklamGoster(ReklamIzleLambaKazanPanel, "LambaKazan");
        return;
    }
    if (seciliButton == nullptr) return;
    ButtonRakam& s = record(*seciliButton);
    if (s.buttonGorunuyormuEnBastan) return;
    if (s.buttonDeger != 0 && !s.buttonHataliRakammi) return;
    if (odulluLambaButtonBasildiKontrolu) return;

    odulYardimLambasiMevcut -= 1;
    PlayerPrefsManager::SetOdulKalan(ConstantValues::odulYardimLambasiNo, odulYardimLambasiMevcut);
    setText(gunlukOdul1Lamba, std::to_string(odulYardimLambasiMevcut));
    odulluLambaButtonBasildiKontrolu = true;

    const int old = s.buttonDeger;
    const int digit = s.buttonIlkDeger;
    seciliButtonOncekiDeger = old;
    s.buttonDeger = digit;
    PlayerPrefsManager::SetGirilenDeger(s.buttonId, digit);
    if (digit >= 1 && digit <= 9) kalanRakamlar[digit] -= 1;
    if (old >= 0 && old <= 9) kalanRakamlar[old] += 1;
    s.buttonHataliRakammi = false;
    if (Text* t = digitLabel(*seciliButton)) t->setText(std::to_string(digit));
    selectedLook(*this, *seciliButton);

    // The revealed cell's notes go from the screen and from the saved game alike, so a later
    // restore shows what the player saw.
    for (int v = 1; v <= 9; ++v) {
        showNote(*seciliButton, v, false);
        PlayerPrefsManager::SetGirilenNot(s.buttonId, v, 0);
    }
    for (GameObject* cell : cells()) {
        const ButtonRakam& c = record(*cell);
        if (c.buttonId == s.buttonId || !sharesUnit(c, buttonX, buttonY, buttonPanel)) continue;
        showNote(*cell, digit, false);
        PlayerPrefsManager::SetGirilenNot(c.buttonId, digit, 0);
    }

    setInteractable(deleteButton, false);
    if (Image* im = imageOf(deleteButton)) im->setColor(colorNotButtonDefault);

    RakamlariYerlestir(false);
    AlttakiRakamlariYerlestir();
    SudokuTamamlandiMi();
}

}  // namespace ninesquare
