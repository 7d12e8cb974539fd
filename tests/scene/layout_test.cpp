// The landscape layout of the game scene: switching while playing moves objects and nothing
// else (the record, the store and every shown text stay as they were), the game plays on by
// clicks on the moved board, and on the wide canvas every group and panel lies inside it
// without the board, the pad and the tools overlapping.
#include "platform/engine/dump.h"
#include "scene/scene_layout.h"
#include "tests/play/play_fixture.h"

#include <algorithm>
#include <map>
#include <vector>

namespace ninesquare::testing {
namespace {

const Vec2 kWide{kLandscapeWidth, kLandscapeHeight};
const Vec2 kTall{kCanvasWidth, kCanvasHeight};

bool inside(const Rect& r, const Rect& outer, float slack = 0.5f) {
    return r.x >= outer.x - slack && r.y >= outer.y - slack && r.x + r.w <= outer.x + outer.w + slack &&
           r.y + r.h <= outer.y + outer.h + slack;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect unite(const std::vector<Rect>& rects) {
    Rect u = rects.front();
    for (const Rect& r : rects) u = u.unite(r);
    return u;
}

class LayoutTest : public PlayFixture {
protected:
    // Every object's dump line (texts, colours, activity, records) and every stored value.
    std::vector<std::string> dumps() const {
        std::vector<std::string> out;
        const std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            out.push_back(dumpObject(o));
            for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
        };
        walk(scene->root());
        return out;
    }
    // Whether the store holds exactly the values of `before`.
    bool storeHolds(const std::vector<std::pair<std::string, PreferenceStore::Value>>& before) const {
        if (store.keyCount() != before.size()) return false;
        for (const auto& [key, value] : before) {
            const PreferenceStore::Value* now = store.find(key);
            if (now == nullptr || !PreferenceStore::sameValue(*now, value)) return false;
        }
        return true;
    }
    std::map<const GameObject*, Rect> worldRects() const {
        std::map<const GameObject*, Rect> out;
        const std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            out[&o] = o.worldRect();
            for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
        };
        walk(scene->root());
        return out;
    }
    // A click at the object's centre where it is now drawn.
    void click(const std::string& name) {
        const Vec2 p = object(name).worldRect().centre();
        EXPECT_EQ(scene->click(p.x, p.y), &object(name)) << name;
        frames(1);
    }
    Rect world(const std::string& name) const { return object(name).worldRect(); }
};

TEST_F(LayoutTest, SwitchingWhilePlayingMovesObjectsOnlyAndTheGamePlaysOnByClicks) {
    startGame(1, 3);
    const Cell first = emptyCellWith();
    pressCell(first);
    pressPad(rec(first).buttonIlkDeger);
    const Cell noted = emptyCellWith();
    pressCell(noted);
    pressNote();
    pressPad(wrongFor(noted));
    pressNote();
    frames(30);
    store.commit();

    const auto beforeDumps = dumps();
    const auto beforeStore = store.snapshot();
    const auto beforeRects = worldRects();
    const int beforeCommits = store.transactionCount();
    const std::string beforeTime = text("timerText").text();

    scene->setCanvasSize(kWide);
    EXPECT_EQ(dumps(), beforeDumps) << "only places change";
    store.commit();
    EXPECT_TRUE(storeHolds(beforeStore));
    EXPECT_EQ(store.transactionCount(), beforeCommits) << "nothing was written";
    EXPECT_NE(world("cell:1,1"), beforeRects.at(&object("cell:1,1"))) << "the board moved";
    EXPECT_EQ(text("timerText").text(), beforeTime);
    // There and back puts every object exactly where it was.
    scene->setCanvasSize(kTall);
    for (const auto& [o, r] : worldRects()) {
        EXPECT_EQ(r, beforeRects.at(o)) << o->name();
    }
    scene->setCanvasSize(kWide);

    // Played by clicks where the board and the pad are drawn now.
    const Cell next = emptyCellWith();
    click(cellName(next));
    EXPECT_EQ(g->seciliButton, &cell(next.x, next.y));
    click("pad:" + std::to_string(rec(next).buttonIlkDeger));
    EXPECT_EQ(rec(next).buttonDeger, rec(next).buttonIlkDeger);
    EXPECT_EQ(storedDigit(next), rec(next).buttonIlkDeger);
    click("adimBackButton");
    EXPECT_EQ(rec(next).buttonDeger, 0) << "the undo tool answers its click";
    click("pad:" + std::to_string(rec(next).buttonIlkDeger));

    // Back in portrait the board is where it was and still answers clicks.
    const auto afterPlay = dumps();
    scene->setCanvasSize(kTall);
    EXPECT_EQ(dumps(), afterPlay);
    EXPECT_EQ(world("cell:1,1"), beforeRects.at(&object("cell:1,1")));
    EXPECT_EQ(rec(next).buttonDeger, rec(next).buttonIlkDeger);
    click(cellName(first));
    EXPECT_EQ(g->seciliButton, &cell(first.x, first.y));
}

TEST_F(LayoutTest, TheMenuSlidesInToItsLandscapePlaceAndAPanelOpenedInPortraitFollows) {
    startGame();
    press("menuButton");
    frames(40);
    const Rect portrait = world("menuPanel.card");
    scene->setCanvasSize(kWide);
    const Rect open = world("menuPanel.card");
    EXPECT_TRUE(inside(open, Rect{0, 0, kWide.x, kWide.y})) << "the open menu moved with the switch";
    EXPECT_NE(open, portrait);
    press("menuPanel.close");
    frames(40);
    EXPECT_FALSE(shown("menuPanel"));
    press("menuButton");
    frames(40);
    EXPECT_EQ(world("menuPanel.card"), open) << "the way in ends where the layout puts the card";
}

TEST_F(LayoutTest, OnTheWideCanvasEveryGroupAndPanelLiesInsideAndTheControlsDoNotOverlap) {
    startGame();
    scene->setCanvasSize(kWide);
    frames(1);
    const Rect canvas{0, 0, kWide.x, kWide.y};

    // Everything drawn on the board screen lies on the canvas.
    const std::function<void(const GameObject&)> drawnInside = [&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if ((o.getComponent<Image>() != nullptr || o.getComponent<Text>() != nullptr) && o.worldScale().x > 0.0f) {
            EXPECT_TRUE(inside(o.worldRect(), canvas)) << o.name();
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) drawnInside(*o.child(i));
    };
    drawnInside(object("oyunEkrani"));

    std::vector<Rect> pad, tools;
    for (int d = 1; d <= 9; ++d) pad.push_back(world("pad:" + std::to_string(d)));
    for (const char* t : {"adimBackButton.slot", "deleteButton.slot", "notButton.slot", "yardimButton.slot",
                          "odulluLambaButton.slot", "nextStepButton.slot"})
        tools.push_back(world(t));
    const Rect board = world("RakamPanelleriAna");
    const Rect status = unite({world("menuButton.slot"), world("ayarlarButton.slot"), world("totalScoreText"),
                               world("canlarGroup"), world("kontrolEtBtn")});
    const Rect padBox = unite(pad), toolBox = unite(tools);
    EXPECT_FALSE(overlap(board, padBox));
    EXPECT_FALSE(overlap(board, toolBox));
    EXPECT_FALSE(overlap(padBox, toolBox));
    EXPECT_FALSE(overlap(status, board));
    EXPECT_FALSE(overlap(status, toolBox));
    EXPECT_FALSE(overlap(world("reklamBanner"), padBox));
    EXPECT_FALSE(overlap(world("reklamBanner"), board));
    EXPECT_GE(board.h, 1000.0f) << "the board takes the canvas's height";
    EXPECT_LT(board.x + board.w, padBox.x) << "the board on the left, the pad on the right";

    // Every panel's card, shown alone, is centred on the canvas and fits it.
    std::vector<GameObject*> panels;
    for (const char* layer : {"paneller", "reklamlar"})
        for (std::size_t i = 0; GameObject* p = object(layer).child(i); ++i)
            if (p->blocksInput() && scene->find(p->name() + ".card") != nullptr) panels.push_back(p);
    panels.push_back(&object("kontrolPanel"));
    panels.push_back(&object("reklamKart"));
    ASSERT_GE(panels.size(), 20u);
    // The puzzle selection lays its grid out beside its tabs, so it keeps more of its size.
    object("zorlukSecPanel").setActive(true);
    EXPECT_GE(object("zorlukSecPanel.card").worldScale().x, 0.7f);
    EXPECT_GT(world("puzzle:1").x, world("tab:2").x + world("tab:2").w);
    object("zorlukSecPanel").setActive(false);
    // The menu shows its entries in two columns at their full size.
    object("menuPanel").setActive(true);
    EXPECT_EQ(object("menuPanel.card").worldScale().x, 1.0f);
    EXPECT_EQ(world("menuPanel.ExitGame").y + world("menuPanel.ExitGame").h,
              world("menuPanel.oyunHakkinda").y + world("menuPanel.oyunHakkinda").h);
    EXPECT_GT(world("menuPanel.oyVer").x, world("menuPanel.yeniOyunBaslat").x + world("menuPanel.yeniOyunBaslat").w);
    // The two columns share their rows: the entries of a row are centred on one line.
    const char* left[] = {"yeniOyunBaslat", "nasilOynanir", "istatistik", "googlePlaySiralama", "oyunHakkinda"};
    const char* right[] = {"oyVer", "paylas", "dilsecimi", "gizlilik", "ExitGame"};
    for (std::size_t row = 0; row < 5; ++row) {
        const Rect l = world(std::string("menuPanel.") + left[row]), r = world(std::string("menuPanel.") + right[row]);
        EXPECT_NEAR(l.centre().y, r.centre().y, 0.5f) << "row " << row;
        if (row > 0) {
            const Rect above = world(std::string("menuPanel.") + left[row - 1]);
            EXPECT_GT(l.y, above.y + above.h) << "row " << row << " lies below the one above";
        }
    }
    object("menuPanel").setActive(false);
    // The tall cards take a landscape arrangement of their own, so their small text keeps most
    // of its size.
    for (const char* name : {"gizlilikPanel", "gamesAchievementsPanel", "gamesLeaderboardsPanel", "kontrolPanel",
                             "istatistikPanel", "panelOyunBittiPuanli", "reklamIzniFormu"}) {
        object(name).setActive(true);
        EXPECT_GE(object(std::string(name) + ".card").worldScale().x, 0.75f) << name;
        object(name).setActive(false);
    }
    // The achievements in two columns, the first row of each on one line.
    const Rect first = world("gamesAchievementsPanel.row:1"), second = world("gamesAchievementsPanel.row:9");
    EXPECT_EQ(first.y, second.y);
    EXPECT_GT(second.x, first.x + first.w);
    const Rect last = world("gamesAchievementsPanel.row:15");
    EXPECT_TRUE(inside(last, world("gamesAchievementsPanel.card")));
    // The bank checker's board beside its pad, the pad's digits in one row.
    const Rect checkerBoard = world("kontrolPanel.board"), checkerPad = unite({world("kontrolPanel.pad:1"), world("kontrolPanel.pad:9")});
    EXPECT_LT(checkerBoard.x + checkerBoard.w, checkerPad.x);
    EXPECT_EQ(world("kontrolPanel.pad:1").y, world("kontrolPanel.pad:9").y);
    EXPECT_TRUE(inside(world("kontrolPanel.YukleButtonBasildi"), world("kontrolPanel.card")));
    // The privacy text reflows into a wider viewport beside its bar, the tabs and the close
    // button in a column on its left.
    const Rect view = world("gizlilikPanel.viewport"), bar = world("gizlilikScroolBar");
    const Rect terms = world("gizlilikPanel.gizlilikSartlar"), closeRect = world("gizlilikPanel.gizlilikClose");
    EXPECT_GT(view.w, world("gizlilikPanel.gizlilikGizlilik").w * 2.0f) << "a wide viewport";
    EXPECT_LT(view.x + view.w, bar.x);
    EXPECT_GT(view.x, terms.x + terms.w);
    EXPECT_GT(closeRect.y, terms.y + terms.h);
    EXPECT_EQ(closeRect.x, terms.x);
    EXPECT_TRUE(inside(closeRect, world("gizlilikPanel.card")));
    for (GameObject* p : panels) {
        const bool was = p->activeSelf();
        p->setActive(true);
        EXPECT_EQ(p->worldRect(), canvas) << p->name() << " covers the canvas";
        const std::string cardName = p->name() == "reklamKart" ? "reklamKart.card" : p->name() + ".card";
        const Rect card = world(cardName);
        EXPECT_TRUE(inside(card, canvas)) << cardName;
        EXPECT_NEAR(card.x + card.w * 0.5f, kWide.x * 0.5f, 1.0f) << cardName;
        EXPECT_GE(card.y, 39.0f) << cardName << " keeps a margin to the edges";
        EXPECT_GE(card.h, 500.0f) << cardName << " is no smaller than it must be";
        p->setActive(was);
    }
}

}  // namespace
}  // namespace ninesquare::testing
