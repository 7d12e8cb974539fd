// Executing the display list through SDL: shapes from coverage masks, text from the text service,
// icons from the embedded SVGs, all cached as textures per pixel size (see renderer.h).
#include "platform/sdl/renderer.h"

#include "platform/log.h"
#include "platform/sdl/icons.h"
#include "platform/sdl/shapes.h"

#include <filesystem>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace ninesquare {
namespace {

Uint8 channel(float v) { return static_cast<Uint8>(Color::toByte(v)); }

// Appends ",N" (no comma at the start of the key).
void appendInt(std::string& key, int v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    key += ',';
    key.append(buf, r.ptr);
}

// "kind:a,b,c,d", built without temporaries: it is made for every box drawn.
std::string sizeKey(const char* kind, int a, int b, int c, int d) {
    std::string key(kind);
    for (int v : {a, b, c, d}) appendInt(key, v);
    key[std::strlen(kind)] = ':';
    return key;
}

// The smallest box of `s` (32-bit pixels with alpha) holding every pixel that is not fully
// transparent; the whole surface when it has no alpha to look at.
void inkBounds(SDL_Surface& s, int& x, int& y, int& w, int& h) {
    x = y = 0;
    w = s.w;
    h = s.h;
    if (s.format->BytesPerPixel != 4 || s.format->Amask == 0) return;
    if (SDL_MUSTLOCK(&s) && SDL_LockSurface(&s) != 0) return;
    const Uint32 amask = s.format->Amask;
    int x0 = s.w, y0 = s.h, x1 = 0, y1 = 0;
    for (int row = 0; row < s.h; ++row) {
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + row * s.pitch);
        for (int col = 0; col < s.w; ++col) {
            if ((p[col] & amask) == 0) continue;
            x0 = std::min(x0, col);
            x1 = std::max(x1, col + 1);
            y0 = std::min(y0, row);
            y1 = row + 1;
        }
    }
    if (SDL_MUSTLOCK(&s)) SDL_UnlockSurface(&s);
    if (x1 <= x0) {
        w = h = 0;
        return;
    }
    x = x0;
    y = y0;
    w = x1 - x0;
    h = y1 - y0;
}

SDL_Rect sdlRect(const PixelRect& r) { return {r.x0, r.y0, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0)}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* target, TextService& text)
    : target_(target), text_(text), painter_(text) {}

SceneRenderer::~SceneRenderer() {
    for (Cache* c : {&textCache_, &maskCache_, &iconCache_})
        for (auto& [key, t] : *c)
            if (t.texture) SDL_DestroyTexture(t.texture);
}

std::size_t SceneRenderer::cachedTextures() const {
    return textCache_.size() + maskCache_.size() + iconCache_.size();
}

const std::vector<PixelRect>& SceneRenderer::paint(const Scene& scene, int outW, int outH, bool full) {
    const std::vector<PixelRect>& areas = painter_.paint(scene, outW, outH, full);
    execute(painter_.list(), areas);
    return areas;
}

void SceneRenderer::execute(const DisplayList& list, const std::vector<PixelRect>& areas) {
    if (areas.empty()) return;
    ++drawNumber_;
    const Color& bg = list.background;
    bounds_.resize(list.items.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) bounds_[i] = list.items[i].bounds();
    for (const PixelRect& area : areas) {
        if (area.empty()) continue;
        clip_ = {-1, -1, -1, -1};
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
        const SDL_Rect r = sdlRect(area);
        SDL_RenderFillRect(target_, &r);
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        // What an opaque box drawn later covers whole is not drawn at all: the box replaces
        // every pixel of it anyway (the board's veil under its blocks, a block under a cell).
        covers_.clear();
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            PixelRect across, down;
            if (!bounds_[i].overlaps(area) || !opaqueParts(item, across, down)) continue;
            covers_.push_back({i, across.intersect(item.clip), down.intersect(item.clip)});
        }
        std::size_t firstCover = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            const PixelRect& b = bounds_[i];
            if (!b.overlaps(area)) continue;
            const PixelRect touched = b.intersect(area);
            while (firstCover < covers_.size() && covers_[firstCover].item <= i) ++firstCover;
            bool hidden = false;
            for (std::size_t k = firstCover; k < covers_.size() && !hidden; ++k)
                hidden = contains(covers_[k].across, touched) || contains(covers_[k].down, touched);
            if (hidden) continue;
            setClip(item.clip.intersect(area));
            drawItem(item, list.fontLanguage);
        }
    }
    SDL_RenderSetClipRect(target_, nullptr);
    clip_ = {-1, -1, -1, -1};

    trim(textCache_, 600);
    trim(maskCache_, 300);
    trim(iconCache_, 300);
}

// The pixels an opaque box certainly paints over with its own colour, as two boxes: the full
// width between the corners and the full height between them (drawRounded fills both plainly).
// False for anything else: see-through colours, rings, icons, text and boxes too small for four
// separate corners.
bool SceneRenderer::opaqueParts(const DrawItem& item, PixelRect& across, PixelRect& down) {
    if (item.kind != DrawItem::Kind::Box || item.rim != 0 || channel(item.color.a) != 255) return false;
    const PixelRect& r = item.rect;
    const int w = r.width(), h = r.height();
    if (w <= 0 || h <= 0) return false;
    const int radius = std::clamp(item.radius, 0, std::min(w, h) / 2);
    if (radius == 0) {
        across = down = r;
        return true;
    }
    if (w < 2 * radius + 2 || h < 2 * radius + 2) return false;
    across = {r.x0, r.y0 + radius, r.x1, r.y1 - radius};
    down = {r.x0 + radius, r.y0, r.x1 - radius, r.y1};
    return true;
}

bool SceneRenderer::contains(const PixelRect& outer, const PixelRect& inner) {
    return !outer.empty() && inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 &&
           inner.y1 <= outer.y1;
}

void SceneRenderer::setClip(const PixelRect& r) {
    if (r == clip_) return;
    clip_ = r;
    const SDL_Rect c = sdlRect(r);
    SDL_RenderSetClipRect(target_, &c);
}

void SceneRenderer::drawItem(const DrawItem& item, const std::string& lang) {
    const PixelRect& r = item.rect;
    switch (item.kind) {
        case DrawItem::Kind::Box: drawRounded(r.x0, r.y0, r.x1, r.y1, item.radius, item.rim, item.color); break;
        case DrawItem::Kind::Icon: drawIcon(item.name, r.x0, r.y0, r.x1, r.y1, item.color); break;
        case DrawItem::Kind::Text: drawText(item, lang); break;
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
            inkBounds(*surface, entry.inkX, entry.inkY, entry.inkW, entry.inkH);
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
    if (t.inkW <= 0 || t.inkH <= 0) return;
    const SDL_Rect src{t.inkX, t.inkY, t.inkW, t.inkH};
    const SDL_Rect dst{x + t.inkX, y + t.inkY, t.inkW, t.inkH};
    SDL_RenderCopy(target_, t.texture, &src, &dst);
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
    // Four corner tiles and plain rectangles between them: a blended copy costs far more per
    // pixel than a fill, and the mask is fully covered (or, inside a ring, empty) everywhere but
    // at the corners, so the parts give the very pixels of the whole mask. Only a box too small
    // for four separate corners is copied whole.
    const int corner = std::max(radius, rim);
    if (w < 2 * corner + 2 || h < 2 * corner + 2) {
        const std::string key = sizeKey("mask", w, h, radius, rim);
        auto it = maskCache_.find(key);
        Cached* t = it != maskCache_.end() ? &it->second
                                           : fromSurface(maskCache_, key, makeRoundedRectMask(w, h, radius, rim), 0);
        t->used = drawNumber_;
        tintAndCopy(*t, x0, y0, c);
        return;
    }
    // The corner tiles are cut from a mask just large enough to hold all four corners.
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

void SceneRenderer::drawText(const DrawItem& item, const std::string& lang) {
    std::string key;
    key.reserve(item.name.size() + lang.size() + 24);
    key += item.name;
    key += '\x1f';
    key += lang;
    key += '\x1f';
    key += std::to_string(item.pixelSize);
    key += item.bold ? 'b' : 'r';
    key += std::to_string(static_cast<int>(item.align));
    key += ':';
    key += std::to_string(item.wrapWidth);
    auto it = textCache_.find(key);
    Cached* t = nullptr;
    if (it != textCache_.end()) {
        t = &it->second;
    } else {
        TextRequest req;
        req.text = item.name;
        req.lang = lang;
        req.bold = item.bold;
        req.align = item.align;
        req.wrapWidth = item.wrapWidth;
        req.pixelSize = item.pixelSize;
        TextMetrics m;
        SurfacePtr surface = text_.render(req, &m);
        t = fromSurface(textCache_, key, std::move(surface), m.margin);
    }
    t->used = drawNumber_;
    if (!t->texture) return;
    tintAndCopy(*t, item.rect.x0 - t->margin, item.rect.y0 - t->margin, item.color);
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
    scene_->paint(scene, surface_->w, surface_->h, fullRedraw_);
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
