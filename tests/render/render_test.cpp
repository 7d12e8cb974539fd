// Frames of small scenes drawn headless through the software renderer, checked at chosen pixels.
#include "platform/engine/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/shapes.h"
#include "platform/draw/sprites.h"
#include "platform/sdl/text_service.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ninesquare {
namespace {

using Px = std::array<int, 4>;

// A scene on a black camera, drawn at the canvas's own size (one pixel per unit).
struct Fixture {
    Scene scene;
    // Set by the constructor and not deleted here; image() puts its objects under it unless given
    // another parent.
    GameObject* root;
    TextService text;
    // Members are initialised in declaration order and destroyed in reverse, so `text` has to stay
    // above the canvas that is built from it.
    OffscreenCanvas canvas{text};

    // The root sits at 0,0 with the canvas's size, so the rects of its direct children read as
    // canvas pixels. On the black background an untouched pixel has grey 0.
    Fixture() {
        root = scene.createObject("camera");
        root->setRect({0, 0, kCanvasWidth, kCanvasHeight});
        root->addComponent<Camera>()->setBackgroundColor({0, 0, 0, 1});
    }
    // The rect is relative to the parent, so pass a parent only when its offset, scale or alpha
    // should reach the image. The returned component lets the caller set the radius or switch it
    // off.
    Image* image(const std::string& name, Rect r, Color c, const std::string& sprite = {}, GameObject* parent = nullptr) {
        GameObject* o = scene.createObject(name, parent ? parent : root);
        o->setRect(r);
        return o->addComponent<Image>(c, sprite);
    }
    // Redraws the whole scene on each call, so it sees changes made since the last one. Loops over
    // many pixels should draw once and use canvas.pixel() instead.
    Px at(int x, int y) {
        canvas.draw(scene);
        return canvas.pixel(x, y);
    }
};

// The integer mean of the colour channels, alpha left out. It is 255 only when all three are 255:
// {255, 255, 254} gives 254, and pure red gives 85.
int grey(const Px& p) { return (p[0] + p[1] + p[2]) / 3; }

TEST(Render, RoundedBoxesAreFilledInsideClearAtTheCornersAndSoftOnTheArc) {
    // Small boxes use one whole mask, large ones corner tiles: both must look the same.
    struct Case {
        Rect r;
        float radius;
    };
    for (const Case& c : {Case{{100, 100, 120, 100}, 30}, Case{{100, 100, 600, 500}, 40}}) {
        SCOPED_TRACE(c.r.w);
        Fixture f;
        f.image("box", c.r, {1, 1, 1, 1})->setCornerRadius(c.radius);
        const int x0 = static_cast<int>(c.r.x), y0 = static_cast<int>(c.r.y);
        // The last column and row inside the box, not one past it: 100 + 120 - 1 = 219.
        const int x1 = static_cast<int>(c.r.x + c.r.w) - 1, y1 = static_cast<int>(c.r.y + c.r.h) - 1;
        EXPECT_EQ(grey(f.at(x0 + static_cast<int>(c.r.w) / 2, y0 + static_cast<int>(c.r.h) / 2)), 255);
        EXPECT_EQ(grey(f.at(x0, y0 + static_cast<int>(c.r.h) / 2)), 255) << "straight edge is crisp";
        EXPECT_EQ(grey(f.at(x0 - 1, y0 + static_cast<int>(c.r.h) / 2)), 0);
        // A corner pixel is well outside the arc: with radius 30 it lies about 30 * 1.41 - 30 = 12
        // pixels beyond it.
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) EXPECT_EQ(grey(f.at(x, y)), 0) << x << "," << y;
        // Along the diagonal of the top-left corner: fully out, then soft, then fully in.
        bool soft = false;
        // The diagonal crosses the arc about 0.29 * radius in, near k = 9 for radius 30. A step is
        // 1.4 pixels long, so only one soft pixel is asked for.
        for (int k = 0; k < static_cast<int>(c.radius); ++k) {
            const int g = grey(f.at(x0 + k, y0 + k));
            soft = soft || (g > 0 && g < 255);
        }
        EXPECT_TRUE(soft) << "the arc is anti-aliased";
        // This pixel touches the centre of the corner's arc, so it must be fully covered.
        EXPECT_EQ(grey(f.at(x0 + static_cast<int>(c.radius), y0 + static_cast<int>(c.radius))), 255);
    }
}

// The reference drawing: `source` tinted with c and blended at dst by SDL's software renderer.
bool sdlTintedCopy(SDL_Renderer* r, SDL_Surface* source, Color c, SDL_Rect dst) {
    // Colours become bytes through Color::toByte, so this side rounds them by the same rule
    // wherever a test needs a colour as bytes.
    const auto byte = [](float v) { return static_cast<Uint8>(Color::toByte(v)); };
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, source);
    if (t == nullptr) return false;
    // Blend mode and tint belong to the texture and must be set before the copy, which uses them
    // as they stand at that moment.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t, byte(c.a));
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_DestroyTexture(t);
    // SDL may queue drawing commands; presenting carries them out, so the target surface's pixels
    // can be read afterwards.
    SDL_RenderPresent(r);
    return true;
}

// How many rows of two surfaces of one size hold different pixels.
int rowsThatDiffer(const SDL_Surface* a, const SDL_Surface* b) {
    int differ = 0;
    // Compares w * 4 bytes of a row rather than the pitch, so padding at the end of a row can't
    // count as a difference. Both surfaces must have 4 bytes a pixel, and b must be at least as
    // large as a.
    for (int y = 0; y < a->h; ++y)
        differ += std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                              static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0;
    return differ;
}

// The renderer draws a rounded box as corner tiles and plain fills; every pixel must be the one
// the box's whole coverage mask, tinted and blended in one copy, gives over the same stripes.
TEST(Render, RoundedBoxesDrawnInPartsGiveTheirWholeMasksPixels) {
    struct Case {
        int w, h, radius, rim;
    };
    // Among these are full circles (40x40, radius 20), a rim wider than the radius (52x52, 3 and
    // 4), square corners with a rim (30x30, 0 and 4) and a rim that leaves a middle only 2 pixels
    // wide (64 - 2 * 31).
    const Case cases[] = {{52, 52, 3, 0},   {52, 52, 3, 4},   {53, 41, 7, 0},    {160, 161, 20, 0}, {300, 90, 30, 0},
                          {40, 40, 20, 0},  {40, 40, 20, 5},  {12, 9, 2, 1},     {9, 9, 3, 3},      {7, 30, 3, 0},
                          {104, 104, 5, 7}, {220, 64, 14, 2}, {64, 220, 31, 31}, {30, 30, 0, 4}};
    // Alpha 254 is one step below opaque: drawing it as a plain overwrite instead of a blend would
    // show up as a difference.
    const Color colours[] = {{1, 1, 1, 1}, {51 / 255.0f, 102 / 255.0f, 204 / 255.0f, 1}, {0, 0, 0, 100 / 255.0f},
                             {1, 200 / 255.0f, 0, 37 / 255.0f}, {0.2f, 0.9f, 0.4f, 254 / 255.0f}};
    // Large enough for every case at its offset of 13,7: the widest box ends at 313 and the
    // tallest at 227, so no edge is cut off.
    const int W = 360, H = 260;
    const Color stripeColours[] = {{0.9f, 0.1f, 0.2f, 1}, {0.1f, 0.8f, 0.9f, 1}, {0.5f, 0.5f, 0.1f, 1}};
    const auto byte = [](float v) { return static_cast<Uint8>(Color::toByte(v)); };
    for (const Case& k : cases) {
        for (const Color& c : colours) {
            SurfacePtr a(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888));
            SurfacePtr b(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888));
            SDL_Renderer* rb = SDL_CreateSoftwareRenderer(b.get());
            ASSERT_TRUE(rb);
            TextService text;
            {
                SceneRenderer renderer(a.get(), text);
                DisplayList list;
                fitCanvas(list, W, H);
                list.background = {0.3f, 0.3f, 0.3f, 1};
                // PixelRect holds edges, with the right and bottom ones excluded. The clip is the
                // whole target, so only the box's own shape limits what is drawn.
                const auto item = [&](PixelRect r, Color col, int radius, int rim) {
                    DrawItem d;
                    d.rect = r;
                    d.clip = list.whole();
                    d.color = col;
                    d.radius = radius;
                    d.rim = rim;
                    list.items.push_back(d);
                };
                // Stripes cover rows 10-49, 90-129 and 170-209. A box starting at row 7 therefore
                // lies over both background and stripe, and a wrong blend can't hide behind one
                // flat colour.
                for (int i = 0; i < 3; ++i) item({0, 10 + 80 * i, W, 50 + 80 * i}, stripeColours[i], 0, 0);
                const int x0 = 13, y0 = 7;
                item({x0, y0, x0 + k.w, y0 + k.h}, c, k.radius, k.rim);
                // The second argument lists the areas to draw; here a single one covers
                // everything.
                renderer.execute(list, {list.whole()});

                // The same stripes, then the whole mask in one blended copy.
                SDL_SetRenderDrawBlendMode(rb, SDL_BLENDMODE_NONE);
                // The same colour as list.background, written without blending so that both
                // surfaces start from equal pixels.
                SDL_SetRenderDrawColor(rb, byte(0.3f), byte(0.3f), byte(0.3f), 255);
                SDL_RenderFillRect(rb, nullptr);
                for (int i = 0; i < 3; ++i) {
                    const Color& s = stripeColours[i];
                    SDL_SetRenderDrawColor(rb, byte(s.r), byte(s.g), byte(s.b), 255);
                    // SDL_Rect takes a size where PixelRect takes an edge: rows 10 to 50 become a
                    // height of 40.
                    const SDL_Rect r{0, 10 + 80 * i, W, 40};
                    SDL_RenderFillRect(rb, &r);
                }
                // The radius is held to half the short side, and a rim that would meet itself in
                // the middle becomes 0. The cases listed stay inside both limits: rim 31 on a
                // 64-wide box gives 62, still under 64.
                SurfacePtr mask = makeRoundedRectMask(k.w, k.h, static_cast<float>(std::min(k.radius, std::min(k.w, k.h) / 2)),
                                                      static_cast<float>(2 * k.rim >= std::min(k.w, k.h) ? 0 : k.rim));
                ASSERT_TRUE(sdlTintedCopy(rb, mask.get(), c, {x0, y0, k.w, k.h}));
            }
            EXPECT_EQ(rowsThatDiffer(a.get(), b.get()), 0) << k.w << "x" << k.h << " radius " << k.radius << " rim " << k.rim << " colour "
                                 << c.toBytes()[0] << "," << c.toBytes()[1] << "," << c.toBytes()[2] << ","
                                 << c.toBytes()[3] << ": rows that differ";
            // The software renderer draws into b's surface, so it goes first; b frees the surface
            // at the end of this pass.
            SDL_DestroyRenderer(rb);
        }
    }
}

// Drawn in small areas, as damage is, the rows of a box that a later opaque box paints over the
// whole width of are left out; every pixel must still be the one SDL gives drawing each item
// whole, in order.
TEST(Render, WhatLaterOpaqueBoxesPaintOverIsLeftOutWithTheSamePixels) {
    const int W = 360, H = 260;
    struct Box {
        PixelRect r;
        Color c;
        int radius;
    };
    // The order is the drawing order. In rows 90 to 109 the opaque band hides the four boxes
    // before it across the whole width, while the see-through box after it must still be blended
    // there.
    const Box boxes[] = {
        {{0, 20, W, 200}, {0.1f, 0.2f, 0.9f, 100 / 255.0f}, 0},  // see-through, under everything
        {{30, 40, 250, 180}, {0.8f, 0.3f, 0.1f, 1}, 0},          // opaque, partly under the covers
        {{0, 60, W, 120}, {1, 1, 0, 37 / 255.0f}, 0},            // see-through across the first cover
        {{10, 50, 350, 150}, {0.2f, 0.7f, 0.3f, 1}, 12},         // an opaque rounded cover
        {{0, 90, W, 110}, {0.9f, 0.9f, 0.9f, 1}, 0},             // an opaque band across all
        {{100, 0, 200, H}, {0, 0, 0, 200 / 255.0f}, 6},          // see-through, rounded, on top
    };
    const auto byte = [](float v) { return static_cast<Uint8>(Color::toByte(v)); };
    // The reference does not depend on how the frame is cut into areas, so it is drawn once and
    // each layout is compared with it.
    SurfacePtr b(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* rb = SDL_CreateSoftwareRenderer(b.get());
    ASSERT_TRUE(rb);
    SDL_SetRenderDrawBlendMode(rb, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(rb, byte(0.3f), byte(0.3f), byte(0.3f), 255);
    SDL_RenderFillRect(rb, nullptr);
    for (const Box& x : boxes) {
        const SDL_Rect r{x.r.x0, x.r.y0, x.r.width(), x.r.height()};
        if (x.radius == 0) {
            // An opaque fill overwrites, a see-through one blends; rounded boxes take the other
            // branch, as their soft corners need a mask.
            SDL_SetRenderDrawBlendMode(rb, x.c.a < 1.0f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(rb, byte(x.c.r), byte(x.c.g), byte(x.c.b), byte(x.c.a));
            SDL_RenderFillRect(rb, &r);
        } else {
            SurfacePtr mask = makeRoundedRectMask(r.w, r.h, static_cast<float>(x.radius), 0.0f);
            ASSERT_TRUE(sdlTintedCopy(rb, mask.get(), x.c, r));
        }
    }
    SDL_RenderPresent(rb);

    TextService text;
    // Areas in a grid, and areas a pixel wider than the rounded cover's rows on one side.
    std::vector<std::vector<PixelRect>> layouts;
    for (const int columns : {1, 4, 7}) {
        for (const int rows : {1, 3, 11}) {
            std::vector<PixelRect> areas;
            for (int i = 0; i < columns; ++i)
                for (int j = 0; j < rows; ++j)
                    areas.push_back({W * i / columns, H * j / rows, W * (i + 1) / columns, H * (j + 1) / rows});
            layouts.push_back(areas);
        }
    }
    // The rounded cover spans columns 10 to 349. The middle area starts at column 9 here and ends
    // with column 350 in the next layout, so one column beside the cover still shows the boxes
    // below and they may not be left out.
    layouts.push_back({{0, 0, 9, H}, {9, 0, 350, H}, {350, 0, W, H}});
    layouts.push_back({{0, 0, 10, H}, {10, 0, 351, H}, {351, 0, W, H}});
    for (const std::vector<PixelRect>& areas : layouts) {
        {
            // Each layout gets a new surface, so pixels from an earlier layout can't stand in for
            // ones this layout failed to draw.
            SurfacePtr a(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888));
            SceneRenderer renderer(a.get(), text);
            DisplayList list;
            fitCanvas(list, W, H);
            list.background = {0.3f, 0.3f, 0.3f, 1};
            for (const Box& x : boxes) {
                DrawItem d;
                d.rect = x.r;
                d.clip = list.whole();
                d.color = x.c;
                d.radius = x.radius;
                list.items.push_back(d);
            }
            renderer.execute(list, areas);
            EXPECT_EQ(rowsThatDiffer(a.get(), b.get()), 0)
                << areas.size() << " areas from " << areas[1 % areas.size()].x0 << ": rows that differ";
        }
    }
    SDL_DestroyRenderer(rb);
}

// Text is copied from its block only where the block has ink: the pixels must be those of the
// whole block (margin included) tinted and blended in one copy.
TEST(Render, TextGivesTheWholeBlocksPixels) {
    const int W = 400, H = 200;
    const auto byte = [](float v) { return static_cast<Uint8>(Color::toByte(v)); };
    const Color tints[] = {{1, 1, 1, 1}, {0.1f, 0.2f, 0.7f, 1}, {1, 0.5f, 0, 90 / 255.0f}};
    // A lone digit, mixed scripts with marks above and below, a descender and a thin dash: their
    // ink sits at different places in the block.
    for (const char* words : {"7", "Ağ 日本 한", "g", "-"}) {
        for (const Color& c : tints) {
            SurfacePtr a(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888));
            SurfacePtr b(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888));
            SDL_Renderer* rb = SDL_CreateSoftwareRenderer(b.get());
            ASSERT_TRUE(rb);
            // A new service for each case, so nothing it may keep carries over from the case
            // before.
            TextService text;
            TextRequest req;
            req.text = words;
            // Language and pixel size must equal the list's fontLanguage and the run's pixelSize
            // below, or the two sides would draw different glyphs.
            req.lang = "ja";
            req.pixelSize = 61;
            TextMetrics m;
            SurfacePtr block = text.render(req, &m);
            ASSERT_TRUE(block);
            const int x = 17, y = 23;
            {
                SceneRenderer renderer(a.get(), text);
                DisplayList list;
                fitCanvas(list, W, H);
                list.fontLanguage = "ja";
                list.background = {0.3f, 0.3f, 0.3f, 1};
                DrawItem stripe;
                // The stripe starts below the text's top at row 23, so the letters are blended
                // over two colours.
                stripe.rect = {0, 40, W, 70};
                stripe.clip = list.whole();
                stripe.color = {0.9f, 0.1f, 0.2f, 1};
                list.items.push_back(stripe);
                DrawItem run;
                run.kind = DrawItem::Kind::Text;
                // The rect is the text's measured size without the margin, which is passed on
                // separately.
                run.rect = {x, y, x + m.width, y + m.height};
                run.clip = list.whole();
                run.color = c;
                run.pixelSize = req.pixelSize;
                run.margin = m.margin;
                run.name = words;
                list.items.push_back(run);
                renderer.execute(list, {list.whole()});
            }
            SDL_SetRenderDrawBlendMode(rb, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(rb, byte(0.3f), byte(0.3f), byte(0.3f), 255);
            SDL_RenderFillRect(rb, nullptr);
            SDL_SetRenderDrawColor(rb, byte(0.9f), byte(0.1f), byte(0.2f), 255);
            const SDL_Rect stripe{0, 40, W, 30};
            SDL_RenderFillRect(rb, &stripe);
            // The block carries its margin with it, so it starts that far left of and above the
            // run's rect: a margin of 3 would put it at 14,20.
            ASSERT_TRUE(sdlTintedCopy(rb, block.get(), c, {x - m.margin, y - m.margin, block->w, block->h}));
            EXPECT_EQ(rowsThatDiffer(a.get(), b.get()), 0) << words << " tinted " << c.toBytes()[3] << ": rows that differ";
            SDL_DestroyRenderer(rb);
        }
    }
}

// The points lie just inside the outline, in the middle, or in a corner. At 402,102 the pixel is
// inside the circle's box but about 139 from its centre, beyond the radius of 100.
TEST(Render, RingsLeaveTheirMiddleAndCirclesTheirCorners) {
    Fixture f;
    f.image("ring", {100, 100, 200, 200}, {1, 1, 1, 1}, "ring");
    f.image("circle", {400, 100, 200, 200}, {1, 1, 1, 1}, "circle");
    f.image("bigRing", {100, 400, 700, 500}, {1, 1, 1, 1}, "frame");
    EXPECT_EQ(grey(f.at(200, 200)), 0);
    EXPECT_EQ(grey(f.at(200, 103)), 255);
    EXPECT_EQ(grey(f.at(500, 200)), 255);
    EXPECT_EQ(grey(f.at(402, 102)), 0);
    EXPECT_EQ(grey(f.at(450, 650)), 0) << "outline only";
    EXPECT_EQ(grey(f.at(450, 402)), 255);
    EXPECT_EQ(grey(f.at(102, 650)), 255);
}

TEST(Render, AlphaIsInheritedAndMultiplies) {
    Fixture f;
    // Placed at 0,0, so the children's rects still read as canvas pixels.
    GameObject* half = f.scene.createObject("half", f.root);
    half->setRect({0, 0, 1080, 1920});
    half->setAlpha(0.5f);
    f.image("a", {100, 100, 100, 100}, {1, 1, 1, 1}, {}, half);
    f.image("b", {300, 100, 100, 100}, {1, 1, 1, 0.5f}, {}, half);
    f.image("c", {500, 100, 100, 100}, {1, 1, 1, 0.0f}, {}, half);
    // Alphas multiply down the tree: 1 * 0.5 gives about 128 on black and 0.5 * 0.5 about 64. The
    // tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(grey(f.at(150, 150)), 128, 2);
    EXPECT_NEAR(grey(f.at(350, 150)), 64, 2);
    EXPECT_EQ(grey(f.at(550, 150)), 0);
}

TEST(Render, LaterSiblingsDrawOnTopAndHiddenOrDisabledDrawNothing) {
    Fixture f;
    f.image("red", {100, 100, 200, 200}, {1, 0, 0, 1});
    f.image("blue", {200, 200, 200, 200}, {0, 0, 1, 1});
    Image* hidden = f.image("hidden", {600, 100, 100, 100}, {1, 1, 1, 1});
    // This switches off the whole object, while setEnabled(false) below switches off only the
    // Image component; both must draw nothing.
    hidden->gameObject().setActive(false);
    Image* off = f.image("off", {800, 100, 100, 100}, {1, 1, 1, 1});
    off->setEnabled(false);
    EXPECT_EQ(f.at(150, 150), (Px{255, 0, 0, 255}));
    // This point is in both boxes, which overlap from 200 to 300, so it shows which was drawn
    // last.
    EXPECT_EQ(f.at(250, 250), (Px{0, 0, 255, 255}));
    EXPECT_EQ(grey(f.at(650, 150)), 0);
    EXPECT_EQ(grey(f.at(850, 150)), 0);
}

TEST(Render, ScaleGrowsAroundTheCentreAndReachesChildren) {
    Fixture f;
    GameObject* group = f.scene.createObject("group", f.root);
    group->setRect({400, 400, 200, 200});
    group->setLocalScale(2.0f);  // the box now spans 300..700
    f.image("child", {0, 0, 100, 100}, {1, 1, 1, 1}, {}, group);  // 300..500 after scaling
    // Unscaled, the child would begin at 400, so a lit pixel at 310 shows that both its place and
    // its size follow the group's scale.
    EXPECT_EQ(grey(f.at(310, 310)), 255);
    EXPECT_EQ(grey(f.at(490, 490)), 255);
    EXPECT_EQ(grey(f.at(510, 510)), 0);
    EXPECT_EQ(grey(f.at(295, 310)), 0);
}

TEST(Render, IconsTakeTheImageColourAndColouredIconsKeepTheirOwn) {
    Fixture f;
    f.image("check", {100, 100, 200, 200}, {0, 1, 0, 1}, "check");
    f.image("heart", {400, 100, 200, 200}, {1, 1, 1, 1}, "heartFull");
    int green = 0, red = 0;
    // Drawn once, then read directly: at() would redraw the scene for each of the 40,000 pixels.
    f.canvas.draw(f.scene);
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x) {
            const Px p = f.canvas.pixel(x, y);
            if (p[1] > 200 && p[0] < 30 && p[2] < 30) ++green;
            // The heart lies 300 pixels right of the check, so one pass over the first box reads
            // both icons.
            const Px q = f.canvas.pixel(x + 300, y);
            if (q[0] > 200 && q[1] < 120 && q[2] < 120) ++red;
        }
    // The limits are shares of 40,000 pixels: about 4% for thin strokes, and over a third for a
    // filled shape.
    EXPECT_GT(green, 1500);
    EXPECT_GT(red, 15000);
    EXPECT_EQ(grey(f.at(110, 110)), 0) << "outside the icon's strokes";
}

TEST(Render, EveryRegisteredSpriteDraws) {
    for (const std::string& name : spriteNames()) {
        SCOPED_TRACE(name);
        // A new scene for each name, so the ink counted belongs to this sprite alone.
        Fixture f;
        f.image("s", {100, 100, 300, 300}, {1, 1, 1, 1}, name);
        f.canvas.draw(f.scene);
        int ink = 0;
        // Every third pixel each way gives 10,000 samples; more than 50 with ink is enough to show
        // that something was drawn.
        for (int y = 100; y < 400; y += 3)
            for (int x = 100; x < 400; x += 3) ink += grey(f.canvas.pixel(x, y)) > 0;
        EXPECT_GT(ink, 50);
    }
}

TEST(Render, UnknownSpritesDrawAsPlainBoxes) {
    Fixture f;
    f.image("odd", {100, 100, 100, 100}, {1, 1, 1, 1}, "noSuchSprite");
    // The very corner is lit, which a circle, a ring or a rounded box would leave dark.
    EXPECT_EQ(grey(f.at(100, 100)), 255);
}

// Ink of a text label: the bounding box of pixels brighter than the background.
struct InkBox {
    // The bounds start inside out, so the first ink pixel sets all four. x1 and y1 are the last
    // pixels with ink; while count is 0 the bounds mean nothing.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int count = 0;
};
// Reads the surface as it stands, so the caller must draw first. Pixels of grey 60 or less are
// skipped, which drops the faintest edges of the letters.
InkBox ink(OffscreenCanvas& c) {
    InkBox b;
    SDL_Surface* s = c.surface();
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (grey(c.pixel(x, y)) > 60) {
                ++b.count;
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

TEST(Render, TextInkStaysInsideItsBoxAndFollowsTheAlignment) {
    struct Case {
        HAlign h;
        VAlign v;
    };
    const Rect box{140, 600, 800, 300};
    for (const Case& c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Middle},
                          Case{HAlign::Right, VAlign::Bottom}}) {
        Fixture f;
        GameObject* o = f.scene.createObject("label", f.root);
        o->setRect(box);
        Text* t = o->addComponent<Text>("Sudoku 123 İğ");
        t->setColor({1, 1, 1, 1});
        t->setFontSize(80);
        t->setAlignment(c.h, c.v);
        f.canvas.draw(f.scene);
        const InkBox b = ink(f.canvas);
        // Stops here if there is no ink: an untouched InkBox, with x0 huge and x1 at -1, would
        // pass all four bounds checks below.
        ASSERT_GT(b.count, 500);
        EXPECT_GE(b.x0, box.x);
        EXPECT_GE(b.y0, box.y);
        EXPECT_LE(b.x1, box.x + box.w);
        EXPECT_LE(b.y1, box.y + box.h);
        // Gaps between ink and box on each side. They are not expected to be 0, since fonts leave
        // space beside, above and below the letters; the vertical limits are wider for that
        // reason.
        const float left = b.x0 - box.x, right = box.x + box.w - b.x1;
        const float top = b.y0 - box.y, bottom = box.y + box.h - b.y1;
        if (c.h == HAlign::Left) {
            EXPECT_LT(left, 20);
        }
        if (c.h == HAlign::Right) {
            EXPECT_LT(right, 20);
        }
        if (c.h == HAlign::Center) {
            EXPECT_NEAR(left, right, 12);
        }
        if (c.v == VAlign::Top) {
            EXPECT_LT(top, 40);
        }
        if (c.v == VAlign::Bottom) {
            EXPECT_LT(bottom, 40);
        }
        if (c.v == VAlign::Middle) {
            EXPECT_NEAR(top, bottom, 25);
        }
    }
}

TEST(Render, TextTooLargeForItsBoxShrinksToFit) {
    Fixture f;
    GameObject* o = f.scene.createObject("label", f.root);
    // Fitting about 700 into 500 needs roughly 0.71 of the size, so about 43 instead of 60.
    o->setRect({100, 100, 500, 100});  // the line is about 700 wide at its size
    Text* t = o->addComponent<Text>("A rather long line of text");
    t->setColor({1, 1, 1, 1});
    t->setFontSize(60);
    f.canvas.draw(f.scene);
    const InkBox b = ink(f.canvas);
    ASSERT_GT(b.count, 100);
    EXPECT_GE(b.x0, 100);
    EXPECT_LE(b.x1, 600);
    // The lower limit catches shrinking too far: the ink must still fill over 400 of the 500
    // pixels.
    EXPECT_GT(b.x1 - b.x0, 400) << "shrunk just enough";
}

TEST(Render, TextColourAndAlphaTintTheInk) {
    Fixture f;
    f.image("white", {0, 0, 1080, 1920}, {1, 1, 1, 1});
    GameObject* o = f.scene.createObject("label", f.root);
    o->setRect({100, 100, 600, 300});
    Text* t = o->addComponent<Text>("■■■");  // solid squares: plenty of full-coverage ink
    t->setColor({1, 0, 0, 1});
    t->setFontSize(200);
    f.canvas.draw(f.scene);
    int red = 0;
    // An exact match counts only pixels the ink covers completely; soft edges mix with the white
    // and are passed over.
    for (int y = 100; y < 400; ++y)
        for (int x = 100; x < 700; ++x) red += f.canvas.pixel(x, y) == Px{255, 0, 0, 255};
    EXPECT_GT(red, 5000);
    // The alpha is set on the object, not in the text's colour, so this also checks that text
    // takes it over.
    o->setAlpha(0.5f);
    f.canvas.draw(f.scene);
    int half = 0;
    for (int y = 100; y < 400; ++y)
        for (int x = 100; x < 700; ++x) {
            const Px p = f.canvas.pixel(x, y);
            // Half red over white keeps red at 255 and brings green and blue to about 255 * 0.5 =
            // 127.
            half += p[0] == 255 && std::abs(p[1] - 127) <= 2 && std::abs(p[2] - 127) <= 2;
        }
    EXPECT_GT(half, 5000);
}

TEST(Render, AFocusedTextInputShowsACaretAfterItsText) {
    Fixture f;
    GameObject* field = f.scene.createObject("field", f.root);
    field->setRect({100, 100, 600, 120});
    Text* shown = field->addComponent<Text>("12");
    shown->setColor({1, 1, 1, 1});
    shown->setAlignment(HAlign::Left, VAlign::Middle);
    auto* input = field->addComponent<TextInput>();
    input->setText("12");
    // Measured before the focus changes, so the caret is the only difference between the two
    // frames.
    f.canvas.draw(f.scene);
    const InkBox before = ink(f.canvas);
    f.scene.focus(input);
    f.canvas.draw(f.scene);
    const InkBox after = ink(f.canvas);
    EXPECT_GT(after.x1, before.x1 + 2) << "a bar right of the digits";
    // An unmoved left edge shows that the digits stayed in place and the extra width is the caret.
    EXPECT_EQ(after.x0, before.x0);
}

TEST(Render, TheCanvasIsLetterboxedAndScaledUniformly) {
    TextService text;
    OffscreenCanvas wide(text, 1000, 1000);  // scale 1000 / 1920, bars left and right
    Scene scene;
    GameObject* root = scene.createObject("camera");
    root->addComponent<Camera>()->setBackgroundColor({0, 0, 0, 1});
    GameObject* full = scene.createObject("full", root);
    full->setRect({0, 0, kCanvasWidth, kCanvasHeight});
    full->addComponent<Image>(Color{1, 1, 1, 1});
    wide.draw(scene);
    const float s = 1000.0f / 1920.0f;
    // With a canvas 1080 wide, 1080 * 0.5208 = 562.5 pixels are drawn, leaving bars of 218.75, cut
    // to 218.
    const int barW = static_cast<int>((1000 - kCanvasWidth * s) / 2);
    EXPECT_NEAR(wide.renderer().scale(), s, 1e-6);
    // Samples keep 2 pixels away from the bar's edge, which falls within a pixel and may be
    // rounded either way.
    EXPECT_EQ(grey(wide.pixel(barW - 2, 500)), 0);
    EXPECT_EQ(grey(wide.pixel(barW + 2, 500)), 255);
    EXPECT_EQ(grey(wide.pixel(1000 - barW + 2, 500)), 0);
    // The way back from window pixels to canvas units. One pixel is 1.92 units here, so the
    // tolerance of 2 is about one pixel.
    const Vec2 c = wide.renderer().toCanvas(500, 500);
    EXPECT_NEAR(c.x, kCanvasWidth / 2, 2.0f);
    EXPECT_NEAR(c.y, kCanvasHeight / 2, 2.0f);
}

TEST(Render, ScrollViewportsClipTheirContent) {
    Fixture f;
    GameObject* viewport = f.scene.createObject("viewport", f.root);
    viewport->setRect({100, 100, 300, 300});
    GameObject* content = f.scene.createObject("content", viewport);
    // The content would reach from row 100 to 1000, but the viewport ends at 400: row 390 must
    // show it and row 420 must not.
    content->setRect({0, 0, 300, 900});
    content->addComponent<Image>(Color{1, 1, 1, 1});
    GameObject* bar = f.scene.createObject("bar", f.root);
    bar->setRect({420, 100, 30, 300});
    auto* scroll = bar->addComponent<ScrollBar>();
    // The bar is a sibling of the viewport, not its parent, and is tied to it and the content by
    // these pointers.
    scroll->viewport = viewport;
    scroll->content = content;
    EXPECT_EQ(grey(f.at(200, 390)), 255);
    EXPECT_EQ(grey(f.at(200, 420)), 0) << "content below the viewport is cut";
}

TEST(Render, DrawingTheSameSceneTwiceGivesTheSamePixels) {
    Fixture f;
    f.image("box", {100, 100, 500, 300}, {0.2f, 0.6f, 0.9f, 0.8f}, "button");
    GameObject* o = f.scene.createObject("label", f.root);
    o->setRect({100, 500, 800, 200});
    o->addComponent<Text>("日本語 한국어 Türkçe")->setColor({1, 1, 1, 1});
    f.canvas.draw(f.scene);
    SDL_Surface* s = f.canvas.surface();
    // A copy of all the bytes, row padding included, since the pitch counts it.
    std::vector<Uint8> first(static_cast<Uint8*>(s->pixels), static_cast<Uint8*>(s->pixels) + s->pitch * s->h);
    // A second text service and canvas start from nothing, so the match can't come from glyphs or
    // pixels kept from the first drawing.
    TextService otherText;
    OffscreenCanvas other(otherText);
    other.draw(f.scene);
    SDL_Surface* t = other.surface();
    // memcmp reads first.size() bytes from both sides, so the sizes must be known to agree before
    // it runs.
    ASSERT_EQ(s->pitch * s->h, t->pitch * t->h);
    EXPECT_EQ(0, std::memcmp(first.data(), t->pixels, first.size()));
}

}  // namespace
}  // namespace ninesquare
