// An exception that escapes game code stops at the engine's boundary: the frame and every later
// one run, the rest of the scene keeps working, and whoever asked is told.
#include "platform/engine/engine.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

class Counter : public Behaviour {
public:
    int updates = 0;
    bool throwOnce = false;
    void update(float) override {
        ++updates;
        if (throwOnce) {
            throwOnce = false;
            throw std::out_of_range("vector::at");
        }
    }
};

TEST(Faults, EveryBoundaryCatchesAndTheSceneGoesOn) {
    Scene scene;
    std::vector<std::string> told;
    scene.setOnFault([&](const std::string& what) { told.push_back(what); });
    LogCapture log;

    auto* first = scene.createObject("first")->addComponent<Counter>();
    auto* second = scene.createObject("second")->addComponent<Counter>();
    int clicks = 0;
    GameObject* button = scene.createObject("button");
    button->setRect(Rect{0, 0, 100, 100});
    button->addComponent<Button>([&] {
        ++clicks;
        throw std::runtime_error("a handler failed");
    });
    scene.frame(1.0f / 60.0f);

    // A frame step: the behaviour after it still runs in the same frame.
    first->throwOnce = true;
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(second->updates, 2);
    // A press, by name and by a tap.
    EXPECT_TRUE(scene.press(*button));
    EXPECT_EQ(scene.click(50, 50), button);
    EXPECT_EQ(clicks, 2);
    // A delayed call, and something thrown that is no std::exception.
    bool after = false;
    scene.invoke(0.0f, [] { throw 42; });
    scene.invoke(0.0f, [&] { after = true; });
    scene.frame(1.0f / 60.0f);
    EXPECT_TRUE(after) << "the next delayed call still runs";
    // A routine.
    scene.startRoutine(std::vector<std::function<void()>>{[] {}, [] { throw std::logic_error("routine"); }});
    scene.frame(1.0f / 60.0f);
    scene.frame(1.0f / 60.0f);

    EXPECT_EQ(told, (std::vector<std::string>{"vector::at", "a handler failed", "a handler failed",
                                              "an exception of no standard type", "routine"}));
    EXPECT_EQ(scene.faultCount(), 5u);
    EXPECT_TRUE(log.contains("uncaught error in a frame step: vector::at; the game goes on"));
    EXPECT_TRUE(log.contains("uncaught error in a press: a handler failed; the game goes on"));
    // Frames go on as usual.
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(first->updates, 6);
    EXPECT_EQ(second->updates, 6);
}

TEST(Faults, AFailingFaultHandlerIsNoSecondFault) {
    Scene scene;
    scene.setOnFault([](const std::string&) { throw std::runtime_error("again"); });
    scene.invoke(0.0f, [] { throw std::runtime_error("first"); });
    LogCapture log;
    scene.frame(1.0f / 60.0f);
    scene.frame(1.0f / 60.0f);
    EXPECT_TRUE(log.contains("the fault handler failed too"));
    EXPECT_EQ(scene.faultCount(), 1u);
}

}  // namespace
}  // namespace ninesquare
