// Redrawing only what changed must give the very pixels of a full redraw. The three scripted
// games run with a canvas that repaints its damage after every frame that changed something, as
// the window does, and a second canvas that redraws everything; at every screenshot and after
// every wait of the scripts both must hold the same bytes (the keyboard's scripts too, with the
// focus ring moving over the panels).
#include "platform/headless/script_runner.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "tests/play/play_fixture.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace ninesquare::testing {
namespace {

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
        if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0) return false;
    }
    return true;
}

class DamageRedraw : public PlayFixture {
protected:
    TextService text;
    const KeyBindings keys = gameKeyBindings();

    // Runs tests/play/scripts/NAME.txt on a new start; returns how many comparisons were made.
    // everyFrame: the damaged canvas repaints after every frame that changed something (the
    // window); else only at the screenshots (the headless runner).
    int session(const std::string& name, int w, int h, bool everyFrame) {
        const std::string path = std::string(NINESQUARE_PLAY_SCRIPTS) + "/" + name + ".txt";
        std::ifstream in(path);
        EXPECT_TRUE(in.good()) << path;
        std::stringstream script;
        script << in.rdbuf();
        scene.reset();
        start();
        OffscreenCanvas damaged(text, w, h), full(text, w, h);
        full.setFullRedraw(true);
        std::uint64_t drawn = 0;
        bool comparing = false;
        const auto repaint = [&] {
            if (scene->changeCounter() == drawn) return;
            if (!everyFrame && !comparing) return;
            damaged.draw(*scene);
            drawn = scene->changeCounter();
        };
        int compared = 0;
        const auto compare = [&](const std::string& where) {
            comparing = true;
            repaint();
            comparing = false;
            full.draw(*scene);
            ++compared;
            EXPECT_TRUE(samePixels(damaged.surface(), full.surface())) << name << " at " << where << ", " << w << "x" << h;
        };
        repaint();
        std::ostringstream out, err;
        ScriptHost host;
        host.scene = scene.get();
        host.keys = &keys;
        host.frame = [&] {
            scene->frame(1.0f / 60.0f);
            repaint();
        };
        host.afterInput = repaint;
        host.screenshot = [&](const std::string& file, std::string*) {
            compare(file);
            return true;
        };
        host.out = &out;
        host.err = &err;
        ScriptRunner runner(host, parseScript(script.str()), name);
        int line = 0;
        while (!runner.finished()) {
            const std::int64_t frames = runner.step();
            for (std::int64_t i = 0; i < frames; ++i) {
                host.frame();
                runner.frameDone();
            }
            if (everyFrame && frames > 0 && ++line % 3 == 0) compare("a wait");
        }
        EXPECT_EQ(runner.exitCode(), 0) << err.str();
        return compared;
    }
};

TEST_F(DamageRedraw, ScriptedGamesGiveTheFullRedrawsPixels) {
    ASSERT_TRUE(text.ok());
    device.setDate({2026, 12, 18});
    int compared = 0;
    for (const char* name : {"won", "lives", "time"}) compared += session(name, 540, 960, true);
    EXPECT_GE(compared, 30);
    // The keyboard's games: the focus ring comes, moves and goes with the keys.
    compared = 0;
    for (const char* name : {"keys", "keys-panels"}) compared += session(name, 540, 960, true);
    EXPECT_GE(compared, 30);
    // The screenshots at the canvas's own size, on a fresh store.
    compared = session("won", 1080, 1920, false);
    EXPECT_GE(compared, 5);
}

TEST_F(DamageRedraw, AnUnchangedFrameDrawsNothingAndACellPressOnlyItsCell) {
    ASSERT_TRUE(text.ok());
    startGame();
    scene->frame(1.0f / 60.0f);
    OffscreenCanvas canvas(text, 540, 960);
    canvas.draw(*scene);
    const std::uint64_t whole = 540ull * 960ull;
    EXPECT_EQ(canvas.renderer().painter().lastPixels(), whole) << "the first frame draws everything";
    canvas.draw(*scene);
    EXPECT_EQ(canvas.renderer().painter().lastPixels(), 0u) << "nothing changed, nothing drawn";

    for (int i = 0; i < 30 * 60 && scene->needsFrames(); ++i) scene->frame(1.0f / 60.0f);  // the cool-down
    canvas.draw(*scene);
    pressCell({5, 5});
    scene->frame(1.0f / 60.0f);
    canvas.draw(*scene);
    EXPECT_GT(canvas.renderer().painter().lastPixels(), 0u) << "the selection shows";
    // The pulse that follows redraws only the pressed cell's neighbourhood.
    const std::uint64_t before = canvas.renderer().painter().pixelsPainted();
    for (int i = 0; i < 60; ++i) {
        scene->frame(1.0f / 60.0f);
        canvas.draw(*scene);
    }
    const std::uint64_t pulse = canvas.renderer().painter().pixelsPainted() - before;
    EXPECT_GT(pulse, 0u);
    EXPECT_LT(pulse * 10, whole) << "the pulse redraws less than a tenth of one whole frame";
    canvas.draw(*scene);
    EXPECT_EQ(canvas.renderer().painter().lastPixels(), 0u);
}

// A list built from the last one, walking again only the subtree of the one object that moved,
// must hold exactly the items a whole build makes, whatever came in between.
TEST(DisplayListReuse, AListBuiltFromTheLastIsTheWholeBuildsList) {
    TextService text;
    Scene scene;
    GameObject* root = scene.createObject("camera");
    root->setRect({0, 0, kCanvasWidth, kCanvasHeight});
    root->addComponent<Camera>()->setBackgroundColor({0.1f, 0.1f, 0.1f, 1});
    const auto box = [&](const std::string& name, GameObject* parent, Rect r, Color c, const std::string& sprite = {}) {
        GameObject* o = scene.createObject(name, parent);
        o->setRect(r);
        o->addComponent<Image>(c, sprite);
        return o;
    };
    GameObject* before = box("before", root, {10, 10, 200, 200}, {1, 0, 0, 1}, "panel");
    GameObject* cell = box("cell", root, {300, 300, 120, 120}, {1, 1, 1, 1}, "cell");
    GameObject* digit = scene.createObject("digit", cell);
    digit->setRect({0, 0, 120, 120});
    digit->addComponent<Text>("7")->setFontSize(74);
    box("mark", digit, {70, 10, 30, 30}, {0.8f, 0.2f, 0.2f, 1}, "circle");
    GameObject* after = box("after", root, {250, 250, 400, 60}, {0, 0, 1, 0.5f});
    box("afterChild", after, {5, 5, 20, 20}, {0, 1, 0, 1});

    FramePainter painter(text);
    const auto check = [&](const std::string& step) {
        painter.paint(scene, 540, 960);
        DisplayListBuilder whole(text);
        const DisplayList expected = whole.build(scene, 540, 960);
        const DisplayList& got = painter.list();
        EXPECT_EQ(got.items.size(), expected.items.size()) << step;
        EXPECT_TRUE(got.items == expected.items) << step;
        EXPECT_EQ(got.background.toBytes(), expected.background.toBytes()) << step;
    };
    check("first frame");
    check("nothing changed");
    for (float s : {1.04f, 1.08f, 1.12f, 1.06f, 1.0f}) {
        cell->setLocalScale({s, s});
        check("the cell at scale " + std::to_string(s));
    }
    cell->setAlpha(0.0f);
    check("the cell hidden by its alpha");
    cell->setAlpha(0.6f);
    check("the cell seen again");
    digit->setRect({5, 5, 110, 110});
    check("its digit moved");
    cell->setRect({320, 300, 120, 120});
    after->setRect({250, 260, 400, 60});
    check("two objects moved");
    digit->getComponent<Text>()->setText("8");
    check("a text changed");
    box("added", cell, {0, 0, 10, 10}, {1, 1, 0, 1});
    check("a child added");
    cell->setLocalScale({1.1f, 1.1f});
    check("scaled with its new child");
    before->setActive(false);
    check("an object before it hidden");
    cell->setLocalScale({1.0f, 1.0f});
    check("and the cell back");
    painter.invalidate();
    check("after a lost target");
}

}  // namespace
}  // namespace ninesquare::testing
