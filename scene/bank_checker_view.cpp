// The puzzle bank checker's panel over the game screen: its own board of 81 cells, its own digit
// pad with the counts, the label with the bank and number, the arrows, the load button and the
// close button. It lies above every other layer and keeps its light look in both themes.
#include "board/cell_layout.h"
#include "board/records.h"
#include "play/game_oyna.h"
#include "scene/record_dump.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"
#include "tools/bank_checker.h"

#include <string>
#include <utility>
#include <vector>

namespace ninesquare::scene_parts {

void buildBankChecker(Scene& s, GameOyna& g) {
    (void)g;
    using namespace scene_kit;
    GameObject* owner = s.createObject("SudokuKontrol");
    AudioSource* sound = owner->addComponent<AudioSource>();
    SudokuKontrol& k = *owner->addComponent<SudokuKontrol>();
    SudokuKontrol* c = &k;
    k.audioSource = sound;

    const float cardW = 1032.0f;
    GameObject* card = nullptr;
    k.kontrolPanel = panel(s, nullptr, "kontrolPanel", Rect{24, 110, cardW, 1700}, card);

    TextStyle title{52, ink::kTitle, true, HAlign::Center, VAlign::Middle};
    k.baslikText = &label(s, card, "kontrolPanel.title", Rect{140, 24, cardW - 280, 100}, "", title)->gameObject();
    const float closeSide = 92.0f;
    iconButton(s, card, "kontrolPanel.KontrolPaneliKapat", Rect{cardW - closeSide - 24, 28, closeSide, closeSide}, "close",
               [c] { c->KontrolPaneliKapat(); }, ink::kSecondary, 0.42f);

    // The bank and number between the two arrows.
    const float rowY = 148.0f, rowH = 112.0f;
    iconButton(s, card, "kontrolPanel.OncekiButtonBasildi", Rect{48, rowY, 150, rowH}, "arrowLeft",
               [c] { c->OncekiButtonBasildi(); }, ink::kAccentSoft, 0.55f);
    k.sonrakiButton = iconButton(s, card, "kontrolPanel.SonrakiButtonBasildi", Rect{cardW - 48 - 150, rowY, 150, rowH},
                                 "arrowRight", [c] { c->SonrakiButtonBasildi(); }, ink::kAccentSoft, 0.55f);
    TextStyle number{64, ink::kTitle, true, HAlign::Center, VAlign::Middle};
    k.sudokuNoText = &label(s, card, "kontrolPanel.sudokuNoText", Rect{220, rowY, cardW - 440, rowH}, "", number)
                          ->gameObject();

    // The board: blocks on a main panel, three by three cells in each, X down and Y across.
    const float cell = 100.0f, cellGap = 4.0f, blockGap = 8.0f, padding = 8.0f;
    const float block = 3 * cell + 2 * cellGap;
    const float boardSize = 3 * block + 2 * blockGap + 2 * padding;
    const float boardY = 290.0f;
    Image* board = box(s, card, "kontrolPanel.board", Rect{(cardW - boardSize) * 0.5f, boardY, boardSize, boardSize},
                       ink::kTrack, 26.0f);
    GameObject* blocks[10] = {};
    for (int bx = 0; bx < 3; ++bx)
        for (int by = 0; by < 3; ++by) {
            const int n = cellPlace(bx * 3 + 1, by * 3 + 1).buttonPanel;
            const Rect r{padding + static_cast<float>(by) * (block + blockGap),
                         padding + static_cast<float>(bx) * (block + blockGap), block, block};
            blocks[n] = &box(s, &board->gameObject(), "kontrolPanel.block:" + std::to_string(n), r, ink::kCardLine, 16.0f)
                             ->gameObject();
        }
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const CellPlace place = cellPlace(x, y);
            const std::string name = "kontrolPanel.cell:" + std::to_string(x) + "," + std::to_string(y);
            const Rect r{static_cast<float>((y - 1) % 3) * (cell + cellGap), static_cast<float>((x - 1) % 3) * (cell + cellGap),
                         cell, cell};
            Image* im = box(s, blocks[place.buttonPanel], name, r, k.colorDefault, 0.0f, k.buttonSpriteDefault);
            GameObject& o = im->gameObject();
            o.setTag("KontrolButtonRakam");
            assignCellPlace(*o.addComponent<ButtonRakam>(), x, y);
            o.addComponent<RecordDump>();
            TextStyle digit{64, k.colorSabitRakamText, false, HAlign::Center, VAlign::Middle};
            label(s, &o, name + ".digit", Rect{0, 0, cell, cell}, "", digit);
        }

    // The pad: each digit with its remaining count; pressable exactly while the count is above 0.
    const float padY = boardY + boardSize + 34.0f, padW = 100.0f, padH = 196.0f, padGap = 9.0f;
    const float padLeft = (cardW - (9 * padW + 8 * padGap)) * 0.5f;
    for (int d = 1; d <= 9; ++d) {
        const std::string name = "kontrolPanel.pad:" + std::to_string(d);
        GameObject* pad = button(s, card, name, Rect{padLeft + static_cast<float>(d - 1) * (padW + padGap), padY, padW, padH},
                                 ink::kSecondary, 24.0f, [] {});
        pad->setTag("KontrolAltRakam");
        pad->addComponent<ninesquare::kalanRakamlar>()->buttonDeger = d;
        pad->addComponent<RecordDump>();
        TextStyle digit{76, ink::kTitle, false, HAlign::Center, VAlign::Middle};
        label(s, pad, name + ".digit", Rect{0, 14, padW, 110}, std::to_string(d), digit);
        TextStyle count{36, ink::kBody, true, HAlign::Center, VAlign::Middle};
        label(s, pad, name + ".count", Rect{0, 128, padW, 50}, "", count)->gameObject().setTag("KontrolAltKalanRakam");
    }

    // Load (and check) the puzzle the label names.
    const float loadW = 520.0f;
    k.yukleButton = captionButton(s, card, "kontrolPanel.YukleButtonBasildi", Rect{(cardW - loadW) * 0.5f, padY + padH + 44, loadW, 116},
                                  true, "kontrolPanel.yukleButtonText", [c] { c->YukleButtonBasildi(); }, 44.0f);
    k.yukleButtonText = s.find("kontrolPanel.yukleButtonText");

    // Landscape: the board on the left of a wide card; on its right the title with the close
    // button, then the arrows, the pad and the load button, centred on the board's middle.
    const float side = 48.0f, columnX = side + boardSize + side, columnW = 9 * padW + 8 * padGap;
    const float wideW = columnX + columnW + side, wideH = side + boardSize + side;
    const float stackH = rowH + 48 + padH + 48 + 116;
    const float stackY = side + boardSize * 0.5f - stackH * 0.5f;
    const float wideRowY = stackY, widePadY = stackY + rowH + 48, wideLoadY = widePadY + padH + 48;
    std::vector<std::pair<GameObject*, Rect>> wide;
    const auto at = [&](const std::string& name, Rect r) { wide.emplace_back(s.find(name), r); };
    at("kontrolPanel.board", Rect{side, side, boardSize, boardSize});
    at("kontrolPanel.title", Rect{columnX + 116, 24, columnW - 232, 100});
    at("kontrolPanel.KontrolPaneliKapat", Rect{wideW - closeSide - 24, 28, closeSide, closeSide});
    at("kontrolPanel.OncekiButtonBasildi", Rect{columnX, wideRowY, 150, rowH});
    at("kontrolPanel.SonrakiButtonBasildi", Rect{columnX + columnW - 150, wideRowY, 150, rowH});
    at("kontrolPanel.sudokuNoText", Rect{columnX + 172, wideRowY, columnW - 344, rowH});
    for (int d = 1; d <= 9; ++d)
        at("kontrolPanel.pad:" + std::to_string(d),
           Rect{columnX + static_cast<float>(d - 1) * (padW + padGap), widePadY, padW, padH});
    at("kontrolPanel.YukleButtonBasildi", Rect{columnX + (columnW - loadW) * 0.5f, wideLoadY, loadW, 116});
    SceneLayout::of(s).arrange(card, Vec2{wideW, wideH}, std::move(wide));
}

}  // namespace ninesquare::scene_parts
