// The statistics panel: the four difficulties side by side, each headed by its name in its own
// colour, with six tiles below (a caption over a large figure), and the Istatistik behaviour
// that fills them from the store.
#include "play/game_oyna.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"
#include "screens/statistics.h"

#include "platform/engine/utf8.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ninesquare::scene_parts {
namespace {

using namespace scene_kit;

// Keeps a one-line label's text inside its rect: the font shrinks (down to `minSize`) while
// the text's estimated width exceeds the rect, and grows back to `size` for a short one.
class ShrinkToFit : public Behaviour {
public:
    ShrinkToFit(float size, float minSize) : size_(size), minSize_(minSize) {}
    void start() override { fit(); }
    void update(float) override {
        if (stale()) fit();
    }
    bool needsFrames() const override { return stale(); }

private:
    bool stale() const {
        const Text* t = gameObject().getComponent<Text>();
        return t != nullptr && t->text() != fitted_;
    }
    void fit() {
        Text* t = gameObject().getComponent<Text>();
        if (t == nullptr) return;
        fitted_ = t->text();
        // A bold glyph is about 0.62 em wide, a CJK one a whole em.
        float ems = 0.0f;
        for (char32_t c : utf8ToUtf32(fitted_)) ems += c >= 0x1100 ? 1.0f : 0.62f;
        const float width = gameObject().rect().w;
        t->setFontSize(ems <= 0.0f ? size_ : std::clamp(width / ems, minSize_, size_));
    }
    float size_, minSize_;
    std::string fitted_;
};

}  // namespace

using namespace scene_kit;

void buildStatistics(Scene& s, GameOyna& g, GameObject* layer) {
    GameOyna* c = &g;
    const float cardW = 1032.0f, cardH = 1580.0f;
    GameObject* card = nullptr;
    g.istatistikPanel = panel(s, layer, "istatistikPanel", Rect{(kCanvasWidth - cardW) * 0.5f, (kCanvasHeight - cardH) * 0.5f, cardW, cardH}, card);
    auto* stats = g.istatistikPanel->addComponent<Istatistik>();

    box(s, card, "istatistikPanel.icon", Rect{40, 36, 88, 88}, ink::kAccent, 0.0f, "stats");
    g.IstatistikPanelBaslikText =
        &label(s, card, "IstatistikPanelBaslikText", Rect{140, 24, cardW - 280, 110}, "",
               TextStyle{56, ink::kTitle, true, HAlign::Center, VAlign::Middle, true})
             ->gameObject();
    const float side = 92.0f;
    iconButton(s, card, "istatistikPanel.istatistik", Rect{cardW - side - 24, 24, side, side}, "close",
               [c] { c->MenudenSecilenPanelCloseButtonuBasildi("istatistik"); }, ink::kSecondary, 0.42f);

    // The columns in the colours of their difficulty (the puzzle selection's tabs).
    const std::array<Color, 4> colours{ink::rgb(200, 255, 200), ink::rgb(255, 255, 200), ink::rgb(200, 255, 255),
                                       ink::rgb(255, 200, 255)};
    const std::array<const char*, 4> prefixes{"kolay", "normal", "zor", "cokZor"};
    struct Row {
        const char* suffix;
        GameObject* Istatistik::Column::*caption;
        GameObject* Istatistik::Column::*value;
        bool accent;
    };
    const Row rows[] = {
        {"_OynananOyun", &Istatistik::Column::OynananOyun, &Istatistik::Column::OynananOyunDeger, false},
        {"_KazanilanOyun", &Istatistik::Column::KazanilanOyun, &Istatistik::Column::KazanilanOyunDeger, false},
        {"_BasariYuzdesi", &Istatistik::Column::BasariYuzdesi, &Istatistik::Column::BasariYuzdesiDeger, true},
        {"_EnIyiZaman", &Istatistik::Column::EnIyiZaman, &Istatistik::Column::EnIyiZamanDeger, false},
        {"_EnIyiPuan", &Istatistik::Column::EnIyiPuan, &Istatistik::Column::EnIyiPuanDeger, false},
        {"_EnIyiAdim", &Istatistik::Column::EnIyiAdim, &Istatistik::Column::EnIyiAdimDeger, false},
    };
    const float left = 32.0f, gap = 14.0f, colW = (cardW - 2 * left - 3 * gap) / 4.0f;
    const float headTop = 156.0f, headH = 96.0f, rowTop = 276.0f, rowH = 196.0f, rowGap = 14.0f;
    for (int d = 1; d <= 4; ++d) {
        const std::size_t k = static_cast<std::size_t>(d - 1);
        Istatistik::Column& col = stats->column(d);
        const std::string prefix = prefixes[k];
        const float x = left + static_cast<float>(k) * (colW + gap);
        GameObject* head = &box(s, card, "istatistikPanel.header:" + std::to_string(d), Rect{x, headTop, colW, headH},
                                colours[k], headH * 0.5f)
                                ->gameObject();
        col.Title = &label(s, head, prefix + "_Title", Rect{12, 0, colW - 24, headH}, "",
                           TextStyle{36, ink::kTitle, true, HAlign::Center, VAlign::Middle})
                         ->gameObject();
        col.Title->addComponent<ShrinkToFit>(36.0f, 22.0f);
        float y = rowTop;
        for (const Row& r : rows) {
            GameObject* tile =
                &box(s, card, prefix + r.suffix + ".tile", Rect{x, y, colW, rowH}, r.accent ? ink::kAccentSoft : ink::kSecondary, 28.0f)
                     ->gameObject();
            col.*(r.caption) = &label(s, tile, prefix + r.suffix, Rect{12, 14, colW - 24, 70}, "",
                                      TextStyle{27, ink::kBody, true, HAlign::Center, VAlign::Middle, true})
                                    ->gameObject();
            col.*(r.value) = &label(s, tile, prefix + r.suffix + "Deger", Rect{6, 88, colW - 12, 92}, "",
                                    TextStyle{54, r.accent ? ink::kAccent : ink::kTitle, true, HAlign::Center, VAlign::Middle})
                                  ->gameObject();
            y += rowH + rowGap;
        }
    }

    // Landscape: the table turned, one row per difficulty with its name on the left and its six
    // tiles beside it, on a wide card that keeps the tiles at their size.
    const float wideW = 2 * left + 7 * colW + 6 * gap, wideH = headTop + 4 * rowH + 3 * rowGap + left;
    std::vector<std::pair<GameObject*, Rect>> wide;
    for (int d = 1; d <= 4; ++d) {
        const std::size_t k = static_cast<std::size_t>(d - 1);
        const float y = headTop + static_cast<float>(k) * (rowH + rowGap);
        wide.emplace_back(s.find("istatistikPanel.header:" + std::to_string(d)), Rect{left, y + (rowH - headH) * 0.5f, colW, headH});
        float x = left + colW + gap;
        for (const Row& r : rows) {
            wide.emplace_back(s.find(std::string(prefixes[k]) + r.suffix + ".tile"), Rect{x, y, colW, rowH});
            x += colW + gap;
        }
    }
    wide.emplace_back(g.IstatistikPanelBaslikText, Rect{140, 24, wideW - 280, 110});
    wide.emplace_back(s.find("istatistikPanel.istatistik"), Rect{wideW - side - 24, 24, side, side});
    SceneLayout::of(s).arrange(card, Vec2{wideW, wideH}, std::move(wide));
}

}  // namespace ninesquare::scene_parts
