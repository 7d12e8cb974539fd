// Redrawing only what changed must give the very pixels of a full redraw. The three scripted
// games run with a canvas that repaints its damage after every frame that changed something, as
// the window does, and a second canvas that redraws everything; at every screenshot and after
// every wait of the scripts both must hold the same bytes (the keyboard's scripts too, with the
// focus ring moving over the panels).
#include "platform/headless/script_runner.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "tests/play/play_fixture.h"

#include <cmath>
#include <cstring>
#include <functional>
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

    // Runs tests/play/scripts/NAME.txt on the started scene, frames of 1/60 s: `changed` after
    // each frame and each input (with what it followed), `shot` at each screenshot, `waited`
    // after each command that ran frames.
    void play(const std::string& name, const std::function<void(const char*)>& changed,
              const std::function<void(const std::string&)>& shot, const std::function<void()>& waited) {
        const std::string path = std::string(NINESQUARE_PLAY_SCRIPTS) + "/" + name + ".txt";
        std::ifstream in(path);
        ASSERT_TRUE(in.good()) << path;
        std::stringstream script;
        script << in.rdbuf();
        std::ostringstream out, err;
        ScriptHost host;
        host.scene = scene.get();
        host.keys = &keys;
        host.frame = [&] {
            scene->frame(1.0f / 60.0f);
            changed("after a frame");
        };
        host.afterInput = [&] { changed("after an input"); };
        host.screenshot = [&](const std::string& file, std::string*) {
            shot(file);
            return true;
        };
        host.out = &out;
        host.err = &err;
        ScriptRunner runner(host, parseScript(script.str()), name);
        while (!runner.finished()) {
            const std::int64_t frames = runner.step();
            for (std::int64_t i = 0; i < frames; ++i) {
                host.frame();
                runner.frameDone();
            }
            if (frames > 0) waited();
        }
        EXPECT_EQ(runner.exitCode(), 0) << err.str();
    }

    // Runs tests/play/scripts/NAME.txt on a new start; returns how many comparisons were made.
    // everyFrame: the damaged canvas repaints after every frame that changed something (the
    // window); else only at the screenshots (the headless runner).
    int session(const std::string& name, int w, int h, bool everyFrame) {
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
        int waits = 0;
        play(
            name, [&](const char*) { repaint(); }, compare,
            [&] {
                if (everyFrame && ++waits % 3 == 0) compare("a wait");
            });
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

// The look ahead over a pulse's frames: each frame the painter finds still, from what it drew
// last and the animators' next values, draws nothing when it comes at the display's rate. A
// press's pulse has a few such frames (its ends ease slowly), which the window sleeps through.
TEST_F(DamageRedraw, FramesFoundStillDrawNothingWhenTheyCome) {
    ASSERT_TRUE(text.ok());
    startGame();
    constexpr float kStep = 1.0f / 60.0f;
    for (int i = 0; i < 30 * 60; ++i) scene->frame(kStep);  // past the cool-down
    OffscreenCanvas canvas(text, 540, 960);
    canvas.draw(*scene);
    FramePainter& painter = canvas.renderer().painter();
    int slept = 0, drawn = 0;
    std::vector<const Animator*> playing;
    for (const Cell c : {Cell{5, 5}, Cell{4, 5}, Cell{5, 5}, Cell{1, 9}, Cell{9, 1}}) {
        pressCell(c);
        int stillUntil = -1;  // the last frame found still
        for (int f = 0; f < 40; ++f) {
            scene->frame(kStep);
            canvas.draw(*scene);
            if (f <= stillUntil) {
                EXPECT_EQ(painter.lastPixels(), 0u) << "cell " << c.x << "," << c.y << ", frame " << f;
                ++slept;
            }
            if (painter.lastPixels() > 0) ++drawn;
            // As the session asks: never past the next thing anything else waits for (the clock).
            const double others = scene->secondsUntilNextFrame(playing);
            if (playing.empty()) break;
            const int most = static_cast<int>(std::min(60.0, std::floor(others / kStep) - 1.0));
            if (most < 1) continue;
            stillUntil = std::max(stillUntil, f + painter.stillFrames(*scene, playing, kStep, most));
        }
        EXPECT_TRUE(playing.empty()) << "the pulse ends";
    }
    EXPECT_GE(slept, 5) << "each pulse has frames to sleep through";
    EXPECT_GE(drawn, 5 * 5) << "and frames that draw";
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

// A painter reuses its last lists: the items outside what changed are copied (or, in the list
// built the time before last, left in place), the objects named by the scene's change list are
// drawn again (their own items after a look change, their subtree after a move, a parent's
// subtree when a child is shown or hidden), and the comparison skips what the builder kept.
// After every step the list must be the whole build's, what the builder says it kept must be
// so, and the damage must be what comparing the two lists in full gives.
class ReuseSteps : public ::testing::Test {
protected:
    TextService text;
    Scene scene;
    FramePainter painter{text};
    DisplayList previous;
    int steps = 0;

    GameObject* box(const std::string& name, GameObject* parent, Rect r, Color c, const std::string& sprite = {}) {
        GameObject* o = scene.createObject(name, parent);
        o->setRect(r);
        o->addComponent<Image>(c, sprite);
        return o;
    }
    // compareDamage: false where the painter draws everything by design (a lost target).
    void check(const std::string& step, bool compareDamage = true) {
        ++steps;
        const DisplayList* before = &painter.list();
        const bool first = steps == 1;
        painter.paint(scene, 540, 960);
        DisplayListBuilder whole(text);
        const DisplayList expected = whole.build(scene, 540, 960);
        const DisplayList& got = painter.list();
        ASSERT_EQ(got.items.size(), expected.items.size()) << step;
        for (std::size_t i = 0; i < got.items.size(); ++i) ASSERT_TRUE(got.items[i] == expected.items[i]) << step << ", item " << i;
        EXPECT_EQ(got.background.toBytes(), expected.background.toBytes()) << step;
        if (!first) {
            if (const KeptItems* kept = painter.builder().kept(*before)) {
                ASSERT_LE(kept->head, std::min(previous.items.size(), got.items.size())) << step;
                for (std::size_t i = 0; i < kept->head; ++i) ASSERT_TRUE(previous.items[i] == got.items[i]) << step << ", head item " << i;
                ASSERT_LE(kept->beforeAt + kept->count, previous.items.size()) << step;
                ASSERT_LE(kept->afterAt + kept->count, got.items.size()) << step;
                for (std::size_t i = 0; i < kept->count; ++i)
                    ASSERT_TRUE(previous.items[kept->beforeAt + i] == got.items[kept->afterAt + i]) << step << ", kept item " << i;
            }
            if (compareDamage) {
                EXPECT_EQ(painter.lastDamage(), damageBetween(&previous, got)) << step;
            }
        }
        previous = got;
    }
};

TEST_F(ReuseSteps, ListsBuiltFromTheObjectsThatChangedAreTheWholeBuildsList) {
    GameObject* root = scene.createObject("camera");
    root->setRect({0, 0, kCanvasWidth, kCanvasHeight});
    Camera* camera = root->addComponent<Camera>();
    camera->setBackgroundColor({0.1f, 0.1f, 0.1f, 1});
    GameObject* board = box("board", root, {40, 200, 1000, 400}, {0.2f, 0.2f, 0.2f, 1}, "panel");
    struct CellParts {
        GameObject* cell;
        Image* look;
        Text* digit;
        GameObject* wrong;
        GameObject* notes;
        Text* note;
        GameObject* outline;
    };
    std::vector<CellParts> cells;
    for (int i = 0; i < 4; ++i) {
        CellParts p{};
        p.cell = box("cell" + std::to_string(i), board, {20.0f + 240.0f * static_cast<float>(i), 20, 220, 220}, {1, 1, 1, 1}, "cell");
        p.look = p.cell->getComponent<Image>();
        p.cell->addComponent<Button>();
        GameObject* digit = scene.createObject("digit", p.cell);
        digit->setRect({0, 0, 220, 220});
        p.digit = digit->addComponent<Text>(std::to_string(i + 1));
        p.digit->setFontSize(120);
        p.wrong = box("wrong", digit, {160, 10, 50, 50}, {0.9f, 0.1f, 0.1f, 1}, "wrongMark");
        p.wrong->setActive(false);
        p.notes = scene.createObject("notes", p.cell);
        p.notes->setRect({0, 0, 220, 220});
        for (int k = 0; k < 3; ++k) {
            GameObject* n = scene.createObject("note", p.notes);
            n->setRect({static_cast<float>(k) * 70.0f, 0, 70, 70});
            Text* t = n->addComponent<Text>(std::to_string(k + 1));
            t->setFontSize(40);
            t->setEnabled(false);
            if (k == 1) p.note = t;
        }
        p.outline = box("outline", p.cell, {0, 0, 220, 220}, {0, 0, 0, 1}, "outline");
        p.outline->setActive(false);
        cells.push_back(p);
    }
    GameObject* labelObject = scene.createObject("label", root);
    labelObject->setRect({40, 700, 1000, 120});
    Text* label = labelObject->addComponent<Text>("Easy-1");
    label->setFontSize(60);
    GameObject* fader = box("fader", root, {40, 900, 400, 200}, {0.3f, 0.6f, 0.9f, 1});
    Image* faderChild = box("faderChild", fader, {10, 10, 100, 100}, {1, 0.5f, 0, 1})->getComponent<Image>();

    check("first frame");
    check("nothing changed");
    cells[0].look->setColor({0.8f, 0.9f, 1, 1});
    cells[2].digit->setColor({0.1f, 0.3f, 0.9f, 1});
    label->setColor({0.5f, 0.5f, 0.5f, 1});
    check("three looks at once");
    cells[0].outline->setActive(true);
    cells[0].outline->getComponent<Image>()->setColor({0.2f, 0.2f, 0.8f, 1});
    cells[1].look->setColor({0.9f, 0.9f, 0.7f, 1});
    check("an outline shown and coloured, another cell recoloured");
    cells[0].outline->setActive(false);
    cells[2].outline->setActive(true);
    cells[2].look->setColor({0.8f, 0.9f, 1, 1});
    check("the outline moves to a later cell");
    for (float s : {1.04f, 1.08f, 1.12f, 1.06f, 1.0f}) {
        cells[2].cell->setLocalScale({s, s});
        check("the cell's pulse at " + std::to_string(s));
    }
    for (int frame = 0; frame < 6; ++frame) {
        const float s = 1.0f + 0.02f * static_cast<float>(frame % 3);
        cells[1].cell->setLocalScale({s, s});
        if (frame == 2) cells[1].digit->setColor({0.9f, 0.1f, 0.1f, 1});
        if (frame == 4) cells[3].look->setColor({0.7f, 0.7f, 0.7f, 1});
        check("a pulse with colours changing, frame " + std::to_string(frame));
    }
    for (int frame = 0; frame < 6; ++frame) {
        const float s = 1.02f + 0.02f * static_cast<float>(frame / 2);
        (frame % 2 == 0 ? cells[0] : cells[3]).cell->setLocalScale({s, s});
        check("two cells pulsing in turn, frame " + std::to_string(frame));
    }
    cells[0].cell->setLocalScale({1, 1});
    cells[3].cell->setLocalScale({1, 1});
    check("both back");
    cells[0].digit->setText("");
    cells[3].look->setColor({1, 1, 1, 1});
    check("a digit cleared before a look change: the items after it move");
    cells[3].cell->setLocalScale({1.1f, 1.1f});
    check("then a later cell pulses");
    cells[1].cell->setLocalScale({1.05f, 1.05f});
    check("then one between");
    cells[0].digit->setText("5");
    cells[0].wrong->setActive(true);
    cells[1].note->setEnabled(true);
    cells[2].notes->setActive(false);
    check("a digit back with its mark, a note shown, a cell's notes hidden");
    cells[1].cell->setLocalScale({1.0f, 1.0f});
    cells[1].note->setText("12");
    check("a note's text grows as its cell pulses");
    cells[1].look->setColor({0.6f, 1, 0.6f, 1});
    cells[1].digit->gameObject().setLocalScale({0.9f, 0.9f});
    check("a look on a cell and its digit scaled");
    cells[1].digit->gameObject().setLocalScale({1.0f, 1.0f});
    cells[1].look->setColor({1, 1, 1, 1});
    cells[1].cell->setAlpha(0.5f);
    check("a digit back, the cell's look and its alpha");
    fader->setAlpha(0.0f);
    check("hidden by its alpha");
    fader->getComponent<Image>()->setColor({0, 0, 0, 1});
    faderChild->setColor({0, 1, 0, 1});
    check("looks changed while hidden");
    fader->setAlpha(1.0f);
    check("seen again");
    scene.pointerDown(cells[3].cell->worldRect().centre().x, cells[3].cell->worldRect().centre().y);
    check("a cell held down (the pressed tint)");
    scene.pointerUp(0, 0);
    cells[3].cell->setLocalScale({1.0f, 1.0f});
    check("let go, its pulse ends");
    cells[2].cell->setLocalScale({1.05f, 1.05f});
    cells[0].cell->setAsLastSibling();
    check("a pulse and a change of order");
    cells[2].cell->setLocalScale({1.0f, 1.0f});
    camera->setBackgroundColor({0.2f, 0.1f, 0.1f, 1});
    label->setText("Easy-2");
    check("the camera's colour with a text");
    cells[2].cell->setLocalScale({1.1f, 1.1f});
    scene.destroy(cells[2].wrong);
    scene.frame(1.0f / 60.0f);
    check("a pulse and a removal");
    GameObject* added = box("added", cells[1].cell, {0, 0, 30, 30}, {1, 1, 0, 1});
    cells[1].cell->setLocalScale({1.1f, 1.1f});
    check("a child added during a pulse");
    added->getComponent<Image>()->setColor({0, 1, 1, 1});
    cells[1].cell->setLocalScale({1.0f, 1.0f});
    check("its look as the pulse ends");
    for (auto& p : cells) p.look->setColor({0.95f, 0.95f, 0.95f, 1});
    board->getComponent<Image>()->setColor({0.25f, 0.25f, 0.25f, 1});
    check("a parent's look with every cell's");
    painter.invalidate();
    check("after a lost target", false);
}

// Every frame of the scripted games (panels, scroll views, the keyboard's focus, cell pulses)
// built from the last list is the whole build's list, built by a builder of its own (no fit or
// measure it kept may make a difference).
TEST_F(DamageRedraw, EveryFrameOfTheScriptedGamesIsTheWholeBuildsList) {
    ASSERT_TRUE(text.ok());
    device.setDate({2026, 12, 18});
    std::size_t frames = 0;
    for (const char* name : {"won", "lives", "time", "keys", "keys-panels"}) {
        scene.reset();
        start();
        FramePainter painter(text);
        std::uint64_t painted = 0;
        std::size_t idle = 0;
        const auto paint = [&](const char* when) {
            // Frames that changed nothing are painted as the window paints them (from the list
            // before) and compared now and then; the long waits of the scripts are mostly those.
            const bool changed = scene->changeCounter() != painted;
            painted = scene->changeCounter();
            painter.paint(*scene, 540, 960);
            if (!changed && ++idle % 97 != 0) return;
            DisplayListBuilder whole(text);
            const DisplayList expected = whole.build(*scene, 540, 960);
            ++frames;
            ASSERT_TRUE(painter.list().items == expected.items) << name << " " << when << ", frame " << frames;
        };
        paint("at the start");
        play(name, paint, [](const std::string&) {}, [] {});
    }
    EXPECT_GT(frames, 500u);
}

}  // namespace
}  // namespace ninesquare::testing
