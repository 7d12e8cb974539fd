// Digits, notes, delete and check on the selected cell; lives; sound and vibration.
#include "play/game_oyna.h"

#include "board/records.h"
#include "board/constant_values.h"
#include "platform/log.h"
#include "storage/player_prefs_manager.h"

#include <string>

namespace ninesquare {

// A note slot is a text label whose enabled state says whether the note is shown.
bool GameOyna::noteShown(GameObject& cell, int k) {
    // A missing slot or label reads as a note that is not shown, and setNoteShown passes over it
    // in the same way.
    GameObject* slot = noteSlot(cell, k);
    const Text* t = slot != nullptr ? slot->getComponentInChildren<Text>() : nullptr;
    return t != nullptr && t->enabled();
}

void GameOyna::setNoteShown(GameObject& cell, int k, bool on) {
    GameObject* slot = noteSlot(cell, k);
    if (Text* t = slot != nullptr ? slot->getComponentInChildren<Text>() : nullptr) t->setEnabled(on);
}

void GameOyna::hideNotes(GameObject& cell) {
    // A note the player can no longer see is stored as gone, so a restored board shows what
    // the player last saw.
    const int id = record(cell).buttonId;
    // Only notes on show are written back, which spares the store up to nine writes for a cell
    // without notes.
    for (int k = 1; k <= 9; ++k) {
        if (!noteShown(cell, k)) continue;
        setNoteShown(cell, k, false);
        PlayerPrefsManager::SetGirilenNot(id, k, 0);
    }
}

// The digit pad's entry point. The filter holds in note mode too: pressing 5 on a cell that holds
// 5 does nothing. An empty cell holds 0, so it never matches a digit from 1 to 9.
void GameOyna::AlttakiButtonRakamBasildi(int BttnrakamId) {
    if (seciliButton == nullptr) return;
    if (BttnrakamId == record(*seciliButton).buttonDeger) return;  // the digit it holds already
    AlttakiButtonRakamBasildiIslem(BttnrakamId, false);
}

// Puts a digit or a note into the selected cell. With adimBackdenmiGeldi set the board and the
// store change just the same, but no move is recorded and no life is lost.
void GameOyna::AlttakiButtonRakamBasildiIslem(int BttnrakamId, bool adimBackdenmiGeldi) {
    if (seciliButton == nullptr || !isGamePlaying) return;
    const int d = BttnrakamId;
    if (d < 1 || d > 9) return;
    odulluLambaButtonBasildiKontrolu = false;
    alttakiButtonaSonBasilanRakam = d;

    GameObject& cell = *seciliButton;
    ButtonRakam& s = record(cell);
    // A given never changes. The last pressed digit has already been noted above, even when the
    // press ends here.
    if (s.buttonGorunuyormuEnBastan) return;
    Image* image = imageOf(&cell);
    Text* label = digitLabel(cell);

    if (notButtonAktifMi) {
        // A note goes into an empty cell: a digit the cell held makes way for it.
        if (s.buttonDeger != 0) {
            // kalanRakamlar holds how many of each digit are still to be placed, wrong digits
            // counting as placed. Each change of buttonDeger must therefore be matched here, or
            // the pad shows a false count and may disable a digit too early.
            kalanRakamlar[s.buttonDeger] += 1;
            s.buttonHataliRakammi = false;
            s.buttonDeger = 0;
            PlayerPrefsManager::SetGirilenDeger(s.buttonId, 0);
            setDigitColor(label, colorGirilenRakamText);
            label->setText("");
        }
        image->setSprite(buttonSpriteDefault);
        image->setColor(colorTiklananRakamButton);
        if (GameObject* slot = noteSlot(cell, d))
            if (Text* t = textOf(slot)) t->setColor(colorNotButtonText);
        // Read once before the change, so that the label and the store receive the same new state.
        const bool now = !noteShown(cell, d);
        setNoteShown(cell, d, now);
        PlayerPrefsManager::SetGirilenNot(s.buttonId, d, now ? 1 : 0);
    } else {
        label->setText(std::to_string(d));
        // Done for right and wrong digits alike, since a cell shows either a digit or notes.
        hideNotes(cell);
        // Kept before buttonDeger is overwritten: the counts, seciliButtonOncekiDeger and the
        // recorded move need the value that was there.
        const int old = s.buttonDeger;
        if (d == s.buttonIlkDeger || hataliGosterilsinIsOn != 1) {
            // The ordinary path: a right digit, or any digit while checking is manual.
            TitreKisa();
            s.buttonHataliRakammGosterildiMi = false;
            // Replacing a 3 with a 7 takes one from the 7s left and gives one back to the 3s.
            // Filling an empty cell has no old digit to give back, and an unchanged digit must not
            // be counted twice.
            if (d != old) {
                kalanRakamlar[d] -= 1;
                if (old != 0) kalanRakamlar[old] += 1;
            }
            setDigitColor(label, colorGirilenRakamText);
            image->setColor(colorTiklananRakamBaglantiliButton);
            // While checking is manual a wrong digit is only flagged here. It looks like any other
            // until RakamlariYerlestir(true) shows it.
            s.buttonHataliRakammi = d != s.buttonIlkDeger;
            seciliButtonOncekiDeger = old;
            s.buttonDeger = d;
            PlayerPrefsManager::SetGirilenDeger(s.buttonId, d);
            setInteractable(deleteButton, true);
            if (Image* del = imageOf(deleteButton)) del->setColor(colorNotButtonAktif);
            // The digit leaves the notes of every peer (the coordinates copied at selection).
            for (const CellParts& part : cellParts()) {
                // A peer shares the row, the column or the panel, so a cell that differs in all
                // three is passed over. The cell itself needs no work, as hideNotes has already
                // cleared it. The stored note is set to 0 for each peer whether or not it was on
                // show.
                const ButtonRakam& o = *part.rec;
                if (o.buttonId == s.buttonId) continue;
                if (o.buttonX != buttonX && o.buttonY != buttonY && o.buttonPanel != buttonPanel) continue;
                setNoteShown(*part.cell, d, false);
                PlayerPrefsManager::SetGirilenNot(o.buttonId, d, 0);
            }
            // Recorded before the completion check, because a win settles the move records there
            // and then clears the saved game.
            if (!adimBackdenmiGeldi) HamleSayisiniBirArtir(s.buttonId, d, old);
            // Only this path can finish the game: a digit from the wrong path leaves the board
            // with a wrong cell.
            SudokuTamamlandiMi();
        } else if (d != old) {
            // The wrong path: automatic checking shows the wrong digit at once and takes a life.
            kalanRakamlar[d] -= 1;
            // Repeating the same wrong digit does not get here, so it costs neither a count nor a
            // second life.
            if (old != 0) kalanRakamlar[old] += 1;
            s.buttonHataliRakammi = true;
            s.buttonHataliRakammGosterildiMi = true;
            image->setColor(colorGirilenRakamHataliButton);
            markDigitWrong(label);
            image->setSprite(buttonSpriteSecili);
            seciliButtonOncekiDeger = old;
            s.buttonDeger = d;
            PlayerPrefsManager::SetGirilenDeger(s.buttonId, d);
            if (!adimBackdenmiGeldi) {
                HamleSayisiniBirArtir(s.buttonId, d, old);
                // On the last life this clears seciliButton and stops the game, so the steps that
                // follow must not use the selection.
                CanEksilt();
            }
        }
    }

    setInteractable(deleteButton, true);
    if (Image* del = imageOf(deleteButton)) del->setColor(colorNotButtonAktif);
    AlttakiRakamlariYerlestir();
}

void GameOyna::NotButtonBasildi() {
    if (!isGamePlaying) return;
    TitreKisa();
    if (notButtonAktifMi) {
        notButtonAktifMi = false;
        if (Image* im = imageOf(notButton)) im->setColor(colorNotButtonDefault);
        // Note mode gives the selected cell the plain sprite. On leaving it, a cell with notes
        // keeps that sprite and a cell without them gets the selected one back.
        if (seciliButton != nullptr)
            if (Image* im = imageOf(seciliButton))
                im->setSprite(anyNoteShown(*seciliButton) ? buttonSpriteDefault : buttonSpriteSecili);
    } else {
        notButtonAktifMi = true;
        if (Image* im = imageOf(notButton)) im->setColor(colorNotButtonAktif);
        if (seciliButton != nullptr)
            if (Image* im = imageOf(seciliButton)) im->setSprite(buttonSpriteDefault);
    }
}

// Clears the selected cell. A DbuttonId of 0 records the removal as a move; another value removes
// the digit without recording it.
void GameOyna::DeleteButtonBasildi(int DbuttonId) {
    if (!isGamePlaying || seciliButton == nullptr) return;
    TitreKisa();
    GameObject& cell = *seciliButton;
    ButtonRakam& s = record(cell);
    // Without a player's digit there is only the notes to clear, and no count or move changes.
    if (s.buttonDeger == 0 || s.buttonGorunuyormuEnBastan) {
        hideNotes(cell);
    } else {
        const int v = s.buttonDeger;
        kalanRakamlar[v] += 1;
        s.buttonHataliRakammi = false;
        seciliButtonOncekiDeger = v;
        s.buttonDeger = 0;
        PlayerPrefsManager::SetGirilenDeger(s.buttonId, 0);
        Text* label = digitLabel(cell);
        setDigitColor(label, colorGirilenRakamText);
        if (Image* im = imageOf(&cell)) im->setColor(colorTiklananRakamBaglantiliButton);
        label->setText("");
        if (DbuttonId == 0) HamleSayisiniBirArtir(s.buttonId, 0, v);
        AlttakiRakamlariYerlestir();
    }
    // Nothing is left to delete, so the button stays off here; AlttakiButtonRakamBasildiIslem
    // turns it on again after the next entry.
    setInteractable(deleteButton, false);
    if (Image* del = imageOf(deleteButton)) del->setColor(colorNotButtonDefault);
}

void GameOyna::KontrolEtButtonBasildi() {
    TitreKisa();
    // Dropped before the redraw, which would otherwise paint this cell in the selection colour.
    seciliButton = nullptr;
    // The redraw also marks each wrong digit as shown, so later redraws keep it marked.
    RakamlariYerlestir(true);
    // The selection is gone, and with it anything to delete.
    setInteractable(deleteButton, false);
    if (Image* del = imageOf(deleteButton)) del->setColor(colorNotButtonDefault);
}

void GameOyna::CanEksilt() {
    canSayisi -= 1;
    PlayerPrefsManager::SetSonCan(canSayisi);
    SesCikar(audioClipWrong);
    TitreKisa();

    GameObject* hearts[5] = {can1, can2, can3, can4, can5};
    // The row is drawn afresh from the count: all hearts full first, then those above canSayisi
    // empty. With 3 lives left, hearts 4 and 5 are emptied and both play the animation, not just
    // the one lost last.
    for (GameObject* h : hearts)
        if (Image* im = imageOf(h)) im->setSprite(canDolu);
    for (int k = 1; k <= 5; ++k) {
        if (k <= canSayisi) continue;
        if (Image* im = imageOf(hearts[k - 1])) im->setSprite(canBos);
        fire(hearts[k - 1], "etkilendi");
    }
    if (canSayisi > 0) return;

    Log::write("Can Kalmadı");
    // Out of lives, play stops before the advert panel opens, so the clock does not run beneath
    // it.
    seciliButton = nullptr;
    isGamePlaying = false;
    isGameStarting = false;
    odulluReklamGoster(ReklamIzleCanKazanPanel, "CanKazan");
}

void GameOyna::CanlariDoldur() {
    // All five hearts are drawn full whatever this constant says, so it has to agree with the
    // length of the row.
    canSayisi = ConstantValues::canSayisi;
    GameObject* hearts[5] = {can1, can2, can3, can4, can5};
    for (GameObject* h : hearts) {
        if (Image* im = imageOf(h)) im->setSprite(canDolu);
        fire(h, "spawn");
    }
}

void GameOyna::SesCikar(const std::string& calinacakKlip) {
    if (soundIsOn == 1 && audioSource != nullptr) audioSource->playOneShot(calinacakKlip);
}

void GameOyna::TitreKisa() {
    if (vibrationIsOn == 1) scene().device().vibrateShort();
}

void GameOyna::TitreUzun() {
    if (vibrationIsOn == 1) scene().device().vibrate();
}

}  // namespace ninesquare
