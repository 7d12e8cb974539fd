// Executing the display list into a surface's pixels: shapes from coverage masks, text from the
// text service, icons from the embedded SVGs, all cached per pixel size (see renderer.h).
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
#include <utility>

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

// The smallest box holding every pixel with `has(x, y)`; empty when there is none.
template <typename Has>
PixelRect inkBox(int w, int h, Has has) {
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!has(x, y)) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
    return x1 <= x0 ? PixelRect{} : PixelRect{x0, y0, x1, y1};
}

Rgba rgba(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Surface* target, TextService& text) : target_(target), text_(text), painter_(text) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::drawsInto(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface ? surface->format : nullptr;
    return f && f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u &&
           f->Bmask == 0x000000FFu && surface->pitch % 4 == 0;
}

void SceneRenderer::setTarget(SDL_Surface* target) {
    target_ = target;
    invalidate();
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
    if (areas.empty() || !drawsInto(target_)) return;
    if (SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) != 0) return;
    view_ = {static_cast<std::uint32_t*>(target_->pixels), target_->pitch / 4, target_->w, target_->h};
    ++drawNumber_;
    Rgba bg = rgba(list.background);
    bg.a = 255;
    bounds_.resize(list.items.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) bounds_[i] = list.items[i].bounds();
    for (const PixelRect& area : areas) {
        if (area.empty()) continue;
        // What an opaque box drawn later covers whole is not drawn at all: the box replaces
        // every pixel of it anyway (the board's veil under its blocks, a block under a cell).
        // The same goes for the background.
        covers_.clear();
        bool areaCovered = false;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            PixelRect across, down;
            if (!bounds_[i].overlaps(area) || !opaqueParts(item, across, down)) continue;
            covers_.push_back({i, across.intersect(item.clip), down.intersect(item.clip)});
            areaCovered = areaCovered || contains(covers_.back().across, area) || contains(covers_.back().down, area);
        }
        if (!areaCovered) fillPixels(view_, area, area, bg);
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
            drawUncovered(item, list.fontLanguage, item.clip.intersect(area), firstCover);
        }
    }
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
    view_ = {};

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

// Draws an item but for the rows of its clip that a later opaque box paints over across the whole
// width (a block under the middle rows of a cell): those the box replaces anyway.
void SceneRenderer::drawUncovered(const DrawItem& item, const std::string& lang, const PixelRect& clip,
                                  std::size_t firstCover) {
    constexpr std::size_t kBands = 16;
    std::pair<int, int> bands[kBands];
    std::size_t n = 0;
    for (std::size_t k = firstCover; k < covers_.size() && n < kBands; ++k) {
        for (const PixelRect& part : {covers_[k].across, covers_[k].down}) {
            if (n == kBands || part.empty() || part.x0 > clip.x0 || part.x1 < clip.x1) continue;
            const int y0 = std::max(part.y0, clip.y0), y1 = std::min(part.y1, clip.y1);
            if (y0 < y1) bands[n++] = {y0, y1};
        }
    }
    if (n == 0) {
        drawItem(item, lang, clip);
        return;
    }
    std::sort(bands, bands + n);
    int y = clip.y0;
    for (std::size_t i = 0; i < n; ++i) {
        if (bands[i].first > y) drawItem(item, lang, {clip.x0, y, clip.x1, bands[i].first});
        y = std::max(y, bands[i].second);
    }
    if (y < clip.y1) drawItem(item, lang, {clip.x0, y, clip.x1, clip.y1});
}

void SceneRenderer::drawItem(const DrawItem& item, const std::string& lang, const PixelRect& clip) {
    switch (item.kind) {
        case DrawItem::Kind::Box: drawRounded(item.rect, item.radius, item.rim, rgba(item.color), clip); break;
        case DrawItem::Kind::Icon: drawIcon(item, rgba(item.color), clip); break;
        case DrawItem::Kind::Text: drawText(item, lang, clip); break;
    }
}

SceneRenderer::Cached& SceneRenderer::fromSurface(Cache& cache, const std::string& key, SurfacePtr surface,
                                                  int margin, bool asMask) {
    Cached entry;
    entry.margin = margin;
    entry.used = drawNumber_;
    SDL_Surface* s = surface.get();
    SurfacePtr converted;
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
        s = converted.get();
    }
    if (s && (!SDL_MUSTLOCK(s) || SDL_LockSurface(s) == 0)) {
        entry.w = s->w;
        entry.h = s->h;
        const auto pixel = [s](int x, int y) {
            return static_cast<const Uint32*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * (s->pitch / 4) + x];
        };
        // Shapes and text are white ink whose coverage is the alpha: that alone is kept.
        if (asMask) {
            entry.mask.resize(static_cast<std::size_t>(s->w) * s->h);
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    entry.mask[static_cast<std::size_t>(y) * s->w + x] = static_cast<std::uint8_t>(pixel(x, y) >> 24);
            entry.ink = inkBox(s->w, s->h, [&](int x, int y) { return entry.mask[static_cast<std::size_t>(y) * s->w + x] != 0; });
        } else {
            entry.image.resize(static_cast<std::size_t>(s->w) * s->h);
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) entry.image[static_cast<std::size_t>(y) * s->w + x] = pixel(x, y);
            entry.ink = inkBox(s->w, s->h, [&](int x, int y) { return (pixel(x, y) >> 24) != 0; });
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }
    return cache.insert_or_assign(key, std::move(entry)).first->second;
}

void SceneRenderer::blend(const Cached& t, int x, int y, PixelRect part, Rgba c, const PixelRect& clip) {
    part = part.intersect(t.ink);
    if (part.empty()) return;
    if (!t.mask.empty()) blendMask(view_, x, y, {t.mask.data(), t.w, t.w, t.h}, part, clip, c);
    else blendImage(view_, x, y, {t.image.data(), t.w, t.w, t.h}, part, clip, c);
}

SceneRenderer::Cached& SceneRenderer::mask(const std::string& key, int w, int h, int radius, int rim) {
    auto it = maskCache_.find(key);
    Cached& t = it != maskCache_.end()
                    ? it->second
                    : fromSurface(maskCache_, key,
                                  makeRoundedRectMask(w, h, static_cast<float>(radius), static_cast<float>(rim)), 0, true);
    t.used = drawNumber_;
    return t;
}

void SceneRenderer::drawRounded(const PixelRect& r, int radius, int rim, Rgba c, const PixelRect& clip) {
    const int w = r.width(), h = r.height();
    if (w <= 0 || h <= 0 || c.a == 0) return;
    const int x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
    const auto fill = [&](int ax, int ay, int bx, int by) { fillPixels(view_, {ax, ay, bx, by}, clip, c); };
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    if (rim > 0 && 2 * rim >= std::min(w, h)) rim = 0;  // a ring that thick is a filled box
    if (radius == 0) {
        if (rim == 0) {
            fill(x0, y0, x1, y1);
        } else {
            fill(x0, y0, x1, y0 + rim);
            fill(x0, y1 - rim, x1, y1);
            fill(x0, y0 + rim, x0 + rim, y1 - rim);
            fill(x1 - rim, y0 + rim, x1, y1 - rim);
        }
        return;
    }
    // Four corners from a mask and plain rectangles between them: blending costs far more per
    // pixel than a fill, and the mask is fully covered (or, inside a ring, empty) everywhere but
    // at the corners, so the parts give the very pixels of the whole mask. Only a box too small
    // for four separate corners is blended whole.
    const int corner = std::max(radius, rim);
    if (w < 2 * corner + 2 || h < 2 * corner + 2) {
        key_ = sizeKey("mask", w, h, radius, rim);
        blend(mask(key_, w, h, radius, rim), x0, y0, {0, 0, w, h}, c, clip);
        return;
    }
    // The corners are cut from a mask just large enough to hold all four.
    const int n = 2 * corner + 2;
    key_ = sizeKey("corners", radius, rim, 0, 0);
    const Cached& corners = mask(key_, n, n, radius, rim);
    const int m = n - corner;
    blend(corners, x0, y0, {0, 0, corner, corner}, c, clip);
    blend(corners, x1 - n, y0, {m, 0, n, corner}, c, clip);
    blend(corners, x0, y1 - n, {0, m, corner, n}, c, clip);
    blend(corners, x1 - n, y1 - n, {m, m, n, n}, c, clip);
    if (rim == 0) {
        fill(x0 + corner, y0, x1 - corner, y0 + corner);
        fill(x0, y0 + corner, x1, y1 - corner);
        fill(x0 + corner, y1 - corner, x1 - corner, y1);
    } else {
        fill(x0 + corner, y0, x1 - corner, y0 + rim);
        fill(x0 + corner, y1 - rim, x1 - corner, y1);
        fill(x0, y0 + corner, x0 + rim, y1 - corner);
        fill(x1 - rim, y0 + corner, x1, y1 - corner);
    }
}

void SceneRenderer::drawIcon(const DrawItem& item, Rgba c, const PixelRect& clip) {
    const PixelRect& r = item.rect;
    const int w = r.width(), h = r.height();
    key_ = item.name;
    key_ += '@';
    appendInt(key_, w);
    appendInt(key_, h);
    auto it = iconCache_.find(key_);
    Cached& t = it != iconCache_.end() ? it->second : fromSurface(iconCache_, key_, rasteriseIcon(item.name, w, h), 0, false);
    t.used = drawNumber_;
    blend(t, r.x0, r.y0, {0, 0, t.w, t.h}, c, clip);
}

void SceneRenderer::drawText(const DrawItem& item, const std::string& lang, const PixelRect& clip) {
    key_.clear();
    key_ += item.name;
    key_ += '\x1f';
    key_ += lang;
    key_ += '\x1f';
    appendInt(key_, item.pixelSize);
    key_ += item.bold ? 'b' : 'r';
    appendInt(key_, static_cast<int>(item.align));
    appendInt(key_, item.wrapWidth);
    auto it = textCache_.find(key_);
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
        t = &fromSurface(textCache_, key_, std::move(surface), m.margin, true);
    }
    t->used = drawNumber_;
    blend(*t, item.rect.x0 - t->margin, item.rect.y0 - t->margin, {0, 0, t->w, t->h}, rgba(item.color), clip);
}

void SceneRenderer::trim(Cache& cache, std::size_t keep) {
    if (cache.size() <= keep) return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.used + 1 < drawNumber_ || (cache.size() > 4 * keep && it->second.used < drawNumber_)) it = cache.erase(it);
        else ++it;
    }
}

// ---- OffscreenCanvas ---------------------------------------------------------------------------

OffscreenCanvas::OffscreenCanvas(TextService& text, int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) scene_ = std::make_unique<SceneRenderer>(surface_, text);
}

OffscreenCanvas::~OffscreenCanvas() {
    scene_.reset();
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const Scene& scene) {
    if (!scene_) return;
    scene_->paint(scene, surface_->w, surface_->h, fullRedraw_);
}

std::array<int, 4> OffscreenCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool OffscreenCanvas::savePng(const Scene& scene, const std::string& path, std::string* error) {
    if (!scene_) {
        if (error) *error = "no surface to draw into";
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
