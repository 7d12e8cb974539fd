// The how-to-play tutorial over the live game screen: a shade with a clear window over what the
// page explains, the page's overlays (outlined highlights and a pointer that follow the real
// controls), and the text panel with the page counter, the two arrows and the close button.
#include "board/records.h"
#include "play/game_oyna.h"
#include "scene/scene_behaviours.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"

#include <algorithm>
#include <stdexcept>
#include <array>
#include <string>
#include <vector>

namespace ninesquare::scene_parts {
namespace {

using namespace scene_kit;

constexpr float kCardX = 30.0f;
constexpr float kCardW = kCanvasWidth - 2 * kCardX;
constexpr float kTextTop = 132.0f;
constexpr float kTextSize = 36.0f;
constexpr float kFooterH = 104.0f;
constexpr float kEdge = 8.0f;        // outline thickness
constexpr float kMargin = 10.0f;     // outline distance from what it marks
constexpr float kPointer = 76.0f;    // pointer size
constexpr float kScreenGap = 24.0f;  // the text panel keeps this far from the canvas edges

// The colour a mark is drawn in.
enum class Hue { Accent, Orange, Green };

Color hueColour(Hue h, bool dark) {
    switch (h) {
        case Hue::Orange: return dark ? ink::rgb(255, 184, 77) : ink::rgb(245, 150, 20);
        case Hue::Green: return dark ? ink::rgb(72, 214, 140) : ink::rgb(30, 160, 96);
        default: return dark ? ink::rgb(122, 162, 255) : ink::rgb(52, 104, 235);
    }
}

Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
}

Rect grow(const Rect& r, float by) { return Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// One overlay of a page: an outline round its targets, a soft glow inside, optionally a pointer
// and, for the selected-cell page, a fill over each related cell in the game's own colours.
struct Mark {
    GameObject* overlay = nullptr;  // the controller shows and hides it
    std::vector<GameObject*> targets;
    std::vector<GameObject*> peers;
    Hue hue = Hue::Accent;
    bool pointer = false;
    GameObject* outline = nullptr;
    Image* glow = nullptr;
    std::array<Image*, 4> edges{};
    Image* arrow = nullptr;
    std::vector<Image*> peerFills;
    Image* selectedFill = nullptr;
};

// Places the shade, the overlays and the text panel from the world rects of the objects they
// mark, whenever the page, the theme or any of those rects changed.
class TutorialLayout : public Behaviour {
public:
    GameObject* card = nullptr;
    GameObject* text = nullptr;
    GameObject* footer = nullptr;
    std::array<Image*, 4> shade{};
    std::array<Image*, 9> dots{};
    std::array<GameObject*, 2> arrows{};  // previous, next: faded while switched off
    std::vector<Mark> marks;

    void start() override { apply(); }
    void update(float) override {
        if (stale()) apply();
    }
    bool needsFrames() const override { return stale(); }

    void apply() {
        shown_ = signature();
        const GameOyna* g = GameOyna::helper;
        const bool dark = g != nullptr && g->temaNo == 2;
        const Rect origin = gameObject().worldRect();
        auto local = [&](const GameObject* o) {
            Rect r = o->worldRect();
            r.x -= origin.x;
            r.y -= origin.y;
            return r;
        };
        bool anyShown = false, anyPointer = false;
        Rect window{};
        for (Mark& m : marks) {
            if (m.overlay == nullptr || !m.overlay->activeSelf() || m.targets.empty()) continue;
            Rect r = local(m.targets.front());
            for (const GameObject* t : m.targets) r = r.unite(local(t));
            Rect all = r;
            for (const GameObject* p : m.peers) all = all.unite(local(p));
            window = anyShown ? window.unite(grow(all, kMargin)) : grow(all, kMargin);
            anyShown = true;
            anyPointer = anyPointer || m.pointer;
            place(m, grow(r, kMargin), dark, local);
        }
        const Vec2 canvas = scene().canvasSize();
        const bool landscape = canvas.x > canvas.y;
        if (landscape) placeCardBeside(anyShown, window, canvas);
        else placeCard(anyShown, window, anyPointer ? kPointer + 20.0f : kScreenGap);
        // Pointers sit between the text panel and what they point at; beside the panel
        // (landscape), above what they point at where there is room.
        const Rect c = card->rect();
        for (Mark& m : marks) {
            if (m.arrow == nullptr || m.outline == nullptr || !m.overlay->activeSelf()) continue;
            const Rect r = m.outline->rect();
            const bool panelBelow = landscape ? r.y - kPointer - 8.0f < 0.0f : c.y >= r.y + r.h;
            const float x = std::clamp(r.x + (r.w - kPointer) * 0.5f, 0.0f, canvas.x - kPointer);
            m.arrow->setSprite(panelBelow ? "pointUp" : "pointDown");
            m.arrow->gameObject().setRect(Rect{x, panelBelow ? r.y + r.h + 8.0f : r.y - kPointer - 8.0f, kPointer, kPointer});
            m.arrow->setColor(hueColour(m.hue, dark));
        }
        // The shade darkens everything but the window over what the page explains.
        const float W = canvas.x, H = canvas.y;
        if (!anyShown) window = Rect{0, 0, 0, 0};
        const float top = std::clamp(window.y, 0.0f, H), bottom = std::clamp(window.y + window.h, 0.0f, H);
        const float left = std::clamp(window.x, 0.0f, W), right = std::clamp(window.x + window.w, 0.0f, W);
        const std::array<Rect, 4> pieces{Rect{0, 0, W, top}, Rect{0, bottom, W, H - bottom}, Rect{0, top, left, bottom - top},
                                         Rect{right, top, W - right, bottom - top}};
        for (std::size_t i = 0; i < shade.size(); ++i)
            if (shade[i] != nullptr) shade[i]->gameObject().setRect(pieces[i]);
        for (GameObject* a : arrows) a->setAlpha(arrowOn(a) ? 1.0f : 0.35f);
        // The page dots under the text.
        const int page = g != nullptr ? g->nasilOynanirAdimNo : 1;
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (dots[i] != nullptr)
                dots[i]->setColor(static_cast<int>(i) + 1 == page ? hueColour(Hue::Accent, dark)
                                                                  : PanelTheme::themed(ink::kTrack, PanelTheme::Use::Box));
    }

private:
    template <class Local>
    void place(Mark& m, const Rect& r, bool dark, const Local& local) {
        const Color colour = hueColour(m.hue, dark);
        m.outline->setRect(r);
        m.glow->gameObject().setRect(Rect{0, 0, r.w, r.h});
        m.glow->setColor(withAlpha(colour, 0.16f));
        const std::array<Rect, 4> sides{Rect{0, 0, r.w, kEdge}, Rect{0, r.h - kEdge, r.w, kEdge}, Rect{0, 0, kEdge, r.h},
                                        Rect{r.w - kEdge, 0, kEdge, r.h}};
        for (std::size_t i = 0; i < m.edges.size(); ++i) {
            m.edges[i]->gameObject().setRect(sides[i]);
            m.edges[i]->setColor(colour);
        }
        // The related cells and the selected one in the colours the game highlights them with.
        const GameOyna* g = GameOyna::helper;
        for (std::size_t i = 0; i < m.peers.size() && i < m.peerFills.size(); ++i) {
            m.peerFills[i]->gameObject().setRect(local(m.peers[i]));
            if (g != nullptr) m.peerFills[i]->setColor(withAlpha(g->colorTiklananRakamBaglantiliButton, 0.45f));
        }
        if (m.selectedFill != nullptr) {
            m.selectedFill->gameObject().setRect(Rect{kMargin, kMargin, r.w - 2 * kMargin, r.h - 2 * kMargin});
            if (g != nullptr) m.selectedFill->setColor(withAlpha(g->colorTiklananRakamButton, 0.55f));
        }
    }

    // The text panel takes its text's height and goes below the window when it fits there,
    // else above it, else where there is more room.
    void placeCard(bool anyShown, const Rect& window, float gap) {
        const Text* t = text->getComponent<Text>();
        const float textW = text->rect().w;
        // The estimate keeps a line's worth of slack; half of it is enough here.
        const float textH =
            std::max(120.0f, FitTextHeight::estimateHeight(t != nullptr ? t->text() : "", textW, kTextSize) - kTextSize * 0.5f);
        Rect tr = text->rect();
        tr.h = textH;
        text->setRect(tr);
        Rect fr = footer->rect();
        fr.y = kTextTop + textH + 16.0f;
        footer->setRect(fr);
        const float h = fr.y + kFooterH + 36.0f;
        float y = kCanvasHeight - kScreenGap - h;
        if (anyShown) {
            const float below = kCanvasHeight - kScreenGap - (window.y + window.h + gap);
            const float above = window.y - gap - kScreenGap;
            if (h <= below) y = window.y + window.h + gap;
            else if (h <= above) y = window.y - gap - h;
            else if (below < above) y = kScreenGap;
        }
        card->setRect(Rect{kCardX, y, kCardW, h});
        card->setLocalScale(1.0f);
    }

    // Landscape: the text panel goes beside the window, on the side with more room, scaled to
    // that room's width and level with the window where it fits.
    void placeCardBeside(bool anyShown, const Rect& window, Vec2 canvas) {
        placeCard(false, window, kScreenGap);
        const float h = card->rect().h;
        const float centre = anyShown ? window.x + window.w * 0.5f : canvas.x * 0.5f;
        const bool right = centre < canvas.x * 0.5f;
        const float from = !anyShown ? 0.0f : right ? window.x + window.w : 0.0f;
        const float to = !anyShown ? canvas.x : right ? canvas.x : window.x;
        const float room = std::max(0.0f, to - from - 2 * kScreenGap);
        const float s = std::clamp(room / kCardW, 0.5f, 1.0f);
        const float worldW = kCardW * s, worldH = h * s;
        const float x = anyShown ? (right ? to - kScreenGap - worldW : from + kScreenGap) : (canvas.x - worldW) * 0.5f;
        const float wanted = anyShown ? window.y + window.h * 0.5f - worldH * 0.5f : (canvas.y - worldH) * 0.5f;
        const float y = std::clamp(wanted, kScreenGap, std::max(kScreenGap, canvas.y - kScreenGap - worldH));
        // The local scale works round the rect's centre.
        card->setRect(Rect{x - kCardW * 0.5f * (1.0f - s), y - h * 0.5f * (1.0f - s), kCardW, h});
        card->setLocalScale(s);
    }

    static bool arrowOn(const GameObject* a) {
        const auto* b = a != nullptr ? a->getComponent<Selectable>() : nullptr;
        return b == nullptr || b->interactable();
    }

    std::vector<float> signature() const {
        std::vector<float> sig;
        sig.push_back(scene().canvasSize().x);
        for (const GameObject* a : arrows) sig.push_back(arrowOn(a) ? 1.0f : 0.0f);
        const GameOyna* g = GameOyna::helper;
        sig.push_back(g != nullptr ? static_cast<float>(g->temaNo) : 0.0f);
        sig.push_back(g != nullptr ? static_cast<float>(g->nasilOynanirAdimNo) : 0.0f);
        const Text* t = text != nullptr ? text->getComponent<Text>() : nullptr;
        sig.push_back(t != nullptr ? static_cast<float>(t->text().size()) : 0.0f);
        auto add = [&sig](const GameObject* o) {
            const Rect r = o->worldRect();
            sig.insert(sig.end(), {r.x, r.y, r.w, r.h});
        };
        for (const Mark& m : marks) {
            const bool on = m.overlay != nullptr && m.overlay->activeSelf();
            sig.push_back(on ? 1.0f : 0.0f);
            if (!on) continue;
            for (const GameObject* o : m.targets) add(o);
            for (const GameObject* o : m.peers) add(o);
        }
        return sig;
    }
    bool stale() const { return signature() != shown_; }
    std::vector<float> shown_;
};

// An overlay object named after its field, over the whole panel, hidden until its page shows.
// With `peers`, each related cell gets a fill under the outline and the marked cell one inside.
Mark makeMark(Scene& s, GameObject* panel, const std::string& name, std::vector<GameObject*> targets, Hue hue,
              bool pointer, std::vector<GameObject*> peers = {}) {
    Mark m;
    m.overlay = node(s, panel, name, Rect{0, 0, kCanvasWidth, kCanvasHeight});
    SceneLayout::of(s).fill(m.overlay);
    m.targets = std::move(targets);
    m.peers = std::move(peers);
    m.hue = hue;
    m.pointer = pointer;
    if (!m.peers.empty()) {
        GameObject* fills = node(s, m.overlay, name + ".fills", Rect{0, 0, kCanvasWidth, kCanvasHeight});
        SceneLayout::of(s).fill(fills);
        for (std::size_t i = 0; i < m.peers.size(); ++i)
            m.peerFills.push_back(box(s, fills, name + ".peer" + std::to_string(i + 1), Rect{}, ink::kTransparent, 12.0f));
    }
    m.outline = node(s, m.overlay, name + ".outline", Rect{});
    m.glow = box(s, m.outline, name + ".glow", Rect{}, ink::kTransparent, 14.0f);
    if (!m.peers.empty()) m.selectedFill = box(s, m.outline, name + ".selected", Rect{}, ink::kTransparent, 12.0f);
    const char* sides[] = {".edgeTop", ".edgeBottom", ".edgeLeft", ".edgeRight"};
    for (std::size_t i = 0; i < 4; ++i) m.edges[i] = box(s, m.outline, name + sides[i], Rect{}, ink::kTransparent, kEdge * 0.5f);
    if (pointer) m.arrow = box(s, m.overlay, name + ".arrow", Rect{}, ink::kTransparent, 0.0f, "pointDown");
    m.overlay->setActive(false);
    return m;
}

GameObject* need(Scene& s, const std::string& name) {
    GameObject* o = s.find(name);
    if (o == nullptr) throw std::logic_error("the tutorial marks an object the scene lacks: " + name);
    return o;
}

std::string cellName(int x, int y) { return "cell:" + std::to_string(x) + "," + std::to_string(y); }

}  // namespace

void buildTutorial(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    // The panel lets the game screen show through and takes every press.
    GameObject* p = node(s, layer, "nasilOynanirPanel", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    p->setBlocksInput(true);
    SceneLayout::of(s).fill(p);
    g.nasilOynanirPanel = p;
    auto* layout = p->addComponent<TutorialLayout>();
    const char* shadeNames[] = {"top", "bottom", "left", "right"};
    for (std::size_t i = 0; i < 4; ++i)
        layout->shade[i] = box(s, p, std::string("nasilOynanirPanel.shade.") + shadeNames[i], Rect{}, ink::rgb(12, 18, 30, 125));

    // Page 1: a row, a column and a block; page 2: a cell with its related cells.
    std::vector<GameObject*> row, column, peers;
    for (int k = 1; k <= 9; ++k) {
        row.push_back(need(s, cellName(2, k)));
        column.push_back(need(s, cellName(k, 8)));
    }
    GameObject* selected = need(s, cellName(5, 5));
    const ButtonRakam& sel = GameOyna::record(*selected);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            GameObject* o = need(s, cellName(x, y));
            const ButtonRakam& r = GameOyna::record(*o);
            if (o != selected && (r.buttonX == sel.buttonX || r.buttonY == sel.buttonY || r.buttonPanel == sel.buttonPanel))
                peers.push_back(o);
        }
    GameObject* block = need(s, "RakamPanelleri:" + std::to_string(sel.buttonPanel));

    auto& marks = layout->marks;
    marks.push_back(makeMark(s, p, "NasilOynanirAdim1ImageSatir", row, Hue::Accent, false));
    g.NasilOynanirAdim1ImageSatir = marks.back().overlay;
    marks.push_back(makeMark(s, p, "NasilOynanirAdim1ImageStun", column, Hue::Orange, false));
    g.NasilOynanirAdim1ImageStun = marks.back().overlay;
    marks.push_back(makeMark(s, p, "NasilOynanirAdim1ImageBlock", {block}, Hue::Green, false));
    g.NasilOynanirAdim1ImageBlock = marks.back().overlay;
    marks.push_back(makeMark(s, p, "Adim2ImageNotSeciliButton", {selected}, Hue::Accent, true, peers));
    g.Adim2ImageNotSeciliButton = marks.back().overlay;
    std::vector<GameObject*> pad;
    for (int d = 1; d <= 9; ++d) pad.push_back(need(s, "pad:" + std::to_string(d)));
    struct Single {
        const char* name;
        GameObject* GameOyna::*field;
        std::vector<GameObject*> targets;
    };
    const Single singles[] = {
        {"NasilOynanirAdim3ImageAltRakamlar", &GameOyna::NasilOynanirAdim3ImageAltRakamlar, pad},
        {"NasilOynanirAdim4ImageGeriAl", &GameOyna::NasilOynanirAdim4ImageGeriAl, {need(s, "adimBackButton")}},
        {"NasilOynanirAdim5ImageSil", &GameOyna::NasilOynanirAdim5ImageSil, {need(s, "deleteButton")}},
        {"NasilOynanirAdim6ImageNot", &GameOyna::NasilOynanirAdim6ImageNot, {need(s, "notButton")}},
        {"NasilOynanirAdim7ImageHatali", &GameOyna::NasilOynanirAdim7ImageHatali, {need(s, "kontrolEtBtn")}},
        {"NasilOynanirAdim8ImageYardimBuyutec", &GameOyna::NasilOynanirAdim8ImageYardimBuyutec, {need(s, "yardimButton")}},
        {"NasilOynanirAdim9ImageYardimLamba", &GameOyna::NasilOynanirAdim9ImageYardimLamba, {need(s, "odulluLambaButton.tile")}},
    };
    for (const Single& one : singles) {
        marks.push_back(makeMark(s, p, one.name, one.targets, Hue::Accent, true));
        g.*(one.field) = marks.back().overlay;
    }

    // The text panel: title, page counter, close button, the page's text and the arrows.
    GameObject* card = &box(s, p, "NasilOynanirAdimTextPanel", Rect{kCardX, 1200, kCardW, 600}, ink::kCard, 44.0f)->gameObject();
    g.NasilOynanirAdimTextPanel = card;
    layout->card = card;
    GameObject* badge = &box(s, card, "nasilOynanirPanel.icon", Rect{40, 30, 80, 80}, ink::kAccentSoft, 40.0f)->gameObject();
    box(s, badge, "nasilOynanirPanel.icon.glyph", Rect{18, 18, 44, 44}, ink::kAccent, 0.0f, "help");
    g.nasilOynanir_Title = &label(s, card, "nasilOynanir_Title", Rect{140, 26, kCardW - 140 - 280, 88}, "",
                                  TextStyle{46, ink::kTitle, true, HAlign::Left, VAlign::Middle})
                                ->gameObject();
    const float closeSide = 92.0f;
    GameObject* counter =
        &box(s, card, "nasilOynanirPanel.counter", Rect{kCardW - 24 - closeSide - 16 - 136, 36, 136, 72}, ink::kAccentSoft, 36.0f)
             ->gameObject();
    g.nasilOynanir_PageNo = &label(s, counter, "nasilOynanir_PageNo", Rect{0, 0, 136, 72}, "1/9",
                                   TextStyle{36, ink::kAccent, true, HAlign::Center, VAlign::Middle})
                                 ->gameObject();
    iconButton(s, card, "nasilOynanirPanel.nasilOynanirPanelKapat", Rect{kCardW - closeSide - 24, 26, closeSide, closeSide},
               "close", [c] { c->nasilOynanirPanelKapat(); }, ink::kSecondary, 0.42f);
    Text* body = label(s, card, "NasilOynanirAdim_Text", Rect{44, kTextTop, kCardW - 88, 300}, "",
                       TextStyle{kTextSize, ink::kBody, false, HAlign::Left, VAlign::Top, true});
    g.NasilOynanirAdim_Text = &body->gameObject();
    layout->text = &body->gameObject();
    GameObject* footer = node(s, card, "nasilOynanirPanel.footer", Rect{0, 440, kCardW, kFooterH});
    layout->footer = footer;
    g.adimSolaButton = iconButton(s, footer, "nasilOynanirPanel:1", Rect{40, 0, 220, kFooterH}, "arrowLeft",
                                  [c] { c->AdimSagSolButtonBasildi(1); }, ink::kSecondary, 0.6f);
    g.adimSagaButton = iconButton(s, footer, "nasilOynanirPanel:2", Rect{kCardW - 260, 0, 220, kFooterH}, "arrowRight",
                                  [c] { c->AdimSagSolButtonBasildi(2); }, ink::kAccent, 0.6f);
    g.adimSagaButton->child(0)->getComponent<Image>()->setColor(ink::kOnAccent);
    layout->arrows = {g.adimSolaButton, g.adimSagaButton};
    const float dot = 16.0f, dotGap = 14.0f, dotsW = 9 * dot + 8 * dotGap;
    for (std::size_t i = 0; i < 9; ++i)
        layout->dots[i] = box(s, footer, "nasilOynanirPanel.dot" + std::to_string(i + 1),
                              Rect{(kCardW - dotsW) * 0.5f + static_cast<float>(i) * (dot + dotGap), (kFooterH - dot) * 0.5f, dot, dot},
                              ink::kTrack, dot * 0.5f);

    g.onTutorialPage = [layout] { layout->apply(); };
    // A new canvas moves the marks and the text panel at once, not at the next frame.
    SceneLayout::of(s).custom([layout](Vec2) {
        if (layout->gameObject().activeInHierarchy()) layout->apply();
    });
    p->setActive(false);
}

}  // namespace ninesquare::scene_parts
