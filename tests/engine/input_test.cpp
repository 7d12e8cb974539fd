// Input routing: the topmost pressable button under the point, blocking panels, the press and
// release cycle, the back key and text entry.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ninesquare {
namespace {

// Holds a scene together with the names of the buttons that fired, in order. The handlers keep a
// pointer to the Board, so it must stay where it was made for as long as its buttons can be
// pressed.
struct Board {
    Scene scene;
    std::vector<std::string> clicks;

    GameObject* button(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* o = scene.createObject(name, parent);
        o->setRect(r);
        o->addComponent<Image>();
        // `name` is captured by value because the handler outlives the argument it refers to.
        o->addComponent<Button>([this, name] { clicks.push_back(name); });
        return o;
    }
};

// Two overlapping siblings, a button under a panel, a button in the panel:
//   low  [0,0 200x200]   high [100,100 200x200] (later sibling: on top)
//   under [500,0 400x400], then panel [400,0 600x600] (blocks) holding inPanel [100,100 100x100]
//   nested: outer [0,1000 400x400] with child inner [100,1100 ...] (child over parent)
struct HitCase {
    const char* what;
    float x, y;
    const char* expected;  // "" for nothing
};

// Later siblings and children lie on top, so the order of creation decides the expected hits.
// `under` is made before `panel` for that reason.
TEST(Input, HitTestFindsTheTopmostPressableButton) {
    Board b;
    b.button("low", {0, 0, 200, 200});
    b.button("high", {100, 100, 200, 200});
    b.button("under", {500, 0, 400, 400});
    GameObject* panel = b.scene.createObject("panel");
    panel->setRect({400, 0, 600, 600});
    panel->setBlocksInput(true);
    b.button("inPanel", {100, 100, 100, 100}, panel);  // world 500,100
    GameObject* outer = b.button("outer", {0, 1000, 400, 400});
    b.button("inner", {100, 100, 100, 100}, outer);  // world 100,1100

    // The points follow from the world rects. `high` covers 100 to 300, so x = 300 is already
    // outside. `panel` ends at x = 1000, so 1050 misses it. `inner` covers 100 to 200 by 1100 to
    // 1200, so (50, 1050) falls on `outer` alone.
    const HitCase cases[] = {
        {"only the low button", 50, 50, "low"},
        {"overlap: the later sibling wins", 150, 150, "high"},
        {"only the high button", 250, 250, "high"},
        {"far edge is outside", 300, 150, ""},
        {"panel background blocks what lies under it", 700, 300, ""},
        {"a button inside the panel is hit", 550, 150, "inPanel"},
        {"outside the panel the canvas is empty", 1050, 100, ""},
        {"child over parent", 150, 1150, "inner"},
        {"parent around the child", 50, 1050, "outer"},
        {"empty canvas", 500, 1800, ""},
    };
    for (const HitCase& c : cases) {
        GameObject* hit = b.scene.hitTest(c.x, c.y);
        // No hit is turned into an empty string, so hits and misses can share one comparison.
        EXPECT_EQ(hit != nullptr ? hit->name() : std::string(), c.expected) << c.what;
    }

    // `under` covers 500 to 900 by 0 to 400, so the point that was blocked before lies on it.
    panel->setActive(false);
    EXPECT_EQ(b.scene.hitTest(700, 300)->name(), "under") << "a hidden panel blocks nothing";
}

// The hit test passes by subtrees that hold no control and no blocking panel; one that gains
// either later, however it comes (a component added deep down, a move, a copy, a panel made
// blocking), is searched again. Each case searches once before the change.
TEST(Input, ControlsAndPanelsThatAppearLaterAreFound) {
    struct Case {
        const char* what;
        // Takes the Board as an argument because each row runs on a fresh one. A change first
        // builds its plain objects, then searches, and only then takes the step being tested.
        std::function<void(Board&, GameObject& group)> change;
        const char* expected;  // at 50,50 after the change; "" for nothing
    };
    const Case cases[] = {
        {"a button added to a plain child",
         [](Board& b, GameObject& group) {
             GameObject* leaf = b.scene.createObject("leaf", b.scene.createObject("mid", &group));
             leaf->setRect({0, 0, 100, 100});
             // The result is ignored. The call matters because it searches while the group holds
             // no control, so the button added next has to undo whatever the scene concluded from
             // that.
             b.scene.hitTest(50, 50);
             leaf->addComponent<Button>([] {});
         },
         "leaf"},
        {"a button moved under a plain group",
         [](Board& b, GameObject& group) {
             GameObject* away = b.scene.createObject("away");
             away->setRect({0, 0, 10, 10});
             GameObject* moved = b.button("moved", {0, 0, 100, 100}, away);
             b.scene.hitTest(50, 50);
             // `moved` keeps its place at the corner of its parent, and the group starts at (0, 0)
             // too, so (50, 50) lies on it after the move.
             moved->setParent(&group);
         },
         "moved"},
        {"a copy of a subtree holding a button",
         [](Board& b, GameObject& group) {
             GameObject* original = b.scene.createObject("original");
             // The original stays hidden, so only the copy can give the expected hit. The copy
             // starts out hidden as well and has to be shown.
             original->setActive(false);
             b.button("copied", {0, 0, 100, 100}, b.scene.createObject("holder", original));
             b.scene.hitTest(50, 50);
             b.scene.instantiate(*original, &group)->setActive(true);
         },
         "copied"},
        {"a plain object made a blocking panel",
         [](Board& b, GameObject& group) {
             GameObject* panel = b.scene.createObject("panel", &group);
             panel->setRect({0, 0, 100, 100});
             b.scene.hitTest(50, 50);
             // The panel holds no control, so the flag alone must make the search stop here and
             // keep "below" from being hit.
             panel->setBlocksInput(true);
         },
         ""},
        {"a copy of a blocking panel",
         [](Board& b, GameObject& group) {
             GameObject* original = b.scene.createObject("original");
             original->setActive(false);
             GameObject* panel = b.scene.createObject("panel", original);
             panel->setRect({0, 0, 100, 100});
             panel->setBlocksInput(true);
             b.scene.hitTest(50, 50);
             b.scene.instantiate(*original, &group)->setActive(true);
         },
         ""},
    };
    for (const Case& c : cases) {
        Board b;
        b.button("below", {0, 0, 100, 100});
        GameObject* group = b.scene.createObject("group");  // drawn over "below"
        group->setRect({0, 0, 400, 400});
        // The group covers this point but neither blocks nor holds a control, so the hit falls
        // through. This is also the first search, made before any change.
        EXPECT_EQ(b.scene.hitTest(50, 50)->name(), "below") << c.what;
        c.change(b, *group);
        GameObject* hit = b.scene.hitTest(50, 50);
        EXPECT_EQ(hit != nullptr ? hit->name() : std::string(), c.expected) << c.what;
    }
}

// Both buttons have the same rect and `top` was made later, so "below" can be hit only when `top`
// is passed over.
TEST(Input, ButtonsThatCannotBePressedAreSkipped) {
    Board b;
    GameObject* below = b.button("below", {0, 0, 100, 100});
    GameObject* top = b.button("top", {0, 0, 100, 100});
    (void)below;
    auto* button = top->getComponent<Button>();
    struct Case {
        const char* what;
        // `spoil` makes the top button unpressable and `mend` undoes it, so each row begins with a
        // working button.
        std::function<void()> spoil, mend;
    };
    const Case cases[] = {
        {"not interactable", [&] { button->setInteractable(false); }, [&] { button->setInteractable(true); }},
        {"object hidden", [&] { top->setActive(false); }, [&] { top->setActive(true); }},
        {"button disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.spoil();
        EXPECT_EQ(b.scene.hitTest(50, 50)->name(), "below") << c.what;
        EXPECT_EQ(b.scene.click(50, 50)->name(), "below") << c.what;
        // Pressing by object refuses such a button too. The final list confirms it: three clicks,
        // all on "below", and none from here.
        EXPECT_FALSE(b.scene.press(*top)) << c.what;
        c.mend();
        EXPECT_EQ(b.scene.hitTest(50, 50)->name(), "top") << c.what << " mended";
    }
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"below", "below", "below"}));
}

// A click needs the press and the release on the same button, with the button still usable at the
// release.
TEST(Input, PressFiresOnReleaseOverTheSameButton) {
    Board b;
    GameObject* a = b.button("a", {0, 0, 100, 100});
    b.button("b", {200, 0, 100, 100});
    auto* button = a->getComponent<Button>();
    auto* image = a->getComponent<Image>();

    b.scene.pointerDown(50, 50);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->displayColor(), button->stateColors().pressed) << "the pressed tint shows";
    EXPECT_TRUE(b.clicks.empty()) << "nothing fires on the way down";
    b.scene.pointerUp(60, 60);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(image->displayColor(), button->stateColors().normal);
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"a"}));

    b.scene.pointerDown(50, 50);
    b.scene.pointerUp(250, 50);  // released over another button: neither fires
    EXPECT_EQ(b.clicks.size(), 1u);

    b.scene.pointerDown(50, 50);
    // The release must look at the button's state again. It fires nothing, and the tint ends as
    // the disabled one and not the normal one.
    button->setInteractable(false);  // disabled while held
    b.scene.pointerUp(50, 50);
    EXPECT_EQ(b.clicks.size(), 1u);
    EXPECT_EQ(image->displayColor(), button->stateColors().disabled);
}

TEST(Input, PressByObjectActsLikeAClickOnIt) {
    Board b;
    GameObject* a = b.button("a", {0, 0, 100, 100});
    // Made after `a`, so it lies on top and takes the click at (50, 50).
    GameObject* cover = b.scene.createObject("cover");
    cover->setRect({0, 0, 1080, 1920});
    cover->setBlocksInput(true);
    EXPECT_EQ(b.scene.click(50, 50), nullptr);
    EXPECT_TRUE(b.scene.press(*a)) << "press by name does not hit-test";
    EXPECT_FALSE(b.scene.press(*cover)) << "nothing pressable on it";
    EXPECT_EQ(b.clicks, (std::vector<std::string>{"a"}));
}

TEST(Input, ScaledButtonIsHitWhereItIsDrawn) {
    Board b;
    GameObject* a = b.button("a", {100, 100, 100, 100});
    a->setLocalScale(2.0f);  // drawn over 50..250
    // The rect grows around its centre, (150, 150), from 100..200 to 50..250. The point (60, 60)
    // is therefore inside only because the scale is taken into account, and x = 40 is still
    // outside.
    EXPECT_NE(b.scene.hitTest(60, 60), nullptr);
    EXPECT_EQ(b.scene.hitTest(40, 60), nullptr);
}

TEST(Input, DestroyedButtonIsNotPressed) {
    Board b;
    GameObject* a = b.button("a", {0, 0, 100, 100});
    b.scene.pointerDown(50, 50);
    b.scene.destroy(a);
    // The frame carries out the removal while the pointer is still down, so the release finds no
    // object to act on.
    b.scene.frame(0.0f);
    b.scene.pointerUp(50, 50);  // the pressed control is gone: nothing happens, nothing crashes
    EXPECT_TRUE(b.clicks.empty());
}

// The key is pressed between the first and second frames. The second sees it and the third no
// longer does, which gives false, true, false.
TEST(Input, BackKeyIsSeenDuringTheNextFrameOnly) {
    Scene scene;
    std::vector<bool> seen;
    struct Watcher : Behaviour {
        std::vector<bool>* seen = nullptr;
        void update(float) override { seen->push_back(scene().backPressed()); }
    };
    // The pointer has to be set before the first frame, because update() writes through it without
    // checking.
    scene.createObject("w")->addComponent<Watcher>()->seen = &seen;
    scene.frame(0.1f);
    scene.pressBack();
    scene.frame(0.1f);
    scene.frame(0.1f);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(Input, ToggleAndScrollBar) {
    Scene scene;
    GameObject* t = scene.createObject("toggle");
    t->setRect({0, 0, 100, 100});
    GameObject* mark = scene.createObject("mark", t);
    auto* toggle = t->addComponent<Toggle>();
    toggle->checkmark = mark;
    // Starts the toggle from a known off state, so the two clicks report true and then false.
    toggle->setIsOnWithoutNotify(false);
    std::vector<bool> values;
    toggle->onValueChanged = [&](bool on) { values.push_back(on); };
    scene.click(50, 50);
    scene.click(50, 50);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark->activeSelf());

    // A bar of 1000 units with a handle of 20 %: travel 800 units.
    GameObject* viewport = scene.createObject("viewport");
    viewport->setRect({200, 0, 600, 500});
    GameObject* content = scene.createObject("content", viewport);
    content->setRect({0, 0, 600, 1500});
    GameObject* barObject = scene.createObject("bar");
    barObject->setRect({900, 0, 50, 1000});
    auto* bar = barObject->addComponent<ScrollBar>();
    bar->content = content;
    bar->viewport = viewport;
    bar->setSize(0.2f);
    std::vector<float> seenValues;
    // Set after the size, so the list holds just the calls caused by the values set below.
    bar->onValueChanged = [&](float v) { seenValues.push_back(v); };

    bar->setValue(0.0f);  // bottom: content moved up by its excess height
    // The content is 1500 high and the viewport 500, so 1000 units are in excess. Value 0 moves
    // the content up by all of them and value 1 by none.
    EXPECT_FLOAT_EQ(content->rect().y, -1000.0f);
    bar->setValue(1.0f);
    EXPECT_FLOAT_EQ(content->rect().y, 0.0f);
    bar->setValue(1.0f);  // no change, no call
    // 7 is cut to 1, which is the present value, so this makes no call either.
    bar->setValue(7.0f);  // clamped
    EXPECT_EQ(seenValues, (std::vector<float>{0.0f, 1.0f}));

    // The handle is 200 high, so its centre can travel from y = 100 to y = 900, with 1 at the top.
    // At 500 the value is 1 - 400 / 800 = 0.5, and at 900 it is 0.
    scene.pointerDown(925, 500);  // the middle of the bar
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5);
    scene.pointerMove(925, 900);  // the handle's centre at the bottom end
    EXPECT_NEAR(bar->value(), 0.0f, 1e-5);
    scene.pointerUp(925, 900);

    // The drag left the value at 0, so three steps of the wheel bring it to 0.3, or 0.1 for each.
    scene.wheel(400, 200, 3.0f);  // over the viewport, towards the top
    EXPECT_NEAR(bar->value(), 0.3f, 1e-5);
}

TEST(Input, TextInputValidatesEachCharacterAndEndsEditOnClickElsewhere) {
    Scene scene;
    GameObject* field = scene.createObject("field");
    field->setRect({0, 0, 300, 100});
    GameObject* label = scene.createObject("label", field);
    label->addComponent<Text>();
    auto* input = field->addComponent<TextInput>();
    input->characterLimit = 3;
    std::u32string offered;
    // Called for each character typed, and its result decides what is stored: 0 drops the
    // character and anything else is added in its place. The position equals the text's size
    // because typing adds at the end and the text so far is plain ASCII.
    input->validate = [&](std::u32string_view, std::size_t pos, char32_t c) -> char32_t {
        offered += c;
        EXPECT_EQ(pos, input->text().size());
        if (c == U'x') return 0;            // refused
        if (c == U'a') return U'A';         // changed
        return c;
    };
    std::vector<std::string> ended;
    input->onEndEdit = [&](const std::string& text) { ended.push_back(text); };

    scene.typeText("12");
    EXPECT_EQ(input->text(), "") << "typing goes nowhere before the field is focused";
    scene.click(10, 10);
    ASSERT_EQ(scene.focusedInput(), input);
    // Of the four characters, one is dropped and one replaced, so "1A9" holds three and reaches
    // the limit. The "5" typed next is still offered to the check but not added.
    scene.typeText("1xa9");  // x refused, a changed
    EXPECT_EQ(input->text(), "1A9");
    scene.typeText("5");
    EXPECT_EQ(input->text(), "1A9");
    EXPECT_EQ(offered, U"1xa95") << "the check sees every character, even past the limit";
    EXPECT_EQ(label->getComponent<Text>()->text(), "1A9") << "shown in the first text below";
    scene.textBackspace();
    EXPECT_EQ(input->text(), "1A");
    EXPECT_TRUE(ended.empty());

    scene.click(800, 1800);  // elsewhere: the edit ends
    EXPECT_EQ(scene.focusedInput(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"1A"}));

    // Focusing by code keeps the text from the previous edit. "1A" has room for one more character
    // after the backspace, and endTextEdit() reports the result as a click elsewhere did.
    scene.focus(input);
    scene.typeText("ç");
    scene.endTextEdit();
    EXPECT_EQ(ended.back(), "1Aç");
}

}  // namespace
}  // namespace ninesquare
