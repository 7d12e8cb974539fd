// Every text of every panel fits in every language: measured by the text service at the size its
// label's fit chooses, no text exceeds its label's box, no label box leaves the button or card it
// sits on, and no text runs into a neighbour. The panels are opened as a player meets them
// (light theme). Set NINESQUARE_FIT_SHOTS=DIR to also save each scene as DIR/<code>-<step>.png.
#include "i18n/language_resources.h"
#include "platform/engine/text_fit.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "tests/play/play_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace ninesquare::testing {
namespace {

class FitTest : public PlayFixture, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() { text_ = new TextService(); }
    static void TearDownTestSuite() {
        delete text_;
        text_ = nullptr;
    }

    // The scene as a front end builds it: measuring in the fonts of the language in use.
    void startWithFonts() {
        Services services{&device, &audio};
        services.measureText = [this](std::string_view t, float size, bool bold, float wrap) {
            return text_->measurer(fontLanguage(), 1.0f, 1.0f)(t, size, bold, wrap);
        };
        scene = std::make_unique<Scene>(services);
        g = &buildGameScene(*scene);
        frames(1);
    }

    int code() const { return GetParam(); }
    std::string fontLanguage() const { return fontLanguageFor(LanguageResources::language(code()).fontTag); }

    struct Placed {
        const GameObject* object;
        Rect ink;  // in the parent's units
    };

    // The text block as drawn, inside its label's box (in the parent's units).
    static Rect inkRect(const Text& t, const TextFit& fit) {
        const Rect& box = t.gameObject().rect();
        const float w = fit.extent.width, h = fit.extent.height;
        float x = box.x, y = box.y;
        if (t.hAlign() == HAlign::Center) x += (box.w - w) * 0.5f;
        else if (t.hAlign() == HAlign::Right) x += box.w - w;
        if (t.vAlign() == VAlign::Middle) y += (box.h - h) * 0.5f;
        else if (t.vAlign() == VAlign::Bottom) y += box.h - h;
        return Rect{x, y, w, h};
    }
    static bool overlap(const Rect& a, const Rect& b, float slack = 1.0f) {
        return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
    }
    static bool inside(const Rect& r, const Rect& outer, float slack = 0.5f) {
        return r.x >= -slack && r.y >= -slack && r.x + r.w <= outer.w + slack && r.y + r.h <= outer.h + slack;
    }
    static std::string show(const Rect& r) {
        std::ostringstream s;
        s << r.w << "x" << r.h << " at " << r.x << "," << r.y;
        return s.str();
    }
    static std::string quoted(const std::string& text) {
        std::string out = "\"";
        for (char c : text.substr(0, 60)) out += c == '\n' ? std::string("\\n") : std::string(1, c);
        return out + (text.size() > 60 ? "...\"" : "\"");
    }

    // Judges every text of the scene, shown or hidden, as the scene stands now.
    void judge(const std::string& step) {
        const TextMeasure measure = text_->measurer(fontLanguage(), 1.0f, 1.0f);
        judgeChildren(scene->root(), step, measure);
        ++steps_;
        if (const char* dir = std::getenv("NINESQUARE_FIT_SHOTS"); dir != nullptr && *dir != '\0') {
            if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>(*text_);
            canvas_->renderer().setLanguage(LanguageResources::language(code()).fontTag);
            std::filesystem::create_directories(dir);
            std::string error;
            const std::string path = std::string(dir) + "/" + std::to_string(code()) + "-" + step + ".png";
            EXPECT_TRUE(canvas_->savePng(*scene, path, &error)) << error;
        }
    }

    void judgeChildren(const GameObject& parent, const std::string& step, const TextMeasure& measure) {
        const bool scrolls = isScrollContent(parent);
        std::vector<Placed> texts, pictures;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            const GameObject& o = *parent.child(i);
            judgeChildren(o, step, measure);
            if (!o.activeSelf()) continue;
            const Text* t = o.getComponent<Text>();
            if (t == nullptr || !t->enabled() || t->text().empty()) {
                if (o.getComponent<Image>() != nullptr) pictures.push_back({&o, o.rect()});
                continue;
            }
            const TextFit fit = fitText(*t, measure);
            const std::string where = step + ": " + o.name() + " " + quoted(t->text());
            if (!fit.fits)
                fail(where + " needs " + std::to_string(static_cast<int>(fit.extent.width)) + "x" +
                     std::to_string(static_cast<int>(fit.extent.height)) + " at the smallest size, its box is " +
                     show(o.rect()));
            // A text that scrolls has all the room it needs: it never shrinks.
            if ((scrolls || isScrollContent(o)) && fit.fontSize < t->fontSize())
                fail(where + " scrolls, yet shrinks to " + std::to_string(fit.fontSize) + " in its box " + show(o.rect()));
            if (!scrolls && parent.getComponent<Image>() != nullptr && !inside(o.rect(), parent.rect()))
                fail(where + " has a box " + show(o.rect()) + " outside " + parent.name() + " (" +
                     show(Rect{0, 0, parent.rect().w, parent.rect().h}) + ")");
            texts.push_back({&o, inkRect(*t, fit)});
        }
        // Neighbours: texts beside texts, and beside pictures that are not their background.
        for (std::size_t a = 0; a < texts.size(); ++a) {
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                if (overlap(texts[a].ink, texts[b].ink))
                    fail(step + ": " + texts[a].object->name() + " runs into " + texts[b].object->name() + " (" +
                         show(texts[a].ink) + " and " + show(texts[b].ink) + ")");
            for (const Placed& p : pictures) {
                const Rect& box = texts[a].object->rect();
                const bool background = p.ink.x <= box.x && p.ink.y <= box.y && p.ink.x + p.ink.w >= box.x + box.w &&
                                        p.ink.y + p.ink.h >= box.y + box.h;
                if (!background && overlap(texts[a].ink, p.ink))
                    fail(step + ": " + texts[a].object->name() + " runs into " + p.object->name() + " (" +
                         show(texts[a].ink) + " and " + show(p.ink) + ")");
            }
        }
    }

    bool isScrollContent(const GameObject& o) const {
        for (const ScrollBar* bar : scene->root().getComponentsInChildren<ScrollBar>())
            if (bar->viewport == &o || bar->content == &o) return true;
        return false;
    }

    void fail(const std::string& problem) { ADD_FAILURE() << LanguageResources::language(code()).name << " " << problem; }

    // Shows one panel, judges it under `step`, hides it again.
    void panel(GameObject* p, const std::string& step) {
        ASSERT_NE(p, nullptr) << step;
        GameOyna::showPanel(p, true);
        frames(2);
        judge(step);
        GameOyna::showPanel(p, false);
        frames(1);
    }

    static TextService* text_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    int steps_ = 0;
};

TextService* FitTest::text_ = nullptr;

TEST_P(FitTest, EveryPanelFitsItsTexts) {
    ASSERT_TRUE(text_->ok());
    // A long-time player: large totals and records, so the numbers are as wide as they get.
    store.setInt("sistem_dili", code());
    store.setInt("tema", 1);
    store.setInt("toplam_score", 1234567);
    for (int d = 1; d <= 4; ++d) {
        for (int n = 1; n <= 25; n += 3) PlayerPrefsManager::SetZorlukOyunKazanilanPuan(d, n, 10950 + d);
        PlayerPrefsManager::SetOynananOyunSayisi(d, 12345);
        PlayerPrefsManager::SetKazanilanOyunSayisi(d, 12000);
        PlayerPrefsManager::SetEnIyiPuan(d, 10954);
        PlayerPrefsManager::SetEnIyiAdim(d, 1234);
        PlayerPrefsManager::SetEnIyiZaman(d, 3599.0f);
    }
    store.setInt("nasil_oynanir_gosterildimi", 1);
    store.setInt("son_oynanan_zorluk", 1);
    store.setInt("son_oynanan_oyun", 1);
    store.setString("gunluk_odul_1", "010124");
    startWithFonts();
    ASSERT_EQ(g->SistemDili, code());

    // The puzzle selection opens first: every difficulty's page.
    ASSERT_TRUE(shown("zorlukSecPanel"));
    for (int d = 1; d <= 4; ++d) {
        press("tab:" + std::to_string(d));
        judge("puzzles" + std::to_string(d));
    }
    press("tab:1");
    press("puzzle:1");
    ASSERT_TRUE(g->isGamePlaying);
    frames(60);
    judge("board");
    // The board's title names each difficulty and the highest puzzle number beside the clock,
    // with a long game's move count on its other side.
    const int moves = g->hamleGercekDeger;
    g->hamleGercekDeger = 999;
    g->showMoveCount();
    for (int d = 1; d <= 4; ++d) {
        g->OyunZorlukTextiDuzenle(d, 100);
        judge("board-title" + std::to_string(d));
    }
    g->OyunZorlukTextiDuzenle(1, 1);
    g->hamleGercekDeger = moves;
    g->setText(g->hamleText, "");

    // Settings, with every state of every row.
    for (int on : {1, 0}) {
        g->soundIsOn = on;
        g->vibrationIsOn = on;
        g->hataliGosterilsinIsOn = on;
        g->temaNo = on != 0 ? 1 : 2;
        g->DiliAyarla();
        g->temaNo = 1;  // the dark theme's label, on the light look
        panel(g->ayarlarPanel, on != 0 ? "settings-on" : "settings-off");
    }
    g->DiliAyarla();

    panel(g->menuPanel, "menu");
    panel(g->dilPanel, "languages");
    panel(g->panelOncekiOyun, "continue");
    panel(g->ayniOyunPanel, "replay");
    panel(g->votePanel, "vote");
    panel(g->GDPRPanel, "consent");
    panel(g->ReklamIzleCanKazanPanel, "heart-offer");
    panel(g->ReklamIzleLambaKazanPanel, "lamp-offer");
    g->MenuSecimiYapidi("istatistik");
    frames(2);
    judge("statistics");
    g->MenudenSecilenPanelCloseButtonuBasildi("istatistik");
    frames(1);
    panel(g->oyunHakkindaPanel, "about");
    panel(g->googlePlayGamesPanel, "games-service");
    // Every page of the tutorial, turned as a player turns them.
    g->MenuSecimiYapidi("nasilOynanir");
    for (int page = 1; page <= 9; ++page) {
        if (page > 1) press("nasilOynanirPanel:2");
        frames(2);
        judge("tutorial" + std::to_string(page));
    }
    g->nasilOynanirPanelKapat();
    frames(2);
    ASSERT_TRUE(g->isGamePlaying);
    panel(g->gizlilikPanel, "privacy");
    g->GizlilikSartlarButtonBasildi("gizlilikSartlar");
    panel(g->gizlilikPanel, "terms");

    // The messages the game puts on its message and reward panels.
    g->MesajPanelAc(g->RankaUlasilmiyorTitle, g->RankaUlasilmiyorMesaj, g->Devam_Str);
    frames(2);
    judge("message-rank");
    g->MesajPanelKapat();
    for (const std::string* message : {&g->gunlukOduluAldiniz_Str, &g->reklamIzlemeOduluAldiniz_Str}) {
        g->OdulResimliPanelAc(*message, g->Devam_Str, "odulResimliDevam", 1, "x 1");
        frames(2);
        judge(message == &g->gunlukOduluAldiniz_Str ? "reward-daily" : "reward-advert");
        press("OdulResimliPanelOnaylaButton");
    }
    ASSERT_TRUE(g->isGamePlaying);

    // A won game: the score panel, the level line and the total.
    fillAllBut({});
    frames(180);
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    judge("score-won");

    // A failed game on the next puzzle.
    press("panelOyunBittiPuanli:2");
    if (shown("zorlukSecPanel")) press("puzzle:2");
    if (shown("ayniOyunPanel")) press("ayniOyunPanel.ayniOyunTekrar");
    frames(30);
    for (const std::string* reason : {&g->GameOverFaild_Str, &g->TimeOver_Str}) {
        g->sudokuBasarisiz(*reason);
        frames(120);
        judge(reason == &g->TimeOver_Str ? "score-time-over" : "score-failed");
    }
    EXPECT_GT(steps_, 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::Range(1, LanguageResources::kLanguageCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(LanguageResources::language(info.param).name);
                         });

}  // namespace
}  // namespace ninesquare::testing
