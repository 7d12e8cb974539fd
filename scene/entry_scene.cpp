// The puzzle entry tool's scene (see entry_scene.h).
#include "scene/entry_scene.h"

#include "board/cell_layout.h"
#include "board/records.h"
#include "i18n/language_resources.h"
#include "i18n/system_language.h"
#include "scene/record_dump.h"
#include "scene/scene_kit.h"
#include "tools/entry_tool.h"

#include <algorithm>
#include <string>

namespace ninesquare {
namespace {

using namespace scene_kit;

// The sizes nest exactly, so a change to one needs the others changed with it. The board leaves 26
// units on either side of the 1080-unit canvas (26 + 1028 + 26), and its 1028 is two paddings of
// 8, three blocks of 332 and two gaps of 8. A block's 332 is in turn three cells of 108 and two
// gaps of 4.
constexpr float kBoardLeft = 26.0f, kBoardTop = 330.0f, kBoardSize = 1028.0f;
constexpr float kPadding = 8.0f, kBlock = 332.0f, kBlockGap = 8.0f, kCell = 108.0f, kCellGap = 4.0f;

const Color kInk = Color::fromBytes(0, 0, 0);

// Works in two passes: the nine blocks come first because each cell is then created as a child of
// its block, with a position relative to that block.
void buildBoard(Scene& s, VeriGirisiManager& m, GameObject* screen) {
    VeriGirisiManager* c = &m;
    Image* main = box(s, screen, "RakamPanelleriAna", Rect{kBoardLeft, kBoardTop, kBoardSize, kBoardSize}, m.colorAnaPanel, 24.0f);
    main->gameObject().setTag("RakamPanelleriAna");
    // Screen block (column bx, row by from the top) holds X = 3bx+1.., Y = 9-3by..
    GameObject* blocks[3][3] = {};
    for (int bx = 0; bx < 3; ++bx)
        for (int by = 0; by < 3; ++by) {
            const Rect r{kPadding + static_cast<float>(bx) * (kBlock + kBlockGap),
                         kPadding + static_cast<float>(by) * (kBlock + kBlockGap), kBlock, kBlock};
            // The block's number is read from the place of its top-left cell, so the names agree
            // with the numbering in cellPlace. For bx = 1, by = 2 that cell is X = 4, Y = 3.
            const int number = cellPlace(bx * 3 + 1, 9 - by * 3).buttonPanel;
            Image* block = box(s, &main->gameObject(), "RakamPanelleri:" + std::to_string(number), r, m.colorRakamPanelleri, 14.0f);
            block->gameObject().setTag("RakamPanelleri");
            blocks[bx][by] = &block->gameObject();
        }
    // Y counts up from the bottom while screen rows count down, so starting at 9 creates the cells
    // in reading order from the top left.
    for (int y = 9; y >= 1; --y)
        for (int x = 1; x <= 9; ++x) {
            const int column = x - 1, row = 9 - y;
            // The remainders give the place inside the block, the quotients below choose the
            // block. Cell 5,2 has column 4 and row 7, so it goes to blocks[1][2] at offset 112,
            // 112.
            const Rect r{static_cast<float>(column % 3) * (kCell + kCellGap), static_cast<float>(row % 3) * (kCell + kCellGap),
                         kCell, kCell};
            const std::string name = "cell:" + std::to_string(x) + "," + std::to_string(y);
            const int id = cellPlace(x, y).buttonId;
            // The handler copies the id but keeps a plain pointer to the manager, so the manager
            // has to outlive the buttons.
            GameObject* cell = button(s, blocks[column / 3][row / 3], name, r, m.colorDefaultRakamButton, 0.0f,
                                      [c, id] { c->ButtonRakamBasildi(id); }, m.buttonSpriteDefault);
            cell->setTag("ButtonRakam");
            assignCellPlace(*cell->addComponent<ButtonRakam>(), x, y);
            cell->addComponent<RecordDump>();
            TextStyle digit{72, kInk, false, HAlign::Center, VAlign::Middle};
            label(s, cell, name + ".digit", Rect{0, 0, kCell, kCell}, "", digit);
        }
}

// Nine keys of 106 with gaps of 9 run from 27 to 1053, which leaves the same 27 margin on the
// right of the canvas.
void buildPad(Scene& s, VeriGirisiManager& m, GameObject* screen) {
    VeriGirisiManager* c = &m;
    const float y = 1400.0f, w = 106.0f, h = 200.0f, gap = 9.0f;
    for (int d = 1; d <= 9; ++d) {
        const std::string name = "pad:" + std::to_string(d);
        GameObject* pad = button(s, screen, name, Rect{27.0f + static_cast<float>(d - 1) * (w + gap), y, w, h},
                                 m.colorTiklananAltRakamButton, 0.0f, [c, d] { c->AlttakiButtonRakamBasildi(d); },
                                 m.buttonSpriteSecili);
        pad->setTag("ButtonAltRakam");
        pad->addComponent<ninesquare::kalanRakamlar>()->buttonDeger = d;
        pad->addComponent<RecordDump>();
        TextStyle digit{84, kInk, false, HAlign::Center, VAlign::Middle};
        // The digit and the count below carry different tags, which tell the two labels of a key
        // apart.
        label(s, pad, name + ".digit", Rect{0, 14, w, 116}, std::to_string(d), digit)->gameObject().setTag("ButtonAltRakamText");
        TextStyle count{38, m.colorTiklananAltRakamButtonTextAlttaki, true, HAlign::Center, VAlign::Middle};
        label(s, pad, name + ".count", Rect{0, 134, w, 50}, "", count)->gameObject().setTag("ButtonAltKalanRakam");
    }
}

}  // namespace

// Creates the manager before any widget, because the widgets take their colours and sprites from
// its fields and their handlers point to it. Captions are looked up once in languageCode, so a
// later language change would not reach them. The returned reference is to a component on one of
// the scene's objects.
VeriGirisiManager& buildEntrySceneObjects(Scene& s, int languageCode) {
    const auto text = [languageCode](TextKey key) { return std::string(LanguageResources::text(languageCode, key)); };
    GameObject* cameraObject = s.createObject("mainCamera");
    cameraObject->addComponent<Camera>();
    VeriGirisiManager& m = *s.createObject("VeriGirisiManager")->addComponent<VeriGirisiManager>();
    VeriGirisiManager* c = &m;
    m.mainCamera = cameraObject;

    GameObject* screen = node(s, nullptr, "veriGirisiEkrani", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    TextStyle title{60, kInk, true, HAlign::Left, VAlign::Middle};
    label(s, screen, "titleText", Rect{40, 40, 1000, 100}, text(TextKey::veriGirisiBaslik), title);

    // The puzzle number: a caption and the field (digits and a minus sign only).
    const float rowY = 180.0f, rowH = 112.0f;
    TextStyle caption{40, kInk, true, HAlign::Left, VAlign::Middle, true};
    label(s, screen, "sudokuNoCaption", Rect{40, rowY, 250, rowH}, text(TextKey::veriGirisiSudokuNo), caption);
    box(s, screen, "sudokuNoInput.frame", Rect{296, rowY, 288, rowH}, m.colorAnaPanel, 22.0f);
    // Inset by 4 on each side of the frame drawn before it, so the frame shows as a thin border.
    Image* field = box(s, screen, "sudokuNoInput", Rect{300, rowY + 4, 280, rowH - 8}, m.colorDefaultRakamButton, 19.0f);
    auto* input = field->gameObject().addComponent<TextInput>();
    TextStyle hint{52, m.colorSabitRakamButton, true, HAlign::Center, VAlign::Middle};
    m.sudokuNoPlaceholder = label(s, &field->gameObject(), "sudokuNoInput.placeholder", Rect{12, 0, 256, rowH - 8}, "", hint);
    TextStyle typed{52, kInk, true, HAlign::Center, VAlign::Middle};
    input->display = label(s, &field->gameObject(), "sudokuNoInput.text", Rect{12, 0, 256, rowH - 8}, "", typed);
    input->characterLimit = 10;
    // Returns the character to accept it or 0 to refuse it. A minus sign passes only at position
    // 0, so "-12" can be typed but the minus in "1-2" is refused.
    input->validate = [](std::u32string_view, std::size_t pos, char32_t ch) -> char32_t {
        return (ch >= U'0' && ch <= U'9') || (ch == U'-' && pos == 0) ? ch : 0;
    };
    m.sudokuNoInput = input;

    // The mark-givens switch: a pill with a box that shows a check mark while it is on.
    box(s, screen, "butonReng.frame", Rect{616, rowY - 4, 428, rowH + 8}, m.colorAnaPanel, rowH * 0.5f + 4);
    Image* pill = box(s, screen, "butonReng", Rect{620, rowY, 420, rowH}, m.colorDefaultRakamButton, rowH * 0.5f);
    GameObject* toggleObject = &pill->gameObject();
    auto* toggle = toggleObject->addComponent<Toggle>();
    toggle->setStateColors(buttonTints());
    // The box is 68 square at 22 and the check 60 square at 26, so both centre on 56, the middle
    // of the pill's height.
    box(s, toggleObject, "butonReng.box", Rect{22, 22, rowH - 44, rowH - 44}, m.colorSabitRakamButton, 12.0f);
    Image* mark = box(s, toggleObject, "butonReng.check", Rect{26, 26, rowH - 52, rowH - 52}, kInk, 0.0f, "check");
    toggle->checkmark = &mark->gameObject();
    mark->gameObject().setActive(false);
    TextStyle toggleCaption{40, kInk, true, HAlign::Left, VAlign::Middle, true};
    // The caption starts at 112, clear of the box that ends at 90, and stops 20 short of the
    // pill's right edge.
    label(s, toggleObject, "butonReng.caption", Rect{rowH, 0, 420 - rowH - 20, rowH}, text(TextKey::veriGirisiSabitIsaretle),
          toggleCaption);
    m.butonReng = toggle;

    buildBoard(s, m, screen);
    buildPad(s, m, screen);

    // New entry and show code.
    const float y = 1660.0f, w = 490.0f, h = 140.0f;
    captionButton(s, screen, "YeniVeriGirisi", Rect{40, y, w, h}, false, "YeniVeriGirisi.text", [c] { c->YeniVeriGirisi(); }, 46.0f);
    captionButton(s, screen, "CoduGosterButonunaBasildi", Rect{1080 - 40 - w, y, w, h}, true, "CoduGosterButonunaBasildi.text",
                  [c] { c->CoduGosterButonunaBasildi(); }, 46.0f);
    // The name must match the one passed to captionButton above: the result of find is used
    // directly, and only a missing Text component is tested for.
    if (Text* t = s.find("YeniVeriGirisi.text")->getComponent<Text>()) t->setText(text(TextKey::veriGirisiYeni));
    if (Text* t = s.find("CoduGosterButonunaBasildi.text")->getComponent<Text>())
        t->setText(text(TextKey::veriGirisiKoduGoster));

    // The keyboard field: no place on screen; it takes every typed digit and shows none.
    GameObject* keyboard = s.createObject("elleGirilenRakamInput", screen);
    m.elleGirilenRakamInput = keyboard->addComponent<TextInput>();
    return m;
}

// Takes the language from the device's preferred list, builds the objects, then connects the
// keyboard services to the manager, which must exist before the handlers capture it.
void buildEntryScene(Scene& scene, AppServices& services) {
    const int language = languageCodeForSystemLanguages(scene.device().preferredLanguages());
    VeriGirisiManager& m = buildEntrySceneObjects(scene, language);
    if (services.setTextLanguage) services.setTextLanguage(std::string(LanguageResources::language(language).fontTag));
    VeriGirisiManager* c = &m;
    // Has to stay equal to the start of the key names made in buildPad.
    services.keys.padPrefix = "pad:";
    // Turns the number into its character, 7 into '7', so digit must be 0 to 9.
    services.keys.typeDigit = [c](int digit) {
        if (c->elleGirilenRakamInput != nullptr) c->elleGirilenRakamInput->type(static_cast<char32_t>(U'0' + digit));
    };
    // The arrows move the selection as the board is drawn (x to the right is X, y down is -Y);
    // with no cell selected they start at the top-left cell.
    services.keys.moveSelection = [c](int dx, int dy) {
        // Without a selection dx and dy are ignored: the first arrow press, whichever it is, lands
        // on 1,9.
        int x = 1, y = 9;
        if (c->seciliButton != nullptr) {
            // Clamped, so the selection stops at the edge and does not wrap. From 4,9 a dy of 1
            // gives Y = 8, while a dy of -1 gives 10 and is held at 9.
            x = std::min(9, std::max(1, c->buttonX + dx));
            y = std::min(9, std::max(1, c->buttonY - dy));
        }
        // Goes through the same handler as a tap on the cell, so arrows and taps select in the
        // same way. At an edge it is called again for the cell already selected.
        c->ButtonRakamBasildi(cellPlace(x, y).buttonId);
    };
}

}  // namespace ninesquare
