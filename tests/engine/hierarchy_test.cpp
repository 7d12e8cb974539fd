// Hierarchy: tags found only when active in the hierarchy, component lookup up and down,
// children by index, world geometry through scales.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ninesquare {
namespace {

// Returns a set so that comparisons do not depend on the order of the search. Two objects with the
// same name would count as one.
std::set<std::string> names(const std::vector<GameObject*>& objects) {
    std::set<std::string> out;
    for (GameObject* o : objects) out.insert(o->name());
    return out;
}

// panel > group > {cellA, cellB}; a second top-level cellC. All cells are tagged "Cell".
struct TagTree {
    // Must stay the first member: members are initialised in the order of declaration, and each
    // pointer below is made by calling this scene, with `group` needing `panel` and the first two
    // cells needing `group`.
    Scene scene;
    GameObject* panel = scene.createObject("panel");
    GameObject* group = scene.createObject("group", panel);
    GameObject* cellA = scene.createObject("cellA", group);
    GameObject* cellB = scene.createObject("cellB", group);
    GameObject* cellC = scene.createObject("cellC");
    TagTree() {
        for (GameObject* c : {cellA, cellB, cellC}) c->setTag("Cell");
    }
};

TEST(Hierarchy, FindWithTagSeesOnlyObjectsActiveInTheHierarchy) {
    struct Case {
        const char* what;
        const char* hide;  // object to hide, or "" for none
        std::set<std::string> found;
    };
    const Case cases[] = {
        {"all shown", "", {"cellA", "cellB", "cellC"}},
        {"grandparent hidden", "panel", {"cellC"}},
        {"parent hidden", "group", {"cellC"}},
        {"the object itself hidden", "cellB", {"cellA", "cellC"}},
        {"an unrelated object hidden", "cellC", {"cellA", "cellB"}},
    };
    for (const Case& c : cases) {
        // A new tree for each row, so hiding one object cannot affect the next row.
        TagTree t;
        if (*c.hide) t.scene.find(c.hide)->setActive(false);
        EXPECT_EQ(names(t.scene.findWithTag("Cell")), c.found) << c.what;
        std::set<std::string> visited;
        // The visiting form must apply the same rule as the one that returns a list.
        t.scene.forEachWithTag("Cell", [&](GameObject& o) { visited.insert(o.name()); });
        EXPECT_EQ(visited, c.found) << c.what;
        if (*c.hide) {
            // Nothing is tagged again here. Objects that were skipped while hidden must come back
            // by themselves, which makes three.
            t.scene.find(c.hide)->setActive(true);
            EXPECT_EQ(names(t.scene.findWithTag("Cell")).size(), 3u) << c.what << " shown again";
        }
    }
}

// The steps act on one tree and add up, so each expected set depends on the ones before it.
TEST(Hierarchy, TagIndexFollowsRetaggingReparentingAndDestruction) {
    TagTree t;
    t.cellA->setTag("Other");
    EXPECT_EQ(names(t.scene.findWithTag("Cell")), (std::set<std::string>{"cellB", "cellC"}));
    EXPECT_EQ(names(t.scene.findWithTag("Other")), (std::set<std::string>{"cellA"}));
    // Clearing the tag also explains why `cellA` is missing from every "Cell" result further down.
    t.cellA->setTag("");
    EXPECT_TRUE(t.scene.findWithTag("Other").empty());
    EXPECT_TRUE(t.scene.findWithTag("").empty()) << "the empty tag is no tag";

    t.group->setActive(false);
    ASSERT_TRUE(t.cellB->setParent(nullptr));  // out of the hidden group: found again
    EXPECT_EQ(names(t.scene.findWithTag("Cell")), (std::set<std::string>{"cellB", "cellC"}));

    t.scene.destroy(t.cellC);
    // Destruction takes effect in a frame, so the search is made after one.
    t.scene.frame(0.0f);
    EXPECT_EQ(names(t.scene.findWithTag("Cell")), (std::set<std::string>{"cellB"}));
    EXPECT_TRUE(t.scene.findWithTag("Nothing").empty());
}

TEST(Hierarchy, ChildrenByIndexAndReparenting) {
    TagTree t;
    EXPECT_EQ(t.group->child(0), t.cellA);
    EXPECT_EQ(t.group->child(1), t.cellB);
    EXPECT_EQ(t.group->child(2), nullptr);
    EXPECT_EQ(t.cellB->siblingIndex(), 1u);
    // `panel` is an ancestor of `cellA`, so this move would make a loop cut off from the root. The
    // refused moves must leave the parent as it was, here the root, which is the parent of
    // top-level objects.
    EXPECT_FALSE(t.panel->setParent(t.cellA)) << "an object cannot move under its own subtree";
    EXPECT_FALSE(t.panel->setParent(t.panel));
    EXPECT_EQ(t.panel->parent(), &t.scene.root());
    EXPECT_TRUE(t.cellA->setParent(t.cellC));
    // Taking child 0 away closes the gap, so `cellB` moves from index 1 to 0.
    EXPECT_EQ(t.group->child(0), t.cellB);
    EXPECT_EQ(t.cellC->child(0), t.cellA);
    EXPECT_EQ(t.cellA->parent(), t.cellC);
}

TEST(Hierarchy, LastSiblingDrawsOverTheOthersAndKeepsItsParent) {
    TagTree t;
    // With a third child the moved one has to pass two siblings, which shows that the others keep
    // their order: A, B, D becomes B, D, A.
    GameObject* cellD = t.scene.createObject("cellD", t.group);
    const auto before = t.scene.changeCounter();
    t.cellA->setAsLastSibling();
    EXPECT_EQ(t.group->child(0), t.cellB);
    EXPECT_EQ(t.group->child(1), cellD);
    EXPECT_EQ(t.group->child(2), t.cellA);
    EXPECT_EQ(t.cellA->parent(), t.group);
    EXPECT_GT(t.scene.changeCounter(), before) << "the drawing order changed";
    const auto after = t.scene.changeCounter();
    t.cellA->setAsLastSibling();
    EXPECT_EQ(t.scene.changeCounter(), after) << "already last: nothing changes";
    // There is nothing to compare; the call on an object without a parent just has to return.
    t.scene.root().setAsLastSibling();  // the root has no siblings
}

// `cell` has neither Text nor Image of its own, so the downward searches from it must descend, and
// `slot1` has both a Text and a child, so "itself first" can be tested.
TEST(Hierarchy, ComponentLookupUpwardAndDownward) {
    Scene scene;
    // cell (Button) > notes > {slot0 (Text "0"), slot1 (Text "1" > deep (Image))}; label (Text "digit")
    GameObject* cell = scene.createObject("cell");
    cell->addComponent<Button>();
    GameObject* notes = scene.createObject("notes", cell);
    GameObject* slot0 = scene.createObject("slot0", notes);
    slot0->addComponent<Text>("0");
    GameObject* slot1 = scene.createObject("slot1", notes);
    slot1->addComponent<Text>("1");
    GameObject* deep = scene.createObject("deep", slot1);
    deep->addComponent<Image>();
    GameObject* label = scene.createObject("label", cell);
    label->addComponent<Text>("digit");

    // Downward: the object itself first, then depth-first in child order.
    EXPECT_EQ(cell->getComponentInChildren<Text>()->text(), "0");
    EXPECT_EQ(slot1->getComponentInChildren<Text>()->text(), "1") << "its own before its child's";
    EXPECT_EQ(cell->getComponentInChildren<Image>(), deep->getComponent<Image>());
    EXPECT_EQ(label->getComponentInChildren<Image>(), nullptr);
    notes->setActive(false);
    EXPECT_EQ(cell->getComponentInChildren<Text>()->text(), "0") << "inactive objects are searched";
    // Passing true leaves out everything below the hidden `notes`, although its slots were not
    // hidden themselves. The next Text in order is the label's.
    EXPECT_EQ(cell->getComponentInChildren<Text>(true)->text(), "digit") << "unless asked not to";
    notes->setActive(true);
    auto all = cell->getComponentsInChildren<Text>();
    // The order is slot0, slot1, label, so "digit" is at index 2.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->text(), "digit");

    // Upward: the object itself, then the nearest ancestor.
    EXPECT_EQ(deep->getComponentInParent<Button>(), cell->getComponent<Button>());
    EXPECT_EQ(deep->getComponentInParent<Image>(), deep->getComponent<Image>());
    EXPECT_EQ(deep->getComponentInParent<Text>(), slot1->getComponent<Text>()) << "nearest, not the first";
    // There are Texts below `cell` but none above it, so an upward search must not look down.
    EXPECT_EQ(cell->getComponentInParent<Text>(), nullptr);

    // Lookup by base type.
    EXPECT_EQ(cell->getComponent<Selectable>(), cell->getComponent<Button>());
    EXPECT_EQ(scene.findComponent<Image>(), deep->getComponent<Image>());
}

// A rect is relative to its parent's corner, and a scale works around the object's own centre. The
// kid starts at (0, 0) in its parent, hence at (100, 200) in the world.
TEST(Hierarchy, WorldRectScalesAroundTheCentreThroughTheHierarchy) {
    Scene scene;
    GameObject* parent = scene.createObject("parent");
    parent->setRect({100, 200, 400, 200});
    GameObject* kid = scene.createObject("kid", parent);
    kid->setRect({0, 0, 100, 100});
    EXPECT_EQ(kid->worldRect(), (Rect{100, 200, 100, 100}));

    parent->setLocalScale(2.0f);  // parent box grows around its centre (300, 300)
    // The width doubles to 800 around x = 300, giving 300 - 400 = -100; the height doubles to 400
    // around y = 300, giving 300 - 200 = 100.
    EXPECT_EQ(parent->worldRect(), (Rect{-100, 100, 800, 400}));
    EXPECT_EQ(kid->worldRect(), (Rect{-100, 100, 200, 200}));
    EXPECT_EQ(kid->worldScale(), (Vec2{2, 2}));

    kid->setLocalScale(Vec2{0.5f, 1.0f});  // kid's centre (50, 50) in parent space stays put
    // The kid's centre lies at -100 + 2 * 50 = 0 and 100 + 2 * 50 = 200. Its size is 100 * 0.5 * 2
    // = 100 by 100 * 1 * 2 = 200, so its corner is at (-50, 100).
    EXPECT_EQ(kid->worldRect(), (Rect{-50, 100, 100, 200}));

    parent->setAlpha(0.5f);
    kid->setAlpha(0.5f);
    EXPECT_FLOAT_EQ(kid->worldAlpha(), 0.25f);
    // An alpha above 1 is cut to 1 when set.
    kid->setAlpha(3.0f);
    EXPECT_FLOAT_EQ(kid->alpha(), 1.0f);
}

TEST(Hierarchy, FindByNameIsDepthFirstAndIncludesHiddenObjects) {
    Scene scene;
    GameObject* a = scene.createObject("a");
    GameObject* x1 = scene.createObject("x", a);
    // A second "x" at the top level, later in the order. The search must return the one inside
    // `a`, even though `a` is hidden and this one is not.
    scene.createObject("x");
    a->setActive(false);
    EXPECT_EQ(scene.find("x"), x1);
    EXPECT_EQ(scene.find("nobody"), nullptr);
    EXPECT_EQ(scene.find(""), nullptr) << "the root is not a named object";
}

}  // namespace
}  // namespace ninesquare
