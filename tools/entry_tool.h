// The puzzle entry tool: a screen of its own (the ninesquare-entry program) where an author types
// the 81 digits of a solved grid, marks the givens, enters the puzzle's number and has the two
// bank text blocks (values, givens) written to the developer log, followed by one check line.
//
// What a caller must know:
// - Nothing is refused, stored or loaded: empty cells print as 0, a digit may be typed more
//   than nine times (its pad count goes below 0), the grid is not held to the rules. The check
//   line after the blocks only reports.
// - The behaviour finds its objects by tag, as the game does: cells "ButtonRakam" (with a
//   ButtonRakam record), pad count labels "ButtonAltKalanRakam" (inside a pad button with a
//   kalanRakamlar record), block panels "RakamPanelleri", the board panel "RakamPanelleriAna".
//   The scene (scene/entry_scene.h) sets the fields marked "scene".
#pragma once

#include "platform/engine/engine.h"
#include "tools/sudoku_grid.h"

#include <array>
#include <string>

namespace ninesquare {

class VeriGirisiManager : public Behaviour {
public:
    // The selected cell: its id (0 = none), coordinates and block.
    int buttonId = 0;
    int buttonX = 0;
    int buttonY = 0;
    int buttonPanel = 0;
    int alttakiButtonaSonBasilanRakam = 0;  // not used by the tool's operations
    int suListDeger = 0;                    // the value being written out
    int sudokuNo = 9999;                    // the puzzle number in the output
    int girilenKarakter = 0;                // the last digit typed on the keyboard
    std::string suListString;               // the value block being built
    std::string suListGorunuyormu;          // "true"/"false" of the cell being written out
    std::string suListGorunuyormuString;    // the givens block being built

    // Named looks (scene): plain cell, emphasised cell or enabled pad button, used-up pad button.
    std::string buttonSpriteDefault = "cell";
    std::string buttonSpriteSecili = "cellEmphasis";
    std::string buttonPasif = "padUsedUp";
    GameObject* deleteButton = nullptr;  // scene, optional: made pressable at every reset

    std::array<int, 10> kalanRakamlar{};

    Toggle* butonReng = nullptr;          // scene: the mark-givens switch
    GameObject* seciliButton = nullptr;   // the selected cell
    GameObject* mainCamera = nullptr;     // scene: its Camera gets the background colour
    GameObject* gameOverPanel = nullptr;  // scene, optional: hidden at every reset
    TextInput* sudokuNoInput = nullptr;   // scene: the puzzle-number field
    Text* sudokuNoPlaceholder = nullptr;  // scene, optional: the number in use, while the field is empty
    TextInput* elleGirilenRakamInput = nullptr;  // scene: the keyboard field, never shows a digit

    // The fixed palette (there is no theme in the tool).
    Color colorDefaultRakamButton = Color::fromBytes(255, 255, 255, 255);
    Color colorSabitRakamButton = Color::fromBytes(150, 150, 150, 255);
    Color colorTiklananRakamButton = Color::fromBytes(112, 112, 112, 255);
    Color colorGirilenRakamText = Color::fromBytes(0, 0, 0, 255);
    Color colorRakamPanelleri = Color::fromBytes(200, 200, 200, 255);
    Color colorAnaPanel = Color::fromBytes(112, 112, 112, 255);
    Color colorMainCameraBackground = Color::fromBytes(255, 255, 255, 255);
    Color colorTiklananAltRakamButton = Color::fromBytes(0, 255, 0, 255);
    Color colorTiklananAltRakamButtonTextAlttaki = Color::fromBytes(0, 0, 0, 255);

    void start() override;
    bool needsFrames() const override { return false; }

    // ---- controls -------------------------------------------------------------------------------
    void YeniVeriGirisi();
    void ButtonRakamBasildi(int BttnrakamId);
    void AlttakiButtonRakamBasildi(int BttnrakamId);
    void seciliButtonuKoyuAcikYap();
    void CoduGosterButonunaBasildi();
    void oyunuBaslat();
    void temayiAyarla();

    // ---- inside -------------------------------------------------------------------------------
    void ElleRakamGirildi(char32_t charToValidate);
    void SudokuNoGirildi(const std::string& text);
    void SeciliButtonuKaydir();
    void RakamlariYerlestir();
    void AlttakiRakamlariYerlestir();

private:
    GameObject* cellAt(int x, int y) const;
    void showNumberInUse();
};

// What the check line reports on, read off the board: the typed digit of every cell and its
// given mark, cells in the flat order of sudoku_grid.h (9 * (X - 1) + (Y - 1)).
struct TypedPuzzle {
    Grid digits{};
    std::array<bool, 81> givens{};
};

// The check line written after the two blocks: whether the typed digits form a valid complete
// grid, how many solutions the marked givens admit (0, 1, "2 or more"), and for exactly one the
// grader's verdict and the bank it fits. A valid complete grid with one solution also gets its
// line for the bank files (data/banks), laid out so that the game shows it as the tool does.
std::string entryCheckLine(const TypedPuzzle& typed);

// Whether a developer log line is the tool's output: one of its two blocks ("//NUMBER" and the
// grid) or its check line. The program prints these on standard output for the author.
bool isEntryToolOutput(const std::string& line);

// The bank file line of a typed puzzle as the entry tool lays out its board (X across from the
// left, Y up from the bottom) for the game's board (X down from the top, Y across).
std::string entryBankLine(const TypedPuzzle& typed);

}  // namespace ninesquare
