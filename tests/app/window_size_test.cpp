// The window's starting size: the default shrinks to fit a small screen, an asked size stands;
// a saved placement comes back only onto a screen that is still there.
#include "platform/sdl/app.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

// Runs tables of screens through startingWindowSize, and tables of saved rectangles through
// startingWindowPlacement, which also decides whether to centre and on which screen. An asked size
// comes in as --size text through parseAppOptions, so those tests follow it from the argument to
// the window. Options left as AppOptions{} stand for a plain start.
struct ScreenCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    const char* name;
    int usableW, usableH;
    int width, height;
};

class DefaultWindowSizeTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DefaultWindowSizeTest, TheDefaultKeepsItsShapeAndFitsTheScreenWithItsFrame) {
    const ScreenCase& c = GetParam();
    const WindowSize size = startingWindowSize(AppOptions{}, c.usableW, c.usableH);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
}

// The expected sizes leave 32 pixels of width and 64 of height for the frame and keep 9:16,
// rounded down. For laptop, 768 - 64 = 704 and 704 * 9 / 16 = 396. In narrow the width decides:
// 300 - 32 = 268, which gives a height of 476. The tiny row stops at 180x320, though its screen is
// only 300 high.
INSTANTIATE_TEST_SUITE_P(Screens, DefaultWindowSizeTest,
                         ::testing::Values(ScreenCase{"fullHd", 1920, 1040, 540, 960},
                                           ScreenCase{"portraitScreen", 1080, 1920, 540, 960},
                                           ScreenCase{"laptop", 1366, 768, 396, 704},
                                           ScreenCase{"laptopWithPanel", 1366, 728, 373, 664},
                                           ScreenCase{"narrow", 300, 2000, 268, 476},
                                           ScreenCase{"tiny", 200, 300, 180, 320},
                                           ScreenCase{"unknown", 0, 0, 540, 960}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(WindowSizeTest, ASizeAskedOnTheCommandLineStandsOnAnyScreen) {
    AppOptions options;
    std::string message;
    ASSERT_EQ(parseAppOptions({"--size", "800x1400"}, options, message), ParseOutcome::Run) << message;
    EXPECT_TRUE(options.windowSizeGiven);
    // This screen cuts the default to 396x704, so an unchanged 800x1400 shows that no shrinking
    // took place.
    const WindowSize size = startingWindowSize(options, 1366, 768);
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 1400);
    AppOptions plain;
    ASSERT_EQ(parseAppOptions({"--prefs", "/tmp/x.db"}, plain, message), ParseOutcome::Run) << message;
    EXPECT_FALSE(plain.windowSizeGiven);
}

struct PlacementCase {
    const char* name;
    std::optional<ScreenRect> saved;
    const char* size;  // --size, or nullptr
    ScreenRect rect;   // x and y only when not centred
    bool centred;
    int screen;
};

// A laptop at the origin and a portrait monitor to its left, a little higher.
const std::vector<ScreenRect> kScreens{{0, 0, 1366, 728}, {-1080, -200, 1080, 1880}};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, ASavedPlacementGoesBackOntoAScreenThatIsThere) {
    const PlacementCase& c = GetParam();
    AppOptions options;
    std::string message;
    if (c.size) {
        ASSERT_EQ(parseAppOptions({"--size", c.size}, options, message), ParseOutcome::Run) << message;
    }
    const WindowPlacement p = startingWindowPlacement(options, c.saved, kScreens);
    EXPECT_EQ(p.centred, c.centred);
    EXPECT_EQ(p.rect.width, c.rect.width);
    EXPECT_EQ(p.rect.height, c.rect.height);
    if (!c.centred) {
        EXPECT_EQ(p.rect.x, c.rect.x);
        EXPECT_EQ(p.rect.y, c.rect.y);
        EXPECT_EQ(p.screen, c.screen);
    }
}

// A window goes to the screen it overlaps most and is slid inside it: 1366 - 400 = 966 for
// halfOffTheRightEdge, and -540 for mostlyOnTheOtherScreen, where 500 of 540 columns lie left of
// 0. A saved side longer than the screen is cut on its own, 960 to 728 - 64 = 664, while 700 fits
// in 728 and stays. An asked 1400 is not cut but moved up to y 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    ::testing::Values(
        PlacementCase{"noneSaved", std::nullopt, nullptr, {0, 0, 373, 664}, true, 0},
        PlacementCase{"fitsAsItIs", ScreenRect{100, 20, 400, 650}, nullptr, {100, 20, 400, 650}, false, 0},
        PlacementCase{"landscapeKept", ScreenRect{50, 10, 1200, 700}, nullptr, {50, 10, 1200, 700}, false, 0},
        PlacementCase{"onTheSecondScreen", ScreenRect{-1000, -150, 540, 960}, nullptr, {-1000, -150, 540, 960}, false, 1},
        PlacementCase{"halfOffTheRightEdge", ScreenRect{1200, 100, 400, 600}, nullptr, {966, 100, 400, 600}, false, 0},
        PlacementCase{"mostlyOnTheOtherScreen", ScreenRect{-500, 100, 540, 600}, nullptr, {-540, 100, 540, 600}, false, 1},
        // Saved on a bigger monitor, now on the laptop only: shrunk to fit, frame and all.
        PlacementCase{"tallerThanTheScreen", ScreenRect{10, 0, 540, 960}, nullptr, {10, 0, 540, 664}, false, 0},
        PlacementCase{"offEveryScreen", ScreenRect{3000, 100, 540, 960}, nullptr, {0, 0, 373, 664}, true, 0},
        PlacementCase{"belowEveryScreen", ScreenRect{100, 1900, 540, 960}, nullptr, {0, 0, 373, 664}, true, 0},
        PlacementCase{"sizeAskedWins", ScreenRect{100, 20, 400, 650}, "600x700", {100, 20, 600, 700}, false, 0},
        PlacementCase{"sizeAskedBiggerThanTheScreen", ScreenRect{100, 20, 400, 650}, "800x1400", {100, 0, 800, 1400}, false, 0},
        PlacementCase{"sizeAskedNoneSaved", std::nullopt, "800x1400", {0, 0, 800, 1400}, true, 0}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(WindowPlacementTest, WithoutScreensTheDefaultIsCentred) {
    // With no screen to match, the saved 400x600 is dropped as well, and the default keeps its
    // full size.
    const WindowPlacement p = startingWindowPlacement(AppOptions{}, ScreenRect{10, 10, 400, 600}, {});
    EXPECT_TRUE(p.centred);
    EXPECT_EQ(p.rect.width, 540);
    EXPECT_EQ(p.rect.height, 960);
}

}  // namespace
}  // namespace ninesquare
