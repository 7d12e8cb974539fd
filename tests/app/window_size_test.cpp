// The window's starting size: the default shrinks to fit a small screen, an asked size stands.
#include "platform/sdl/app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ninesquare {
namespace {

struct ScreenCase {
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
    const WindowSize size = startingWindowSize(options, 1366, 768);
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 1400);
    AppOptions plain;
    ASSERT_EQ(parseAppOptions({"--prefs", "/tmp/x.db"}, plain, message), ParseOutcome::Run) << message;
    EXPECT_FALSE(plain.windowSizeGiven);
}

}  // namespace
}  // namespace ninesquare
