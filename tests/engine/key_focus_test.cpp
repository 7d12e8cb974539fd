// The keyboard's focus: reading order, Tab and Shift+Tab round the stops, the panel on top,
// the main button Enter presses at once, arrows over a grid, one-stop groups and the ring.
#include "platform/engine/engine.h"
#include "platform/engine/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ninesquare {
namespace {

// The second field carries the number of a Digit key, so a Digit with 4 types a 4; the keys named
// here have no number and leave it at 0.
const AppKey kTab{AppKey::Kind::Tab, 0};
const AppKey kShiftTab{AppKey::Kind::ShiftTab, 0};
const AppKey kEnter{AppKey::Kind::Enter, 0};
const AppKey kSpace{AppKey::Kind::Space, 0};
const AppKey kUp{AppKey::Kind::Up, 0}, kDown{AppKey::Kind::Down, 0}, kLeft{AppKey::Kind::Left, 0},
    kRight{AppKey::Kind::Right, 0};

// A scene with its key bindings and two logs of what the keys caused: a pressed button adds its
// name to clicks, an arrow that moves the selection adds its step to moves. Tests send keys
// through key() and read the result from ring(), stops() and the logs. The callbacks capture this,
// so a Screen must stay where it was built: a copy would still write to the first one's logs.
struct Screen {
    Scene scene;
    KeyBindings keys;
    std::vector<std::string> clicks;
    std::vector<std::string> moves;

    Screen() {
        // A step is logged as "dx,dy" with y growing downwards, so Up gives "0,-1" and Left gives
        // "-1,0".
        keys.moveSelection = [this](int dx, int dy) { moves.push_back(std::to_string(dx) + "," + std::to_string(dy)); };
    }
    GameObject* button(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* o = scene.createObject(name, parent);
        o->setRect(r);
        o->addComponent<Image>();
        // The name is captured by value because the callback runs long after this call has
        // returned.
        o->addComponent<Button>([this, name] { clicks.push_back(name); });
        return o;
    }
    // A blocking panel over the whole canvas, hidden until shown.
    GameObject* panel(const std::string& name) {
        // The panel comes back active. A test that wants it closed at first calls setActive(false)
        // itself; the grid and the scroll bar's panel are left open and take the keys at once.
        GameObject* p = scene.createObject(name);
        p->setRect({0, 0, kCanvasWidth, kCanvasHeight});
        p->setBlocksInput(true);
        return p;
    }
    // No frame runs here, so a test that reads the ring straight after a key sees what the key
    // alone did.
    KeyResult key(const AppKey& k) { return applyKey(scene, keys, k); }
    void frame() { scene.frame(1.0f / 60.0f); }
    std::string focus() const {
        const GameObject* f = currentKeyFocus(scene);
        return f ? f->name() : "";
    }
    // An empty string means no ring is shown. The focus may still be remembered then: after the
    // pointer hides the ring, the next Tab shows it on the same control.
    std::string ring() const {
        const GameObject* f = focusRingTarget(scene);
        return f ? f->name() : "";
    }
    std::vector<std::string> stops() const {
        std::vector<std::string> out;
        for (const GameObject* o : focusStops(scene)) out.push_back(o->name());
        return out;
    }
};

// Rows go from top to bottom, and left to right within a row. topRight covers heights 100 to 200
// and topLeft begins at 130, so they share a row, and topLeft comes first by its x of 100 against
// 700.
TEST(KeyFocus, StopsGoInReadingOrderAndTabGoesRoundThem) {
    Screen s;
    // Made in no particular order; a row is what shares the height of its first object.
    s.button("bottomRight", {700, 1500, 200, 100});
    s.button("topRight", {700, 100, 200, 100});
    s.button("middle", {400, 800, 200, 100});
    s.button("topLeft", {100, 130, 200, 100});  // a little lower than topRight: the same row
    s.button("bottomLeft", {100, 1500, 200, 100});
    // This button and the next two are each left out for a different reason: not active, not
    // interactable, and lying outside the canvas.
    s.button("hidden", {400, 400, 100, 100})->setActive(false);
    s.button("disabled", {400, 600, 100, 100})->getComponent<Button>()->setInteractable(false);
    s.button("offCanvas", {2000, 100, 100, 100});
    const std::vector<std::string> order{"topLeft", "topRight", "middle", "bottomLeft", "bottomRight"};
    EXPECT_EQ(s.stops(), order);

    EXPECT_EQ(s.ring(), "") << "no ring before the keyboard moves the focus";
    s.key(kTab);
    EXPECT_EQ(s.ring(), "topLeft") << "the first Tab shows the ring where the focus is";
    std::vector<std::string> seen;
    // The ring is already on topLeft, so five more Tabs visit the other four stops and end on
    // topLeft again.
    for (std::size_t i = 0; i < order.size(); ++i) {
        s.key(kTab);
        seen.push_back(s.ring());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"topRight", "middle", "bottomLeft", "bottomRight", "topLeft"}))
        << "from the last stop Tab goes round to the first";
    s.key(kShiftTab);
    EXPECT_EQ(s.ring(), "bottomRight") << "Shift+Tab from the first goes round to the last";
    s.key(kShiftTab);
    EXPECT_EQ(s.ring(), "bottomLeft");
    EXPECT_TRUE(s.clicks.empty()) << "moving the focus presses nothing";

    s.key(kSpace);
    s.key(kEnter);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"bottomLeft", "bottomLeft"})) << "Space and Enter press the focus";

    // The point 10,10 lies on no button, so the pointer hides the ring without adding a click.
    s.scene.pointerDown(10, 10);
    s.scene.pointerUp(10, 10);
    EXPECT_EQ(s.ring(), "") << "the pointer hides the ring";
    s.key(kSpace);
    s.key(kEnter);
    // The two clicks are the ones made before the pointer was used.
    EXPECT_EQ(s.clicks.size(), 2u) << "without the ring and with no main button, Space and Enter press nothing";
    s.key(kTab);
    EXPECT_EQ(s.ring(), "bottomLeft") << "the ring comes back where the focus was";
}

// The screen and each panel have a focus of their own. The test leaves each one on a stop that is
// not its starting stop, so that a focus given back can be told from one that starts afresh.
TEST(KeyFocus, ThePanelOnTopTakesTheFocusAndGivesItBackWhenItCloses) {
    Screen s;
    s.button("menu", {50, 50, 100, 100});
    s.button("tool", {500, 1500, 100, 100});
    // A menu with no main button, and a dialog drawn over it with one.
    GameObject* menu = s.panel("menu.panel");
    s.button("menu.first", {100, 300, 800, 100}, menu);
    s.button("menu.second", {100, 500, 800, 100}, menu);
    menu->setActive(false);
    GameObject* dialog = s.panel("dialog");
    GameObject* card = s.scene.createObject("dialog.card", dialog);
    card->setRect({100, 700, 880, 500});
    s.button("dialog.close", {780, 20, 80, 80}, card);
    s.button("dialog.no", {40, 380, 380, 100}, card);
    // The main button is the last stop in reading order, so a focus that starts here was placed by
    // the role and not by the order.
    s.button("dialog.yes", {460, 380, 380, 100}, card)->addComponent<KeyRole>(KeyRole::Kind::MainButton);
    dialog->setActive(false);
    const auto show = [&s](GameObject* panel, bool on) {
        panel->setActive(on);
        s.frame();
    };

    EXPECT_EQ(topPanel(s.scene), nullptr);
    // The first Tab shows the ring on "menu", the second moves it to "tool".
    s.key(kTab);
    s.key(kTab);
    EXPECT_EQ(s.ring(), "tool");

    show(dialog, true);
    EXPECT_EQ(topPanel(s.scene), dialog);
    EXPECT_EQ(s.stops(), (std::vector<std::string>{"dialog.close", "dialog.no", "dialog.yes"}))
        << "only the panel on top: what lies under it is out of reach";
    EXPECT_EQ(s.ring(), "dialog.yes") << "the focus starts on the panel's main button";
    // This leaves the dialog's focus on dialog.no, which is what shows further down that a
    // reopened dialog goes back to dialog.yes instead of remembering.
    s.key(kShiftTab);
    EXPECT_EQ(s.ring(), "dialog.no");
    EXPECT_EQ(s.key(AppKey{AppKey::Kind::Digit, 1}).outcome, KeyResult::Outcome::NoObject);

    show(dialog, false);
    EXPECT_EQ(s.ring(), "tool") << "closing the panel gives the focus back where it was under it";
    show(dialog, true);
    EXPECT_EQ(s.ring(), "dialog.yes") << "a dialog starts on its main button each time it comes on top";
    show(dialog, false);

    // A panel with no main button keeps where its focus was: under a dialog, and closed and
    // shown again.
    show(menu, true);
    EXPECT_EQ(s.ring(), "menu.first");
    s.key(kDown);
    EXPECT_EQ(s.ring(), "menu.second");
    show(dialog, true);
    // The dialog has started on dialog.yes, its last stop, so a single Tab is enough to go round.
    s.key(kTab);
    EXPECT_EQ(s.ring(), "dialog.close") << "Tab from the last stop goes round to the first";
    show(dialog, false);
    EXPECT_EQ(s.ring(), "menu.second");
    // The screen's own focus has lasted through both panels, one opened over the other.
    show(menu, false);
    EXPECT_EQ(s.ring(), "tool");
    show(menu, true);
    EXPECT_EQ(s.ring(), "menu.second");
    show(menu, false);

    // With the pointer in use (no ring), Enter presses the main button at once.
    show(dialog, true);
    // The corner lies outside the card and its buttons, so this hides the ring and presses
    // nothing.
    s.scene.pointerDown(0, 0);
    s.scene.pointerUp(0, 0);
    const KeyResult r = s.key(kEnter);
    EXPECT_EQ(r.target, "dialog.yes");
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"dialog.yes"}));
    EXPECT_EQ(s.ring(), "");
}

TEST(KeyFocus, ArrowsMoveTheSelectionOnTheScreenAndTheFocusOverAPanelGrid) {
    Screen s;
    s.button("under", {0, 0, 100, 100});
    // No panel exists yet, so these two arrows go to moveSelection; they are the two moves counted
    // at the end.
    s.key(kRight);
    s.key(kUp);
    EXPECT_EQ(s.moves, (std::vector<std::string>{"1,0", "0,-1"})) << "no panel: the arrows move the selection";
    EXPECT_EQ(s.ring(), "") << "and show no ring";

    // A 3 x 3 grid on a panel, with a wide button under it.
    GameObject* grid = s.panel("grid");
    for (int n = 1; n <= 9; ++n) {
        // For n = 6 the column is 5 % 3 = 2 and the row 5 / 3 = 1, which puts the button at x 640,
        // y 620. Steps of 220 leave gaps of 20 between buttons 200 wide.
        const int col = (n - 1) % 3, row = (n - 1) / 3;
        s.button("n" + std::to_string(n), {200.0f + col * 220.0f, 400.0f + row * 220.0f, 200, 200}, grid);
    }
    // It runs from x 200 to 840, under all three columns. Its middle, 520, is also the middle of
    // n8, the button that Up returns to.
    s.button("wide", {200, 1100, 640, 120}, grid);
    // Like the first Tab, the first arrow only shows the ring: it lands on n1, not n2.
    s.key(kRight);
    EXPECT_EQ(s.ring(), "n1") << "the first arrow shows the ring";
    struct Step {
        AppKey key;
        const char* expected;
    };
    // Each step starts where the one before ended, beginning at n1, so the order of the rows
    // matters. At an edge the arrows stay put, where Tab would go round.
    const Step steps[] = {
        {kRight, "n2"}, {kRight, "n3"}, {kRight, "n3"},  // the edge: it stays
        {kDown, "n6"},  {kDown, "n9"},  {kLeft, "n8"},  {kDown, "wide"}, {kUp, "n8"},
        {kLeft, "n7"},  {kUp, "n4"},    {kUp, "n1"},    {kUp, "n1"},
    };
    for (const Step& step : steps) {
        s.key(step.key);
        EXPECT_EQ(s.ring(), step.expected) << appKeyName(step.key);
    }
    EXPECT_EQ(s.moves.size(), 2u) << "over a panel the selection stays where it is";
}

TEST(KeyFocus, AOneStopGroupIsOneStopAndCoveredControlsAreNone) {
    Screen s;
    s.button("first", {100, 50, 100, 100});
    GameObject* board = s.scene.createObject("board");
    board->setRect({100, 300, 600, 600});
    // The role makes the board itself the stop, though it has no Button, and takes its four cells
    // out of the stops.
    board->addComponent<KeyRole>(KeyRole::Kind::OneStop);
    for (int i = 0; i < 4; ++i) s.button("cell" + std::to_string(i), {i * 150.0f, 0, 140, 140}, board);
    s.button("pad", {100, 1000, 100, 100});
    // A card drawn over a button, taking its presses, though it blocks nothing else.
    s.button("underCard", {100, 1400, 300, 100});
    // It is made after underCard and covers it wholly: x 0 to 1080 and y 1350 to 1650, over 100 to
    // 400 and 1400 to 1500. It does not block input, so it is no panel and the stops above it
    // remain.
    s.button("card", {0, 1350, 1080, 300});
    EXPECT_EQ(s.stops(), (std::vector<std::string>{"first", "board", "pad", "card"}));

    s.key(kTab);
    s.key(kTab);
    ASSERT_EQ(s.ring(), "board");
    s.key(kEnter);
    EXPECT_TRUE(s.clicks.empty()) << "Enter on the group presses none of its controls";
    s.key(kLeft);
    EXPECT_EQ(s.moves, (std::vector<std::string>{"-1,0"})) << "the board's arrows still move the selection";
    s.key(kTab);
    ASSERT_EQ(s.ring(), "pad");
    // With no panel open, an arrow on a plain button does not look for a neighbour: the ring jumps
    // to the one-stop group.
    s.key(kRight);
    EXPECT_EQ(s.ring(), "board") << "the focus goes with the selection to the board";
}

TEST(KeyFocus, ADestroyedOrHiddenFocusFallsBackToTheStartOfItsPanel) {
    Screen s;
    s.button("a", {100, 100, 100, 100});
    GameObject* b = s.button("b", {100, 300, 100, 100});
    s.key(kTab);
    s.key(kTab);
    ASSERT_EQ(s.ring(), "b");
    // The ring falls back at once, with no frame in between, but b is still remembered and gets it
    // back when shown.
    b->setActive(false);
    EXPECT_EQ(s.ring(), "a");
    b->setActive(true);
    EXPECT_EQ(s.ring(), "b") << "shown again, it has the focus again";
    s.scene.destroy(b);
    // The frame carries out the destruction, so b must not be used after this line.
    s.scene.frame(0.016f);
    EXPECT_EQ(s.ring(), "a") << "no dangling focus once its control is gone";
    s.key(kTab);
    EXPECT_EQ(s.ring(), "a") << "one stop: Tab goes round to itself";

    // With nothing to focus, Tab shows no ring, and Enter reports Done where a digit without a
    // target reports NoObject.
    Screen empty;
    empty.key(kTab);
    EXPECT_EQ(empty.ring(), "");
    EXPECT_EQ(empty.key(kEnter).outcome, KeyResult::Outcome::Done) << "a screen with no stops takes the keys quietly";
}

TEST(KeyFocus, PageKeysTextFieldsAndScrollBars) {
    Screen s;
    // The bindings hold the names of buttons. A page key presses the named button directly and
    // leaves the ring hidden, which is why the first Tab below only shows it.
    s.keys.pageBack = "previous";
    s.keys.pageForward = "next";
    s.button("previous", {100, 1500, 200, 100});
    s.button("next", {700, 1500, 200, 100});
    EXPECT_EQ(s.key(AppKey{AppKey::Kind::PageUp, 0}).target, "previous");
    EXPECT_EQ(s.key(AppKey{AppKey::Kind::PageDown, 0}).target, "next");
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"previous", "next"}));

    // A text field: Enter or Space with the ring on it starts the edit, Space then types a
    // space, Enter ends the edit; Tab ends it too and moves on.
    GameObject* field = s.scene.createObject("field");
    field->setRect({100, 100, 600, 100});
    field->addComponent<Text>();
    auto* input = field->addComponent<TextInput>();
    // The field lies above both page buttons, so it is the first stop.
    s.key(kTab);
    ASSERT_EQ(s.ring(), "field");
    s.key(kEnter);
    EXPECT_EQ(s.scene.focusedInput(), input);
    s.key(AppKey{AppKey::Kind::Digit, 4});
    // During an edit Space goes into the text like the digits, giving "4 2", instead of pressing
    // the focus.
    s.key(kSpace);
    s.key(AppKey{AppKey::Kind::Digit, 2});
    EXPECT_EQ(input->text(), "4 2");
    s.key(kEnter);
    EXPECT_EQ(s.scene.focusedInput(), nullptr);
    // Ending the edit left the ring on the field, so Space can start a new one.
    s.key(kSpace);
    EXPECT_EQ(s.scene.focusedInput(), input);
    s.key(kTab);
    EXPECT_EQ(s.scene.focusedInput(), nullptr);
    EXPECT_EQ(s.ring(), "previous");

    // A scroll bar on a panel, focused, scrolls with the arrows and the page keys.
    GameObject* p = s.panel("text");
    GameObject* track = s.scene.createObject("track", p);
    track->setRect({900, 200, 40, 1200});
    auto* bar = track->addComponent<ScrollBar>();
    // The value falls as the bar scrolls down, so 1 leaves room for it: Down takes 0.1 to reach
    // 0.9, PageDown 0.3 to reach 0.6, and Up gives 0.1 back for 0.7.
    bar->setValue(1.0f);
    s.key(kTab);
    ASSERT_EQ(s.ring(), "track");
    s.key(kDown);
    EXPECT_FLOAT_EQ(bar->value(), 0.9f);
    // The focused bar takes the page key here, not the button named in pageForward.
    s.key(AppKey{AppKey::Kind::PageDown, 0});
    EXPECT_FLOAT_EQ(bar->value(), 0.6f);
    s.key(kUp);
    EXPECT_FLOAT_EQ(bar->value(), 0.7f);
}

TEST(KeyFocus, KeyNamesRoundTrip) {
    for (const char* name : {"tab", "shift+tab", "enter", "space", "pageup", "pagedown", "back", "7", "up"}) {
        const auto k = parseAppKey(name);
        ASSERT_TRUE(k) << name;
        EXPECT_EQ(appKeyName(*k), name);
    }
    // Names must match exactly, in letter case and in the plus sign.
    EXPECT_FALSE(parseAppKey("Tab"));
    EXPECT_FALSE(parseAppKey("shift-tab"));
}

}  // namespace
}  // namespace ninesquare
