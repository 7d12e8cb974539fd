// The display list: one walk of the scene that yields everything a frame draws, in draw order,
// with final pixel positions for an output of a given size. Front ends only execute it (the SDL
// window and the headless PNG writer in platform/sdl, a browser canvas next); the frame's
// damage (damage.h) comes from comparing two lists. Building a list never changes the scene.
#pragma once

#include "platform/draw/text_layout.h"
#include "platform/engine/transform.h"
#include "platform/engine/types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ninesquare {

class Component;
class GameObject;
class Scene;
class Image;
class Text;
struct SpriteLook;

// A box of output pixels, half-open: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    // The common part (empty when they do not overlap).
    PixelRect intersect(const PixelRect& o) const {
        const int a0 = x0 > o.x0 ? x0 : o.x0, b0 = y0 > o.y0 ? y0 : o.y0;
        const int a1 = x1 < o.x1 ? x1 : o.x1, b1 = y1 < o.y1 ? y1 : o.y1;
        if (a1 <= a0 || b1 <= b0) return {a0, b0, a0, b0};
        return {a0, b0, a1, b1};
    }
    // The smallest box holding both (an empty box adds nothing).
    PixelRect unite(const PixelRect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        return {x0 < o.x0 ? x0 : o.x0, y0 < o.y0 ? y0 : o.y0, x1 > o.x1 ? x1 : o.x1, y1 > o.y1 ? y1 : o.y1};
    }
    // Whether they share a pixel (!intersect(o).empty()).
    bool overlaps(const PixelRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1 && x0 < x1 && o.x0 < o.x1 && y0 < y1 && o.y0 < o.y1;
    }
    bool operator==(const PixelRect&) const = default;
};

// One draw command. Colours are final (the object's and its parents' alpha applied).
struct DrawItem {
    enum class Kind : std::uint8_t {
        Box,   // a rounded box or ring: rect, radius and rim in pixels (0, 0: a plain fill)
        Icon,  // the icon `name` rasterised to fit rect, aspect kept, tinted by colour
        Text,  // the text run `name`: its ink block placed at rect (see TextMetrics)
    };
    Kind kind = Kind::Box;
    PixelRect rect;
    PixelRect clip;  // nothing outside it is drawn (the canvas, a scroll view's viewport)
    Color color;
    int radius = 0, rim = 0;  // Box
    // Text: rasterise `name` with these settings (font language from the list) and copy the
    // result, margin included, to (rect.x0 - margin, rect.y0 - margin).
    int pixelSize = 0;
    int wrapWidth = 0;
    int margin = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    std::string name;

    // The pixels this item can touch: its box (text: with the margin) inside its clip.
    PixelRect bounds() const;
    bool operator==(const DrawItem&) const = default;
};

struct DisplayList {
    int width = 0, height = 0;  // the output, pixels
    // The canvas mapping: pixels per canvas unit and the canvas's top-left corner (letterboxed).
    float scale = 1.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    Vec2 canvas{kCanvasWidth, kCanvasHeight};  // the scene's canvas size, units
    Color background{0.0f, 0.0f, 0.0f, 1.0f};  // the whole output is cleared with it first
    std::string fontLanguage = "en";  // of every text run
    std::vector<DrawItem> items;      // bottom first

    PixelRect whole() const { return {0, 0, width, height}; }
    // A point of the output (pixels) in canvas units.
    Vec2 toCanvas(float px, float py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
};

// Items a list shares with the list it was built from, known without comparing them: its first
// `head` items are that list's, and its `count` items from `afterAt` are that list's from
// `beforeAt` (see DisplayListBuilder::kept).
struct KeptItems {
    std::size_t head = 0;
    std::size_t beforeAt = 0, afterAt = 0, count = 0;
};

// The canvas mapping for an output of w x h pixels: the canvas (1080 x 1920 in portrait, 1920 x
// 1080 in landscape) scaled uniformly to fit and centred, as every front end shows it.
void fitCanvas(DisplayList& list, int w, int h, Vec2 canvas = {kCanvasWidth, kCanvasHeight});

// Builds display lists. Text is measured through the front end's measure hook (cached), so a
// label too large for its box is shrunk, down to half its size: wrapped text until it fits the
// height, a single line until it fits the width.
class DisplayListBuilder {
public:
    explicit DisplayListBuilder(TextMeasure& measure) : measure_(measure) {}

    // The interface language the fonts are chosen for (a device-style code, default "en").
    void setLanguage(std::string_view languageCode) { fontLang_ = fontLanguageFor(languageCode); }
    const std::string& fontLanguage() const { return fontLang_; }

    DisplayList build(const Scene& scene, int outW, int outH);
    void build(const Scene& scene, int outW, int outH, DisplayList& into);
    // The same list, built from `last` when that is the list this builder built last time and
    // it is still as it was: when every change since came from single objects
    // (Scene::objectChangesSince), only what those objects draw is drawn again (the subtree of
    // one whose geometry, alpha or children changed; the own items of one whose look changed)
    // and the rest of the items are copied. `into` may be the list built before `last`, left as
    // it was (a painter keeping two lists passes them so): then only what differs is written.
    void build(const Scene& scene, int outW, int outH, DisplayList& into, const DisplayList* last);

    // Whether `last`, the list this builder built last (of the scene as it still is), would stay
    // the same if `o` alone had this rect, local scale and alpha: o's subtree is walked again
    // with them and its items compared. False when that cannot be told: o was not drawn, its
    // subtree holds a camera or a scroll bar, or a focus ring is drawn.
    bool drawsSameWith(const Scene& scene, const DisplayList& last, const GameObject& o, const Rect& rect,
                       Vec2 scale, float alpha);

    // What the last build kept of `last` when it was built from that list (nullptr when it was
    // built whole, or from another list): the damage between the two need not look at those.
    const KeptItems* kept(const DisplayList& last) const { return keptValid_ && &last == keptFrom_ ? &kept_ : nullptr; }

private:
    struct Fitted {
        int pixelSize = 0, width = 0, height = 0, margin = 0, wrapWidth = 0;
    };
    // The last fit of one label, valid while everything it was measured with stays the same.
    struct FitEntry {
        std::string text, lang;
        int requested = 0, boxW = 0, boxH = 0;
        float unit = 0.0f, fontSize = 0.0f, rectW = 0.0f, rectH = 0.0f;
        bool bold = false, wrap = false;
        TextAlign align = TextAlign::Center;
        Fitted fitted;
    };
    enum class Role : std::uint8_t { None, Image, Text, Camera, ScrollBar };
    struct TypeRole {
        Role role = Role::None;
        bool selectable = false;  // a pressable control, whose state tints the object's images
    };
    // Each component type's role, looked up once: a small table of the types met lately in
    // front of the map of all of them.
    TypeRole roleOf(const Component& c);
    TypeRole roleOfType(const Component& c, const std::type_info* type);
    DrawItem& next();
    void walk(const GameObject& o, const Transform& parent, float alpha, PixelRect clip);
    void redrawOwn(const GameObject& o, const Transform& parent, float alpha, const PixelRect& clip);
    void drawOwn(const GameObject& o, const Transform& t, const Rect& world, float alpha, const PixelRect& clip);
    std::size_t visitOf(const GameObject& o) const;
    bool findTargets(const Scene& scene);
    bool rebuildSubtree(const Scene& scene, DisplayList& into, const DisplayList& last, std::size_t visit,
                        bool fromEarlier);
    bool rebuildTargets(const Scene& scene, DisplayList& into, const DisplayList& last);
    void buildWhole(const Scene& scene, int outW, int outH, DisplayList& into);
    bool buildChanged(const Scene& scene, int outW, int outH, DisplayList& into, const DisplayList& last);
    void noteBuilt(const Scene& scene, int outW, int outH, const DisplayList& into);
    void walkHidden(const GameObject& o);
    // Whether the recorded visits are those of `last`, the list built last, as it still is.
    bool visitsDescribe(const DisplayList& last) const {
        return visitsValid_ && &last == builtInto_ && last.items.size() == builtItems_;
    }
    void note(const Component& c, Role role);
    void image(const Image& image, Color tint, Rect world, Vec2 worldScale, float alpha, const PixelRect& clip);
    void text(const Text& text, Rect world, Vec2 worldScale, float alpha, const PixelRect& clip);
    void caret(const Text& text, Rect world, int pixelSize, Color c, const PixelRect& clip);
    TextMetrics measured(const TextRequest& request);
    void focusRing(const Scene& scene, const PixelRect& clip);
    void box(int x0, int y0, int x1, int y1, int radius, int rim, Color c, const PixelRect& clip);
    int px(float v) const;
    int toX(float canvasX) const;
    int toY(float canvasY) const;

    TextMeasure& measure_;
    // drawsSameWith's object and the values it is walked with, and the list it is walked into.
    struct Override {
        const GameObject* object = nullptr;
        Rect rect;
        Vec2 scale{1.0f, 1.0f};
        float alpha = 1.0f;
    };
    Override override_;
    DisplayList probe_;
    std::string fontLang_ = "en";
    DisplayList* out_ = nullptr;
    std::unordered_map<const Text*, FitEntry> fitted_;
    // Fits by everything they depend on, for labels that come back to a size they had (a
    // pulse that scales a cell and its digit up and back down at every press).
    std::unordered_map<std::string, Fitted> fitByKey_;
    std::unordered_map<std::string, TextMetrics> measures_;  // see measured()
    std::string measureKey_;
    std::unordered_map<const std::type_info*, TypeRole> roles_;
    struct RoleSlot {
        const std::type_info* type = nullptr;
        TypeRole role;
    };
    static constexpr std::size_t kRecentRoles = 16;
    RoleSlot recentRoles_[kRecentRoles];
    std::size_t used_ = 0;
    bool cameraFound_ = false;
    std::unordered_set<const GameObject*> viewports_, viewportsSeen_;
    std::unordered_set<const Text*> caretTexts_;
    std::unordered_set<std::string> unknownSprites_;
    std::unordered_map<std::string, const SpriteLook*> spriteByName_;  // the registry, by name

    // Each object the last list's walk drew from, in walk order: what it was walked with and
    // which items and visits its subtree made.
    struct Visit {
        const GameObject* object = nullptr;
        Transform parent;
        float alpha = 1.0f;
        PixelRect clip;
        std::size_t firstItem = 0, endItem = 0;
        std::size_t ownEnd = 0;  // its own items are [firstItem, ownEnd), its children's follow
        std::size_t firstVisit = 0, endVisit = 0;
    };
    std::vector<Visit> visits_;
    // What changed since the last list: each object once, with the visit it was drawn in.
    struct ChangedObject {
        const GameObject* object = nullptr;
        bool subtree = false;  // else only its own look
        std::size_t visit = 0;
    };
    struct Target {
        std::size_t visit = 0;
        bool subtree = false;
    };
    // After each target: how far the items and visits after it moved.
    struct Shift {
        std::size_t visit = 0;
        std::ptrdiff_t items = 0, visits = 0;
    };
    std::vector<ChangedObject> changedObjects_;
    std::vector<std::size_t> table_;
    std::vector<Target> targets_;
    std::vector<Shift> shifts_;
    std::vector<Visit> oldVisits_;
    std::vector<std::size_t> copiedVisits_;
    std::size_t hintVisit_ = 0;  // the visit of the last single target (a pulse's object)
    bool visitsValid_ = false;
    bool noted_ = false;  // a camera or scroll bar was met since this was last cleared
    // What the last list was built with and into.
    std::uint64_t builtAt_ = 0;
    const DisplayList* builtInto_ = nullptr;
    std::size_t builtItems_ = 0;
    std::size_t walkEnd_ = 0;  // the last list's items from the walk; the focus ring follows
    PixelRect canvas_;         // the clip of the last whole walk
    int builtW_ = 0, builtH_ = 0;
    std::string builtLang_;
    std::unordered_set<const Text*> builtCarets_;
    const DisplayList* earlierInto_ = nullptr;  // the list built before the last, and its size
    std::size_t earlierItems_ = 0;
    // What the last list kept of the one it was built from (keptFrom_), and, when it rebuilt
    // as many items as it replaced, the only items where the two differ (besides the focus ring
    // after walkEnd_): [differFrom_, differTo_).
    KeptItems kept_;
    const DisplayList* keptFrom_ = nullptr;
    bool keptValid_ = false;
    std::size_t differFrom_ = 0, differTo_ = 0;
    bool differValid_ = false;
};

}  // namespace ninesquare
