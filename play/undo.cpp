// The move counter and history, and undo, which takes the recorded moves back newest first.
#include "play/game_oyna.h"

#include "board/records.h"
#include "board/constant_values.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

void GameOyna::showMoveCount() {
    setText(hamleText, hamle_Str + " : " + std::to_string(hamleGercekDeger));
}

void GameOyna::HamleSayisiniBirArtir(int hButtonId, int hButtonDeger, int hButtonOncekiDeger) {
    setInteractable(adimBackButton, true);
    hamleGercekDeger += 1;
    showMoveCount();

    // The fifth counted move makes the game count as played.
    if (hamleGercekDeger == ConstantValues::oynanOyunSayisininArtirilacagiDeger) {
        const int d = suOynananZorluk;
        const int n = suOynananNo;
        PlayerPrefsManager::SetOynananOyunSayisi(d, PlayerPrefsManager::GetOynananOyunSayisi(d) + 1);
        if (PlayerPrefsManager::GetZorlukOyunBasarilimi(d, n) != 1)
            PlayerPrefsManager::SetZorlukOyunBasarilimi(d, n, 9);
    }

    oynananHamleler.push_back({hButtonId, hButtonDeger, hButtonOncekiDeger});

    // The saved game keeps the time and the counter of the last counted move, and the puzzle they
    // belong to: its cells are kept by cell only, and the next start puts them on the stored
    // last puzzle (which the bank checker may have moved while no game was unfinished).
    PlayerPrefsManager::SetSonOyunZamani(static_cast<float>(timeCounter));
    PlayerPrefsManager::SetSonAdim(hamleGercekDeger);
    PlayerPrefsManager::SetOynananZorluk(suOynananZorluk);
    PlayerPrefsManager::SetOynananOyun(suOynananNo);
}

void GameOyna::AdimGeriButtonBasildi() {
    if (isGamePlaying && seciliButton != nullptr && !oynananHamleler.empty()) {
        TitreKisa();
        if (Image* im = imageOf(seciliButton)) im->setSprite(buttonSpriteDefault);

        const std::array<int, 3> row = oynananHamleler.back();
        GameObject* cell = nullptr;
        for (const CellParts& part : cellParts())
            if (part.rec->buttonId == row[0]) cell = part.cell;
        if (cell != nullptr) {
            seciliButton = cell;
            const ButtonRakam& r = record(*cell);
            buttonX = r.buttonX;
            buttonY = r.buttonY;
            buttonPanel = r.buttonPanel;

            if (row[2] != 0) {
                notButtonAktifMi = false;
                if (Image* im = imageOf(notButton)) im->setColor(colorNotButtonDefault);
                AlttakiButtonRakamBasildiIslem(row[2], true);
            } else {
                DeleteButtonBasildi(row[1]);
            }
            // The controls follow the selection to the undone cell, which is never a given: a
            // given selected before left the pad and the note button locked.
            setInteractable(notButton, true);
            AlttakiRakamlariYerlestir();
        }
        oynananHamleler.pop_back();

        // Undo advances the counter too, but the saved counter stays that of the last counted
        // move and the played-game rule is not applied.
        hamleGercekDeger += 1;
        showMoveCount();

        RakamlariYerlestir(false);
        if (seciliButton != nullptr) {
            if (Image* im = imageOf(seciliButton)) im->setSprite(buttonSpriteSecili);
            fire(seciliButton, "etkilendi");
        }
    }
    if (oynananHamleler.empty()) setInteractable(adimBackButton, false);
}

}  // namespace ninesquare
