#pragma once
// Rendered text kept as GL textures (coverage in the red channel), keyed by everything that
// changes the pixels: text, pixel size, wrap width and the alignment of wrapped lines. Rendering a
// line costs milliseconds; drawing a cached one costs a quad.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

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
    const Entry* get(std::string_view utf8, int pixelSize, int wrapWidth, HAlign align, long long frame);
    // Releases what was not used during the last evictAfterFrames frames.
    void evictUnused(long long frame);
    size_t size() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
