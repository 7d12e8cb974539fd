// Executing the display list on a Canvas2D (see canvas_renderer.h).
#include "platform/web/canvas_renderer.h"

#include "platform/draw/icon_sources.h"
#include "platform/engine/types.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace ninesquare {
namespace {

// clang-format off
EM_JS(void, ns_measure, (const char* text, const char* lang, int size, int bold, int wrap, int* out), {
    var l = NS.layout(UTF8ToString(text), UTF8ToString(lang), size, !!bold, wrap);
    HEAP32[(out >> 2) + 0] = l.width;
    HEAP32[(out >> 2) + 1] = l.height;
    HEAP32[(out >> 2) + 2] = l.lines.length;
    HEAP32[(out >> 2) + 3] = l.ascent;
});
// Pointers arrive in JavaScript as byte addresses, so they are shifted right by 3 to index the
// 8-byte HEAPF64 and by 2 for the 4-byte HEAP32. The caller must supply room for two doubles.
EM_JS(int, ns_fit, (double* css), {
    var changed = NS.fit();
    HEAPF64[(css >> 3) + 0] = NS.cssW;
    HEAPF64[(css >> 3) + 1] = NS.cssH;
    return changed ? 1 : 0;
});
EM_JS(int, ns_canvas_width, (), { return NS.canvas.width; });
EM_JS(int, ns_canvas_height, (), { return NS.canvas.height; });
EM_JS(void, ns_begin_area, (int x0, int y0, int x1, int y1, int r, int g, int b), {
    NS.beginArea(x0, y0, x1, y1, r, g, b);
});
EM_JS(void, ns_end_area, (), { NS.endArea(); });
EM_JS(void, ns_clip, (int x0, int y0, int x1, int y1), { NS.clip(x0, y0, x1, y1); });
EM_JS(void, ns_unclip, (), { NS.unclip(); });
EM_JS(void, ns_box, (int x0, int y0, int x1, int y1, int radius, int rim, int r, int g, int b, float a), {
    NS.box(x0, y0, x1, y1, radius, rim, r, g, b, a);
});
// The name is converted to a JavaScript string, but svg is passed on as the raw address in the
// module's memory, so NS.icon receives a number there.
EM_JS(void, ns_icon, (const char* name, const char* svg, int x0, int y0, int x1, int y1, int r, int g, int b,
                      float a), {
    NS.icon(UTF8ToString(name), svg, x0, y0, x1, y1, r, g, b, a);
});
EM_JS(void, ns_text, (const char* text, const char* lang, int size, int bold, int wrap, int align, int x, int y,
                      int w, int r, int g, int b, float a), {
    NS.text(UTF8ToString(text), UTF8ToString(lang), size, !!bold, wrap, align, x, y, w, r, g, b, a);
});
// clang-format on

int byte(float v) { return Color::toByte(v); }

}  // namespace

// Lays the text out in the page and brings four integers back through `out`. The local strings
// provide the terminating zero that UTF8ToString stops at, and sizes below 1 are raised to 1 for
// the layout.
TextMetrics CanvasTextMeasure::measure(const TextRequest& request) {
    const std::string text(request.text), lang(request.lang);
    int out[4] = {0, 0, 0, 0};
    ns_measure(text.c_str(), lang.c_str(), request.pixelSize < 1 ? 1 : request.pixelSize, request.bold ? 1 : 0,
               request.wrapWidth, out);
    TextMetrics m;
    m.width = out[0];
    m.height = out[1];
    m.lines = out[2];
    m.ascent = out[3];
    // Glyphs may reach past their advance: the border the frame's damage keeps around a block.
    m.margin = std::max(2, request.pixelSize / 8);
    return m;
}

// ns_fit has to run before the size is read, since it may change the canvas. Both sizes are kept
// for toCanvas(), which needs their ratio.
bool CanvasRenderer::fitToPage() {
    double css[2] = {1.0, 1.0};
    const bool changed = ns_fit(css) != 0;
    cssW_ = css[0];
    cssH_ = css[1];
    width_ = ns_canvas_width();
    height_ = ns_canvas_height();
    // Setting a canvas's size clears its pixels, so the next paint cannot rely on anything drawn
    // earlier.
    if (changed) painter_.invalidate();
    return changed;
}

Vec2 CanvasRenderer::toCanvas(double cssX, double cssY) const {
    // Goes from CSS pixels to backing pixels first: on a canvas 400 CSS pixels wide with 800
    // backing pixels, cssX 100 becomes 200. The display list then maps that to canvas units.
    const double px = cssX * width_ / cssW_, py = cssY * height_ / cssH_;
    return painter_.list().toCanvas(static_cast<float>(px), static_cast<float>(py));
}

// Redraws each damaged rectangle on its own: background first, then the items in list order, so
// later items cover earlier ones. An item that spans two rectangles is drawn once in each.
const std::vector<PixelRect>& CanvasRenderer::paint(const Scene& scene, bool full) {
    const std::vector<PixelRect>& areas = painter_.paint(scene, width_, height_, full);
    const DisplayList& list = painter_.list();
    const Color& bg = list.background;
    for (const PixelRect& area : areas) {
        if (area.empty()) continue;
        ns_begin_area(area.x0, area.y0, area.x1, area.y1, byte(bg.r), byte(bg.g), byte(bg.b));
        for (const DrawItem& item : list.items) {
            if (!item.bounds().overlaps(area)) continue;
            // Drawing is limited to what the item's clip and the damaged area share. A clip from x
            // 0 to 100 in an area from 50 to 150 leaves 50 to 100.
            const PixelRect c = item.clip.intersect(area);
            if (c.empty()) continue;
            // An extra clip is set only when the item's own clip cuts into the area. The same flag
            // decides on ns_unclip below, which keeps the calls paired; the early exits all come
            // before the clip is set.
            const bool clipped = !(c == area);
            if (clipped) ns_clip(c.x0, c.y0, c.x1, c.y1);
            const PixelRect& r = item.rect;
            const int cr = byte(item.color.r), cg = byte(item.color.g), cb = byte(item.color.b);
            switch (item.kind) {
                case DrawItem::Kind::Box:
                    ns_box(r.x0, r.y0, r.x1, r.y1, item.radius, item.rim, cr, cg, cb, item.color.a);
                    break;
                case DrawItem::Kind::Icon:
                    ns_icon(item.name.c_str(), iconSource(item.name), r.x0, r.y0, r.x1, r.y1, cr, cg, cb, item.color.a);
                    break;
                case DrawItem::Kind::Text: {
                    // The page takes alignment as a number: 0 for left, 1 for center and 2 for
                    // anything else.
                    const int align = item.align == TextAlign::Left ? 0 : item.align == TextAlign::Center ? 1 : 2;
                    ns_text(item.name.c_str(), list.fontLanguage.c_str(), item.pixelSize, item.bold ? 1 : 0,
                            item.wrapWidth, align, r.x0, r.y0, r.width(), cr, cg, cb, item.color.a);
                    break;
                }
            }
            if (clipped) ns_unclip();
        }
        // Closes the area opened above, once for each non-empty rectangle and after its last item.
        ns_end_area();
    }
    return areas;
}

}  // namespace ninesquare
