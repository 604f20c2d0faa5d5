#pragma once
// Rendered text kept as GL textures (coverage in the red channel), keyed by everything that
// changes the pixels: text, pixel size, wrap width and the alignment of wrapped lines. Rendering a
// line costs milliseconds; drawing a cached one costs a quad.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_types.h"

namespace mc {

class TextCache {
public:
    struct Entry {
        unsigned int texture = 0;
        int width = 0, height = 0;
        long long lastUsedFrame = 0;
    };

    TextCache(std::string fontPath, int faceIndex, int evictAfterFrames);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for empty text or when the font or the text cannot be rendered (logged once per cause).
    // Malformed UTF-8 draws as U+FFFD; a text beyond kMaxTextBytes is cut there.
    const Entry* get(std::string_view utf8, int pixelSize, int wrapWidth, HAlign align, long long frame);
    // The size `get` would render (widest line, all lines), without rendering: no GL needed.
    struct Size {
        int width = 0, height = 0;
    };
    Size measure(std::string_view utf8, int pixelSize, int wrapWidth);
    // Releases what was not used during the last evictAfterFrames frames.
    void evictUnused(long long frame);
    size_t size() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Breaks text into lines no wider than `width` (by `measure`, in pixels): at spaces where it can,
// inside a word only where the word alone is wider than a line, and always at '\n'. One pass over
// the text with a bounded number of measurements per character: no recursion, no quadratic rescans.
using MeasureText = std::function<int(std::string_view)>;
std::vector<std::string_view> breakLines(std::string_view text, int width, const MeasureText& measure);

}  // namespace mc
