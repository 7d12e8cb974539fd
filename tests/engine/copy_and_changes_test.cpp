// Copies of a template, and the change counter that tells the window when to redraw.
#include "tests/engine/probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

using test::Journal;
using test::Probe;

// Its plain fields show what a copy carries over. `awakes` is copied like any other field, so a
// copy starts from the template's count and its own awake() adds to it. Only `partner` goes
// through the CloneMap; `outside` keeps whatever pointer was copied.
struct Marker : Behaviour {
    int value = 0;
    GameObject* partner = nullptr;   // points into the template: redirected in the copy
    GameObject* outside = nullptr;   // points outside: kept
    int awakes = 0;
    void awake() override { ++awakes; }
    void afterClone(const CloneMap& map) override { partner = map.map(partner); }
};

// The template is given settings that differ from one another, so a value that was dropped or
// mixed up in the copy shows. Everything down to the check of gameObject() runs before another
// frame, which proves that instantiate() does that work itself.
TEST(Instantiate, CopiesSettingsComponentsAndChildren) {
    Scene scene;
    GameObject* outsider = scene.createObject("outsider");
    GameObject* tmpl = scene.createObject("effect");
    tmpl->setRect({10, 20, 30, 40});
    tmpl->setLocalScale(1.5f);
    tmpl->setAlpha(0.5f);
    tmpl->setTag("Effect");
    tmpl->setBlocksInput(true);
    tmpl->addComponent<Image>(Color{1, 0, 0, 1}, "star")->setCornerRadius(8);
    int clicks = 0;
    tmpl->addComponent<Button>([&] { ++clicks; });
    auto* marker = tmpl->addComponent<Marker>();
    marker->value = 7;
    // `spark` is created before `mark`, so they are children 0 and 1 of the template. The checks
    // on the copy find its children by these positions.
    GameObject* spark = scene.createObject("spark", tmpl);
    spark->addComponent<Text>("✦");
    spark->setActive(false);
    GameObject* mark = scene.createObject("mark", tmpl);
    marker->partner = mark;
    marker->outside = outsider;
    auto* toggle = tmpl->addComponent<Toggle>();
    toggle->checkmark = mark;
    // After this frame the template's marker has awoken exactly once. The count of 2 expected of
    // the copy rests on that: 1 copied with the fields, 1 from its own awake().
    scene.frame(0.0f);
    EXPECT_EQ(marker->awakes, 1);

    GameObject* parent = scene.createObject("parent");
    GameObject* copy = scene.instantiate(*tmpl, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "effect");
    EXPECT_EQ(copy->rect(), tmpl->rect());
    EXPECT_EQ(copy->localScale(), tmpl->localScale());
    EXPECT_FLOAT_EQ(copy->alpha(), 0.5f);
    EXPECT_TRUE(copy->blocksInput());
    // The template stays active beside its copy, so the tag lookup has to find both objects.
    EXPECT_EQ(scene.findWithTag("Effect").size(), 2u);

    auto* image = copy->getComponent<Image>();
    ASSERT_NE(image, nullptr);
    // The copy must own a separate Image. If the two shared one, the value checks that follow
    // would pass all the same.
    EXPECT_NE(image, tmpl->getComponent<Image>());
    EXPECT_EQ(image->sprite(), "star");
    EXPECT_FLOAT_EQ(image->cornerRadius(), 8.0f);
    ASSERT_EQ(copy->childCount(), 2u);
    EXPECT_EQ(copy->child(0)->getComponent<Text>()->text(), "✦");
    EXPECT_FALSE(copy->child(0)->activeSelf());

    auto* copiedMarker = copy->getComponent<Marker>();
    ASSERT_NE(copiedMarker, nullptr);
    EXPECT_EQ(copiedMarker->value, 7);
    EXPECT_TRUE(copiedMarker->awoken());
    EXPECT_EQ(copiedMarker->awakes, 2) << "fields copied (1), then awoken before instantiate returns";
    EXPECT_FALSE(copiedMarker->started()) << "the lifecycle state is not copied";
    EXPECT_EQ(copiedMarker->partner, copy->child(1)) << "afterClone redirected it";
    EXPECT_EQ(copiedMarker->outside, outsider);
    // Toggle's own pointer into the template is redirected too, so this does not depend on
    // Marker's afterClone().
    EXPECT_EQ(copy->getComponent<Toggle>()->checkmark, copy->child(1));
    // The copied component must refer to its new owner. Left pointing at the template, it would
    // act on the wrong object.
    EXPECT_EQ(&copiedMarker->gameObject(), copy);

    // The move serves the later check that the template's rect stayed as it was. It does not
    // matter to press(), which takes the object and not a point.
    copy->setRect({500, 500, 100, 100});
    scene.press(*copy);
    EXPECT_EQ(clicks, 1) << "the handler came along";
    EXPECT_EQ(tmpl->rect(), (Rect{10, 20, 30, 40})) << "the original is untouched";

    // The copy is started by the next frame. The template's count is still 1 afterwards, so
    // awakening the copy never touched the original component.
    scene.frame(0.0f);
    EXPECT_TRUE(copiedMarker->started());
    EXPECT_EQ(marker->awakes, 1);
}

// `a` begins with the single child `b`. Afterwards it holds `b` and the copy, while the copy holds
// just its own `b`. A walk over the children that also picked up the newly attached copy would
// give it a second child, or never end.
TEST(Instantiate, IntoItsOwnSubtreeCopiesWhatExistedBefore) {
    Scene scene;
    GameObject* a = scene.createObject("a");
    scene.createObject("b", a);
    GameObject* copy = scene.instantiate(*a, a);
    ASSERT_EQ(a->childCount(), 2u);
    EXPECT_EQ(a->child(1), copy);
    EXPECT_EQ(copy->childCount(), 1u);
}

// The template is triggered, focused and held down when it is copied. Its copy must bring the
// settings, such as the clip, but none of that running state.
TEST(Instantiate, CopyIsIdle) {
    Scene scene;
    GameObject* tmpl = scene.createObject("t");
    tmpl->setRect({0, 0, 100, 100});
    auto* anim = tmpl->addComponent<Animator>();
    AnimationClip clip;
    clip.name = "spawn";
    clip.tween(TweenProperty::Alpha, 0, 1, 0, 1);
    anim->addClip(clip);
    anim->setTrigger("spawn");
    tmpl->addComponent<TextInput>();
    // The click focuses the template's field, as the last check confirms. The press after it is
    // not released, so the copy is taken while the pointer is down.
    scene.click(50, 50);
    scene.pointerDown(50, 50);
    GameObject* copy = scene.instantiate(*tmpl);
    EXPECT_FALSE(copy->getComponent<Animator>()->playing());
    EXPECT_TRUE(copy->getComponent<Animator>()->hasClip("spawn"));
    EXPECT_FALSE(copy->getComponent<TextInput>()->focused());
    EXPECT_FALSE(copy->getComponent<TextInput>()->pressed());
    // Making the copy must not take the focus away from the original either.
    EXPECT_TRUE(tmpl->getComponent<TextInput>()->focused());
}

// Each row makes one change and states whether the counter should move. Rows that change nothing
// drawn matter as much as the others, because a needless bump would cost a redraw.
TEST(ChangeCounter, BumpsOnVisibleChangesOnly) {
    Scene scene;
    GameObject* hiddenPanel = scene.createObject("hiddenPanel");
    hiddenPanel->setActive(false);
    GameObject* hiddenLabel = scene.createObject("hiddenLabel", hiddenPanel);
    auto* hiddenText = hiddenLabel->addComponent<Text>("a");
    GameObject* o = scene.createObject("o");
    auto* text = o->addComponent<Text>("a");
    auto* image = o->addComponent<Image>();
    auto* button = o->addComponent<Button>();
    auto* camera = o->addComponent<Camera>();
    auto* anim = o->addComponent<Animator>();
    (void)anim;

    struct Case {
        const char* what;
        std::function<void()> act;
        bool bumps;
    };
    // The rows share one scene and run from top to bottom, so their order matters. Setting "b"
    // again is no change only because the row before set it, and the unseen edit must stand
    // between disabling and enabling the text. `hiddenLabel` is hidden by itself before its panel
    // is shown, so an object created under it later is still not visible.
    const Case cases[] = {
        {"text changed", [&] { text->setText("b"); }, true},
        {"text set to the same", [&] { text->setText("b"); }, false},
        {"text colour", [&] { text->setColor({1, 0, 0, 1}); }, true},
        {"font size", [&] { text->setFontSize(60); }, true},
        {"alignment", [&] { text->setAlignment(HAlign::Left, VAlign::Top); }, true},
        {"same alignment", [&] { text->setAlignment(HAlign::Left, VAlign::Top); }, false},
        {"image colour", [&] { image->setColor({0, 1, 0, 1}); }, true},
        {"sprite", [&] { image->setSprite("buttonSpriteSecili"); }, true},
        {"same sprite", [&] { image->setSprite("buttonSpriteSecili"); }, false},
        {"button disabled (tint)", [&] { button->setInteractable(false); }, true},
        {"camera background", [&] { camera->setBackgroundColor({0.1f, 0.1f, 0.1f, 1}); }, true},
        {"rect", [&] { o->setRect({1, 2, 3, 4}); }, true},
        {"same rect", [&] { o->setRect({1, 2, 3, 4}); }, false},
        {"scale", [&] { o->setLocalScale(1.1f); }, true},
        {"alpha", [&] { o->setAlpha(0.3f); }, true},
        {"component disabled", [&] { text->setEnabled(false); }, true},
        {"disabled text edited", [&] { text->setText("unseen"); }, false},
        {"component enabled", [&] { text->setEnabled(true); }, true},
        {"tag", [&] { o->setTag("X"); }, false},
        {"name", [&] { o->setName("renamed"); }, false},
        {"blocking flag", [&] { o->setBlocksInput(true); }, false},
        {"text on a hidden panel", [&] { hiddenText->setText("b"); }, false},
        {"rect on a hidden panel", [&] { hiddenLabel->setRect({5, 5, 5, 5}); }, false},
        {"hiding a child of a hidden panel", [&] { hiddenLabel->setActive(false); }, false},
        {"showing the panel", [&] { hiddenPanel->setActive(true); }, true},
        {"same active state", [&] { hiddenPanel->setActive(true); }, false},
        {"object created", [&] { scene.createObject("new"); }, true},
        {"object created under a hidden one", [&] { scene.createObject("n", hiddenLabel); }, false},
        {"delayed call scheduled", [&] { scene.invoke(1, [] {}); }, false},
        {"back key", [&] { scene.pressBack(); }, false},
    };
    for (const Case& c : cases) {
        std::uint64_t before = scene.changeCounter();
        c.act();
        // Only whether the counter moved is compared, not by how much, so a setter may bump it
        // more than once.
        EXPECT_EQ(scene.changeCounter() != before, c.bumps) << c.what;
    }
}

// What the display list redraws after a change: the object whose own look changed, the
// subtree of one that moved or was shown or hidden (its parent's), or everything.
TEST(ChangeCounter, SaysWhichObjectChangedAndHow) {
    using Kind = Scene::ObjectChange::Kind;
    // The tree is root > panel > {o > child, other}. Objects at three depths let the rows tell a
    // change reported on the object itself from one reported on its parent.
    Scene scene;
    GameObject* panel = scene.createObject("panel");
    GameObject* o = scene.createObject("o", panel);
    auto* text = o->addComponent<Text>("a");
    auto* image = o->addComponent<Image>();
    auto* button = o->addComponent<Button>();
    GameObject* child = scene.createObject("child", o);
    GameObject* other = scene.createObject("other", panel);

    struct Case {
        const char* what;
        std::function<void()> act;
        const GameObject* object;  // nullptr: not one object's change
        // Not read when `object` is null; those rows carry Kind::Look just to fill the field.
        Kind kind;
    };
    // These rows also build on one another: `child` is hidden, then shown, then moved. Hiding
    // `panel` comes last because it contains all the other objects, and changes below a hidden
    // panel would no longer be recorded as visible ones.
    const Case cases[] = {
        {"text", [&] { text->setText("b"); }, o, Kind::Look},
        {"image colour", [&] { image->setColor({0, 1, 0, 1}); }, o, Kind::Look},
        {"disabled tint", [&] { button->setInteractable(false); }, o, Kind::Look},
        {"component disabled", [&] { text->setEnabled(false); }, o, Kind::Look},
        {"component enabled", [&] { text->setEnabled(true); }, o, Kind::Look},
        {"rect", [&] { o->setRect({1, 2, 3, 4}); }, o, Kind::Subtree},
        {"scale", [&] { o->setLocalScale(1.1f); }, o, Kind::Subtree},
        {"alpha", [&] { o->setAlpha(0.5f); }, o, Kind::Subtree},
        {"component added", [&] { child->addComponent<Image>(); }, child, Kind::Subtree},
        {"child hidden", [&] { child->setActive(false); }, o, Kind::Subtree},
        {"child shown", [&] { child->setActive(true); }, o, Kind::Subtree},
        {"drawing order", [&] { o->setAsLastSibling(); }, nullptr, Kind::Look},
        {"object created", [&] { scene.createObject("new", other); }, nullptr, Kind::Look},
        {"moved under another", [&] { child->setParent(other); }, nullptr, Kind::Look},
        {"top-level object hidden", [&] { panel->setActive(false); }, &scene.root(), Kind::Subtree},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = scene.changeCounter();
        c.act();
        std::span<const Scene::ObjectChange> changes;
        const bool known = scene.objectChangesSince(before, changes);
        // A false result means the scene cannot name the objects that changed, so the caller has
        // to redraw everything. The span is not looked at in that case.
        if (c.object == nullptr) {
            EXPECT_FALSE(known) << c.what;
            continue;
        }
        ASSERT_TRUE(known) << c.what;
        ASSERT_EQ(changes.size(), 1u) << c.what;
        EXPECT_EQ(changes[0].object, c.object) << c.what;
        EXPECT_EQ(changes[0].kind, c.kind) << c.what;
        // The entry carries the counter's value as it stands after the action, so nothing was
        // bumped after the entry was made.
        EXPECT_EQ(changes[0].at, scene.changeCounter()) << c.what;
        std::span<const Scene::ObjectChange> none;
        // Asking from the present value succeeds with an empty list. That is "nothing changed",
        // which a caller must not confuse with the false that means "unknown".
        EXPECT_TRUE(scene.objectChangesSince(scene.changeCounter(), none) && none.empty()) << c.what;
    }
}

// Covers how entries are merged, how a later starting point cuts the list, and the two events
// after which the scene can no longer answer: too many changes and a removal.
TEST(ChangeCounter, ObjectChangesComeInOrderAndLastUntilARemovalOrMany) {
    using Kind = Scene::ObjectChange::Kind;
    Scene scene;
    GameObject* a = scene.createObject("a");
    GameObject* b = scene.createObject("b");
    auto* look = b->addComponent<Image>();
    // Read after the objects exist, because a creation is not recorded as one object's change and
    // a range that included it would be answered with false.
    const std::uint64_t start = scene.changeCounter();
    // The scales run from 1.01 to 1.05, so every step is a real change, yet they all concern `a`
    // and leave one entry.
    for (int i = 1; i <= 5; ++i) a->setLocalScale(1.0f + 0.01f * static_cast<float>(i));  // a pulse
    look->setColor({1, 0, 0, 1});
    const std::uint64_t mid = scene.changeCounter();
    // `b` has changed in between, so this makes a new entry instead of joining the pulse's. The
    // list reads a, b, a.
    a->setLocalScale(1.0f);
    std::span<const Scene::ObjectChange> changes;
    ASSERT_TRUE(scene.objectChangesSince(start, changes));
    ASSERT_EQ(changes.size(), 3u) << "one entry for the pulse's five steps";
    EXPECT_EQ(changes[0].object, a);
    EXPECT_EQ(changes[1].object, b);
    EXPECT_EQ(changes[1].kind, Kind::Look);
    EXPECT_EQ(changes[2].object, a);
    ASSERT_TRUE(scene.objectChangesSince(mid, changes));
    ASSERT_EQ(changes.size(), 1u) << "only what came after";
    EXPECT_EQ(changes[0].object, a);

    // Hundreds of changes of different objects: only the last ones are kept.
    std::vector<GameObject*> many;
    // All 300 objects are created before the counter is read, so that the failure below comes from
    // the number of scale changes and not from the creations.
    for (int i = 0; i < 300; ++i) many.push_back(scene.createObject("m" + std::to_string(i)));
    const std::uint64_t before = scene.changeCounter();
    for (GameObject* m : many) m->setLocalScale(2.0f);
    EXPECT_FALSE(scene.objectChangesSince(before, changes)) << "too many to keep since then";
    // Losing old entries does not spoil newer ones: a caller that asks from here gets its single
    // change.
    const std::uint64_t recent = scene.changeCounter();
    many[0]->setLocalScale(3.0f);
    ASSERT_TRUE(scene.objectChangesSince(recent, changes));
    EXPECT_EQ(changes.size(), 1u);

    // A removal, even of an unseen object, forgets them: no entry may name a removed object.
    GameObject* unseen = scene.createObject("unseen");
    // Hidden first, so that its removal changes nothing on screen and only the rule about removals
    // is at work.
    unseen->setActive(false);
    const std::uint64_t beforeRemoval = scene.changeCounter();
    a->setLocalScale(1.5f);
    scene.destroy(unseen);
    // destroy() alone leaves the object in place; the removal happens in this frame. The change to
    // `a` just before would otherwise have been answered as known.
    scene.frame(0.1f);
    EXPECT_FALSE(scene.objectChangesSince(beforeRemoval, changes));
}

// Follows the counter through a button's life. It is read again after each step, so that every
// check measures that step alone.
TEST(ChangeCounter, PressAndDestructionAndIdleFrames) {
    Scene scene;
    GameObject* o = scene.createObject("o");
    o->setRect({0, 0, 100, 100});
    o->addComponent<Image>();
    o->addComponent<Button>();
    // Lets the first frame after setup pass before the baseline is read, so the next one is truly
    // idle.
    scene.frame(0.1f);
    std::uint64_t c = scene.changeCounter();
    scene.frame(0.1f);
    EXPECT_EQ(scene.changeCounter(), c) << "an idle frame changes nothing";
    scene.pointerDown(50, 50);
    EXPECT_GT(scene.changeCounter(), c) << "the pressed look";
    c = scene.changeCounter();
    scene.pointerUp(50, 50);
    EXPECT_GT(scene.changeCounter(), c);
    c = scene.changeCounter();
    scene.destroy(o);
    EXPECT_EQ(scene.changeCounter(), c) << "still drawn until the end of the frame";
    scene.frame(0.1f);
    EXPECT_GT(scene.changeCounter(), c);
}

}  // namespace
}  // namespace ninesquare
