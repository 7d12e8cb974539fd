// Drawing a Scene through SDL: shapes from coverage masks, text from the text service, icons
// from the embedded SVGs, all cached as textures per pixel size (see renderer.h).
#include "platform/sdl/renderer.h"

#include "platform/log.h"
#include "platform/sdl/icons.h"
#include "platform/sdl/shapes.h"
#include "platform/sdl/sprites.h"

#include <filesystem>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ninesquare {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(Color::toByte(v)); }

int px(float v) { return static_cast<int>(std::lround(v)); }

// Corner tiles are cut from a mask just large enough to hold all four corners.
constexpr int kWholeMaskArea = 160 * 160;

std::string sizeKey(const char* kind, int a, int b, int c, int d) {
    return std::string(kind) + ":" + std::to_string(a) + "," + std::to_string(b) + "," +
           std::to_string(c) + "," + std::to_string(d);
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

std::string fontLanguageFor(std::string_view code) {
    std::string c;
    for (char ch : code) c += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string base = c.substr(0, c.find('-'));
    if (base == "zh") {
        const bool traditional = c.find("hant") != std::string::npos || c.find("-tw") != std::string::npos ||
                                 c.find("-hk") != std::string::npos || c.find("-mo") != std::string::npos;
        return traditional ? "zh-tw" : "zh-cn";
    }
    if (base.empty()) return "en";
    return base;
}

SceneRenderer::SceneRenderer(SDL_Renderer* target, TextService& text) : target_(target), text_(text) {}

SceneRenderer::~SceneRenderer() {
    for (Cache* c : {&textCache_, &maskCache_, &iconCache_})
        for (auto& [key, t] : *c)
            if (t.texture) SDL_DestroyTexture(t.texture);
}

void SceneRenderer::setLanguage(std::string_view languageCode) { fontLang_ = fontLanguageFor(languageCode); }

Vec2 SceneRenderer::toCanvas(float x, float y) const {
    return {(x - offsetX_) / scale_, (y - offsetY_) / scale_};
}

std::size_t SceneRenderer::cachedTextures() const {
    return textCache_.size() + maskCache_.size() + iconCache_.size();
}

void SceneRenderer::draw(const Scene& scene, int outW, int outH) {
    ++drawNumber_;
    scale_ = std::min(outW / kCanvasWidth, outH / kCanvasHeight);
    if (!(scale_ > 0.0f)) scale_ = 1.0f;
    offsetX_ = std::floor((outW - kCanvasWidth * scale_) * 0.5f);
    offsetY_ = std::floor((outH - kCanvasHeight * scale_) * 0.5f);

    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    for (const Camera* cam : scene.root().getComponentsInChildren<Camera>(true)) {
        if (cam->isActiveAndEnabled()) {
            background = cam->backgroundColor();
            break;
        }
    }
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderClear(target_);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);

    // Scroll views show their content only inside the viewport.
    viewports_.clear();
    for (const ScrollBar* bar : scene.root().getComponentsInChildren<ScrollBar>(true))
        if (bar->viewport) viewports_.insert(bar->viewport);

    // The text being typed into ends in a caret.
    caretTexts_.clear();
    if (const TextInput* input = scene.focusedInput()) {
        const Text* t = input->display ? input->display : input->gameObject().getComponentInChildren<Text>();
        if (t) caretTexts_.insert(t);
    }

    clips_.clear();
    pushClip({px(offsetX_), px(offsetY_), px(kCanvasWidth * scale_), px(kCanvasHeight * scale_)});
    drawObject(scene.root(), {0.0f, 0.0f}, {1.0f, 1.0f}, 1.0f);
    popClip();
    SDL_RenderSetClipRect(target_, nullptr);

    trim(textCache_, 600);
    trim(maskCache_, 300);
    trim(iconCache_, 300);
}

void SceneRenderer::drawObject(const GameObject& o, Vec2 origin, Vec2 scale, float alpha) {
    if (!o.activeSelf()) return;
    alpha *= o.alpha();
    if (alpha <= 0.0f) return;
    const Rect& r = o.rect();
    const Vec2 s = o.localScale();
    // The same transform as the scene's hit-testing: scale about the centre of the own rect.
    const Vec2 myOrigin{origin.x + scale.x * (r.x + r.w * 0.5f * (1.0f - s.x)),
                        origin.y + scale.y * (r.y + r.h * 0.5f * (1.0f - s.y))};
    const Vec2 myScale{scale.x * s.x, scale.y * s.y};
    const Rect world{myOrigin.x, myOrigin.y, r.w * myScale.x, r.h * myScale.y};

    for (const auto& c : o.components()) {
        if (!c->enabled() || c->destroyPending()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) drawImage(*image, world, myScale, alpha);
        else if (const auto* text = dynamic_cast<const Text*>(c.get())) drawText(*text, world, myScale, alpha);
    }

    const bool clip = viewports_.count(&o) != 0;
    if (clip) {
        pushClip({px(world.x * scale_ + offsetX_), px(world.y * scale_ + offsetY_),
                  px((world.x + world.w) * scale_ + offsetX_) - px(world.x * scale_ + offsetX_),
                  px((world.y + world.h) * scale_ + offsetY_) - px(world.y * scale_ + offsetY_)});
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) drawObject(*o.child(i), myOrigin, myScale, alpha);
    if (clip) popClip();
}

void SceneRenderer::pushClip(const SDL_Rect& r) {
    clips_.push_back(clips_.empty() ? r : intersect(clips_.back(), r));
    SDL_RenderSetClipRect(target_, &clips_.back());
}

void SceneRenderer::popClip() {
    clips_.pop_back();
    if (clips_.empty()) SDL_RenderSetClipRect(target_, nullptr);
    else SDL_RenderSetClipRect(target_, &clips_.back());
}

void SceneRenderer::drawImage(const Image& image, Rect world, Vec2 worldScale, float alpha) {
    Color c = image.displayColor();
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    const float k = image.imageScale();
    if (k != 1.0f) {
        const Vec2 centre = world.centre();
        world = {centre.x - world.w * k * 0.5f, centre.y - world.h * k * 0.5f, world.w * k, world.h * k};
    }
    const int x0 = px(world.x * scale_ + offsetX_), y0 = px(world.y * scale_ + offsetY_);
    const int x1 = px((world.x + world.w) * scale_ + offsetX_), y1 = px((world.y + world.h) * scale_ + offsetY_);
    if (x1 <= x0 || y1 <= y0) return;

    const std::string& name = image.sprite();
    const SpriteLook* look = name.empty() ? nullptr : findSprite(name);
    if (!look) {
        if (!name.empty() && unknownSprites_.insert(name).second)
            Log::write("Renderer: unknown sprite \"" + name + "\", drawn as a plain box");
        const float radius = image.cornerRadius() * std::min(std::fabs(worldScale.x), std::fabs(worldScale.y)) * scale_;
        drawRounded(x0, y0, x1, y1, px(radius), 0, c);
        return;
    }
    const int side = std::min(x1 - x0, y1 - y0);
    for (const SpriteLayer& layer : look->layers) {
        Color lc = layer.ownColor ? Color{layer.tint.r, layer.tint.g, layer.tint.b, layer.tint.a * c.a} : c * layer.tint;
        if (lc.a <= 0.0f) continue;
        const int inset = px(layer.inset * side);
        const int a0 = x0 + inset, b0 = y0 + inset, a1 = x1 - inset, b1 = y1 - inset;
        if (a1 <= a0 || b1 <= b0) continue;
        const int s = std::min(a1 - a0, b1 - b0);
        switch (layer.kind) {
            case SpriteLayer::Kind::Box:
                drawRounded(a0, b0, a1, b1, px(layer.radius * s), 0, lc);
                break;
            case SpriteLayer::Kind::Ring:
                drawRounded(a0, b0, a1, b1, px(layer.radius * s), std::max(1, px(layer.rim * s)), lc);
                break;
            case SpriteLayer::Kind::Icon:
                drawIcon(layer.icon, a0, b0, a1, b1, lc);
                break;
        }
    }
}

void SceneRenderer::fillBox(int x0, int y0, int x1, int y1, Color c) {
    if (x1 <= x0 || y1 <= y0) return;
    const Uint8 alpha = channel(c.a);
    if (alpha == 0) return;
    SDL_SetRenderDrawColor(target_, channel(c.r), channel(c.g), channel(c.b), alpha);
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    // An opaque box replaces what is below it: the plain fill is far cheaper than a blend.
    if (alpha == 255) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(target_, &r);
    if (alpha == 255) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

SceneRenderer::Cached* SceneRenderer::fromSurface(Cache& cache, const std::string& key, SurfacePtr surface,
                                                  int margin) {
    Cached entry;
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(target_, surface.get());
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.w = surface->w;
            entry.h = surface->h;
        }
    }
    entry.margin = margin;
    entry.used = drawNumber_;
    return &cache.insert_or_assign(key, entry).first->second;
}

void SceneRenderer::tintAndCopy(const Cached& t, int x, int y, Color c) {
    if (!t.texture) return;
    SDL_SetTextureColorMod(t.texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t.texture, channel(c.a));
    const SDL_Rect dst{x, y, t.w, t.h};
    SDL_RenderCopy(target_, t.texture, nullptr, &dst);
}

void SceneRenderer::drawRounded(int x0, int y0, int x1, int y1, int radius, int rim, Color c) {
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    if (rim > 0 && 2 * rim >= std::min(w, h)) rim = 0;  // a ring that thick is a filled box
    if (radius == 0) {
        if (rim == 0) {
            fillBox(x0, y0, x1, y1, c);
        } else {
            fillBox(x0, y0, x1, y0 + rim, c);
            fillBox(x0, y1 - rim, x1, y1, c);
            fillBox(x0, y0 + rim, x0 + rim, y1 - rim, c);
            fillBox(x1 - rim, y0 + rim, x1, y1 - rim, c);
        }
        return;
    }
    const int corner = std::max(radius, rim);
    if (w * h <= kWholeMaskArea || w < 2 * corner + 2 || h < 2 * corner + 2) {
        const std::string key = sizeKey("mask", w, h, radius, rim);
        auto it = maskCache_.find(key);
        Cached* t = it != maskCache_.end() ? &it->second
                                           : fromSurface(maskCache_, key, makeRoundedRectMask(w, h, radius, rim), 0);
        t->used = drawNumber_;
        tintAndCopy(*t, x0, y0, c);
        return;
    }
    // Large boxes: four corner tiles and plain rectangles between them.
    const int n = 2 * corner + 2;
    const std::string keys[4] = {sizeKey("tl", radius, rim, 0, 0), sizeKey("tr", radius, rim, 0, 0),
                                 sizeKey("bl", radius, rim, 0, 0), sizeKey("br", radius, rim, 0, 0)};
    if (maskCache_.find(keys[0]) == maskCache_.end()) {
        SurfacePtr whole = makeRoundedRectMask(n, n, static_cast<float>(radius), static_cast<float>(rim));
        const SDL_Rect parts[4] = {{0, 0, corner, corner}, {n - corner, 0, corner, corner},
                                   {0, n - corner, corner, corner}, {n - corner, n - corner, corner, corner}};
        for (int k = 0; k < 4; ++k) {
            SurfacePtr tile(SDL_CreateRGBSurfaceWithFormat(0, corner, corner, 32, SDL_PIXELFORMAT_ARGB8888));
            if (whole && tile) {
                SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
                SDL_Rect src = parts[k];
                SDL_BlitSurface(whole.get(), &src, tile.get(), nullptr);
            }
            fromSurface(maskCache_, keys[k], std::move(tile), 0);
        }
    }
    const int at[4][2] = {{x0, y0}, {x1 - corner, y0}, {x0, y1 - corner}, {x1 - corner, y1 - corner}};
    for (int k = 0; k < 4; ++k) {
        Cached& t = maskCache_[keys[k]];
        t.used = drawNumber_;
        tintAndCopy(t, at[k][0], at[k][1], c);
    }
    if (rim == 0) {
        fillBox(x0 + corner, y0, x1 - corner, y0 + corner, c);
        fillBox(x0, y0 + corner, x1, y1 - corner, c);
        fillBox(x0 + corner, y1 - corner, x1 - corner, y1, c);
    } else {
        fillBox(x0 + corner, y0, x1 - corner, y0 + rim, c);
        fillBox(x0 + corner, y1 - rim, x1 - corner, y1, c);
        fillBox(x0, y0 + corner, x0 + rim, y1 - corner, c);
        fillBox(x1 - rim, y0 + corner, x1, y1 - corner, c);
    }
}

void SceneRenderer::drawIcon(const std::string& name, int x0, int y0, int x1, int y1, Color c) {
    const int w = x1 - x0, h = y1 - y0;
    const std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = iconCache_.find(key);
    Cached* t = it != iconCache_.end() ? &it->second : fromSurface(iconCache_, key, rasteriseIcon(name, w, h), 0);
    t->used = drawNumber_;
    tintAndCopy(*t, x0, y0, c);
}

void SceneRenderer::drawText(const Text& text, Rect world, Vec2 worldScale, float alpha) {
    const bool caret = caretTexts_.count(&text) != 0;
    if (text.text().empty() && !caret) return;
    Color c = text.color();
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    const float unit = std::fabs(worldScale.y) * scale_;
    const int requested = px(text.fontSize() * unit);
    if (requested < 1) return;
    const int boxW = px(world.w * scale_), boxH = px(world.h * scale_);
    if (caret) drawCaret(text, world, requested, c);
    if (text.text().empty()) return;
    const TextAlign align = text.hAlign() == HAlign::Left    ? TextAlign::Left
                            : text.hAlign() == HAlign::Right ? TextAlign::Right
                                                             : TextAlign::Center;
    const std::string key = text.text() + '\x1f' + fontLang_ + '\x1f' + std::to_string(requested) +
                            (text.bold() ? "b" : "r") + (text.wrap() ? "w" : "n") +
                            std::to_string(static_cast<int>(align)) + ':' + std::to_string(boxW) + 'x' +
                            std::to_string(boxH);
    auto it = textCache_.find(key);
    Cached* t = nullptr;
    if (it != textCache_.end()) {
        t = &it->second;
    } else {
        TextRequest req;
        req.text = text.text();
        req.lang = fontLang_;
        req.bold = text.bold();
        req.align = align;
        // The size and the wrapping come from the label's fit, measured at this output's scale.
        const TextFit fit = fitText(text, text_.measurer(fontLang_, std::fabs(worldScale.x) * scale_, unit));
        req.wrapWidth = fit.wrapWidth > 0.0f ? std::max(1, boxW) : 0;
        const int size = std::max(1, px(fit.fontSize * unit));
        req.pixelSize = size;
        TextMetrics m;
        SurfacePtr surface = text_.render(req, &m);
        t = fromSurface(textCache_, key, std::move(surface), m.margin);
    }
    t->used = drawNumber_;
    if (!t->texture) return;
    const int inkW = t->w - 2 * t->margin, inkH = t->h - 2 * t->margin;
    const int bx = px(world.x * scale_ + offsetX_), by = px(world.y * scale_ + offsetY_);
    int x = bx, y = by;
    if (text.hAlign() == HAlign::Center) x = bx + (boxW - inkW) / 2;
    else if (text.hAlign() == HAlign::Right) x = bx + boxW - inkW;
    if (text.vAlign() == VAlign::Middle) y = by + (boxH - inkH) / 2;
    else if (text.vAlign() == VAlign::Bottom) y = by + boxH - inkH;
    tintAndCopy(*t, x - t->margin, y - t->margin, c);
}

// A bar after the last line of a text being typed into (placed by the text's own layout).
void SceneRenderer::drawCaret(const Text& text, Rect world, int pixelSize, Color c) {
    TextRequest req;
    req.text = text.text();
    req.lang = fontLang_;
    req.bold = text.bold();
    req.pixelSize = pixelSize;
    const TextMetrics m = text_.measure(req);
    const int boxW = px(world.w * scale_), boxH = px(world.h * scale_);
    const int bx = px(world.x * scale_ + offsetX_), by = px(world.y * scale_ + offsetY_);
    const int h = std::max(m.height, pixelSize);
    int x = bx + m.width;
    if (text.hAlign() == HAlign::Center) x = bx + (boxW + m.width) / 2;
    else if (text.hAlign() == HAlign::Right) x = bx + boxW;
    int y = by;
    if (text.vAlign() == VAlign::Middle) y = by + (boxH - h) / 2;
    else if (text.vAlign() == VAlign::Bottom) y = by + boxH - h;
    const int w = std::max(2, pixelSize / 16);
    fillBox(x + w, y + h / 8, x + 2 * w, y + h - h / 8, c);
}

void SceneRenderer::trim(Cache& cache, std::size_t keep) {
    if (cache.size() <= keep) return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.used + 1 < drawNumber_ || (cache.size() > 4 * keep && it->second.used < drawNumber_)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- OffscreenCanvas ---------------------------------------------------------------------------

OffscreenCanvas::OffscreenCanvas(TextService& text, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) scene_ = std::make_unique<SceneRenderer>(renderer_, text);
}

OffscreenCanvas::~OffscreenCanvas() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const Scene& scene) {
    if (!renderer_) return;
    scene_->draw(scene, surface_->w, surface_->h);
    SDL_RenderPresent(renderer_);
}

std::array<int, 4> OffscreenCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool OffscreenCanvas::savePng(const Scene& scene, const std::string& path, std::string* error) {
    if (!renderer_) {
        if (error) *error = "no software renderer";
        return false;
    }
    draw(scene);
    // Through an RWops whose close reports a failed flush: a full disk must not pass for a saved
    // picture. A file left half written is removed.
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (out == nullptr) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG_RW(surface_, out, 0) == 0;
    std::string why = written ? std::string() : std::string(SDL_GetError());
    const bool closed = SDL_RWclose(out) == 0;
    if (written && !closed) why = "the file could not be written to the end (" + std::string(SDL_GetError()) + ")";
    if (!written || !closed) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
        if (error) *error = why;
        return false;
    }
    return true;
}

}  // namespace ninesquare
