// The puzzle bank checker: a developer panel over the game scene that pages through the puzzles
// of one bank on a board of its own and marks every pair of cells in one line or block that
// hold the same digit. A sound puzzle shows no marks and every pad count at 0.
//
// What a caller must know:
// - The panel's cells and pad buttons are its own copy (tags "KontrolButtonRakam" and
//   "KontrolAltKalanRakam", never the game's "ButtonRakam"/"ButtonAltKalanRakam"), so the
//   game's board is never touched. While the panel is open the game is held still: play is
//   paused through GameOyna::isGamePlaying, the controller (its back key) and the two clock
//   behaviours get no frames, and closing puts back the play flag as the game left it.
// - Closing stores the checked puzzle as the last puzzle (son_oynanan_*), except while the
//   player has an unfinished game (in progress on the board, or saved for the next start):
//   the saved game's cells belong to its own puzzle, and the next start must find that puzzle.
//   (A game continued later from the board writes its own puzzle back with its first move.)
// - Nothing in the game's menus opens it: the scene binds it to the developer chord and the
//   --bank-checker flag.
#pragma once

#include "platform/engine/engine.h"

#include <array>
#include <string>

namespace ninesquare {

class SudokuKontrol : public Behaviour {
public:
    // The panel and three buttons no operation uses (the panel's buttons call the operations).
    GameObject* kontrolPanel = nullptr;
    GameObject* yukleButton = nullptr;
    GameObject* kontrolButton = nullptr;
    GameObject* sonrakiButton = nullptr;

    // The bank (difficulty 1..4) and the puzzle (1..100) being checked.
    int suOynananZorluk = 0;
    int suOynananNo = 0;

    // Plain cell and conflicting cell (named looks), and the five colours of the board.
    std::string buttonSpriteDefault = "cell";
    std::string buttonSpriteHatali = "cellWrong";
    Color colorSabitRakamText = Color::fromBytes(24, 32, 48);
    Color colorGirilenRakamText = Color::fromBytes(52, 104, 235);
    Color colorGirilenRakamHataliText = Color::fromBytes(200, 30, 30);
    Color colorGirilenRakamHataliButton = Color::fromBytes(255, 214, 214);
    Color colorDefault = Color::fromBytes(255, 255, 255);

    // Remaining count per digit (1..9); index 0 is lowered once per non-given cell.
    std::array<int, 10> kalanRakamlar{};

    // The label that shows difficulty and number, and its work strings.
    GameObject* sudokuNoText = nullptr;
    std::string suOynananZorlukStr;
    std::string geciciStr;

    // The panel's title and the load button's caption, in the game's language at every opening.
    GameObject* baslikText = nullptr;
    GameObject* yukleButtonText = nullptr;

    // The object's own sound source and the clip of every check.
    AudioSource* audioSource = nullptr;
    std::string audioClipWrong = "audioClipWrong";

    void start() override;
    void update(float dt) override;
    bool needsFrames() const override { return false; }  // only the back key, with an input event

    // ---- the panel's controls -------------------------------------------------------------------
    void KontrolPaneliAc();
    void KontrolPaneliKapat();
    void YukleButtonBasildi();
    void SonrakiButtonBasildi();
    void OncekiButtonBasildi();
    // The developer chord: opens the panel when it is closed, closes it when it is open.
    void KontrolPaneliAcKapat();
    bool acikMi() const { return open_; }

    // ---- inside a load --------------------------------------------------------------------------
    void sudokuListesiniHazirla();
    void RakamlariYerlestir();
    void AlttakiRakamlariYerlestir();
    void KontrolEt();
    void OyunZorlukTextiDuzenle(int zorluk, int oyunNo);

private:
    void holdGame(bool hold);

    bool open_ = false;
    // The play flag as the game would have it now: what it was at opening, or true once
    // something of the game (the start countdown) resumed play while the panel was open.
    bool gamePlayingWanted_ = false;
    // The game behaviours held still while open, and whether each was enabled before.
    std::array<Behaviour*, 3> held_{};
    std::array<bool, 3> heldEnabled_{};
};

}  // namespace ninesquare
