// The scene renderer shared by the window and the headless twin: draws a Scene bottom-up
// through an SDL_Renderer (later siblings on top, alpha and scale inherited), with the canvas
// of 1080 x 1920 units scaled uniformly to the output and letterboxed. Drawing never changes
// the scene.
#pragma once

#include "platform/engine/scene.h"
#include "platform/sdl/text_service.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace ninesquare {

// Maps a device-style language code ("tr", "zh-Hans", "ja", "ko", "pt-BR", ...) to the
// fontconfig language that picks the fonts for it ("tr", "zh-cn", "ja", "ko", "pt").
std::string fontLanguageFor(std::string_view languageCode);

class SceneRenderer {
public:
    // Neither is owned; both must outlive the renderer. Textures are made for `target`.
    SceneRenderer(SDL_Renderer* target, TextService& text);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The interface language the fonts are chosen for (a device-style code, default "en").
    void setLanguage(std::string_view languageCode);
    const std::string& fontLanguage() const { return fontLang_; }

    // Draws the whole scene on an output of outW x outH pixels: clears it with the colour of the
    // first active Camera (black without one), then the canvas, letterboxed. Does not present.
    void draw(const Scene& scene, int outW, int outH);

    // The mapping of the last draw: pixels per canvas unit and the canvas's top-left corner.
    float scale() const { return scale_; }
    // A point of the output (pixels) in canvas units.
    Vec2 toCanvas(float px, float py) const;

    // Textures held in the caches (for tests and the memory report).
    std::size_t cachedTextures() const;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int margin = 0;  // text: the blank border around the block
        std::uint64_t used = 0;
    };
    using Cache = std::unordered_map<std::string, Cached>;

    void drawObject(const GameObject& o, Vec2 origin, Vec2 scale, float alpha);
    void drawImage(const Image& image, Rect world, Vec2 worldScale, float alpha);
    void drawText(const Text& text, Rect world, Vec2 worldScale, float alpha);
    void drawCaret(const Text& text, Rect world, int pixelSize, Color c);
    void fillBox(int x0, int y0, int x1, int y1, Color c);
    void drawRounded(int x0, int y0, int x1, int y1, int radius, int rim, Color c);
    void drawIcon(const std::string& name, int x0, int y0, int x1, int y1, Color c);
    Cached* fromSurface(Cache& cache, const std::string& key, SurfacePtr surface, int margin);
    void tintAndCopy(const Cached& t, int x, int y, Color c);
    void trim(Cache& cache, std::size_t keep);
    void pushClip(const SDL_Rect& r);
    void popClip();

    SDL_Renderer* target_;
    TextService& text_;
    std::string fontLang_ = "en";
    float scale_ = 1.0f;
    float offsetX_ = 0.0f, offsetY_ = 0.0f;
    std::uint64_t drawNumber_ = 0;
    Cache textCache_, maskCache_, iconCache_;
    std::unordered_set<const GameObject*> viewports_;
    std::unordered_set<const Text*> caretTexts_;  // texts of focused inputs show a caret
    std::vector<SDL_Rect> clips_;
    std::unordered_set<std::string> unknownSprites_;
};

// A software canvas of its own (no display needed): draws a scene at a fixed pixel size and
// saves it as PNG. The same scene and size give the same bytes on every run.
class OffscreenCanvas {
public:
    OffscreenCanvas(TextService& text, int width = 1080, int height = 1920);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SceneRenderer& renderer() { return *scene_; }
    // Draws the scene; the result stays in surface() until the next draw.
    void draw(const Scene& scene);
    SDL_Surface* surface() const { return surface_; }
    // The pixel at (x, y) of the last draw as {r, g, b, a}.
    std::array<int, 4> pixel(int x, int y) const;
    // Draws the scene and writes the PNG; false with a message on failure.
    bool savePng(const Scene& scene, const std::string& path, std::string* error = nullptr);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace ninesquare
