// The house adverts as the renderer draws them: the banner strip under the digit pad and the
// full-screen card, in both themes, checked at chosen pixels (the frames are written beside the
// test for a look).
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "tests/play/play_fixture.h"

#include <filesystem>

namespace ninesquare::testing {
namespace {

class AdvertRender : public PlayFixture, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() { text_ = new TextService(); }
    static void TearDownTestSuite() {
        delete text_;
        text_ = nullptr;
    }
    OffscreenCanvas& draw(const std::string& name) {
        if (!canvas_) canvas_ = std::make_unique<OffscreenCanvas>(*text_);
        std::filesystem::create_directories(NINESQUARE_RENDER_OUT);
        std::string error;
        EXPECT_TRUE(canvas_->savePng(*scene, std::string(NINESQUARE_RENDER_OUT) + "/" + name + ".png", &error)) << error;
        return *canvas_;
    }
    // Whether a box around (x, y) holds a pixel darker than `limit` on every channel.
    static bool hasInk(const OffscreenCanvas& c, int x, int y, int half, int limit) {
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                const auto p = c.pixel(x + dx, y + dy);
                if (p[0] < limit && p[1] < limit && p[2] < limit) return true;
            }
        return false;
    }
    static int brightness(std::array<int, 4> p) { return (p[0] + p[1] + p[2]) / 3; }

    static TextService* text_;
    std::unique_ptr<OffscreenCanvas> canvas_;
};

TextService* AdvertRender::text_ = nullptr;

TEST_P(AdvertRender, TheBannerUnderThePadAndTheCardOverEverything) {
    const bool dark = GetParam() == 2;
    store.setInt("tema", GetParam());
    startGame();
    frames(150);
    const std::string theme = dark ? "dark" : "light";
    OffscreenCanvas& c = draw("advert_banner_" + theme);
    ASSERT_TRUE(c.ok());
    // The strip fills the bottom edge in the panels' secondary colour of the theme, with its
    // orange badge; the pad above it is untouched.
    const auto strip = c.pixel(1000, 1914);
    if (dark)
        EXPECT_LT(brightness(strip), 120);
    else
        EXPECT_GT(brightness(strip), 220);
    const Rect badge = object("reklamBanner.badge").worldRect();
    const auto orange = c.pixel(static_cast<int>(badge.x + 6), static_cast<int>(badge.y + badge.h / 2));
    EXPECT_GT(orange[0], 200);
    EXPECT_LT(orange[2], 120);
    const Rect pad = object("pad:5").worldRect();
    EXPECT_LE(pad.y + pad.h, object("reklamBanner").worldRect().y);

    fillAllBut({});
    press("panelOyunBittiPuanli:2");
    ASSERT_TRUE(shown("reklamKart"));
    OffscreenCanvas& card = draw("advert_card_" + theme);
    // The navy backdrop covers the board; the inner card follows the theme and carries the tip.
    const auto back = card.pixel(20, 960);
    EXPECT_LT(back[0], 60);
    EXPECT_GT(back[2], 60);
    const Rect inner = object("reklamKart.card").worldRect();
    const auto face = card.pixel(static_cast<int>(inner.x + 30), static_cast<int>(inner.y + inner.h / 2));
    if (dark)
        EXPECT_LT(brightness(face), 90);
    else
        EXPECT_GT(brightness(face), 240);
    const Rect tip = object("reklamKart.text").worldRect();
    if (!dark) {
        EXPECT_TRUE(hasInk(card, static_cast<int>(tip.x + tip.w / 2), static_cast<int>(tip.y + tip.h / 2), 120, 140));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, AdvertRender, ::testing::Values(1, 2));

}  // namespace
}  // namespace ninesquare::testing
