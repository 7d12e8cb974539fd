// The SDL executor of the display list, shared by the window and the headless twin: the core
// builds the list (platform/draw) and says what changed; this draws those rectangles straight
// into a surface's pixels (platform/draw/raster.h), with shapes from coverage masks, text from
// the text service and icons from the embedded SVGs, all cached per pixel size. Drawing never
// changes the scene.
#pragma once

#include "platform/draw/damage.h"
#include "platform/draw/raster.h"
#include "platform/engine/scene.h"
#include "platform/sdl/text_service.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ninesquare {

class SceneRenderer {
public:
    // Neither is owned; both must outlive the renderer. The target holds 32-bit pixels with red,
    // green and blue in bits 16, 8 and 0 (ARGB8888 or RGB888); see drawsInto().
    SceneRenderer(SDL_Surface* target, TextService& text);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The interface language the fonts are chosen for (a device-style code, default "en").
    void setLanguage(std::string_view languageCode) { painter_.builder().setLanguage(languageCode); }
    const std::string& fontLanguage() const { return painter_.list().fontLanguage; }

    // Draws the whole scene on an output of outW x outH pixels: clears it with the colour of the
    // first active Camera (black without one), then the canvas, letterboxed. Does not present.
    void draw(const Scene& scene, int outW, int outH) { paint(scene, outW, outH, true); }
    // Draws only what changed since the last paint or draw on this target (everything the first
    // time, or when `full`); returns the rectangles drawn (none: the output is unchanged).
    const std::vector<PixelRect>& paint(const Scene& scene, int outW, int outH, bool full = false);
    // Executes `list` inside `areas` only: each is cleared with the background, then every item
    // that meets it is drawn clipped to it.
    void execute(const DisplayList& list, const std::vector<PixelRect>& areas);
    // The target's pixels are no longer those of the last paint: the next one draws everything.
    void invalidate() { painter_.invalidate(); }
    // Draw into another surface from now on (a resized window's); the next paint draws it all.
    void setTarget(SDL_Surface* target);
    // Whether the renderer can draw into a surface of this format.
    static bool drawsInto(const SDL_Surface* surface);
    FramePainter& painter() { return painter_; }

    // The mapping of the last draw: pixels per canvas unit and the canvas's top-left corner.
    float scale() const { return painter_.list().scale; }
    // A point of the output (pixels) in canvas units.
    Vec2 toCanvas(float px, float py) const { return painter_.list().toCanvas(px, py); }

    // Masks and images held in the caches (for tests and the memory report).
    std::size_t cachedTextures() const;

private:
    // A coverage mask (shapes, text: white ink) or an image (icons: coloured), with the box of
    // its pixels that have any ink; blending the rest would change nothing, so it is skipped.
    struct Cached {
        std::vector<std::uint8_t> mask;
        std::vector<std::uint32_t> image;
        int w = 0, h = 0;
        int margin = 0;  // text: the blank border around the block
        PixelRect ink;
        std::uint64_t used = 0;
        bool empty() const { return ink.empty(); }
    };
    using Cache = std::unordered_map<std::string, Cached>;

    void drawItem(const DrawItem& item, const std::string& lang, const PixelRect& clip);
    void drawUncovered(const DrawItem& item, const std::string& lang, const PixelRect& clip, std::size_t firstCover);
    void drawText(const DrawItem& item, const std::string& lang, const PixelRect& clip);
    void drawRounded(const PixelRect& r, int radius, int rim, Rgba c, const PixelRect& clip);
    void drawIcon(const DrawItem& item, Rgba c, const PixelRect& clip);
    Cached& fromSurface(Cache& cache, const std::string& key, SurfacePtr surface, int margin, bool asMask);
    Cached& mask(const std::string& key, int w, int h, int radius, int rim);
    void blend(const Cached& t, int x, int y, PixelRect part, Rgba c, const PixelRect& clip);
    void trim(Cache& cache, std::size_t keep);
    static bool opaqueParts(const DrawItem& item, PixelRect& across, PixelRect& down);
    static bool contains(const PixelRect& outer, const PixelRect& inner);

    SDL_Surface* target_;
    PixelView view_;  // the target's pixels while a list is executed
    TextService& text_;
    FramePainter painter_;
    std::uint64_t drawNumber_ = 0;
    Cache textCache_, maskCache_, iconCache_;
    std::string key_;  // the cache key being looked up, kept for its storage
    struct Cover {
        std::size_t item;
        PixelRect across, down;
    };
    std::vector<Cover> covers_;  // of the area being drawn, in draw order
    std::vector<PixelRect> bounds_;  // of the list's items, once per execute
};

// A software canvas of its own (no display needed): draws a scene at a fixed pixel size and
// saves it as PNG. The same scene and size give the same bytes on every run.
class OffscreenCanvas {
public:
    OffscreenCanvas(TextService& text, int width = 1080, int height = 1920);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return scene_ != nullptr; }
    SceneRenderer& renderer() { return *scene_; }
    // Draws the scene; the result stays in surface() until the next draw. Only what changed
    // since the last draw is redrawn, unless full redraws are asked for.
    void draw(const Scene& scene);
    void setFullRedraw(bool on) { fullRedraw_ = on; }
    SDL_Surface* surface() const { return surface_; }
    // The pixel at (x, y) of the last draw as {r, g, b, a}.
    std::array<int, 4> pixel(int x, int y) const;
    // Draws the scene and writes the PNG; false with a message on failure.
    bool savePng(const Scene& scene, const std::string& path, std::string* error = nullptr);

private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    bool fullRedraw_ = false;
};

}  // namespace ninesquare
