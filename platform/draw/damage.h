// Damage: what a frame must redraw, from the display list it drew last and the one it draws
// now. A front end clears each rectangle with the list's background and draws, clipped to it,
// every item whose bounds meet it, in order; pixels outside the rectangles keep last frame's.
#pragma once

#include "platform/draw/display_list.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ninesquare {

class Animator;

// The rectangles of `after` that differ from `before` (nullptr: nothing drawn yet), merged
// into at most `maxRects` boxes. Empty when both lists draw the same pixels; the whole output
// when the size, the canvas mapping, the background or the font language changed, or when the
// changed part covers most of the output anyway.
std::vector<PixelRect> damageBetween(const DisplayList* before, const DisplayList& after, std::size_t maxRects = 32);

// Merges overlapping boxes, then the pairs whose union wastes least, until at most maxRects
// remain (or one box covering all of them, when there are very many).
std::vector<PixelRect> mergeRects(std::vector<PixelRect> rects, std::size_t maxRects);

// The working storage of the merge of rectangles (per box: its area, whether it is left, its
// best partner after it).
struct MergeRows {
    std::vector<long long> area, bestWaste;
    std::vector<unsigned char> alive;
    std::vector<std::size_t> lastOverlap, best;
};

// damageBetween with its working storage kept from call to call (a painter calls it every
// frame). `kept`, when given, names items both lists are known to share (DisplayListBuilder::
// kept), which then are not compared; the result is the same as without it.
class DamageFinder {
public:
    const std::vector<PixelRect>& between(const DisplayList* before, const DisplayList& after,
                                          const KeptItems* kept = nullptr, std::size_t maxRects = 32);

private:
    std::vector<PixelRect> out_, changed_;
    std::vector<std::pair<std::uint64_t, std::size_t>> byHash_;
    std::vector<unsigned char> matched_;
    MergeRows rows_;
};

// Keeps the last list and hands out what changed: the one object a front end needs to draw
// only damage. Also counts what it asked to be drawn (for benchmarks).
class FramePainter {
public:
    explicit FramePainter(TextMeasure& measure) : builder_(measure) {}

    DisplayListBuilder& builder() { return builder_; }
    // Builds the scene's list for an output of w x h pixels and returns the rectangles to
    // redraw (all of it when `full` or on the first frame). The list stays in list().
    const std::vector<PixelRect>& paint(const Scene& scene, int w, int h, bool full = false);
    const DisplayList& list() const { return lists_[current_]; }
    // How many of the coming frames, `step` seconds apart, would draw just what the last paint
    // drew (at most `most`; all of them when the clips end drawing nothing new), while the
    // `playing` animators are all that moves the scene: each frame's values are peeked from them
    // and their objects' items compared. 0 when that cannot be told (nothing painted yet, or one
    // animated object inside another).
    int stillFrames(const Scene& scene, const std::vector<const Animator*>& playing, float step, int most);
    // Forget the last frame: the next paint draws everything (a lost or resized target).
    void invalidate() { havePrevious_ = false; }

    std::uint64_t framesPainted() const { return frames_; }
    std::uint64_t pixelsPainted() const { return pixels_; }
    std::uint64_t lastPixels() const { return lastPixels_; }
    const std::vector<PixelRect>& lastDamage() const { return damage_; }

private:
    DisplayListBuilder builder_;
    DamageFinder finder_;
    DisplayList lists_[2];
    int current_ = 0;
    bool havePrevious_ = false;
    std::vector<PixelRect> damage_;
    std::uint64_t frames_ = 0, pixels_ = 0, lastPixels_ = 0;
};

}  // namespace ninesquare
