#include "engine/render/text_cache.h"

#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace mc {
namespace {

// Larger than any window the game opens; GL 3.3 guarantees textures of at least 1024, and Mesa and
// every desktop driver give 8192 or more. Text beyond this is cut off, never a failed upload.
constexpr int kMaxTextureSide = 8192;

void breakParagraph(std::string_view para, int width, const MeasureText& measure,
                    std::vector<std::string_view>& lines) {
    if (para.empty()) {
        lines.push_back(para);
        return;
    }
    // Every glyph is taken to be at least a pixel wide: a piece of more than 4 bytes per pixel of
    // width cannot fit and is never measured, so no measurement is longer than a line can be.
    const size_t longest = 4 * static_cast<size_t>(std::max(1, width)) + 4;
    auto fits = [&](size_t from, size_t to) {
        return to - from <= longest && measure(para.substr(from, to - from)) <= width;
    };
    size_t lineStart = 0;
    while (lineStart < para.size()) {
        // Take whole words while the line still fits.
        size_t end = lineStart;
        for (size_t pos = lineStart; pos <= para.size();) {
            size_t wordEnd = std::min(para.find(' ', pos), para.size());
            if (!fits(lineStart, wordEnd)) break;
            end = wordEnd;
            pos = wordEnd + 1;
        }
        if (end == lineStart) {
            // The first word alone is wider than a line: the longest prefix that fits (at least one
            // character, so every line advances). Probes double until one is too wide, then
            // bisection over character boundaries: the measuring stays near the line's length.
            size_t lo = lineStart + utf8CharLength(para, lineStart);
            size_t hi = std::min({para.find(' ', lineStart), para.size(), lineStart + longest});
            for (size_t probe = 2 * (lo - lineStart);; probe *= 2) {
                size_t at = lineStart + utf8PrefixLength(para.substr(lineStart), probe);
                if (at >= hi) break;
                if (at <= lo) continue;
                if (!fits(lineStart, at)) {
                    hi = at;
                    break;
                }
                lo = at;
            }
            while (lo < hi) {
                size_t mid = lineStart + utf8PrefixLength(para.substr(lineStart), (lo + hi) / 2 - lineStart);
                if (mid <= lo) break;
                if (fits(lineStart, mid))
                    lo = mid;
                else
                    hi = mid;
            }
            end = std::max(lineStart + 1, std::min(lo, para.size()));
        }
        lines.push_back(para.substr(lineStart, end - lineStart));
        lineStart = end;
        while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
    }
}

}  // namespace

std::vector<std::string_view> breakLines(std::string_view text, int width, const MeasureText& measure) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        size_t end = std::min(text.find('\n', start), text.size());
        breakParagraph(text.substr(start, end - start), width, measure, lines);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

struct TextCache::Impl {
    std::string fontPath;
    int faceIndex = 0;
    int evictAfterFrames = 300;
    bool ttfReady = false;
    bool fontFailureLogged = false;
    std::map<int, TTF_Font*> fonts;  // by pixel size
    std::unordered_map<std::string, Entry> entries;
    bool cutLogged = false;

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

    // What the font library is given: at most kMaxTextBytes of well-formed UTF-8.
    std::string prepared(std::string_view utf8) {
        if (utf8.size() > kMaxTextBytes) {
            if (!cutLogged) {
                cutLogged = true;
                log::warning("text: a text of " + std::to_string(utf8.size()) + " bytes is cut to " +
                             std::to_string(kMaxTextBytes) + " for drawing");
            }
            utf8 = utf8.substr(0, utf8PrefixLength(utf8, kMaxTextBytes));
        }
        return isValidUtf8(utf8) ? std::string(utf8) : repairUtf8(utf8);
    }

    // Our own line breaking: the font library's wrapping copies the text onto the stack and rescans
    // a long word for every character. The result is joined by '\n', which it only has to split.
    std::vector<std::string_view> lines(TTF_Font* font, std::string_view text, int wrapWidth) {
        MeasureText width = [font](std::string_view piece) {
            if (piece.empty()) return 0;
            int w = 0, h = 0;
            std::string s(piece);
            return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 1 << 30;
        };
        std::vector<std::string_view> out = breakLines(text, wrapWidth, width);
        size_t maxLines = static_cast<size_t>(std::max(1, kMaxTextureSide / std::max(1, TTF_FontLineSkip(font))));
        if (out.size() > maxLines) out.resize(maxLines);
        return out;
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
    // Keyed by what is drawn: a text longer than the bound shares the entry of its cut prefix.
    std::string_view drawn = utf8.substr(0, utf8PrefixLength(utf8, kMaxTextBytes));
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(wrapWidth) + '|' +
                      std::to_string(wrapWidth > 0 ? static_cast<int>(align) : 0) + '|' + std::string(drawn);
    auto it = impl_->entries.find(key);
    if (it != impl_->entries.end()) {
        it->second.lastUsedFrame = frame;
        return &it->second;
    }
    TTF_Font* font = impl_->font(pixelSize);
    if (!font) return nullptr;

    std::string text = impl_->prepared(utf8);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        std::vector<std::string_view> lines = impl_->lines(font, text, wrapWidth);
        std::string laidOut;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) laidOut += '\n';
            laidOut.append(lines[i]);
        }
        if (laidOut.find_first_not_of("\n ") == std::string::npos) return nullptr;
        TTF_SetFontWrappedAlign(font, align == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_LEFT);
        // Width 0: break only at the line ends laid out above.
        surface = TTF_RenderUTF8_Blended_Wrapped(font, laidOut.c_str(), white, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!surface) {
        log::warning("text: could not render '" + text.substr(0, utf8PrefixLength(text, 80)) + "': " + TTF_GetError());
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
    // A line longer than any texture may be keeps what fits.
    const int width = std::min(argb->w, kMaxTextureSide), height = std::min(argb->h, kMaxTextureSide);
    std::vector<std::uint8_t> coverage(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < width; ++x)
            coverage[static_cast<size_t>(y) * width + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    Entry e;
    e.width = width;
    e.height = height;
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

TextCache::Size TextCache::measure(std::string_view utf8, int pixelSize, int wrapWidth) {
    Size size;
    if (utf8.empty() || pixelSize <= 0) return size;
    TTF_Font* font = impl_->font(pixelSize);
    if (!font) return size;
    std::string text = impl_->prepared(utf8);
    auto widthOf = [font](std::string_view piece) {
        int w = 0, h = 0;
        std::string s(piece);
        return !s.empty() && TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
    };
    if (wrapWidth <= 0) {
        size.width = widthOf(text);
        size.height = TTF_FontHeight(font);
    } else {
        std::vector<std::string_view> lines = impl_->lines(font, text, wrapWidth);
        for (std::string_view line : lines) size.width = std::max(size.width, widthOf(line));
        size.height = TTF_FontHeight(font) + TTF_FontLineSkip(font) * (static_cast<int>(lines.size()) - 1);
    }
    size.width = std::min(size.width, kMaxTextureSide);
    size.height = std::min(size.height, kMaxTextureSide);
    return size;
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
