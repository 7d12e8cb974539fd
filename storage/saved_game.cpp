// The saved game: putting the unfinished game of the last start back on the board, offering it,
// and clearing the record when a game ends or a new one starts.
#include "play/game_oyna.h"

#include "board/records.h"
#include "i18n/number_format.h"
#include "platform/log.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

namespace {

// A note slot is a text label whose enabled state says whether the note is shown.
void showNote(GameObject& cell, int k, bool on) {
    GameObject* slot = GameOyna::noteSlot(cell, k);
    if (Text* t = slot == nullptr ? nullptr : slot->getComponentInChildren<Text>()) t->setEnabled(on);
}

}  // namespace

void GameOyna::OncekiOyunuYukle() {
    for (GameObject* cell : cells()) {
        ButtonRakam& r = record(*cell);
        if (r.buttonGorunuyormuEnBastan) continue;
        int value = PlayerPrefsManager::GetGirilenDeger(r.buttonId);
        // A value no play operation writes (a store edited by hand) is an empty cell, so the
        // digit counts are never indexed outside 0..9.
        if (value < 0 || value > 9) value = 0;
        r.buttonDeger = value;
        if (value != 0) {
            if (value != r.buttonIlkDeger) r.buttonHataliRakammi = true;
            kalanRakamlar[value] -= 1;
        } else {
            for (int s = 1; s <= 9; ++s)
                showNote(*cell, s, PlayerPrefsManager::GetGirilenNot(r.buttonId, s) != 0);
        }
    }

    timeCounter = PlayerPrefsManager::GetSonOyunZamani();
    setText(timerText, formatMinutesSeconds(static_cast<float>(timeCounter)));

    hamleGercekDeger = PlayerPrefsManager::GetSonAdim();
    setText(hamleText, hamle_Str + " : " + std::to_string(hamleGercekDeger));

    AlttakiRakamlariYerlestir();

    // The hearts are drawn through the ordinary life loss, which also stores the count again.
    canSayisi = PlayerPrefsManager::GetSonCan() + 1;
    CanEksilt();

    if (timeCounter == 0.0) {
        isMenuActive = false;
        OyunSecPaneliAc(0);
    } else {
        isMenuActive = true;
        showPanel(panelOncekiOyun, true);
    }
}

void GameOyna::SonOyunKayitDegerleriniSifirla() {
    for (GameObject* cell : cells()) {
        const int id = record(*cell).buttonId;
        PlayerPrefsManager::SetGirilenDeger(id, 0);
        for (int s = 1; s <= 9; ++s) PlayerPrefsManager::SetGirilenNot(id, s, 0);
    }
    PlayerPrefsManager::SetSonOyunZamani(0.0f);
    PlayerPrefsManager::SetSonAdim(0);
    PlayerPrefsManager::SetSonCan(5);
}

}  // namespace ninesquare
