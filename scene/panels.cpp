// Every panel shown over the board: each is a dimmed backdrop that blocks the board, hidden at
// start, with a card holding its texts and buttons, each button bound to its handler.
#include "i18n/language_resources.h"
#include "online/games_client.h"
#include "play/game_oyna.h"
#include "scene/scene_behaviours.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace ninesquare::scene_parts {
namespace {

using namespace scene_kit;

// A card centred across the canvas, `w` wide and `h` tall, its top at `y`.
Rect centred(float w, float h, float y) { return Rect{(kCanvasWidth - w) * 0.5f, y, w, h}; }
Rect middle(float w, float h) { return centred(w, h, (kCanvasHeight - h) * 0.5f); }

TextStyle titleStyle(float size = 52.0f) { return TextStyle{size, ink::kTitle, true, HAlign::Center, VAlign::Middle, true}; }
TextStyle bodyStyle(float size = 40.0f) { return TextStyle{size, ink::kBody, false, HAlign::Center, VAlign::Middle, true}; }

GameObject* closeButton(Scene& s, GameObject* card, const std::string& name, std::function<void()> onClick) {
    const float side = 92.0f;
    return iconButton(s, card, name, Rect{card->rect().w - side - 24, 24, side, side}, "close", std::move(onClick),
                      ink::kSecondary, 0.42f);
}

// Two answer buttons side by side at the bottom of a card.
void answerPair(Scene& s, GameObject* card, float y, const std::string& leftName, const std::string& leftCaption,
                std::function<void()> left, const std::string& rightName, const std::string& rightCaption,
                std::function<void()> right) {
    const float w = (card->rect().w - 48 * 2 - 32) * 0.5f;
    captionButton(s, card, leftName, Rect{48, y, w, 116}, false, leftCaption, std::move(left));
    captionButton(s, card, rightName, Rect{48 + w + 32, y, w, 116}, true, rightCaption, std::move(right));
}

GameObject* textObject(Scene& s, GameObject* parent, const std::string& name, Rect r, TextStyle style) {
    return &label(s, parent, name, r, "", style)->gameObject();
}

void buildMenu(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    GameObject* menu = panel(s, layer, "menuPanel", centred(920, 1500, 150), card);
    g.menuPanel = menu;
    closeButton(s, card, "menuPanel.close", [c] { c->MenuSecimiYapidi("close"); });
    // The game's name heads the menu as a title heads every other panel; a name reads the same
    // in every language.
    label(s, card, "menuPanel.title", Rect{140, 24, 920 - 280, 110}, "Ninesquare", titleStyle(56));

    struct Entry {
        const char* name;
        GameObject* GameOyna::*text;
        const char* textName;
        const char* icon;
        std::function<void()> onClick;
    };
    const Entry entries[] = {
        {"menuPanel.yeniOyunBaslat", &GameOyna::menuYeniOyun_Text, "menuYeniOyun_Text", "play", [c] { c->GecisPanoDegerlendir("yeniOyunBaslat"); }},
        {"menuPanel.nasilOynanir", &GameOyna::menuNasilOynanir_Text, "menuNasilOynanir_Text", "help", [c] { c->MenuSecimiYapidi("nasilOynanir"); }},
        {"menuPanel.istatistik", &GameOyna::menuIstatistik_Text, "menuIstatistik_Text", "stats", [c] { c->MenuSecimiYapidi("istatistik"); }},
        {"menuPanel.googlePlaySiralama", &GameOyna::menuGooglePlay_Text, "menuGooglePlay_Text", "trophy",
         [c] { c->MenuSecimiYapidi("googlePlaySiralama"); }},
        {"menuPanel.oyunHakkinda", &GameOyna::menuoyunHakkinda_Text, "menuoyunHakkinda_Text", "home", [c] { c->MenuSecimiYapidi("oyunHakkinda"); }},
        {"menuPanel.oyVer", &GameOyna::menuOyVer_Text, "menuOyVer_Text", "star", [c] { c->MenuSecimiYapidi("oyVer"); }},
        {"menuPanel.paylas", &GameOyna::menuPaylas_Text, "menuPaylas_Text", "share", [c] { c->MenuSecimiYapidi("paylas"); }},
        {"menuPanel.dilsecimi", &GameOyna::menuDilSecimi_Text, "menuDilSecimi_Text", "language", [c] { c->MenuSecimiYapidi("dilsecimi"); }},
        {"menuPanel.gizlilik", &GameOyna::menuGizlilik_Text, "menuGizlilik_Text", "shield", [c] { c->MenuSecimiYapidi("gizlilik"); }},
        {"menuPanel.ExitGame", &GameOyna::menuCikis_Text, "menuCikis_Text", "close", [c] { c->ExitGame(); }},
    };
    const float top = 150.0f, gap = 16.0f, w = card->rect().w - 80;
    float y = top;
    // Landscape: the entries in two columns of five on a wider, lower card, at their full size.
    // The columns share their rows: each row is as tall as its taller entry and both entries sit
    // centred in it, so the captions of a row read on one line.
    const float columnGap = 32.0f, wideW = 40 + 2 * w + columnGap + 40;
    std::vector<std::pair<GameObject*, Rect>> wide;
    std::array<float, 5> rowH{};
    std::size_t index = 0;
    for (const Entry& e : entries) {
        // The games-service entry reads on two lines in most languages: its row is taller, so
        // its caption keeps the padding of the others.
        const bool twoLines = std::string(e.name) == "menuPanel.googlePlaySiralama";
        const float h = twoLines ? 140.0f : 112.0f;
        GameObject* b = button(s, card, e.name, Rect{40, y, w, h}, ink::kSecondary, 30.0f, e.onClick);
        // The trophy and the star keep their own gold; the plain glyphs take the accent.
        const bool gold = std::string(e.icon) == "trophy" || std::string(e.icon) == "star";
        box(s, b, std::string(e.name) + ".icon", Rect{32, (h - 56) * 0.5f, 56, 56}, gold ? ink::kCard : ink::kAccent, 0.0f,
            e.icon);
        TextStyle caption{twoLines ? 34.0f : 38.0f, ink::kTitle, true, HAlign::Left, VAlign::Middle, true};
        g.*(e.text) = textObject(s, b, e.textName, Rect{116, 0, w - 140, h}, caption);
        y += h + gap;
        const std::size_t column = index / 5, row = index % 5;
        ++index;
        rowH[row] = std::max(rowH[row], h);
        wide.emplace_back(b, Rect{40 + static_cast<float>(column) * (w + columnGap), 0, w, h});
    }
    float rowY = top;
    for (std::size_t row = 0; row < 5; ++row) {
        for (std::size_t column = 0; column < 2; ++column) {
            Rect& r = wide[column * 5 + row].second;
            r.y = rowY + (rowH[row] - r.h) * 0.5f;
        }
        rowY += rowH[row] + gap;
    }
    const float wideH = rowY - gap + 40;
    wide.emplace_back(s.find("menuPanel.title"), Rect{140, 24, wideW - 280, 110});
    wide.emplace_back(s.find("menuPanel.close"), Rect{wideW - 92 - 24, 24, 92, 92});
    std::vector<std::pair<GameObject*, Rect>> tall;
    for (const auto& [o, r] : wide) tall.emplace_back(o, o->rect());
    SceneLayout::of(s).setLandscapeSize(card, Vec2{wideW, wideH});
    SceneLayout::of(s).custom([wide, tall](Vec2 canvas) {
        for (const auto& [o, r] : canvas.x > canvas.y ? wide : tall) o->setRect(r);
    });

    // The menu's card slides in from the top and out again while the dimmed backdrop fades, so
    // the backdrop always covers the whole board; the end of the way out closes the menu.
    menu->addComponent<MenuGecisScrpt>();
    auto* cardAnim = card->addComponent<Animator>();
    // The way in and out ends where the layout puts the card.
    const auto slide = [cardAnim](float home) {
        const float travel = 360.0f;
        AnimationClip cardIn;
        cardIn.name = "UsttenGir";
        cardIn.tween(TweenProperty::Y, 0.0f, 0.32f, home - travel, home, Ease::OutCubic);
        AnimationClip cardOut;
        cardOut.name = "UsttenCik";
        cardOut.tween(TweenProperty::Y, 0.0f, 0.26f, home, home - travel, Ease::InCubic);
        cardAnim->addClip(cardIn);
        cardAnim->addClip(cardOut);
    };
    const float portraitHome = card->rect().y;
    slide(portraitHome);
    SceneLayout::of(s).custom([slide, card, portraitHome](Vec2 canvas) {
        slide(canvas.x > canvas.y ? card->rect().y : portraitHome);
    });
    auto* anim = menu->addComponent<Animator>();
    AnimationClip in;
    in.name = "UsttenGir";
    in.tween(TweenProperty::Alpha, 0.0f, 0.22f, 0.0f, 1.0f, Ease::OutQuad);
    AnimationClip out;
    out.name = "UsttenCik";
    out.tween(TweenProperty::Alpha, 0.0f, 0.26f, 1.0f, 0.0f, Ease::InQuad)
        .event(0.26f, [](GameObject& o) {
            if (auto* m = o.getComponent<MenuGecisScrpt>()) m->PaneliKapat();
        });
    // The card (the panel's first child) moves with its panel's triggers.
    auto moveCard = [](const char* trigger) {
        return [trigger](GameObject& o) {
            if (GameObject* moving = o.child(0))
                if (auto* a = moving->getComponent<Animator>()) a->setTrigger(trigger);
        };
    };
    in.event(0.0f, moveCard("UsttenGir"));
    out.event(0.0f, moveCard("UsttenCik"));
    anim->addClip(in);
    anim->addClip(out);
}

void buildReplay(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.ayniOyunPanel = panel(s, layer, "ayniOyunPanel", middle(900, 520), card);
    box(s, card, "ayniOyunPanel.icon", Rect{(900 - 120) * 0.5f, 56, 120, 120}, ink::kAccent, 0.0f, "replay");
    g.ayniOyunPanelText = textObject(s, card, "ayniOyunPanelText", Rect{48, 196, 804, 140}, titleStyle(50));
    answerPair(s, card, 360, "ayniOyunPanel.ayniOyunClose", "ayniOyunIptalButtonText",
               [c] { c->GecisPanoDegerlendir("ayniOyunClose"); }, "ayniOyunPanel.ayniOyunTekrar",
               "ayniOyunTekrarButtonText", [c] { c->GecisPanoDegerlendir("ayniOyunTekrar"); });
    g.ayniOyunIptalButtonText = s.find("ayniOyunIptalButtonText");
    g.ayniOyunTekrarButtonText = s.find("ayniOyunTekrarButtonText");
}

void buildContinue(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.panelOncekiOyun = panel(s, layer, "panelOncekiOyun", middle(900, 620), card);
    box(s, card, "panelOncekiOyun.icon", Rect{(900 - 120) * 0.5f, 50, 120, 120}, ink::kAccent, 0.0f, "play");
    g.oncekiOyunPanelTitle = textObject(s, card, "oncekiOyunPanelTitle", Rect{48, 186, 804, 100}, titleStyle(50));
    g.oncekiOyunPanelText = textObject(s, card, "oncekiOyunPanelText", Rect{48, 290, 804, 150}, bodyStyle(42));
    answerPair(s, card, 460, "panelOncekiOyun.oncekiOyunYeniOyun", "farkliOyunText",
               [c] { c->GecisPanoDegerlendir("oncekiOyunYeniOyun"); }, "panelOncekiOyun.oncekiOyunEskiOyunaDevam",
               "eskiOyunuOynaText", [c] { c->GecisPanoDegerlendir("oncekiOyunEskiOyunaDevam"); });
    g.farkliOyunText = s.find("farkliOyunText");
    g.eskiOyunuOynaText = s.find("eskiOyunuOynaText");
}

void buildSettings(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.ayarlarPanel = panel(s, layer, "ayarlarPanel", middle(920, 1160), card);
    g.ayarlarBaslik = textObject(s, card, "ayarlarBaslik", Rect{140, 24, 920 - 280, 110}, titleStyle(56));
    closeButton(s, card, "ayarlarPanel.Close", [c] { c->AyarlarButtonBasildi("Close"); });

    struct Row {
        const char* keyword;
        GameObject* GameOyna::*picture;  // the row's picture (nullptr: a plain icon)
        const char* pictureName;
        const char* sprite;
        GameObject* GameOyna::*caption;
        const char* captionName;
        GameObject* GameOyna::*switchButton;  // the picture button at the row's end, if any
        const char* switchName;
    };
    const Row rows[] = {
        {"Sound", &GameOyna::soundImage, "soundImage", "soundOff", &GameOyna::ayarlarSesText, "ayarlarSesText", nullptr, ""},
        {"Vibrate", &GameOyna::vibrationImage, "vibrationImage", "vibrationOn", &GameOyna::ayarlarTitresimText,
         "ayarlarTitresimText", &GameOyna::vibrateBtn, "vibrateBtn"},
        {"Hatalar", &GameOyna::HatalarImage, "HatalarImage", "checkOn", &GameOyna::ayarlarHataGosterimiText,
         "ayarlarHataGosterimiText", nullptr, ""},
        {"Tema", &GameOyna::TemaImage, "TemaImage", "themeLight", &GameOyna::ayarlarTemaText, "ayarlarTemaText",
         &GameOyna::temaBtn, "temaBtn"},
        {"Language", nullptr, "ayarlarPanel.Language.icon", "language", &GameOyna::ayarlarDilText, "ayarlarDilText",
         nullptr, ""},
    };
    const float top = 160.0f, h = 168.0f, gap = 20.0f, w = 920 - 80;
    float y = top;
    for (const Row& r : rows) {
        const std::string keyword = r.keyword;
        auto send = [c, keyword] { c->AyarlarButtonBasildi(keyword); };
        GameObject* b = button(s, card, "ayarlarPanel." + keyword, Rect{40, y, w, h}, ink::kSecondary, 34.0f, send);
        Image* picture = box(s, b, r.pictureName, Rect{28, (h - 96) * 0.5f, 96, 96}, ink::kAccent, 0.0f, r.sprite);
        if (r.picture != nullptr) g.*(r.picture) = &picture->gameObject();
        TextStyle caption{38, ink::kTitle, true, HAlign::Left, VAlign::Middle, true};
        g.*(r.caption) = textObject(s, b, r.captionName, Rect{148, 0, w - 148 - 30, h}, caption);
        if (r.switchButton != nullptr) {
            // The row's second picture button follows the setting like the row's picture, but
            // is not drawn a second time: every row shows one picture, at its start.
            GameObject* sw = button(s, b, r.switchName, Rect{w - 136, (h - 104) * 0.5f, 104, 104}, ink::kTransparent, 0.0f,
                                    send, r.sprite);
            g.*(r.switchButton) = sw;
        }
        y += h + gap;
    }
}

void buildPuzzleSelection(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.zorlukSecPanel = panel(s, layer, "zorlukSecPanel", Rect{24, 110, 1032, 1700}, card);
    // The title is centred on the card, clear of the close button on the right.
    g.zorlukTitle_Text = textObject(s, card, "zorlukTitle_Text", Rect{140, 24, 1032 - 280, 110}, titleStyle(56));
    closeButton(s, card, "zorlukSecPanel:0", [c] { c->OyunSecPaneliKapat(0); });
    auto* marks = card->addComponent<SelectionMarks>();

    // The four difficulty tabs, in the colours of their difficulty.
    const std::array<Color, 4> tabColours{ink::rgb(200, 255, 200), ink::rgb(255, 255, 200), ink::rgb(200, 255, 255),
                                          ink::rgb(255, 200, 255)};
    const std::array<GameObject* GameOyna::*, 4> tabTexts{&GameOyna::OyunModeKolay_Text, &GameOyna::OyunModeOrta_Text,
                                                          &GameOyna::OyunModeZor_Text, &GameOyna::OyunModeUzman_Text};
    const std::array<const char*, 4> tabTextNames{"OyunModeKolay_Text", "OyunModeOrta_Text", "OyunModeZor_Text",
                                                  "OyunModeUzman_Text"};
    const float tabW = (1032 - 48 * 2 - 3 * 16) / 4.0f;
    for (int t = 1; t <= 4; ++t) {
        const Rect r{48 + static_cast<float>(t - 1) * (tabW + 16), 150, tabW, 100};
        GameObject* tab = button(s, card, "tab:" + std::to_string(t), r, tabColours[static_cast<std::size_t>(t - 1)], 50.0f,
                                 [c, t] { c->OyunSecPaneliAc(t); });
        TextStyle caption{36, ink::kTitle, true, HAlign::Center, VAlign::Middle};
        const std::size_t k = static_cast<std::size_t>(t - 1);
        GameObject* captionObject = textObject(s, tab, tabTextNames[k], Rect{8, 0, tabW - 16, 92}, caption);
        g.*(tabTexts[k]) = captionObject;
        // The selected tab is underlined; the others fade (SelectionMarks).
        GameObject* marker = &box(s, tab, "tab:" + std::to_string(t) + ".marker", Rect{tabW * 0.3f, 80, tabW * 0.4f, 8},
                                  ink::kAccent, 4.0f)->gameObject();
        marks->tabs[k] = SelectionMarks::Tab{tab->getComponent<Image>(), tabColours[k], GameOyna::textOf(captionObject), marker};
    }

    // 25 puzzle buttons: number, best score, best time, a row of five hearts, the result mark.
    const float bw = 172.0f, bh = 236.0f, gap = 18.0f;
    const float left = (1032 - (5 * bw + 4 * gap)) * 0.5f, top = 282.0f;
    for (int n = 1; n <= 25; ++n) {
        const int col = (n - 1) % 5, row = (n - 1) / 5;
        const Rect r{left + static_cast<float>(col) * (bw + gap), top + static_cast<float>(row) * (bh + gap), bw, bh};
        const std::string name = "puzzle:" + std::to_string(n);
        GameObject* b = button(s, card, name, r, ink::rgb(200, 255, 200), 30.0f, [c, n] { c->OyunSecPaneliOyunSecildi(n); });
        b->setTag("OyunSecButtons");
        b->addComponent<OyunSecBttn>(n);
        label(s, b, name + ".number", Rect{0, 14, bw, 86}, std::to_string(n), TextStyle{64, ink::kTitle, true});
        label(s, b, name + ".score", Rect{0, 102, bw, 40}, "0", TextStyle{30, ink::kBody, true});
        label(s, b, name + ".time", Rect{0, 142, bw, 40}, "00:00", TextStyle{30, ink::kBody, false});
        GameObject* hearts = node(s, b, name + ".hearts", Rect{(bw - 150) * 0.5f, 190, 150, 28});
        for (int k = 0; k < 5; ++k)
            box(s, hearts, name + ".heart" + std::to_string(k + 1), Rect{static_cast<float>(k) * 30.5f, 0, 28, 28},
                ink::kCard, 0.0f, g.canBos);
        box(s, b, name + ".mark", Rect{bw - 50, 10, 40, 40}, ink::kTransparent, 0.0f, g.oyunBasarili);
    }

    // Page arrows.
    const float arrowY = top + 5 * bh + 4 * gap + 40;
    iconButton(s, card, "zorlukSecPanel:88", Rect{48, arrowY, 220, 110}, "arrowLeft", [c] { c->OyunSecPaneliAc(88); },
               ink::kSecondary, 0.6f);
    iconButton(s, card, "zorlukSecPanel:99", Rect{1032 - 48 - 220, arrowY, 220, 110}, "arrowRight",
               [c] { c->OyunSecPaneliAc(99); }, ink::kSecondary, 0.6f);
    // One dot per page between the arrows, the page shown in the accent colour.
    const float dot = 22.0f, dotGap = 26.0f, dotsW = 4 * dot + 3 * dotGap;
    for (int k = 0; k < 4; ++k)
        marks->pageDots[static_cast<std::size_t>(k)] =
            box(s, card, "zorlukSecPanel.page" + std::to_string(k + 1),
                Rect{(1032 - dotsW) * 0.5f + static_cast<float>(k) * (dot + dotGap), arrowY + (110 - dot) * 0.5f, dot, dot},
                ink::kTrack, dot * 0.5f);

    // Landscape: the grid on the right of a wider card, with the title, the close button, the
    // tabs (two by two), the page dots and the arrows in a column on its left, so the card
    // keeps more of its size on the low canvas.
    const float side = 48.0f, columnW = 2 * tabW + 16, gridX = side + columnW + side;
    const float wideW = gridX + 5 * bw + 4 * gap + side, wideH = side + 5 * bh + 4 * gap + side;
    std::vector<std::pair<GameObject*, Rect>> wide;
    const auto at = [&](const std::string& name, Rect r) { wide.emplace_back(s.find(name), r); };
    at("zorlukTitle_Text", Rect{side, side, columnW - 92 - 16, 92});
    at("zorlukSecPanel:0", Rect{side + columnW - 92, side, 92, 92});
    for (int t = 1; t <= 4; ++t)
        at("tab:" + std::to_string(t), Rect{side + static_cast<float>((t - 1) % 2) * (tabW + 16),
                                            side + 92 + 40 + static_cast<float>((t - 1) / 2) * (100 + 16), tabW, 100});
    for (int n = 1; n <= 25; ++n)
        at("puzzle:" + std::to_string(n), Rect{gridX + static_cast<float>((n - 1) % 5) * (bw + gap),
                                               side + static_cast<float>((n - 1) / 5) * (bh + gap), bw, bh});
    const float wideArrowY = wideH - side - 110;
    at("zorlukSecPanel:88", Rect{side, wideArrowY, 220, 110});
    at("zorlukSecPanel:99", Rect{side + columnW - 220, wideArrowY, 220, 110});
    for (int k = 0; k < 4; ++k)
        at("zorlukSecPanel.page" + std::to_string(k + 1),
           Rect{side + (columnW - dotsW) * 0.5f + static_cast<float>(k) * (dot + dotGap), wideArrowY - 40 - dot, dot, dot});
    std::vector<std::pair<GameObject*, Rect>> tall;
    for (const auto& [o, r] : wide) tall.emplace_back(o, o->rect());
    SceneLayout& layout = SceneLayout::of(s);
    layout.setLandscapeSize(card, Vec2{wideW, wideH});
    layout.custom([wide, tall](Vec2 canvas) {
        for (const auto& [o, r] : canvas.x > canvas.y ? wide : tall) o->setRect(r);
    });
}

void buildScorePanel(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    GameObject* p = panel(s, layer, "panelOyunBittiPuanli", middle(940, 1180), card);
    g.panelOyunBittiPuanli = p;
    g.OyunBittiPanelPuanli = p;
    closeButton(s, card, "panelOyunBittiPuanli:3", [c] { c->OyunBittiPanelKapat(3); });
    Image* icon =
        box(s, card, "panelOyunBittiPuanli.icon", Rect{(940 - 130) * 0.5f, 40, 130, 130}, ink::kCard, 0.0f, "trophy");
    g.tebriklerText = textObject(s, card, "tebriklerText", Rect{48, 180, 844, 90},
                                 TextStyle{58, ink::kAccent, true, HAlign::Center, VAlign::Middle, true});
    p->addComponent<ScoreVerdictLook>(icon, GameOyna::textOf(g.tebriklerText));
    g.puanPanelMetinText = textObject(s, card, "puanPanelMetinText", Rect{48, 272, 844, 140}, bodyStyle(40));

    // The rows of the score, in an element that animates in when the panel opens.
    GameObject* rows = node(s, card, "oyunBittiPanelilkTest", Rect{40, 430, 860, 560});
    auto* anim = rows->addComponent<Animator>();
    AnimationClip entry;
    entry.name = "etkilendiBitti";
    entry.tween(TweenProperty::Scale, 0.0f, 0.35f, 0.85f, 1.0f, Ease::OutBack)
        .tween(TweenProperty::Alpha, 0.0f, 0.25f, 0.0f, 1.0f, Ease::OutQuad);
    anim->addClip(entry);
    g.oyunBittiPanelilkTest = rows;
    struct Line {
        GameObject* GameOyna::*caption;
        const char* captionName;
        GameObject* GameOyna::*value;
        const char* valueName;
    };
    const Line lines[] = {
        {&GameOyna::oyunPuaniText, "oyunPuaniText", &GameOyna::oyunPuaniDeger, "oyunPuaniDeger"},
        {&GameOyna::zorlukPuaniText, "zorlukPuaniText", &GameOyna::zorlukPuaniDeger, "zorlukPuaniDeger"},
        {&GameOyna::CanPuaniText, "CanPuaniText", &GameOyna::CanPuaniDeger, "CanPuaniDeger"},
        {&GameOyna::oyunSuresiPuaniText, "oyunSuresiPuaniText", &GameOyna::oyunSuresiPuaniDeger, "oyunSuresiPuaniDeger"},
        {&GameOyna::puanSonucText, "puanSonucText", &GameOyna::puanSonucDeger, "puanSonucDeger"},
    };
    float y = 0;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const bool result = i + 1 == std::size(lines);
        const float h = result ? 128.0f : 96.0f;
        box(s, rows, std::string(lines[i].captionName) + ".row", Rect{0, y, 860, h - 12},
            result ? ink::kAccentSoft : ink::kSecondary, 24.0f);
        TextStyle caption{result ? 42.0f : 34.0f, ink::kTitle, result, HAlign::Left, VAlign::Middle};
        TextStyle value{result ? 52.0f : 38.0f, result ? ink::kAccent : ink::kTitle, true, HAlign::Right, VAlign::Middle};
        g.*(lines[i].caption) = textObject(s, rows, lines[i].captionName, Rect{28, y, 560, h - 12}, caption);
        g.*(lines[i].value) = textObject(s, rows, lines[i].valueName, Rect{560, y, 272, h - 12}, value);
        y += h;
    }
    answerPair(s, card, 1004, "panelOyunBittiPuanli:1", "puanPanelSolButtonText", [c] { c->OyunBittiPanelKapat(1); },
               "panelOyunBittiPuanli:2", "puanPanelSagButtonText", [c] { c->OyunBittiPanelKapat(2); });
    g.puanPanelSolButtonText = s.find("puanPanelSolButtonText");
    g.puanPanelSagButtonText = s.find("puanPanelSagButtonText");

    // Landscape: the verdict (the icon, the headline and the message) centred in a column on the
    // left, the score's rows and the two answers on the right, below the close button's corner.
    const float side = 48.0f, leftW = 760.0f, rowsX = side + leftW + side, rowsY = 140.0f;
    const float rowsH = y;  // the rows' own height (their element's rect is taller)
    const float wideW = rowsX + 860 + side, wideH = rowsY + rowsH + 40 + 116 + side;
    const float verdictY = (wideH - (412 - 40)) * 0.5f - 40;  // the block from the icon's top to the message's foot
    const float answerW = (940 - 48 * 2 - 32) * 0.5f, answersX = rowsX + (860 - (2 * answerW + 32)) * 0.5f;
    std::vector<std::pair<GameObject*, Rect>> wide;
    const auto at = [&](GameObject* o, Rect r) { wide.emplace_back(o, r); };
    at(&icon->gameObject(), Rect{side + (leftW - 130) * 0.5f, verdictY + 40, 130, 130});
    at(g.tebriklerText, Rect{side, verdictY + 180, leftW, 90});
    at(g.puanPanelMetinText, Rect{side, verdictY + 272, leftW, 140});
    at(rows, Rect{rowsX, rowsY, 860, rowsH});
    at(s.find("panelOyunBittiPuanli:1"), Rect{answersX, rowsY + rowsH + 40, answerW, 116});
    at(s.find("panelOyunBittiPuanli:2"), Rect{answersX + answerW + 32, rowsY + rowsH + 40, answerW, 116});
    at(s.find("panelOyunBittiPuanli:3"), Rect{wideW - 92 - 24, 24, 92, 92});
    SceneLayout::of(s).arrange(card, Vec2{wideW, wideH}, std::move(wide));
}

void buildMessage(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.mesajPanel = panel(s, layer, "mesajPanel", middle(900, 640), card);
    g.mesajPanelmesajTitleText = textObject(s, card, "mesajPanelmesajTitleText", Rect{48, 48, 804, 110}, titleStyle(50));
    g.mesajPanelmesajText = textObject(s, card, "mesajPanelmesajText", Rect{48, 170, 804, 270}, bodyStyle(40));
    captionButton(s, card, "mesajPanel.MesajPanelKapat", Rect{200, 480, 500, 116}, true, "mesajPaneldevamButtonText",
                  [c] { c->MesajPanelKapat(); });
    g.mesajPaneldevamButtonText = s.find("mesajPaneldevamButtonText");
}

void buildPrivacy(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.gizlilikPanel = panel(s, layer, "gizlilikPanel", Rect{30, 100, 1020, 1720}, card);
    const float tabW = (1020 - 48 * 2 - 24) * 0.5f;
    captionButton(s, card, "gizlilikPanel.gizlilikGizlilik", Rect{48, 40, tabW, 104}, false,
                  "gizlilikPanelGizlilikButtonText", [c] { c->GizlilikSartlarButtonBasildi("gizlilikGizlilik"); }, 36);
    captionButton(s, card, "gizlilikPanel.gizlilikSartlar", Rect{48 + tabW + 24, 40, tabW, 104}, false,
                  "gizlilikPanelSartlarButtonText", [c] { c->GizlilikSartlarButtonBasildi("gizlilikSartlar"); }, 36);
    g.gizlilikPanelGizlilikButtonText = s.find("gizlilikPanelGizlilikButtonText");
    g.gizlilikPanelSartlarButtonText = s.find("gizlilikPanelSartlarButtonText");
    // The button of the text being shown is marked.
    auto* marks = card->addComponent<PrivacyTabMarks>();
    marks->text = &g.GizlilikMetni_Text;
    marks->tabs = {PrivacyTabMarks::Tab{s.find("gizlilikPanel.gizlilikGizlilik"), GameOyna::textOf(g.gizlilikPanelGizlilikButtonText),
                                        &GameOyna::GizlilikMetni_Str},
                   PrivacyTabMarks::Tab{s.find("gizlilikPanel.gizlilikSartlar"), GameOyna::textOf(g.gizlilikPanelSartlarButtonText),
                                        &GameOyna::GizlilikSartlarMetni_Str}};

    // The long text scrolls inside its viewport; the bar on the right moves it.
    const Rect view{48, 170, 1020 - 48 - 100, 1340};
    GameObject* viewport = &box(s, card, "gizlilikPanel.viewport", view, ink::kSecondary, 24.0f)->gameObject();
    TextStyle text{32, ink::kBody, false, HAlign::Left, VAlign::Top, true};
    Text* body = label(s, viewport, "GizlilikMetni_Text", Rect{28, 0, view.w - 56, 9000}, "", text);
    g.GizlilikMetni_Text = &body->gameObject();
    Image* track = box(s, card, "gizlilikScroolBar", Rect{1020 - 48 - 30, view.y, 30, view.h}, ink::kTrack, 15.0f);
    auto* bar = track->gameObject().addComponent<ScrollBar>();
    bar->viewport = viewport;
    bar->content = g.GizlilikMetni_Text;
    GameObject* handle = &box(s, &track->gameObject(), "gizlilikScroolBar.handle", Rect{0, 0, 30, 200}, ink::kMuted, 15.0f)
                              ->gameObject();
    bar->onValueChanged = [bar, handle](float) { FitTextHeight::placeHandle(*bar, *handle); };
    bar->setValue(1.0f);
    body->gameObject().addComponent<FitTextHeight>(bar, handle, view.h);
    g.gizlilikScroolBar = &track->gameObject();
    captionButton(s, card, "gizlilikPanel.gizlilikClose", Rect{260, 1560, 500, 116}, true, "gizlilikPanelCloseButtonText",
                  [c] { c->MenudenSecilenPanelCloseButtonuBasildi("gizlilikClose"); });
    g.gizlilikPanelCloseButtonText = s.find("gizlilikPanelCloseButtonText");

    // Landscape: a wider, lower card, the tabs and the close button in a column on the left (the
    // privacy options button, where shown, above the close button), the text reflowed into the
    // wide viewport on the right and scrolling as before.
    const float wideW = kPrivacyWide.x, wideH = kPrivacyWide.y, side = 48, columnW = tabW;
    const float viewX = side + columnW + 40;
    const Rect wideView{viewX, side, wideW - viewX - 24 - 30 - side, wideH - 2 * side};
    std::vector<std::pair<GameObject*, Rect>> wide;
    const auto at = [&](GameObject* o, Rect r) { wide.emplace_back(o, r); };
    at(s.find("gizlilikPanel.gizlilikGizlilik"), Rect{side, side, columnW, 104});
    at(s.find("gizlilikPanel.gizlilikSartlar"), Rect{side, side + 104 + 24, columnW, 104});
    at(s.find("gizlilikPanel.gizlilikClose"), privacyCloseWide());
    at(g.gizlilikPanelCloseButtonText, Rect{16, 0, columnW - 32, 116});
    at(viewport, wideView);
    at(g.GizlilikMetni_Text, Rect{28, 0, wideView.w - 56, 9000});
    at(g.gizlilikScroolBar, Rect{wideW - side - 30, wideView.y, 30, wideView.h});
    std::vector<std::pair<GameObject*, Rect>> tall;
    for (const auto& [o, r] : wide) tall.emplace_back(o, o->rect());
    SceneLayout& layout = SceneLayout::of(s);
    layout.setLandscapeSize(card, Vec2{wideW, wideH});
    auto* fit = body->gameObject().getComponent<FitTextHeight>();
    layout.custom([wide, tall, fit, view, wideView](Vec2 canvas) {
        const bool landscape = canvas.x > canvas.y;
        for (const auto& [o, r] : landscape ? wide : tall) o->setRect(r);
        fit->refit(landscape ? wideView.h : view.h);
    });
}

void buildRewardPicture(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.OdulResimliPanel = panel(s, layer, "OdulResimliPanel", middle(860, 820), card);
    // The lamps are given when the panel opens; the tutorial clears it away (play then resumes
    // when the menu closes).
    g.OdulResimliPanel->setTag("GecisPanelleri");
    g.OdulResimliPanelText = textObject(s, card, "OdulResimliPanelText", Rect{48, 150, 764, 120}, titleStyle(50));
    g.odulResimSprite[1] = "lamp";
    g.odulResim[1] = &box(s, card, "odulResim:1", Rect{(860 - 220) * 0.5f, 290, 220, 220}, ink::kCard, 0.0f, "lamp")->gameObject();
    g.gecisPanelResimliTekliResimText = textObject(s, card, "gecisPanelResimliTekliResimText", Rect{48, 520, 764, 90},
                                                   TextStyle{56, ink::kBadge, true});
    g.OdulResimliPanelOnaylaButton = captionButton(s, card, "OdulResimliPanelOnaylaButton", Rect{180, 650, 500, 116}, true,
                                                   "OdulResimliPanelOnaylaButton.text", [c] { c->OdulResimliPanelKapat(1); });
}

void buildVote(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    g.votePanel = panel(s, layer, "votePanel", middle(900, 1000), card);
    closeButton(s, card, "votePanel:4", [c] { c->VotePanelKapat(4); });
    box(s, card, "votePanel.star", Rect{(900 - 120) * 0.5f, 60, 120, 120}, ink::kCard, 0.0f, "star");
    g.votePanel_Title = textObject(s, card, "votePanel_Title", Rect{48, 196, 804, 100}, titleStyle(54));
    g.votePanel_Text = textObject(s, card, "votePanel_Text", Rect{48, 300, 804, 200}, bodyStyle(40));
    captionButton(s, card, "votePanel:3", Rect{48, 530, 804, 116}, true, "votePanel_buttonIstiyorum",
                  [c] { c->VotePanelKapat(3); }, 38);
    captionButton(s, card, "votePanel:2", Rect{48, 670, 804, 116}, false, "votePanel_buttonDahaSonraHatirilat",
                  [c] { c->VotePanelKapat(2); }, 34);
    captionButton(s, card, "votePanel:1", Rect{48, 810, 804, 116}, false, "votePanel_buttonIstemiyorum",
                  [c] { c->VotePanelKapat(1); }, 38);
    g.votePanel_buttonIstiyorum = s.find("votePanel_buttonIstiyorum");
    g.votePanel_buttonDahaSonraHatirilat = s.find("votePanel_buttonDahaSonraHatirilat");
    g.votePanel_buttonIstemiyorum = s.find("votePanel_buttonIstemiyorum");
}

void buildLanguages(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;
    // Three columns; a short last row is centred, so no button stands alone at one side.
    const int columns = 3;
    const int count = static_cast<int>(LanguageResources::languages().size());
    const int rows = (count + columns - 1) / columns;
    const float cardW = 920, gap = 22.0f, w = (cardW - 48 * 2 - gap * (columns - 1)) / columns, h = 112.0f;
    const float top = 160.0f;
    g.dilPanel = panel(s, layer, "dilPanel", middle(cardW, top + static_cast<float>(rows) * (h + gap) - gap + 48), card);
    // The title heads the panel as it heads the settings (LanguageMarks writes it in the
    // language in use).
    Text* title = label(s, card, "dilPanel.title", Rect{140, 24, cardW - 280, 110}, "", titleStyle(56));
    closeButton(s, card, "dilPanel:0", [c] { c->DilSecimiYapidi(0); });
    // The language in use is marked.
    auto* marks = card->addComponent<LanguageMarks>();
    marks->title = title;
    int i = 0;
    for (const Language& lang : LanguageResources::languages()) {
        const int code = lang.code;
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float rowLeft = (cardW - (static_cast<float>(inRow) * w + static_cast<float>(inRow - 1) * gap)) * 0.5f;
        const Rect r{rowLeft + static_cast<float>(i % columns) * (w + gap), top + static_cast<float>(row) * (h + gap), w, h};
        GameObject* b = button(s, card, "dilPanel:" + std::to_string(code), r, ink::kSecondary, 30.0f,
                               [c, code] { c->DilSecimiYapidi(code); });
        Text* name = label(s, b, "dilPanel:" + std::to_string(code) + ".name", Rect{16, 0, w - 32, h},
                           std::string(lang.nativeName), TextStyle{38, ink::kTitle, true});
        marks->choices.push_back(LanguageMarks::Choice{code, b, name});
        ++i;
    }
}

// Panels whose contents and buttons belong to screens still to come: their objects and text
// objects are here so their texts are in place; their buttons are bound when their handlers
// exist.
void buildLaterPanels(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    GameObject* card = nullptr;

    g.oyunHakkindaPanel = panel(s, layer, "oyunHakkindaPanel", middle(900, 700), card);
    box(s, card, "oyunHakkindaPanel.icon", Rect{(900 - 140) * 0.5f, 120, 140, 140}, ink::kAccent, 0.0f, "info");
    closeButton(s, card, "oyunHakkindaPanel.oyunHakkinda",
                [c] { c->MenudenSecilenPanelCloseButtonuBasildi("oyunHakkinda"); });

    g.googlePlayGamesPanel = panel(s, layer, "googlePlayGamesPanel", middle(900, 800), card);
    box(s, card, "googlePlayGamesPanel.icon", Rect{(900 - 120) * 0.5f, 50, 120, 120}, ink::kCard, 0.0f, "trophy");
    g.googlePlayGamesPanelTitleText =
        textObject(s, card, "googlePlayGamesPanelTitleText", Rect{48, 190, 804, 140}, titleStyle(46));
}

}  // namespace

void buildPanels(Scene& s, GameOyna& g, GameObject* layer, void (*gamesScreens)(Scene&, GameOyna&, GameObject*)) {
    buildReplay(s, g, layer);
    buildContinue(s, g, layer);
    buildPuzzleSelection(s, g, layer);
    buildSettings(s, g, layer);
    buildScorePanel(s, g, layer);
    buildRewardPicture(s, g, layer);
    buildVote(s, g, layer);
    buildStatistics(s, g, layer);
    buildTutorial(s, g, layer);
    buildLaterPanels(s, g, layer);
    buildAdvertPanels(s, g, layer);
    buildPrivacy(s, g, layer);
    buildMenu(s, g, layer);
    buildLanguages(s, g, layer);
    // The answers of the games service (the offline one included) are delivered from this
    // behaviour's update, in every scene: without it they would pile up unanswered.
    layer->addComponent<online::GamesServiceClient>();
    if (gamesScreens != nullptr) gamesScreens(s, g, layer);
    buildMessage(s, g, layer);
    // The panels take the dark look in the dark theme; the difficulty tabs and the puzzle
    // buttons keep their pastel colours and dark ink in both.
    auto* look = layer->addComponent<PanelTheme>();
    for (int t = 1; t <= 4; ++t) look->keep.push_back(s.find("tab:" + std::to_string(t)));
    for (int n = 1; n <= 25; ++n) look->keep.push_back(s.find("puzzle:" + std::to_string(n)));
    for (int d = 1; d <= 4; ++d) look->keep.push_back(s.find("istatistikPanel.header:" + std::to_string(d)));
    // The menu brings back the selection and the replay offer when it closes.
    if (auto* mover = g.menuPanel->getComponent<MenuGecisScrpt>()) {
        mover->zorlukSecPanel = g.zorlukSecPanel;
        mover->ayniOyunPanel = g.ayniOyunPanel;
    }
}

}  // namespace ninesquare::scene_parts
