#pragma once
// Where the UI's drawing goes: rectangles and texts in window pixels. The window build hands it
// to the renderer; tests record it.
#include <string>

#include "engine/core/math.h"

namespace mc {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // pixels, y down from the top left
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void fill(const Rect& rect, Color color, const std::string& shape) = 0;
    virtual void text(const Rect& rect, const std::string& utf8, float pixelSize, Color color,
                      const std::string& alignment, const std::string& verticalAlignment, bool wrap) = 0;
    // The size the text takes at a pixel size (wrapWidth 0: one line). A painter that cannot
    // measure returns zero, and texts are then drawn at their set size.
    virtual Vec2 measure(const std::string& utf8, float pixelSize, float wrapWidth) { return {}; }
};

}  // namespace mc
