// The browser's executor of the display list: Canvas2D through the functions of canvas.js. Text
// is measured and drawn with the browser's fonts, icons are our SVGs (built into the module) as
// images, and only the damaged rectangles of a frame are redrawn. Drawing never changes the scene.
#pragma once

#include "platform/draw/damage.h"
#include "platform/engine/scene.h"

#include <string_view>
#include <vector>

namespace ninesquare {

// The measure hook on the canvas's measureText (the same line breaking the drawing uses).
class CanvasTextMeasure final : public TextMeasure {
public:
    TextMetrics measure(const TextRequest& request) override;
};

class CanvasRenderer {
public:
    CanvasRenderer() : painter_(measure_) {}

    void setLanguage(std::string_view languageCode) { painter_.builder().setLanguage(languageCode); }
    // Sizes the canvas's backing store to its CSS size times the device pixel ratio; true when
    // it changed (everything is drawn again then).
    bool fitToPage();
    int width() const { return width_; }
    int height() const { return height_; }
    // Draws what changed since the last paint (everything when `full`); returns the rectangles.
    const std::vector<PixelRect>& paint(const Scene& scene, bool full = false);
    void invalidate() { painter_.invalidate(); }
    FramePainter& painter() { return painter_; }
    // A point in CSS pixels of the canvas, in canvas units.
    Vec2 toCanvas(double cssX, double cssY) const;

private:
    CanvasTextMeasure measure_;
    FramePainter painter_;
    int width_ = 1, height_ = 1;
    double cssW_ = 1.0, cssH_ = 1.0;
};

}  // namespace ninesquare
