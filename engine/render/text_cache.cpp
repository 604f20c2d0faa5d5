#include "engine/render/text_cache.h"

#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace mc {

struct TextCache::Impl {
    std::string fontPath;
    int faceIndex = 0;
    int evictAfterFrames = 300;
    bool ttfReady = false;
    bool fontFailureLogged = false;
    std::map<int, TTF_Font*> fonts;  // by pixel size
    std::unordered_map<std::string, Entry> entries;

    ~Impl() {
        for (auto& [key, e] : entries) glDeleteTextures(1, &e.texture);
        for (auto& [size, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (ttfReady) TTF_Quit();
    }

    TTF_Font* font(int pixelSize) {
        auto it = fonts.find(pixelSize);
        if (it != fonts.end()) return it->second;
        // SDL_ttf's default 72 dpi makes points equal to pixels.
        TTF_Font* f = ttfReady ? TTF_OpenFontIndex(fontPath.c_str(), pixelSize, faceIndex) : nullptr;
        if (!f && !fontFailureLogged) {
            fontFailureLogged = true;
            log::error("text: font " + fontPath + " could not be opened at " + std::to_string(pixelSize) +
                       " px: " + TTF_GetError() + "; text will not be drawn");
        }
        fonts[pixelSize] = f;
        return f;
    }
};

TextCache::TextCache(std::string fontPath, int faceIndex, int evictAfterFrames) : impl_(std::make_unique<Impl>()) {
    impl_->fontPath = std::move(fontPath);
    impl_->faceIndex = faceIndex;
    impl_->evictAfterFrames = std::max(1, evictAfterFrames);
    impl_->ttfReady = TTF_Init() == 0;
    if (!impl_->ttfReady) log::error(std::string("text: SDL_ttf could not start: ") + TTF_GetError());
}

TextCache::~TextCache() = default;

const TextCache::Entry* TextCache::get(std::string_view utf8, int pixelSize, int wrapWidth, HAlign align,
                                       long long frame) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    wrapWidth = std::max(0, wrapWidth);
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(wrapWidth) + '|' +
                      std::to_string(wrapWidth > 0 ? static_cast<int>(align) : 0) + '|' + std::string(utf8);
    auto it = impl_->entries.find(key);
    if (it != impl_->entries.end()) {
        it->second.lastUsedFrame = frame;
        return &it->second;
    }
    TTF_Font* font = impl_->font(pixelSize);
    if (!font) return nullptr;

    std::string text(utf8);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font, align == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_LEFT);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!surface) {
        log::warning("text: could not render '" + text + "': " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        log::warning(std::string("text: surface conversion failed: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Only coverage is kept: the colour is applied when drawing, so one texture serves every colour.
    std::vector<std::uint8_t> coverage(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) coverage[static_cast<size_t>(y) * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    Entry e;
    e.width = argb->w;
    e.height = argb->h;
    e.lastUsedFrame = frame;
    if (argb != surface) SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);

    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, e.width, e.height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &impl_->entries.emplace(std::move(key), e).first->second;
}

void TextCache::evictUnused(long long frame) {
    for (auto it = impl_->entries.begin(); it != impl_->entries.end();) {
        if (frame - it->second.lastUsedFrame > impl_->evictAfterFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = impl_->entries.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextCache::size() const { return impl_->entries.size(); }

}  // namespace mc
