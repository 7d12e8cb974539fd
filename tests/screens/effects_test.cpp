// The transient effects: the start countdown that releases the game, the floating text and the
// timed self-removal of objects.
#include "screens/effects.h"
#include "tests/screens/nav_fixture.h"

#include <algorithm>

namespace ninesquare::testing {
namespace {

using EffectsTest = NavFixture;

// The player comes back to the puzzle selection with the countdown hidden. The test activates the
// countdown panel by hand and then lets frames alone drive it, so each hand-over and the final
// release must come from the steps themselves.
TEST_F(EffectsTest, TheCountdownRunsStepByStepAndItsLastStepReleasesTheGame) {
    returningPlayer();
    start();
    ASSERT_TRUE(shown("zorlukSecPanel"));
    EXPECT_FALSE(shown("gameStartingCounterPanel")) << "the game keeps its countdown hidden";
    // Shown as scene data would show it: the steps follow one another.
    g->isGamePlaying = false;
    // Both flags are cleared first, so that finding them true at the end shows the last step set
    // them and not the start-up.
    g->isGameStarting = false;
    object("gameStartingCounterPanel").setActive(true);
    frames(1);
    EXPECT_TRUE(shown("gameStartingCounter.3"));
    EXPECT_FALSE(shown("gameStartingCounter.2"));
    std::vector<std::string> seen;
    // The loop ends when the panel hides itself; the limit of 360 frames only keeps a stuck
    // countdown from hanging the run. Each name is recorded once, at its first sighting, so a step
    // visible for many frames still gives one entry and the order stays comparable.
    for (int i = 0; i < 6 * 60 && shown("gameStartingCounterPanel"); ++i) {
        for (const char* step : {"gameStartingCounter.3", "gameStartingCounter.2", "gameStartingCounter.1",
                                 "PanelGameStartingCounter_Start_Text"})
            if (shown(step) && std::find(seen.begin(), seen.end(), step) == seen.end()) seen.push_back(step);
        // This is checked before the frame advances, so on the frame that closes the panel the
        // loop condition fails first and the released game is not tested here.
        EXPECT_FALSE(g->isGamePlaying) << "play waits for the last step";
        frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"gameStartingCounter.3", "gameStartingCounter.2", "gameStartingCounter.1",
                                              "PanelGameStartingCounter_Start_Text"}));
    EXPECT_EQ(text("PanelGameStartingCounter_Start_Text").text(), "Start");
    EXPECT_FALSE(shown("gameStartingCounterPanel"));
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_FALSE(g->isMenuActive);
    EXPECT_TRUE(shown("zorlukSecPanel")) << "the last step does not look at the other panels";
}

TEST_F(EffectsTest, ACountdownStepOnlyKnowsItsSuccessor) {
    returningPlayer();
    startAndPlay();
    GameObject& panel = object("gameStartingCounterPanel");
    panel.setActive(true);
    GameObject& first = object("gameStartingCounter.3");
    GameObject& last = object("PanelGameStartingCounter_Start_Text");
    // A chain of two: the first step hands straight to the last.
    first.getComponent<StartingCounter>()->sonrakiGameObj = &last;
    // Play was running after startAndPlay, so it is stopped here; otherwise the later checks could
    // not tell a step that releases the game from one that leaves it alone.
    g->isGamePlaying = false;
    first.getComponent<StartingCounter>()->sonrakiGameObjyiBaslat();
    EXPECT_TRUE(last.activeSelf());
    EXPECT_EQ(last.getComponent<Animator>()->currentClip(), "TMbuyuVeYokOlStartYazisi");
    first.getComponent<StartingCounter>()->GameObjyiKapat();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(panel.activeSelf()) << "a step with a successor does not end the countdown";
    EXPECT_FALSE(g->isGamePlaying);
    // The last step has nothing to start.
    last.getComponent<StartingCounter>()->sonrakiGameObjyiBaslat();
    // With no successor, closing the step also hides the panel and starts play. The same call on
    // the first step hid that step alone, because its successor was set.
    last.getComponent<StartingCounter>()->GameObjyiKapat();
    EXPECT_FALSE(last.activeSelf());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(EffectsTest, AFloatingTextShownAgainRestartsWithTheNewText) {
    returningPlayer();
    startAndPlay();
    g->TMTextGoster("first");
    play(1.0f);
    ASSERT_TRUE(shown("gosterileceYazi_Text_GmObj"));
    g->TMTextGoster("second");
    EXPECT_EQ(text("gosterileceYazi_Text_TMP").text(), "second");
    const Animator& anim = *object("gosterileceYazi_Text_GmObj").getComponent<Animator>();
    EXPECT_EQ(anim.currentClip(), "TMbuyuVeYokOl");
    // A text that merely changed its wording would stand near 1.0 in its clip here; a value under
    // 0.05 shows that the clip began again.
    EXPECT_LT(anim.clipTime(), 0.05f);
    // This is about two seconds after the first request but one after the second, so the text must
    // still be up. The next 1.5 seconds bring it to 2.5 after the restart, past the end of its
    // clip.
    play(1.0f);
    EXPECT_TRUE(shown("gosterileceYazi_Text_GmObj")) << "the restarted text runs its whole course";
    play(1.5f);
    EXPECT_FALSE(shown("gosterileceYazi_Text_GmObj"));
}

TEST_F(EffectsTest, TheLevelUpTextLeavesTheScoreRowsInView) {
    returningPlayer();
    startAndPlay();
    for (CellRef c : emptyCells()) place(c, solution(c));
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    ASSERT_EQ(text("gosterileceYazi_Text_TMP").text(), "You Leveled Up");
    play(0.5f);
    ASSERT_TRUE(shown("gosterileceYazi_Text_GmObj"));
    const Rect pill = object("gosterileceYazi_Text_GmObj").worldRect();
    const Rect rows = object("oyunBittiPanelilkTest").worldRect();
    const Rect card = object("panelOyunBittiPuanli.card").worldRect();
    // The pill's far edge on the y axis may touch the near edge of the rows but not pass it.
    EXPECT_LE(pill.y + pill.h, rows.y);
    EXPECT_LE(pill.y + pill.h, card.y) << "not even the card's top is covered";
}

TEST_F(EffectsTest, DestroyRemovesItsObjectAfterItsDelayOrNever) {
    returningPlayer();
    startAndPlay();
    struct Case {
        float delay;
        int framesUntilGone;  // -1: never
    };
    // A negative delay means never, zero means the next frame, and 0.5 means 31 frames: thirty at
    // sixty frames a second, plus one.
    const Case cases[] = {{-1.0f, -1}, {0.0f, 1}, {0.5f, 31}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.delay);
        // The scene owns the object. Once it has been removed this reference dangles, so it is
        // used again only in the case where the object stays.
        GameObject& o = *scene->createObject("temporary", &scene->root());
        o.addComponent<Destroy>(k.delay);
        int gone = -1;
        for (int i = 1; i <= 120; ++i) {
            frames(1);
            if (scene->find("temporary") == nullptr) {
                gone = i;
                break;
            }
        }
        if (k.framesUntilGone < 0) {
            EXPECT_EQ(gone, -1);
            // The surviving object is removed by hand because each case looks its object up by the
            // same name; a leftover would be found in the next case and look like one that never
            // goes.
            scene->destroy(&o);
            frames(1);
        } else {
            EXPECT_GE(gone, 1);
            // One extra frame is tolerated, so the delay of 0.5 passes when the object is gone by
            // frame 32.
            EXPECT_LE(gone, k.framesUntilGone + 1);
        }
    }
}

}  // namespace
}  // namespace ninesquare::testing
