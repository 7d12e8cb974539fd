// Comparing two display lists (see damage.h).
#include "platform/draw/damage.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace ninesquare {
namespace {

std::size_t mix(std::size_t h, std::size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

std::size_t hashOf(const DrawItem& d) {
    std::size_t h = std::hash<std::string>{}(d.name);
    for (int v : {static_cast<int>(d.kind), d.rect.x0, d.rect.y0, d.rect.x1, d.rect.y1, d.clip.x0, d.clip.y0,
                  d.clip.x1, d.clip.y1, d.radius, d.rim, d.pixelSize, d.wrapWidth, d.margin,
                  static_cast<int>(d.align), d.bold ? 1 : 0})
        h = mix(h, static_cast<std::size_t>(v));
    for (int v : d.color.toBytes()) h = mix(h, static_cast<std::size_t>(v));
    return h;
}

}  // namespace

std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, std::size_t maxRects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const PixelRect& r) { return r.empty(); }),
                rects.end());
    if (maxRects == 0) maxRects = 1;
    // A recoloured item damages the same box twice (as it was and as it is): once is enough.
    std::sort(rects.begin(), rects.end(), [](const PixelRect& a, const PixelRect& b) {
        return std::tie(a.y0, a.x0, a.y1, a.x1) < std::tie(b.y0, b.x0, b.y1, b.x1);
    });
    rects.erase(std::unique(rects.begin(), rects.end()), rects.end());
    // Boxes that overlap become one, until none do.
    for (bool merged = true; merged && rects.size() > 1;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (rects[i].overlaps(rects[j])) {
                    rects[i] = rects[i].unite(rects[j]);
                    rects[j] = rects.back();
                    rects.pop_back();
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
    if (rects.size() > 64) {
        PixelRect all;
        for (const PixelRect& r : rects) all = all.unite(r);
        return {all};
    }
    // Then the pairs whose union wastes least, until few enough remain.
    while (rects.size() > maxRects) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long waste = rects[i].unite(rects[j]).area() - rects[i].area() - rects[j].area();
                if (best < 0 || waste < best) {
                    best = waste;
                    bi = i;
                    bj = j;
                }
            }
        }
        rects[bi] = rects[bi].unite(rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
        // The union may now overlap others: fold them in.
        for (std::size_t j = 0; j < rects.size();) {
            if (j != bi && rects[bi].overlaps(rects[j])) {
                rects[bi] = rects[bi].unite(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                if (j < bi) --bi;
            } else {
                ++j;
            }
        }
    }
    return rects;
}

std::vector<PixelRect> damageBetween(const DisplayList* before, const DisplayList& after, std::size_t maxRects) {
    const PixelRect whole = after.whole();
    if (!before || before->width != after.width || before->height != after.height ||
        before->scale != after.scale || before->offsetX != after.offsetX || before->offsetY != after.offsetY ||
        before->canvas != after.canvas ||
        before->background.toBytes() != after.background.toBytes() || before->fontLanguage != after.fontLanguage)
        return {whole};

    // Most frames change a few items: the equal head and tail of both lists match in place.
    const std::vector<DrawItem>& was = before->items;
    const std::vector<DrawItem>& now = after.items;
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && was[head] == now[head]) ++head;
    std::size_t tail = 0;
    while (tail < was.size() - head && tail < now.size() - head && was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const std::size_t wasEnd = was.size() - tail, nowEnd = now.size() - tail;

    // Between them items are matched by value; an item drawn in both frames stays unless its
    // order against the items matched before it changed (then what overlaps it may now lie
    // above or below).
    std::vector<PixelRect> changed;
    std::unordered_map<std::size_t, std::vector<std::size_t>> byHash;
    for (std::size_t i = head; i < wasEnd; ++i) byHash[hashOf(was[i])].push_back(i);
    std::vector<bool> matched(wasEnd - head, false);
    std::size_t highest = 0;
    bool any = false;
    for (std::size_t j = head; j < nowEnd; ++j) {
        const DrawItem& item = now[j];
        std::size_t found = wasEnd;
        if (!byHash.empty()) {
            auto it = byHash.find(hashOf(item));
            if (it != byHash.end()) {
                for (std::size_t k : it->second) {
                    if (!matched[k - head] && was[k] == item) {
                        found = k;
                        break;
                    }
                }
            }
        }
        if (found == wasEnd) {
            changed.push_back(item.bounds());
            continue;
        }
        matched[found - head] = true;
        if (any && found < highest) changed.push_back(item.bounds());
        else highest = found;
        any = true;
    }
    for (std::size_t i = head; i < wasEnd; ++i)
        if (!matched[i - head]) changed.push_back(was[i].bounds());
    if (changed.empty()) return {};

    std::vector<PixelRect> out = mergeRects(std::move(changed), maxRects);
    long long area = 0;
    for (PixelRect& r : out) {
        r = r.intersect(whole);
        area += r.area();
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const PixelRect& r) { return r.empty(); }), out.end());
    if (area * 10 > whole.area() * 6) return {whole};
    return out;
}

const std::vector<PixelRect>& FramePainter::paint(const Scene& scene, int w, int h, bool full) {
    const int next = havePrevious_ ? 1 - current_ : current_;
    builder_.build(scene, w, h, lists_[next], havePrevious_ ? &lists_[current_] : nullptr);
    if (!havePrevious_ || full) damage_ = {lists_[next].whole()};
    else damage_ = damageBetween(&lists_[current_], lists_[next]);
    current_ = next;
    havePrevious_ = true;
    ++frames_;
    lastPixels_ = 0;
    for (const PixelRect& r : damage_) lastPixels_ += static_cast<std::uint64_t>(r.area());
    pixels_ += lastPixels_;
    return damage_;
}

}  // namespace ninesquare
