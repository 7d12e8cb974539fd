// The desktop's clipboard through SDL: the shared text arrives exactly as the game put it.
// Runs on SDL's display-less video driver, so no screen is needed.
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ninesquare {
namespace {

class SdlClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        up_ = true;
    }
    void TearDown() override {
        if (up_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static std::string clipboard() {
        char* text = SDL_GetClipboardText();
        std::string out = text != nullptr ? text : "";
        SDL_free(text);
        return out;
    }
    bool up_ = false;
};

TEST_F(SdlClipboardTest, TheSharedTextArrivesExactly) {
    SdlClipboard board;
    ClipboardShareSheet sheet(board);
    const ShareRequest request{"Sudoku Oyunu", "Bu Sudoku çok güzel. İndirmek için tıklayın. https://example.org/app?id=ninesquare",
                               "Share Via"};
    EXPECT_EQ(sheet.share(request), ShareSheet::Outcome::Clipboard);
    EXPECT_EQ(clipboard(), "Sudoku Oyunu\n" + request.text);
    // A second share replaces the first.
    EXPECT_EQ(sheet.share({"S", "T", "Share Via"}), ShareSheet::Outcome::Clipboard);
    EXPECT_EQ(clipboard(), "S\nT");
}

}  // namespace
}  // namespace ninesquare
