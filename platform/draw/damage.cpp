// Comparing two display lists (see damage.h).
#include "platform/draw/damage.h"

#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace ninesquare {
namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t bitsOf(float f) {
    if (f == 0.0f) return 0;  // 0 and -0 are equal colours
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Equal items (DrawItem::operator==) hash alike; the hash only picks the candidates that
// operator== then decides on.
std::uint64_t hashOf(const DrawItem& d) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char ch : d.name) h = (h ^ ch) * 0x100000001b3ULL;
    h = mix(h, static_cast<std::uint64_t>(d.kind) | static_cast<std::uint64_t>(d.align) << 8 |
                   static_cast<std::uint64_t>(d.bold) << 16);
    h = mix(h, static_cast<std::uint32_t>(d.rect.x0) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.rect.y0)) << 32);
    h = mix(h, static_cast<std::uint32_t>(d.rect.x1) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.rect.y1)) << 32);
    h = mix(h, static_cast<std::uint32_t>(d.clip.x0) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.clip.y0)) << 32);
    h = mix(h, static_cast<std::uint32_t>(d.clip.x1) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.clip.y1)) << 32);
    h = mix(h, static_cast<std::uint32_t>(d.radius) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.rim)) << 32);
    h = mix(h, static_cast<std::uint32_t>(d.pixelSize) ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.wrapWidth)) << 20 ^
                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(d.margin)) << 40);
    h = mix(h, bitsOf(d.color.r) | bitsOf(d.color.g) << 32);
    h = mix(h, bitsOf(d.color.b) | bitsOf(d.color.a) << 32);
    return h;
}

// mergeRects in place, with the working storage given.
void merge(std::vector<PixelRect>& rects, std::size_t maxRects, MergeRows& rows) {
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
        rects.assign(1, all);
        return;
    }
    if (rects.size() <= maxRects) return;

    // Then the pairs whose union wastes least, until few enough remain: in the boxes' order
    // the first pair that wastes least, the union taking the first one's place. (A pair that
    // overlaps wastes less than nothing: the scan takes it and then the next pair whatever it
    // wastes, so what counts is the best pair after the last one that overlaps, else that one.)
    // Each box keeps its own best partner among the boxes after it, worked out again only when
    // a merge touched it.
    const std::size_t n = rects.size();
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    MergeRows& m = rows;
    m.area.resize(n);
    m.alive.assign(n, 1);
    m.lastOverlap.assign(n, kNone);
    m.best.assign(n, kNone);
    m.bestWaste.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) m.area[i] = rects[i].area();
    // Boxes here are never empty: the union's area is the box around both.
    const auto wasteOf = [&](std::size_t i, std::size_t j) {
        const PixelRect& p = rects[i];
        const PixelRect& q = rects[j];
        const long long w = (p.x1 > q.x1 ? p.x1 : q.x1) - (p.x0 < q.x0 ? p.x0 : q.x0);
        const long long h = (p.y1 > q.y1 ? p.y1 : q.y1) - (p.y0 < q.y0 ? p.y0 : q.y0);
        return w * h - m.area[i] - m.area[j];
    };
    const auto rowOf = [&](std::size_t a) {
        std::size_t overlap = kNone, best = kNone;
        long long bestWaste = 0;
        for (std::size_t b = a + 1; b < n; ++b) {
            if (!m.alive[b]) continue;
            const long long w = wasteOf(a, b);
            if (w < 0) {
                overlap = b;
                best = kNone;
            } else if (best == kNone || w < bestWaste) {
                best = b;
                bestWaste = w;
            }
        }
        m.lastOverlap[a] = overlap;
        m.best[a] = best;
        m.bestWaste[a] = bestWaste;
    };
    for (std::size_t a = 0; a < n; ++a) rowOf(a);
    std::size_t count = n;
    while (count > maxRects) {
        std::size_t from = 0;  // the first row the scan's choice can come from
        std::size_t bi = kNone, bj = kNone;
        for (std::size_t a = 0; a < n; ++a)
            if (m.alive[a] && m.lastOverlap[a] != kNone) from = a;
        long long best = 0;
        for (std::size_t a = from; a < n; ++a) {
            if (!m.alive[a] || m.best[a] == kNone) continue;
            if (bi == kNone || m.bestWaste[a] < best) {
                bi = a;
                bj = m.best[a];
                best = m.bestWaste[a];
            }
        }
        if (bi == kNone) {  // nothing after the last overlapping pair
            bi = from;
            bj = m.lastOverlap[from];
        }
        const std::size_t keep = bi;
        rects[keep] = rects[keep].unite(rects[bj]);
        m.alive[bj] = 0;
        --count;
        // The union may now overlap others: fold them in.
        for (std::size_t b = 0; b < n; ++b) {
            if (b != keep && m.alive[b] && rects[keep].overlaps(rects[b])) {
                rects[keep] = rects[keep].unite(rects[b]);
                m.alive[b] = 0;
                --count;
            }
        }
        m.area[keep] = rects[keep].area();
        rowOf(keep);
        for (std::size_t a = 0; a < n; ++a) {
            if (!m.alive[a] || a == keep) continue;
            const std::size_t overlap = m.lastOverlap[a], partner = m.best[a];
            const bool stale = (overlap != kNone && (!m.alive[overlap] || overlap == keep)) ||
                               (partner != kNone && (!m.alive[partner] || partner == keep));
            if (stale) {
                rowOf(a);
                continue;
            }
            if (a > keep) continue;  // its row holds no pair with the union
            if (overlap != kNone && keep < overlap) continue;  // before its last overlap: no say
            const long long w = wasteOf(a, keep);
            if (w < 0) rowOf(a);
            else if (partner == kNone || w < m.bestWaste[a] || (w == m.bestWaste[a] && keep < partner)) {
                m.best[a] = keep;
                m.bestWaste[a] = w;
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t a = 0; a < n; ++a)
        if (m.alive[a]) rects[kept++] = rects[a];
    rects.resize(kept);
}

}  // namespace

std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, std::size_t maxRects) {
    MergeRows rows;
    merge(rects, maxRects, rows);
    return rects;
}

std::vector<PixelRect> damageBetween(const DisplayList* before, const DisplayList& after, std::size_t maxRects) {
    DamageFinder finder;
    return finder.between(before, after, nullptr, maxRects);
}

const std::vector<PixelRect>& DamageFinder::between(const DisplayList* before, const DisplayList& after,
                                                    const KeptItems* kept, std::size_t maxRects) {
    out_.clear();
    const PixelRect whole = after.whole();
    if (!before || before->width != after.width || before->height != after.height ||
        before->scale != after.scale || before->offsetX != after.offsetX || before->offsetY != after.offsetY ||
        before->canvas != after.canvas ||
        before->background.toBytes() != after.background.toBytes() || before->fontLanguage != after.fontLanguage) {
        out_.push_back(whole);
        return out_;
    }
    const KeptItems none;
    const KeptItems& k = kept != nullptr ? *kept : none;

    // Most frames change a few items: the equal head and tail of both lists match in place.
    // Items the builder says it kept are equal without a look.
    const std::vector<DrawItem>& was = before->items;
    const std::vector<DrawItem>& now = after.items;
    const auto keptAt = [&](std::size_t i, std::size_t j) {
        return i >= k.beforeAt && j >= k.afterAt && i - k.beforeAt < k.count && i - k.beforeAt == j - k.afterAt;
    };
    std::size_t head = std::min({k.head, was.size(), now.size()});
    while (head < was.size() && head < now.size()) {
        if (k.count != 0 && keptAt(head, head)) head = std::min({k.beforeAt + k.count, was.size(), now.size()});
        else if (was[head] == now[head]) ++head;
        else break;
    }
    std::size_t tail = 0;
    const std::size_t most = std::min(was.size(), now.size()) - head;
    while (tail < most) {
        const std::size_t i = was.size() - 1 - tail, j = now.size() - 1 - tail;
        if (k.count != 0 && keptAt(i, j)) tail = std::min(tail + (i - k.beforeAt + 1), most);
        else if (was[i] == now[j]) ++tail;
        else break;
    }
    const std::size_t wasEnd = was.size() - tail, nowEnd = now.size() - tail;

    // Between them items are matched by value; an item drawn in both frames stays unless its
    // order against the items matched before it changed (then what overlaps it may now lie
    // above or below). Candidates are found by hash, each hash's items in list order.
    changed_.clear();
    byHash_.clear();
    for (std::size_t i = head; i < wasEnd; ++i) byHash_.push_back({hashOf(was[i]), i});
    std::sort(byHash_.begin(), byHash_.end());
    matched_.assign(wasEnd - head, 0);
    std::size_t highest = 0;
    bool any = false;
    for (std::size_t j = head; j < nowEnd; ++j) {
        const DrawItem& item = now[j];
        std::size_t found = wasEnd;
        if (!byHash_.empty()) {
            const std::uint64_t h = hashOf(item);
            auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair<std::uint64_t, std::size_t>{h, 0});
            for (; it != byHash_.end() && it->first == h; ++it) {
                if (!matched_[it->second - head] && was[it->second] == item) {
                    found = it->second;
                    break;
                }
            }
        }
        if (found == wasEnd) {
            changed_.push_back(item.bounds());
            continue;
        }
        matched_[found - head] = 1;
        if (any && found < highest) changed_.push_back(item.bounds());
        else highest = found;
        any = true;
    }
    for (std::size_t i = head; i < wasEnd; ++i)
        if (!matched_[i - head]) changed_.push_back(was[i].bounds());
    if (changed_.empty()) return out_;

    merge(changed_, maxRects, rows_);
    out_.swap(changed_);
    long long area = 0;
    for (PixelRect& r : out_) {
        r = r.intersect(whole);
        area += r.area();
    }
    out_.erase(std::remove_if(out_.begin(), out_.end(), [](const PixelRect& r) { return r.empty(); }), out_.end());
    if (area * 10 > whole.area() * 6) {
        out_.clear();
        out_.push_back(whole);
    }
    return out_;
}

const std::vector<PixelRect>& FramePainter::paint(const Scene& scene, int w, int h, bool full) {
    const int next = havePrevious_ ? 1 - current_ : current_;
    const DisplayList* last = havePrevious_ ? &lists_[current_] : nullptr;
    builder_.build(scene, w, h, lists_[next], last);
    if (last == nullptr || full) {
        damage_.clear();
        damage_.push_back(lists_[next].whole());
    } else {
        const std::vector<PixelRect>& found = finder_.between(last, lists_[next], builder_.kept(*last), 32);
        damage_.assign(found.begin(), found.end());
    }
    current_ = next;
    havePrevious_ = true;
    ++frames_;
    lastPixels_ = 0;
    for (const PixelRect& r : damage_) lastPixels_ += static_cast<std::uint64_t>(r.area());
    pixels_ += lastPixels_;
    return damage_;
}

int FramePainter::stillFrames(const Scene& scene, const std::vector<const Animator*>& playing, float step,
                              int most) {
    if (!havePrevious_ || playing.empty()) return 0;
    float left = 0.0f;
    for (const Animator* a : playing) {
        left = std::max(left, a->secondsLeft());
        for (const GameObject* up = a->gameObject().parent(); up != nullptr; up = up->parent())
            for (const Animator* b : playing)
                if (&b->gameObject() == up) return 0;
    }
    for (int still = 0; still < most; ++still) {
        const float dt = step * static_cast<float>(still + 1);
        for (const Animator* a : playing) {
            Rect rect;
            Vec2 scale;
            float alpha = 1.0f;
            if (!a->peek(dt, rect, scale, alpha) ||
                !builder_.drawsSameWith(scene, list(), a->gameObject(), rect, scale, alpha))
                return still;
        }
        // Every clip has reached its end, with its final values drawn already: nothing of them
        // changes any more (the frame that ends them can come with whatever comes next).
        if (dt >= left) return most;
    }
    return most;
}

}  // namespace ninesquare
