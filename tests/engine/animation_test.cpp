// Animator: triggers start named clips, tweens move properties, events fire once, in order, in
// the frame that reaches their time.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Animated {
    Scene scene;
    GameObject* object = scene.createObject("menu");
    Animator* animator = object->addComponent<Animator>();
    std::vector<std::string> fired;  // "name@frame"

    std::function<void(GameObject&)> note(const std::string& name) {
        return [this, name](GameObject&) { fired.push_back(name + "@" + std::to_string(scene.frameCount())); };
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
};

TEST(Animation, EventsFireOnceInTimeOrderInTheFrameThatReachesThem) {
    Animated a;
    AnimationClip clip;
    clip.name = "UsttenCik";
    // Added out of order; equal times keep the order added. Frame k (0-based) ends at (k+1)/60 s.
    clip.event(0.5f, a.note("half"))
        .event(0.0f, a.note("zero"))
        .event(0.1f, a.note("tenth"))
        .event(0.1f, a.note("tenth-again"))
        .event(0.09f, a.note("late-in-frame"))  // frame 5 covers (5/60, 6/60]: time order within it
        .event(0.085f, a.note("early-in-frame"))
        .event(1.0f, a.note("end"));
    a.animator->addClip(clip);
    a.animator->setTrigger("UsttenCik");
    EXPECT_TRUE(a.fired.empty()) << "events wait for the frame";
    a.frames(90);
    // 0.1 s is reached at the end of frame 5 (6/60), 0.5 s in frame 29, 1.0 s in frame 59.
    EXPECT_EQ(a.fired, (std::vector<std::string>{"zero@0", "early-in-frame@5", "late-in-frame@5", "tenth@5",
                                                 "tenth-again@5", "half@29", "end@59"}));
    EXPECT_FALSE(a.animator->playing());
}

TEST(Animation, TweensMoveScaleAndFadeWithHoldBeforeStart) {
    Animated a;
    a.object->setRect({0, 0, 1080, 800});
    AnimationClip clip;
    clip.name = "UsttenGir";
    clip.tween(TweenProperty::Y, 0.0f, 0.5f, -800.0f, 0.0f)
        .tween(TweenProperty::Alpha, 0.5f, 0.5f, 0.0f, 1.0f, Ease::InOutQuad)
        .tween(TweenProperty::Scale, 0.0f, 0.25f, 1.0f, 1.2f)
        .tween(TweenProperty::Scale, 0.25f, 0.25f, 1.2f, 1.0f);
    a.animator->addClip(clip);
    a.animator->setTrigger("UsttenGir");
    // Time-0 values apply at once, so the panel never shows at its resting place first.
    EXPECT_FLOAT_EQ(a.object->rect().y, -800.0f);
    EXPECT_FLOAT_EQ(a.object->alpha(), 0.0f) << "a later tween holds its start value";
    EXPECT_FLOAT_EQ(a.object->localScale().x, 1.0f) << "the first of two tweens on one property";

    a.frames(15);  // 0.25 s
    EXPECT_NEAR(a.object->rect().y, -400.0f, 0.01);
    EXPECT_NEAR(a.object->localScale().y, 1.2f, 1e-4);
    a.frames(15);  // 0.5 s
    EXPECT_NEAR(a.object->rect().y, 0.0f, 0.01);
    EXPECT_NEAR(a.object->localScale().x, 1.0f, 1e-4);
    a.frames(15);  // 0.75 s: half-way through the eased fade
    EXPECT_NEAR(a.object->alpha(), 0.5f, 1e-4);
    a.frames(30);
    EXPECT_FLOAT_EQ(a.object->alpha(), 1.0f) << "final values applied at the end";
    EXPECT_FALSE(a.animator->playing());
}

TEST(Animation, UnknownTriggerDoesNothingAndRestartBeginsAgain) {
    Animated a;
    AnimationClip clip;
    clip.name = "etkilendi";
    clip.tween(TweenProperty::Scale, 0.0f, 0.2f, 0.0f, 0.3f, Ease::Linear, true).event(0.2f, a.note("done"));
    a.animator->addClip(clip);
    a.animator->setTrigger("spawn");
    EXPECT_FALSE(a.animator->playing());
    a.animator->setTrigger("etkilendi");
    a.frames(6);  // 0.1 s: scale 1.15
    EXPECT_NEAR(a.object->localScale().x, 1.15f, 1e-4);
    a.animator->setTrigger("etkilendi");  // retriggered mid-way: back to the start, no creep
    EXPECT_NEAR(a.object->localScale().x, 1.0f, 1e-4);
    a.frames(20);
    EXPECT_NEAR(a.object->localScale().x, 1.3f, 1e-4);
    EXPECT_EQ(a.fired.size(), 1u) << "the interrupted play never reached its event";
}

TEST(Animation, EventMayHideItsObjectOrStartAnotherClip) {
    Animated a;
    AnimationClip step;
    step.name = "step";
    step.event(0.1f, [](GameObject& o) { o.getComponent<Animator>()->setTrigger("next"); })
        .event(0.2f, a.note("never"));
    AnimationClip next;
    next.name = "next";
    next.event(0.05f, a.note("next"))
        .event(0.05f, [](GameObject& o) { o.setActive(false); })
        .event(0.3f, a.note("after"));
    a.animator->addClip(step);
    a.animator->addClip(next);
    a.animator->setTrigger("step");
    a.frames(30);  // frames 0..29
    EXPECT_EQ(a.fired, (std::vector<std::string>{"next@8"})) << "3 frames into the clip started in frame 5";
    EXPECT_FALSE(a.object->activeSelf());
    EXPECT_TRUE(a.animator->playing()) << "it waits, paused, while its object is hidden";
    a.object->setActive(true);
    a.frames(16);  // frames 30..45: 0.3 s is reached 15 frames after frame 8's 0.05 s
    EXPECT_EQ(a.fired, (std::vector<std::string>{"next@8", "after@44"}));
    EXPECT_FALSE(a.animator->playing());
}

// The scene steps its animators in creation order: one that an animation event starts steps in
// the same frame when it was made after the one whose event started it, and from the next frame
// when it was made before.
TEST(Animation, AnAnimatorStartedByAnotherStepsInCreationOrder) {
    Scene scene;
    GameObject* before = scene.createObject("before");
    GameObject* middle = scene.createObject("middle");
    GameObject* after = scene.createObject("after");
    std::vector<Animator*> anims;
    for (GameObject* o : {before, middle, after}) {
        auto* anim = o->addComponent<Animator>();
        AnimationClip move;
        move.name = "move";
        move.tween(TweenProperty::X, 0.0f, 1.0f, 0.0f, 60.0f, Ease::Linear);
        anim->addClip(move);
        anims.push_back(anim);
    }
    AnimationClip starter;
    starter.name = "starter";
    starter.tween(TweenProperty::Y, 0.0f, 0.1f, 0.0f, 1.0f, Ease::Linear)
        .event(0.04f, [&](GameObject&) {
            anims[0]->setTrigger("move");
            anims[2]->setTrigger("move");
        });
    anims[1]->addClip(starter);
    anims[1]->setTrigger("starter");
    for (int i = 0; i < 3; ++i) scene.frame(kFrame);  // the event fires in the third frame
    EXPECT_FLOAT_EQ(before->rect().x, 0.0f) << "made earlier: its first step is in the next frame";
    EXPECT_NEAR(after->rect().x, 1.0f, 1e-3f) << "made later: stepped in the frame that started it";
    scene.frame(kFrame);
    EXPECT_NEAR(before->rect().x, 1.0f, 1e-3f);
    EXPECT_NEAR(after->rect().x, 2.0f, 1e-3f);

    // A stopped animator wants no frames; one on a hidden object neither.
    anims[0]->stop();
    after->setActive(false);
    for (int i = 0; i < 10; ++i) scene.frame(kFrame);  // the starter clip ends
    EXPECT_FALSE(scene.needsFrames());
    EXPECT_TRUE(std::isinf(scene.secondsUntilNextFrame()));
    after->setActive(true);
    EXPECT_EQ(scene.secondsUntilNextFrame(), 0.0);
}

TEST(Animation, LoopingClipFiresItsEventsEveryLap) {
    Animated a;
    AnimationClip glow;
    glow.name = "glow";
    glow.loop = true;
    glow.length = 0.5f;
    glow.event(0.0f, a.note("lap"));
    a.animator->addClip(glow);
    a.animator->setTrigger("glow");
    a.frames(61);  // laps start at 0, 0.5, 1.0
    EXPECT_EQ(a.fired.size(), 3u);
    EXPECT_TRUE(a.animator->playing());
    a.animator->stop();
    EXPECT_FALSE(a.scene.needsFrames());
}

// A look ahead: peek(dt) gives the very values advance(dt) then sets (the final ones once dt
// reaches the end) and changes nothing; it declines when the advance would fire an event or
// start a looping clip's next lap.
TEST(Animation, PeekGivesWhatTheAdvanceSetsAndDeclinesEventsAndLaps) {
    Animated a;
    a.object->setRect({100, 200, 50, 60});
    AnimationClip clip;
    clip.name = "move";
    clip.tween(TweenProperty::Scale, 0.0f, 0.1f, 1.0f, 1.3f, Ease::OutQuad)
        .tween(TweenProperty::Scale, 0.1f, 0.2f, 1.3f, 1.0f, Ease::InOutQuad)
        .tween(TweenProperty::X, 0.05f, 0.2f, 0.0f, 40.0f, Ease::OutBack, true)
        .tween(TweenProperty::Alpha, 0.0f, 0.3f, 0.2f, 1.0f)
        .event(0.2f, a.note("half"));
    a.animator->addClip(clip);
    a.animator->setTrigger("move");
    Rect r;
    Vec2 s;
    float alpha = 0.0f;
    int peeked = 0;
    for (int frame = 0; frame < 30 && a.animator->playing(); ++frame) {
        const Rect rectBefore = a.object->rect();
        const Vec2 scaleBefore = a.object->localScale();
        EXPECT_NEAR(a.animator->secondsLeft(), 0.3f - a.animator->clipTime(), 1e-6f);
        for (int ahead = 1; ahead <= 3; ++ahead) {
            const float t = a.animator->clipTime() + kFrame * static_cast<float>(ahead);
            const bool crossesEvent = t >= 0.2f - 1e-4f && a.animator->clipTime() < 0.2f - 1e-4f;
            EXPECT_EQ(a.animator->peek(kFrame * static_cast<float>(ahead), r, s, alpha), !crossesEvent)
                << "frame " << frame << ", " << ahead << " ahead";
        }
        const bool peekable = a.animator->peek(kFrame, r, s, alpha);
        EXPECT_EQ(a.object->rect(), rectBefore) << "a peek leaves the object as it is";
        EXPECT_EQ(a.object->localScale(), scaleBefore);
        a.frames(1);
        if (!peekable) continue;
        ++peeked;
        EXPECT_EQ(r, a.object->rect()) << "frame " << frame;
        EXPECT_EQ(s, a.object->localScale()) << "frame " << frame;
        EXPECT_EQ(alpha, a.object->alpha()) << "frame " << frame;
    }
    EXPECT_GE(peeked, 16) << "the end frame too";
    EXPECT_FALSE(a.animator->playing());
    EXPECT_EQ(a.fired.size(), 1u) << "the event fired once, peeks or not";
    EXPECT_FALSE(a.animator->peek(kFrame, r, s, alpha)) << "nothing plays";
    EXPECT_EQ(a.animator->secondsLeft(), 0.0f);

    // An event at 0 belongs to the first advance; a looping clip's next lap is not looked past.
    AnimationClip lap;
    lap.name = "lap";
    lap.loop = true;
    lap.length = 0.1f;
    lap.tween(TweenProperty::Alpha, 0.0f, 0.1f, 0.0f, 1.0f).event(0.0f, a.note("lap"));
    a.animator->addClip(lap);
    a.animator->setTrigger("lap");
    EXPECT_FALSE(a.animator->peek(kFrame, r, s, alpha)) << "the event at 0 is due";
    a.frames(1);
    EXPECT_TRUE(a.animator->peek(kFrame, r, s, alpha));
    EXPECT_FALSE(a.animator->peek(0.1f, r, s, alpha)) << "the next lap";
    EXPECT_TRUE(std::isinf(a.animator->secondsLeft()));
}

TEST(Animation, EasesStartAndEndAtTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(applyEase(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(applyEase(e, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(applyEase(e, -3.0f), 0.0f);
        EXPECT_FLOAT_EQ(applyEase(e, 9.0f), 1.0f);
    }
    EXPECT_GT(applyEase(Ease::OutBack, 0.8f), 1.0f) << "overshoots";
}

}  // namespace
}  // namespace ninesquare
