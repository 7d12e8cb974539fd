// Behaviour lifecycle: awake in creation order, start before the first update, destruction at
// the end of the frame.
#include "tests/engine/probe.h"

#include <gtest/gtest.h>

namespace ninesquare {
namespace {

using test::Journal;
using test::Probe;

// Probes write their calls to one shared journal, so comparing the whole list checks the order and
// also that nothing else ran. The calls come in passes: each awake, then each start, then each
// update, not object by object.
TEST(Lifecycle, AwakeInCreationOrderThenStartsThenUpdates) {
    Journal j;
    Scene scene;
    GameObject* hidden = scene.createObject("hidden");
    hidden->setActive(false);
    GameObject* a = scene.createObject("a");
    // Created in the order b, c (on a hidden object), d: the order of the tree does not matter.
    GameObject* child = scene.createObject("child", a);
    // Going down the tree, d on the parent would come before b on the child; the journal has b
    // first because it was created first.
    child->addComponent<Probe>(&j, "b");
    // A hidden object still gets its awake in the first frame, but neither start nor update until
    // it is shown.
    hidden->addComponent<Probe>(&j, "c");
    a->addComponent<Probe>(&j, "d");
    EXPECT_TRUE(j.empty()) << "awake waits until the builder is done";

    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"awake b", "awake c", "awake d", "start b", "start d", "update b", "update d"}));

    j.clear();
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"update b", "update d"}));

    j.clear();
    // Its awake is not repeated. It starts before the updates of that frame and then updates in
    // its old place, between b and d.
    hidden->setActive(true);  // a behaviour on an object shown later starts then, once
    scene.frame(0.1f);
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"start c", "update b", "update c", "update d", "update b", "update c", "update d"}));
}

TEST(Lifecycle, DisabledBehaviourStartsOnlyWhenEnabled) {
    Journal j;
    Scene scene;
    auto* p = scene.createObject("o")->addComponent<Probe>(&j, "p");
    // Disabling a behaviour works like hiding its object: awake still runs, start and update wait.
    p->setEnabled(false);
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"awake p"}));
    p->setEnabled(true);
    scene.frame(0.1f);
    // The journal was not cleared in between, so this also shows that awake ran only once.
    EXPECT_EQ(j, (Journal{"awake p", "start p", "update p"}));
}

TEST(Lifecycle, BehaviourAddedDuringUpdateJoinsNextFrame) {
    Journal j;
    Scene scene;
    auto* maker = scene.createObject("maker")->addComponent<Probe>(&j, "maker");
    maker->onUpdate = [&](Probe& self) {
        // The count is still 0 during the first frame's updates, so exactly one object is made;
        // without the test each frame would add another.
        if (self.scene().frameCount() == 0) scene.createObject("late")->addComponent<Probe>(&j, "late");
    };
    scene.frame(0.1f);
    // The newcomer does not even awake in the frame that made it. Its awake and start come in the
    // next frame, and its update follows the maker's, in creation order.
    EXPECT_EQ(j, (Journal{"awake maker", "start maker", "update maker"}));
    j.clear();
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"awake late", "start late", "update maker", "update late"}));
}

// Whether a behaviour is active is asked at its own turn in the frame: an update that shows or
// hides others decides about those whose turn is still to come, as they would be seen one by one.
TEST(Lifecycle, AnUpdateThatShowsOrHidesOthersCountsForTheRestOfTheSameFrame) {
    // Updates run in creation order: early, switcher, b, c, d. One object therefore stands before
    // the switcher and three after it.
    Journal j;
    Scene scene;
    GameObject* early = scene.createObject("early");
    GameObject* switcher = scene.createObject("switcher");
    GameObject* b = scene.createObject("b");
    GameObject* c = scene.createObject("c");
    GameObject* d = scene.createObject("d");
    early->addComponent<Probe>(&j, "early");
    auto* s = switcher->addComponent<Probe>(&j, "switcher");
    b->addComponent<Probe>(&j, "b");
    c->addComponent<Probe>(&j, "c");
    auto* dp = d->addComponent<Probe>(&j, "d");
    scene.frame(0.1f);  // all start

    // The three have already started, so no start lines mix into the journal when they come back
    // later.
    early->setActive(false);
    c->setActive(false);
    dp->setEnabled(false);
    scene.frame(0.1f);
    j.clear();
    // The switcher shows c (started before), enables d, hides b and shows early, whose turn has passed.
    s->onUpdate = [&](Probe&) {
        c->setActive(true);
        dp->setEnabled(true);
        b->setActive(false);
        early->setActive(true);
    };
    scene.frame(0.1f);
    // b was active when the frame began but is hidden before its turn, so it is skipped; early is
    // shown too late and waits for the next frame.
    EXPECT_EQ(j, (Journal{"update switcher", "update c", "update d"}));

    j.clear();
    // Without the callback the switcher changes nothing more, and early gets its turn while b
    // stays hidden.
    s->onUpdate = nullptr;
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"update early", "update switcher", "update c", "update d"}));
    EXPECT_TRUE(scene.needsFrames());
    // b is not in the list because the switcher has already hidden it.
    for (GameObject* o : {early, switcher, c, d}) o->setActive(false);
    EXPECT_FALSE(scene.needsFrames()) << "nothing active is left to run";
}

TEST(Lifecycle, DestroyedObjectLeavesAtTheEndOfTheFrame) {
    Journal j;
    Scene scene;
    GameObject* victim = scene.createObject("victim");
    victim->setTag("T");
    victim->addComponent<Probe>(&j, "victim");
    GameObject* kid = scene.createObject("kid", victim);
    kid->addComponent<Probe>(&j, "kid");
    auto* killer = scene.createObject("killer")->addComponent<Probe>(&j, "killer");
    bool stillThere = false;
    killer->onUpdate = [&](Probe& self) {
        // The count is 1 in the second frame only. The test must stay: in the third frame victim
        // is gone and the pointer would dangle.
        if (self.scene().frameCount() != 1) return;
        scene.destroy(victim);
        // Both lookups run inside the update, right after destroy(), and must still find the
        // object.
        stillThere = scene.find("victim") == victim && scene.findWithTag("T").size() == 1;
    };
    scene.frame(0.1f);
    j.clear();
    scene.frame(0.1f);
    EXPECT_TRUE(stillThere) << "destruction waits for the end of the frame";
    // victim and kid were updated before the killer ran; their onDestroy comes at the end.
    EXPECT_EQ(j, (Journal{"update victim", "update kid", "update killer", "destroy victim", "destroy kid"}));
    EXPECT_EQ(scene.find("victim"), nullptr);
    EXPECT_EQ(scene.find("kid"), nullptr);
    EXPECT_TRUE(scene.findWithTag("T").empty());
    j.clear();
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"update killer"}));
}

TEST(Lifecycle, DestroyBetweenFramesStopsUpdatesAndRemovesAtTheNextFrameEnd) {
    Journal j;
    Scene scene;
    GameObject* o = scene.createObject("o");
    o->addComponent<Probe>(&j, "o");
    scene.frame(0.1f);
    j.clear();
    scene.destroy(o);
    scene.destroy(o);  // twice is the same as once
    // The object can still be found until the next frame ends, yet it gets no update in that
    // frame: the journal holds its single destroy and nothing else.
    EXPECT_EQ(scene.find("o"), o);
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"destroy o"}));
    EXPECT_EQ(scene.find("o"), nullptr);
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST(Lifecycle, DestroyingAComponentKeepsTheObject) {
    Journal j;
    Scene scene;
    GameObject* o = scene.createObject("o");
    auto* p = o->addComponent<Probe>(&j, "p");
    o->addComponent<Text>("kept");
    scene.frame(0.1f);
    // Given a component, destroy() removes just that one at the end of the frame; the object and
    // its Text stay.
    scene.destroy(p);
    scene.frame(0.1f);
    EXPECT_EQ(j.back(), "destroy p");
    EXPECT_EQ(o->getComponent<Probe>(), nullptr);
    ASSERT_NE(o->getComponent<Text>(), nullptr);
    EXPECT_EQ(scene.find("o"), o);
}

TEST(Lifecycle, OnDestroyMayDestroyMore) {
    Journal j;
    Scene scene;
    GameObject* a = scene.createObject("a");
    GameObject* b = scene.createObject("b");
    b->addComponent<Probe>(&j, "b");
    // Its onDestroy asks for another destruction while the frame's removals are under way. next
    // must be set before the object is destroyed, as is done below.
    struct Chain : Behaviour {
        GameObject* next = nullptr;
        void onDestroy() override { scene().destroy(next); }
    };
    a->addComponent<Chain>()->next = b;
    scene.frame(0.1f);
    scene.destroy(a);
    // One frame is enough for both: the removal of b, asked for during the removal of a, is
    // carried out in the same frame.
    scene.frame(0.1f);
    EXPECT_EQ(scene.root().childCount(), 0u);
    EXPECT_EQ(j.back(), "destroy b");
}

// The single-instance pattern: a second instance removes its own object when it awakes.
struct Single : Behaviour {
    // The pointer is static and outlives a scene. If it were not cleared, the first Single of the
    // next scene would take itself for a duplicate and destroy its own object.
    static inline Single* instance = nullptr;
    void awake() override {
        if (instance == nullptr) instance = this;
        else if (instance != this) scene().destroy(&gameObject());
    }
    void onDestroy() override {
        // Only the holder clears the pointer. When a duplicate goes, the first instance stays
        // registered.
        if (instance == this) instance = nullptr;
    }
};

TEST(Lifecycle, DuplicateDestroysItselfInAwake) {
    {
        // The block ends the scene's life before the last check, which looks at the pointer after
        // the teardown.
        Scene scene;
        GameObject* first = scene.createObject("first");
        first->addComponent<Single>();
        scene.createObject("second")->addComponent<Single>();
        // Awake runs in creation order, so "first" takes the pointer, and "second" destroys itself
        // and is gone by the end of this same frame.
        scene.frame(0.1f);
        EXPECT_EQ(Single::instance, first->getComponent<Single>());
        EXPECT_EQ(scene.find("second"), nullptr);
    }
    EXPECT_EQ(Single::instance, nullptr) << "tearing the scene down runs onDestroy";
}

TEST(Lifecycle, NeedsFramesOnlyWhileSomethingWaits) {
    Journal j;
    Scene scene;
    auto* p = scene.createObject("o")->addComponent<Probe>(&j, "p");
    // With this off, the probe gives the scene no reason to run once it has started, so each later
    // check sees one cause at a time.
    p->wantsFrames = false;
    EXPECT_TRUE(scene.needsFrames()) << "pending awake and start";
    scene.frame(0.1f);
    EXPECT_FALSE(scene.needsFrames());
    p->wantsFrames = true;
    EXPECT_TRUE(scene.needsFrames());
    p->gameObject().setActive(false);
    EXPECT_FALSE(scene.needsFrames()) << "a hidden behaviour does not keep the loop awake";
    p->gameObject().setActive(true);
    // The probe is shown again but asks for no frames, which leaves the delayed call as the only
    // thing waiting.
    p->wantsFrames = false;

    scene.invoke(1.0f, [] {});
    EXPECT_TRUE(scene.needsFrames());
    // Ten steps of 0.1 use up the delay of 1.0; once the call has run, nothing is left waiting.
    for (int i = 0; i < 10; ++i) scene.frame(0.1f);
    EXPECT_FALSE(scene.needsFrames());

    // A back press waits for one frame and is then over, whether or not a behaviour used it.
    scene.pressBack();
    EXPECT_TRUE(scene.needsFrames()) << "a back press must reach the behaviours";
    scene.frame(0.1f);
    EXPECT_FALSE(scene.needsFrames());

    auto* anim = p->gameObject().addComponent<Animator>();
    AnimationClip clip;
    clip.name = "pulse";
    // The tween takes the scale from 1.0 to 1.2 and is over at 0.2, so the two frames of 0.1 below
    // finish it and the scene can rest.
    clip.tween(TweenProperty::Scale, 0.0f, 0.2f, 1.0f, 1.2f);
    anim->addClip(clip);
    anim->setTrigger("pulse");
    EXPECT_TRUE(scene.needsFrames());
    scene.frame(0.1f);
    scene.frame(0.1f);
    EXPECT_FALSE(scene.needsFrames());
}

}  // namespace
}  // namespace ninesquare
