// The puzzle entry tool (see entry_tool.h).
#include "tools/entry_tool.h"

#include "board/records.h"
#include "platform/log.h"
#include "tools/bank_text.h"
#include "tools/generator.h"
#include "tools/grader.h"
#include "tools/solver.h"

#include <charconv>
#include <climits>

namespace ninesquare {
namespace {

// Lets an author fill a Sudoku board by pad or keyboard and writes it to the log as two text
// blocks and a check line. The cell records in the scene hold the digits and given marks, while
// the manager holds the selection and the count left of each digit. Both kinds of digit input end
// in AlttakiButtonRakamBasildi, which updates record and counts, redraws from them and moves the
// selection on. start() has to run first, as it connects the input fields and resets the board.
// For the check, the board is copied into a TypedPuzzle and turned to the game's layout before it
// is solved and graded.
ButtonRakam* recordOf(GameObject* o) { return o == nullptr ? nullptr : o->getComponent<ButtonRakam>(); }

// A null object or one without an Image is passed over silently, so callers need not test what the
// scene supplies. setSprite keeps the same rule.
void setBackground(GameObject* o, Color c) {
    if (Image* im = o == nullptr ? nullptr : o->getComponent<Image>()) im->setColor(c);
}

void setSprite(GameObject* o, const std::string& sprite) {
    if (Image* im = o == nullptr ? nullptr : o->getComponent<Image>()) im->setSprite(sprite);
}

// A whole decimal integer, as an author types one: an optional sign, then digits only.
bool parseNumber(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading '-' but not a '+', so the plus is stepped over by hand. The
    // next test then refuses both an empty text and a lone "+".
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Overflow and trailing characters both fail here, before `out` is written, so the caller's
    // value survives a bad input.
    if (error != std::errc() || end != last) return false;
    out = value;
    return true;
}

}  // namespace

void VeriGirisiManager::start() {
    buttonId = 0;
    // Set before showNumberInUse is called below, which copies it into the placeholder.
    sudokuNo = 9999;
    if (sudokuNoInput != nullptr) {
        // These callbacks capture `this`, so they must not fire after the manager is gone.
        sudokuNoInput->onEndEdit = [this](const std::string& text) { SudokuNoGirildi(text); };
        // Runs while the author types and just switches the placeholder; the number itself changes
        // when editing ends.
        sudokuNoInput->onValueChanged = [this](const std::string&) { showNumberInUse(); };
    }
    showNumberInUse();
    if (elleGirilenRakamInput != nullptr) {
        // Every character is offered to the board and refused by the field, which stays empty.
        elleGirilenRakamInput->validate = [this](std::u32string_view, std::size_t, char32_t c) -> char32_t {
            ElleRakamGirildi(c);
            return 0;
        };
    }
    YeniVeriGirisi();
}

// The records are cleared before oyunuBaslat because its redraw reads them, and because its fresh
// counts of nine match an empty board.
void VeriGirisiManager::YeniVeriGirisi() {
    scene().forEachWithTag("ButtonRakam", [](GameObject& cell) {
        if (ButtonRakam* r = recordOf(&cell)) {
            r->buttonDeger = 0;
            r->buttonIlkDeger = 0;
            r->buttonGorunuyormu = false;
            r->buttonGorunuyormuEnBastan = false;
        }
    });
    temayiAyarla();
    oyunuBaslat();
}

void VeriGirisiManager::temayiAyarla() {
    if (Camera* camera = mainCamera == nullptr ? nullptr : mainCamera->getComponent<Camera>())
        camera->setBackgroundColor(colorMainCameraBackground);
    scene().forEachWithTag("RakamPanelleriAna", [&](GameObject& o) { setBackground(&o, colorAnaPanel); });
    scene().forEachWithTag("RakamPanelleri", [&](GameObject& o) { setBackground(&o, colorRakamPanelleri); });
}

void VeriGirisiManager::oyunuBaslat() {
    // Assumes that no digits are on the board: this method resets counts and marks but leaves
    // buttonDeger alone. Index 0 is filled too, though the digits counted are 1..9.
    kalanRakamlar.fill(9);
    if (deleteButton != nullptr)
        if (Button* b = deleteButton->getComponent<Button>()) b->setInteractable(true);
    if (gameOverPanel != nullptr) gameOverPanel->setActive(false);
    scene().forEachWithTag("ButtonRakam", [](GameObject& cell) {
        if (ButtonRakam* r = recordOf(&cell)) r->buttonGorunuyormu = false;
    });
    RakamlariYerlestir();
    AlttakiRakamlariYerlestir();
}

// Redraws all cells from their records, which also wipes the look of the selected cell. A caller
// that wants the selection visible has to select again afterwards, as SeciliButtonuKaydir does.
void VeriGirisiManager::RakamlariYerlestir() {
    scene().forEachWithTag("ButtonRakam", [&](GameObject& cell) {
        const ButtonRakam* r = recordOf(&cell);
        if (r == nullptr) return;
        setSprite(&cell, buttonSpriteDefault);
        setBackground(&cell, r->buttonGorunuyormu ? colorSabitRakamButton : colorDefaultRakamButton);
        if (Text* t = cell.getComponentInChildren<Text>()) {
            t->setColor(colorGirilenRakamText);
            t->setText(r->buttonDeger == 0 ? std::string() : std::to_string(r->buttonDeger));
        }
    });
}

void VeriGirisiManager::AlttakiRakamlariYerlestir() {
    scene().forEachWithTag("ButtonAltKalanRakam", [&](GameObject& countLabel) {
        // The namespace is spelled out because the member array of the same name would otherwise
        // hide the record type. The search goes upwards, since the label sits inside its pad
        // button.
        auto* pad = countLabel.getComponentInParent<ninesquare::kalanRakamlar>();
        if (pad == nullptr) return;
        const int d = pad->buttonDeger;
        // A pad whose digit lies outside 0..9 would index past the array, so it gets 0, which also
        // disables its button below.
        pad->buttonKalan = d >= 0 && d <= 9 ? kalanRakamlar[static_cast<std::size_t>(d)] : 0;
        if (Text* t = countLabel.getComponent<Text>()) {
            t->setText(std::to_string(pad->buttonKalan));
            t->setColor(colorTiklananAltRakamButtonTextAlttaki);
        }
        GameObject& padObject = pad->gameObject();
        setBackground(&padObject, colorTiklananAltRakamButton);
        // Only a count of exactly 0 uses the button up; below 0 it stays pressable.
        const bool available = pad->buttonKalan != 0;
        if (Button* b = padObject.getComponent<Button>()) b->setInteractable(available);
        setSprite(&padObject, available ? buttonSpriteSecili : buttonPasif);
    });
}

// Scans the tagged cells and keeps the first match, or returns null when no cell has these
// coordinates. Callers use that null to detect the edge of the board.
GameObject* VeriGirisiManager::cellAt(int x, int y) const {
    GameObject* found = nullptr;
    scene().forEachWithTag("ButtonRakam", [&](GameObject& c) {
        const ButtonRakam* r = recordOf(&c);
        if (found == nullptr && r != nullptr && r->buttonX == x && r->buttonY == y) found = &c;
    });
    return found;
}

void VeriGirisiManager::ButtonRakamBasildi(int BttnrakamId) {
    buttonId = BttnrakamId;
    // The previous cell gets its plain look back before seciliButton is overwritten, as this is
    // the last point where it is known.
    if (seciliButton != nullptr) {
        const ButtonRakam* old = recordOf(seciliButton);
        if (old == nullptr || !old->buttonGorunuyormu) setBackground(seciliButton, colorDefaultRakamButton);
        setSprite(seciliButton, buttonSpriteDefault);
    }
    GameObject* found = nullptr;
    scene().forEachWithTag("ButtonRakam", [&](GameObject& c) {
        const ButtonRakam* r = recordOf(&c);
        if (found == nullptr && r != nullptr && r->buttonId == BttnrakamId) found = &c;
    });
    // An id that matches no cell clears the selection, after which digits and marking do nothing.
    // buttonX, buttonY and buttonPanel then keep their former values.
    seciliButton = found;
    if (const ButtonRakam* r = recordOf(found)) {
        buttonX = r->buttonX;
        buttonY = r->buttonY;
        buttonPanel = r->buttonPanel;
        setBackground(found, colorTiklananRakamButton);
        setSprite(found, buttonSpriteSecili);
    }
    // Has to follow the assignment of seciliButton, which it acts on. With the switch on, each
    // selection flips the mark, including the automatic step after a digit; selecting the same
    // cell twice restores it.
    if (butonReng != nullptr && butonReng->isOn()) seciliButtonuKoyuAcikYap();
}

void VeriGirisiManager::seciliButtonuKoyuAcikYap() {
    ButtonRakam* r = recordOf(seciliButton);
    if (r == nullptr) return;
    r->buttonGorunuyormu = !r->buttonGorunuyormu;
    setBackground(seciliButton, r->buttonGorunuyormu ? colorSabitRakamButton : colorDefaultRakamButton);
}

void VeriGirisiManager::AlttakiButtonRakamBasildi(int BttnrakamId) {
    ButtonRakam* r = recordOf(seciliButton);
    // The range test also guards the array index below, because the pad passes its number in
    // directly.
    if (r == nullptr || BttnrakamId < 1 || BttnrakamId > 9) return;
    setBackground(seciliButton, colorDefaultRakamButton);
    setSprite(seciliButton, buttonSpriteDefault);
    // The old digit goes back to its count before the new one is taken. Replacing a 5 by a 7
    // raises the 5s by one and lowers the 7s by one; entering the same digit again leaves its
    // count unchanged.
    if (r->buttonDeger >= 1 && r->buttonDeger <= 9) ++kalanRakamlar[static_cast<std::size_t>(r->buttonDeger)];
    --kalanRakamlar[static_cast<std::size_t>(BttnrakamId)];
    r->buttonDeger = BttnrakamId;
    // Both redraws read the record and the counts, so they come after the updates. Moving the
    // selection comes last, since the redraw would erase its highlight.
    RakamlariYerlestir();
    AlttakiRakamlariYerlestir();
    SeciliButtonuKaydir();
}

void VeriGirisiManager::SeciliButtonuKaydir() {
    const ButtonRakam* r = recordOf(seciliButton);
    if (r == nullptr) return;
    // Steps to the right and, after X = 9, to X = 1 one row down; Y counts up from the bottom, so
    // down is Y - 1. From (9,9) it goes to (1,8). From (9,1) it looks for (1,0), and if no cell is
    // there the selection stays.
    const int x = r->buttonX < 9 ? r->buttonX + 1 : 1;
    const int y = r->buttonX < 9 ? r->buttonY : r->buttonY - 1;
    if (const ButtonRakam* next = recordOf(cellAt(x, y))) ButtonRakamBasildi(next->buttonId);
}

void VeriGirisiManager::ElleRakamGirildi(char32_t charToValidate) {
    // Letters, '0' and other characters are dropped, as is a digit typed while no cell is
    // selected; girilenKarakter then keeps the last accepted digit.
    if (charToValidate < U'1' || charToValidate > U'9' || seciliButton == nullptr) return;
    girilenKarakter = static_cast<int>(charToValidate - U'0');
    AlttakiButtonRakamBasildi(girilenKarakter);
}

void VeriGirisiManager::SudokuNoGirildi(const std::string& text) {
    int value = 0;
    // A failed parse leaves sudokuNo alone: after 42, typing "4a" empties the field and the
    // placeholder shows 42 again.
    if (parseNumber(text, value)) sudokuNo = value;
    // Text that is no number goes, so the field shows the number the output carries.
    else if (sudokuNoInput != nullptr) sudokuNoInput->setText("");
    showNumberInUse();
}

void VeriGirisiManager::showNumberInUse() {
    if (sudokuNoPlaceholder == nullptr) return;
    sudokuNoPlaceholder->setText(std::to_string(sudokuNo));
    // Depends on the field's current text, so it has to run after the text is changed. Without an
    // input field the number is shown permanently.
    sudokuNoPlaceholder->setEnabled(sudokuNoInput == nullptr || sudokuNoInput->text().empty());
}

void VeriGirisiManager::CoduGosterButonunaBasildi() {
    // Both blocks open with the same number line and brace, so the header is built once and
    // copied.
    suListString = "//" + std::to_string(sudokuNo) + "\n,{";
    suListGorunuyormuString = suListString;
    TypedPuzzle typed;
    // Each printed row holds one Y with X running across it, whereas the flat index groups by X.
    // Cell X = 2, Y = 3 is the second item of the third row, but flat index 9 * 1 + 2 = 11.
    for (int y = 1; y <= 9; ++y) {
        suListString += "{";
        suListGorunuyormuString += "{";
        for (int x = 1; x <= 9; ++x) {
            // A place with no cell repeats the item before it.
            if (const ButtonRakam* r = recordOf(cellAt(x, y))) {
                suListDeger = r->buttonDeger;
                suListGorunuyormu = r->buttonGorunuyormu ? "true" : "false";
                const int flat = 9 * (x - 1) + (y - 1);
                // The printed block carries the raw value, while the check gets 0 for anything
                // outside 0..9. A place with no cell likewise stays empty and unmarked in `typed`,
                // whatever the blocks repeat there.
                typed.digits[flat] = static_cast<std::uint8_t>(suListDeger >= 0 && suListDeger <= 9 ? suListDeger : 0);
                typed.givens[flat] = r->buttonGorunuyormu;
            }
            suListString += std::to_string(suListDeger);
            suListGorunuyormuString += suListGorunuyormu;
            const char* after = x < 9 ? "," : "}";
            suListString += after;
            suListGorunuyormuString += after;
        }
        if (y < 9) {
            suListString += ",";
            suListGorunuyormuString += ",";
        }
    }
    suListString += "}";
    suListGorunuyormuString += "}";
    // Each block goes out in a single write, so it begins with "//" and isEntryToolOutput can
    // recognise it by its first characters.
    Log::write(suListString);
    Log::write(suListGorunuyormuString);
    Log::write(entryCheckLine(typed));
}

// ---- the check line ---------------------------------------------------------------------------

bool isEntryToolOutput(const std::string& line) { return line.rfind("//", 0) == 0 || line.rfind("check: ", 0) == 0; }

namespace {

// The typed puzzle as the game will hold it: the game's row `row`, column `col` is the tool's
// X = col, Y = 10 - row.
BankPuzzle asBankPuzzle(const TypedPuzzle& typed) {
    BankPuzzle p;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 9; ++col) {
            // Row 1, column 3 of the game is X = 3, Y = 9 on the tool, so it reads from 9 * 2 + 8
            // = 26 and writes to 2. Each source cell has its own target, so digits and marks move
            // together and none is lost.
            const int from = 9 * (col - 1) + (9 - row);
            const int to = 9 * (row - 1) + (col - 1);
            p.solution[to] = typed.digits[from];
            p.givens[to] = typed.givens[from];
        }
    return p;
}

}  // namespace

std::string entryBankLine(const TypedPuzzle& typed) { return bankLine(asBankPuzzle(typed)); }

std::string entryCheckLine(const TypedPuzzle& typedOnTool) {
    // Everything is judged on the puzzle as the game will hold it, so the grade is the one the
    // bank tools give it.
    const BankPuzzle held = asBankPuzzle(typedOnTool);
    // From here on `typed` is in the game's layout, the same one `held` has, so the bank line at
    // the end describes exactly the grid that was judged.
    TypedPuzzle typed;
    typed.digits = held.solution;
    typed.givens = held.givens;
    std::string line = "check: ";
    const bool complete = isCompleteSolution(typed.digits);
    const int empty = 81 - countGivens(typed.digits);
    // The order of the cases matters: a grid that has both empty cells and a repeated digit is
    // reported as not valid, and the empty count appears just for a grid without repeats.
    if (complete) line += "the typed grid is a valid complete grid";
    else if (!isConsistent(typed.digits)) line += "the typed grid is not valid (a digit repeats in a line or block)";
    else line += "the typed grid is not complete (" + std::to_string(empty) + (empty == 1 ? " cell" : " cells") + " empty)";

    // The givens are the marked cells with their typed digits; a marked empty cell gives nothing.
    Grid puzzle{};
    for (int i = 0; i < 81; ++i) puzzle[i] = typed.givens[i] ? typed.digits[i] : 0;
    // Counted after the merge, so with 30 marked cells of which 2 are empty the line reports 28
    // givens.
    const int givens = countGivens(puzzle);
    // Searching for two solutions is enough to tell none, one and several apart, with no need to
    // count further.
    const SolveResult solved = solveFast(puzzle, 2);
    line += "; " + std::to_string(givens) + (givens == 1 ? " marked given admits " : " marked givens admit ");
    if (solved.count == 0) line += "0 solutions";
    else if (solved.count == 1) line += "1 solution";
    else line += "2 or more solutions";
    if (solved.count == 1) {
        bool differs = false;
        // Empty cells are not compared, so a partly typed grid agrees as long as the digits it has
        // match the solution.
        for (int i = 0; i < 81; ++i) differs = differs || (typed.digits[i] != 0 && typed.digits[i] != solved.solution[i]);
        if (differs) line += " (typed digits differ from it)";
        const Grade grade = gradePuzzle(puzzle);
        if (grade.status == GradeStatus::Solved) {
            const int bank = grade.difficulty();
            // The difficulty serves directly as the bank number, which works because the rule
            // table gives bank n difficulty n, for 1 to 4.
            const BankRule& rule = bankRule(bank);
            line += "; grade: " + std::string(techniqueName(grade.hardest)) + ", score " + std::to_string(grade.score);
            const std::string range = std::to_string(rule.minGivens) + ".." + std::to_string(rule.maxGivens);
            // Both bounds are inclusive. A puzzle graded 2 with 35 givens takes the other branch,
            // since bank 2 holds 27..32: the line names the bank by grade and adds that the count
            // lies outside.
            if (givens >= rule.minGivens && givens <= rule.maxGivens)
                line += "; fits bank " + std::to_string(bank) + " (" + rule.name + ", " + range + " givens)";
            else
                line += "; bank " + std::to_string(bank) + " (" + rule.name + ") by its grade, but " +
                        std::to_string(givens) + " givens lie outside its " + range;
        }
    }
    // A bank takes a valid complete grid whose givens admit exactly one solution.
    if (complete && solved.count == 1) line += "; bank line: " + bankLine(held);
    return line;
}

}  // namespace ninesquare
