// The board screen: top bar, labels, hearts, the board of 81 cells, the tool row and the digit
// pad, each button bound to its handler.
#include "board/cell_layout.h"
#include "board/records.h"
#include "play/game_oyna.h"
#include "scene/game_scene.h"
#include "scene/record_dump.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_behaviours.h"
#include "scene/scene_parts.h"

#include <array>
#include <string>

namespace ninesquare::scene_parts {
namespace {

using namespace scene_kit;

// The veil that darkens the main panel into the block lines.
const Color kBlockLines = ink::rgb(0, 0, 0, 100);

// A short pulse that draws the eye to an object ("etkilendi").
AnimationClip pulse(float peak) {
    AnimationClip clip;
    clip.name = "etkilendi";
    clip.tween(TweenProperty::Scale, 0.0f, 0.10f, 1.0f, peak, Ease::OutQuad)
        .tween(TweenProperty::Scale, 0.10f, 0.18f, peak, 1.0f, Ease::InOutQuad);
    return clip;
}

// A white tool tile with a hairline outline; returns the outline's object (the slot).
GameObject* toolSlot(Scene& s, GameObject* parent, const std::string& name, Rect r) {
    return &box(s, parent, name, Rect{r.x - 3, r.y - 3, r.w + 6, r.h + 6}, ink::kCardLine, 38.0f)->gameObject();
}

void buildTopBar(Scene& s, GameOyna& g, GameObject* screen) {
    GameOyna* c = &g;
    const float y = 40.0f, side = 112.0f;
    toolSlot(s, screen, "menuButton.slot", Rect{30, y, side, side});
    iconButton(s, screen, "menuButton", Rect{30, y, side, side}, "menu", [c] {
        c->NextStepDismiss();
        c->MenuButtonBasildi();
    });
    toolSlot(s, screen, "oyunTekrarButton.slot", Rect{796, y, side, side});
    iconButton(s, screen, "oyunTekrarButton", Rect{796, y, side, side}, "replay",
               [c] {
                   c->NextStepDismiss();
                   c->OyunTekrarButtonBasildi();
               });
    toolSlot(s, screen, "ayarlarButton.slot", Rect{938, y, side, side});
    iconButton(s, screen, "ayarlarButton", Rect{938, y, side, side}, "settings",
               [c] {
                   c->NextStepDismiss();
                   c->AyarlarButtonBasildi("Ayarlar");
               });

    // The player: name, level, level bar and its percentage.
    GameObject* player = node(s, screen, "oyuncu", Rect{166, y, 610, side});
    TextStyle name{44, ink::kTitle, true, HAlign::Left, VAlign::Middle};
    g.nameText = &label(s, player, "nameText", Rect{0, 0, 610, 58}, "", name)->gameObject();
    TextStyle level{34, ink::kTitle, true, HAlign::Left, VAlign::Middle};
    g.LvText = &label(s, player, "LvText", Rect{0, 62, 120, 46}, "", level)->gameObject();
    const Rect track{124, 74, 330, 22};
    box(s, player, "lvBar", track, ink::kTrack, 11.0f);
    // The bar grows from its left end: its object is centred on the track's left edge and only
    // the right half holds the picture, so a scale s of the object shows s of the track.
    GameObject* bar = node(s, player, "imageYuzde", Rect{track.x - track.w, track.y, track.w * 2, track.h});
    box(s, bar, "imageYuzde.fill", Rect{track.w, 0, track.w, track.h}, ink::kBar, 11.0f);
    g.imageYuzde = bar;
    TextStyle percent{32, ink::kBody, false, HAlign::Left, VAlign::Middle};
    g.LvExpYuzdeText = &label(s, player, "LvExpYuzdeText", Rect{470, 62, 140, 46}, "", percent)->gameObject();
}

void buildInfoRows(Scene& s, GameOyna& g, GameObject* screen) {
    GameOyna* c = &g;
    TextStyle title{54, ink::kTitle, true, HAlign::Left, VAlign::Middle};
    g.sudokuNoText = &label(s, screen, "sudokuNoText", Rect{30, 176, 380, 90}, "", title)->gameObject();
    TextStyle clock{66, ink::kTitle, true, HAlign::Center, VAlign::Middle};
    g.timerText = &label(s, screen, "timerText", Rect{390, 176, 300, 90}, "00:00", clock)->gameObject();
    TextStyle moves{42, ink::kTitle, false, HAlign::Right, VAlign::Middle};
    g.hamleText = &label(s, screen, "hamleText", Rect{670, 176, 380, 90}, "", moves)->gameObject();

    TextStyle score{40, ink::kTitle, false, HAlign::Left, VAlign::Middle};
    g.totalScoreText = &label(s, screen, "totalScoreText", Rect{30, 280, 560, 80}, "", score)->gameObject();

    // Five hearts (automatic checking) or, in their place, the check button (manual checking).
    GameObject* hearts = node(s, screen, "canlarGroup", Rect{650, 286, 400, 68});
    std::array<GameObject**, 5> fields{&g.can1, &g.can2, &g.can3, &g.can4, &g.can5};
    for (int k = 0; k < 5; ++k) {
        const float side = 68.0f;
        Image* heart = box(s, hearts, "can" + std::to_string(k + 1),
                           Rect{12.0f + static_cast<float>(k) * (side + 12.0f), 0, side, side}, ink::kCard, 0.0f,
                           g.canDolu);
        auto* anim = heart->gameObject().addComponent<Animator>();
        AnimationClip spawn;
        spawn.name = "spawn";
        const float delay = 0.07f * static_cast<float>(k);
        spawn.tween(TweenProperty::Scale, delay, 0.32f, 0.0f, 1.0f, Ease::OutBack);
        anim->addClip(spawn);
        anim->addClip(pulse(1.3f));
        *fields[static_cast<std::size_t>(k)] = &heart->gameObject();
    }
    g.canlarGroup = hearts;
    GameObject* check = iconButton(s, screen, "kontrolEtBtn", Rect{850, 284, 200, 72}, "check",
                                   [c] {
                                       c->NextStepDismiss();
                                       c->KontrolEtButtonBasildi();
                                   },
                                   ink::kAccentSoft, 0.8f);
    check->child(0)->getComponent<Image>()->setColor(ink::kAccent);
    g.kontrolEtBtn = check;
}

void buildBoard(Scene& s, GameOyna& g, GameObject* screen) {
    GameOyna* c = &g;
    using B = BoardGeometry;
    Image* main = box(s, screen, "RakamPanelleriAna", Rect{B::kLeft, B::kTop, B::kSize, B::kSize}, ink::kTrack, 30.0f);
    main->gameObject().setTag("RakamPanelleriAna");
    // The lines between the blocks: a dark veil over the main panel, seen only in the gaps the
    // blocks leave, so they read clearly against the cells in both themes whatever the theme
    // colours the panel.
    box(s, &main->gameObject(), "RakamPanelleriAna.lines", Rect{0, 0, B::kSize, B::kSize}, kBlockLines, 30.0f);
    std::array<GameObject*, 10> blocks{};
    for (int bx = 0; bx < 3; ++bx) {
        for (int by = 0; by < 3; ++by) {
            const int number = cellPlace(bx * 3 + 1, by * 3 + 1).buttonPanel;
            const Rect r{B::kPadding + static_cast<float>(by) * (B::kBlock + B::kBlockGap),
                         B::kPadding + static_cast<float>(bx) * (B::kBlock + B::kBlockGap), B::kBlock, B::kBlock};
            Image* block = box(s, &main->gameObject(), "RakamPanelleri:" + std::to_string(number), r, ink::kCardLine, 20.0f);
            block->gameObject().setTag("RakamPanelleri");
            blocks[static_cast<std::size_t>(number)] = &block->gameObject();
        }
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const CellPlace place = cellPlace(x, y);
            const Rect r{static_cast<float>((y - 1) % 3) * (B::kCell + B::kCellGap),
                         static_cast<float>((x - 1) % 3) * (B::kCell + B::kCellGap), B::kCell, B::kCell};
            const std::string name = "cell:" + std::to_string(x) + "," + std::to_string(y);
            const int id = place.buttonId;
            GameObject* cell = button(s, blocks[static_cast<std::size_t>(place.buttonPanel)], name, r, ink::kCard, 0.0f,
                                      [c, id] {
                                          c->NextStepDismiss();
                                          c->ButtonRakamBasildi(id);
                                      },
                                      g.buttonSpriteDefault);
            cell->setTag("ButtonRakam");
            assignCellPlace(*cell->addComponent<ButtonRakam>(), x, y);
            cell->addComponent<RecordDump>();
            cell->addComponent<Animator>()->addClip(pulse(1.12f));
            // Child 0: the digit label (the first text in the cell).
            TextStyle digit{74, ink::kTitle, false, HAlign::Center, VAlign::Middle};
            Text* digitText = label(s, cell, name + ".digit", Rect{0, 0, B::kCell, B::kCell}, "", digit);
            // The digit's first child: the wrong-digit shape, a folded corner shown with the
            // red (GameOyna::markDigitWrong), so a wrong digit does not rest on colour alone.
            const float fold = 40.0f, inset = 9.0f;
            box(s, &digitText->gameObject(), name + ".wrong", Rect{B::kCell - inset - fold, inset, fold, fold}, ink::kCard,
                0.0f, "wrongMark")
                ->gameObject()
                .setActive(false);
            // Child 1: the note container; child k (1..9) is note slot k in a 3 x 3 layout.
            GameObject* notes = node(s, cell, name + ".notes", Rect{0, 0, B::kCell, B::kCell});
            TextStyle noteStyle{30, ink::kBody, false, HAlign::Center, VAlign::Middle};
            label(s, notes, name + ".note0", Rect{0, 0, 0, 0}, "", noteStyle);
            const float slot = B::kCell / 3.0f;
            for (int k = 1; k <= 9; ++k) {
                const float col = static_cast<float>((k - 1) % 3), row = static_cast<float>((k - 1) / 3);
                Text* t = label(s, notes, name + ".note" + std::to_string(k), Rect{col * slot, row * slot, slot, slot},
                                std::to_string(k), noteStyle);
                t->setEnabled(false);
            }
            // Child 2: the outline of the selected cell (SelectionOutline shows it), drawn over
            // the digit and the notes.
            box(s, cell, name + ".outline", Rect{0, 0, B::kCell, B::kCell}, ink::kTitle, 0.0f, "outline")
                ->gameObject()
                .setActive(false);
        }
    }
    main->gameObject().addComponent<SelectionOutline>();
}

void buildTools(Scene& s, GameOyna& g, GameObject* screen) {
    GameOyna* c = &g;
    // Six tools across the board's width (1028 units from x = 26).
    const float y = 1432.0f, w = 160.0f, h = 170.0f, gap = 13.6f;
    auto slotRect = [&](int i) { return Rect{26.0f + static_cast<float>(i) * (w + gap), y, w, h}; };
    const float icon = 76.0f;
    const Rect iconRect{(w - icon) * 0.5f, 20.0f, icon, icon};
    TextStyle caption{34, ink::kTitle, true, HAlign::Center, VAlign::Middle};
    const Rect captionRect{0, 108, w, 48};

    // Every press of a tool first dismisses a next-step hint on show.
    auto tool = [&](int i, const std::string& name, const std::string& iconName, std::function<void()> onClick) {
        toolSlot(s, screen, name + ".slot", slotRect(i));
        GameObject* b = button(s, screen, name, slotRect(i), ink::kCard, 34.0f, [c, onClick = std::move(onClick)] {
            c->NextStepDismiss();
            onClick();
        });
        box(s, b, name + ".icon", iconRect, ink::kTitle, 0.0f, iconName);
        return b;
    };
    g.adimBackButton = tool(0, "adimBackButton", "undo", [c] { c->AdimGeriButtonBasildi(); });
    g.deleteButton = tool(1, "deleteButton", "delete", [c] { c->DeleteButtonBasildi(0); });
    g.Del_Text = &label(s, g.deleteButton, "Del_Text", captionRect, "", caption)->gameObject();
    g.notButton = tool(2, "notButton", "note", [c] { c->NotButtonBasildi(); });
    g.Not_Text = &label(s, g.notButton, "Not_Text", captionRect, "", caption)->gameObject();

    // The magnifier: its cool-down seconds below the icon and a lamp that fills up meanwhile.
    g.yardimButton = tool(3, "yardimButton", "magnifier", [c] { c->YardimButtonBasildi(); });
    label(s, g.yardimButton, "yardimButton.coolDown", captionRect, "", caption);
    Image* lamp = box(s, g.yardimButton, "yardimButton.lamp", Rect{w - 70, 10, 56, 56}, ink::kCard, 0.0f, "lamp");
    lamp->gameObject().setLocalScale(0.0f);

    // The lamp: its picture is the button's own image (lit, or with the advert mark), with the
    // number of lamps owned in a badge.
    toolSlot(s, screen, "odulluLambaButton.slot", slotRect(4));
    box(s, screen, "odulluLambaButton.tile", slotRect(4), ink::kCard, 34.0f);
    // The picture sits where the other tools' icons sit: the button is the tile's upper part.
    const Rect lampRect{slotRect(4).x, slotRect(4).y, w, 132};
    GameObject* lampButton = button(s, screen, "odulluLambaButton", lampRect, ink::kCard, 0.0f,
                                    [c] {
                                        c->NextStepDismiss();
                                        c->odulluLambaButtonBasildi();
                                    },
                                    g.ampulYaniyor);
    lampButton->getComponent<Image>()->setImageScale(0.62f);
    g.odulluLambaButton = lampButton;
    Image* badge = box(s, lampButton, "gunlukOdul1Lamba", Rect{w - 66, 10, 56, 56}, ink::kBadge, 28.0f);
    TextStyle count{34, ink::kOnAccent, true, HAlign::Center, VAlign::Middle};
    label(s, &badge->gameObject(), "gunlukOdul1Lamba.text", Rect{0, 0, 56, 56}, "", count);
    g.gunlukOdul1Lamba = &badge->gameObject();

    // Next step: free and unlimited, so its press is the only one that does not dismiss a hint
    // first (it shows the hint again, or the next one).
    toolSlot(s, screen, "nextStepButton.slot", slotRect(5));
    g.nextStepButton = button(s, screen, "nextStepButton", slotRect(5), ink::kCard, 34.0f,
                              [c] { c->NextStepButtonPressed(); });
    box(s, g.nextStepButton, "nextStepButton.icon", iconRect, ink::kTitle, 0.0f, "nextStep");
    TextStyle longCaption = caption;  // its caption is the longest of the row in most languages
    longCaption.size = 30;
    g.NextStep_Text = &label(s, g.nextStepButton, "NextStep_Text", captionRect, "", longCaption)->gameObject();
}

// The next-step hint: a mark over every cell (made at the tool's first press, so a scene that never
// uses it carries none; the marks take no input, so a press on a cell reaches the cell) and the
// card with the sentence over the pad, which a press dismisses.
void buildNextStep(Scene& s, GameOyna& g, GameObject* boardFrame, GameObject* screen) {
    GameOyna* c = &g;
    g.nextStepOverlay = node(s, boardFrame, "nextStepOverlay", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    g.buildNextStepMarks = [&s, c] {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                const Rect r = BoardGeometry::cellRect(x, y);
                const std::string name = "nextStep:" + std::to_string(x) + "," + std::to_string(y);
                GameObject* mark = node(s, c->nextStepOverlay, name, Rect{r.x - 3, r.y - 3, r.w + 6, r.h + 6});
                box(s, mark, name + ".fill", Rect{3, 3, r.w, r.h}, ink::kTransparent, 0.0f, "cell");
                box(s, mark, name + ".outline", Rect{0, 0, r.w + 6, r.h + 6}, ink::kTransparent, 0.0f, "frame");
                // Child 2: the candidates an elimination removes from the cell ("-7").
                TextStyle removed{30, ink::kTitle, true, HAlign::Right, VAlign::Bottom};
                label(s, mark, name + ".removed", Rect{6, 6, r.w - 6, r.h - 4}, "", removed);
                mark->setActive(false);
                c->nextStepMarks[static_cast<std::size_t>((x - 1) * 9 + (y - 1))] = mark;
            }
        }
    };
    // Over the pad, its outline ending where the advert strip begins.
    const Rect card{26, 1621, 1028, 240};
    g.nextStepCardSlot = toolSlot(s, screen, "nextStepCard.slot", card);
    g.nextStepCardSlot->setActive(false);
    g.nextStepCard = button(s, screen, "nextStepCard", card, ink::kCard, 34.0f, [c] { c->NextStepDismiss(); });
    box(s, g.nextStepCard, "nextStepCard.bar", Rect{18, 28, 8, card.h - 56}, ink::kAccent, 4.0f);
    box(s, g.nextStepCard, "nextStepCard.icon", Rect{44, 28, 60, 60}, ink::kAccent, 0.0f, "nextStep");
    // The sentence starts level with the icon, as a note's text starts by its mark.
    TextStyle body{36, ink::kTitle, false, HAlign::Left, VAlign::Top, true};
    g.nextStepCardText = &label(s, g.nextStepCard, "nextStepCardText", Rect{122, 30, card.w - 156, card.h - 48}, "", body)
                              ->gameObject();
    g.nextStepCard->setActive(false);
}

void buildPad(Scene& s, GameOyna& g, GameObject* screen) {
    GameOyna* c = &g;
    const float y = 1636.0f, w = 106.0f, h = 224.0f, gap = 9.0f;
    for (int d = 1; d <= 9; ++d) {
        const Rect r{27.0f + static_cast<float>(d - 1) * (w + gap), y, w, h};
        GameObject* pad = button(s, screen, "pad:" + std::to_string(d), r, ink::kCard, 0.0f,
                                 [c, d] {
                                     c->NextStepDismiss();
                                     c->AlttakiButtonRakamBasildi(d);
                                 },
                                 g.buttonSpriteSecili);
        pad->setTag("ButtonAltRakam");
        pad->addComponent<ninesquare::kalanRakamlar>()->buttonDeger = d;
        pad->addComponent<RecordDump>();
        TextStyle digit{88, ink::kTitle, false, HAlign::Center, VAlign::Middle};
        label(s, pad, "pad:" + std::to_string(d) + ".digit", Rect{0, 18, w, 128}, std::to_string(d), digit)
            ->gameObject()
            .setTag("ButtonAltRakamText");
        TextStyle count{36, ink::kBody, true, HAlign::Center, VAlign::Middle};
        label(s, pad, "pad:" + std::to_string(d) + ".count", Rect{0, 150, w, 52}, "", count)
            ->gameObject()
            .setTag("ButtonAltKalanRakam");
    }
}

}  // namespace

void buildBoardScreen(Scene& s, GameOyna& g, GameObject* screen) {
    // Each group is built in portrait units on a frame of its own, which the layout moves.
    SceneLayout& layout = SceneLayout::of(s);
    GameObject* status = layout.frame(s, screen, "oyunEkrani.status", LayoutFrame::Status);
    buildTopBar(s, g, status);
    buildInfoRows(s, g, status);
    buildBoard(s, g, layout.frame(s, screen, "oyunEkrani.board", LayoutFrame::Board));
    GameObject* controls = layout.frame(s, screen, "oyunEkrani.controls", LayoutFrame::Controls);
    buildTools(s, g, controls);
    buildPad(s, g, controls);
    buildNextStep(s, g, layout.frame(s, screen, "oyunEkrani.boardMarks", LayoutFrame::Board),
                  layout.frame(s, screen, "oyunEkrani.hint", LayoutFrame::Hint));
}

}  // namespace ninesquare::scene_parts
