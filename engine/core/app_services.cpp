#include "engine/core/app_services.h"

#include <algorithm>

#include "engine/core/log.h"

namespace mc {

namespace {

// Decodes one UTF-8 code point at `i`, advancing it; -1 for a malformed, overlong or surrogate
// sequence.
long nextCodePoint(const std::string& text, size_t& i) {
    auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) return -1;
    long code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) return -1;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
    i += static_cast<size_t>(length);
    return code;
}

// Characters an address never needs and a forged one uses: controls, spaces of every kind, and
// the invisible formatting characters.
bool isRefusedCodePoint(long c) {
    static constexpr struct {
        long first, last;
    } kRefused[] = {
        {0x0000, 0x0020},   {0x007F, 0x00A0},  // controls, space, DEL, C1 controls, no-break space
        {0x00AD, 0x00AD},                      // soft hyphen
        {0x034F, 0x034F},                      // combining grapheme joiner
        {0x061C, 0x061C},                      // Arabic letter mark
        {0x115F, 0x1160},   {0x1680, 0x1680},  // Hangul fillers, Ogham space
        {0x17B4, 0x17B5},   {0x180B, 0x180F},  // Khmer vowels inherent, Mongolian selectors and separator
        {0x2000, 0x200F},                      // spaces, zero-width space and joiners, LRM, RLM
        {0x2028, 0x202F},                      // line and paragraph separators, embeddings and overrides
        {0x205F, 0x206F},                      // word joiner, invisible operators, isolates
        {0x2800, 0x2800},   {0x3000, 0x3000},  // braille blank, ideographic space
        {0x3164, 0x3164},   {0xFE00, 0xFE0F},  // Hangul filler, variation selectors
        {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},  // byte-order mark, half-width Hangul filler
        {0xFFF9, 0xFFFB},                      // interlinear annotation
        {0x1D173, 0x1D17A},                    // musical formatting
        {0xE0000, 0xE0FFF},                    // tags and supplementary variation selectors
    };
    for (const auto& range : kRefused)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

}  // namespace

bool isOpenableWebAddress(const std::string& url) {
    std::string rest;
    if (url.rfind("https://", 0) == 0)
        rest = url.substr(8);
    else if (url.rfind("http://", 0) == 0)
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest[0] == '/' || rest[0] == '-') return false;
    for (size_t i = 0; i < url.size();) {
        long c = nextCodePoint(url, i);
        if (c < 0 || isRefusedCodePoint(c)) return false;
    }
    return true;
}

std::string escapedWebAddress(const std::string& url) {
    std::string out;
    for (char ch : url) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out += ch;
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
    }
    return out;
}

bool HeadlessAppServices::openUrl(const std::string& url) {
    if (!isOpenableWebAddress(url)) {
        log::warning("refused to open '" + escapedWebAddress(url) +
                     "': only plain http and https addresses are opened");
        return false;
    }
    lastOpenedUrl = url;
    log::info("open url (headless, not launched): " + url);
    return true;
}

void AppServices::setVolume(VolumeChannel channel, float volume) {
    float clamped = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
    volumes_[static_cast<size_t>(channel)] = clamped;
    if (volumeListener_) volumeListener_(channel, clamped);
}

void AppServices::setVolumeListener(std::function<void(VolumeChannel, float)> listener) {
    volumeListener_ = std::move(listener);
    if (!volumeListener_) return;
    for (size_t i = 0; i < volumes_.size(); ++i) volumeListener_(static_cast<VolumeChannel>(i), volumes_[i]);
}

std::vector<DisplaySize> choosableSizes(DisplaySize display, const std::vector<DisplaySize>& modes) {
    static const DisplaySize kCommon[] = {{3840, 2160}, {2560, 1440}, {2560, 1080}, {1920, 1200}, {1920, 1080},
                                          {1680, 1050}, {1600, 900},  {1440, 900},  {1366, 768},  {1280, 1024},
                                          {1280, 800},  {1280, 720},  {1024, 768},  {800, 600}};
    std::vector<DisplaySize> out;
    auto add = [&](DisplaySize d) {
        if (d.width < 800 || d.height < 600) return;
        if (display.width > 0 && (d.width > display.width || d.height > display.height)) return;
        for (const DisplaySize& have : out)
            if (have == d) return;
        out.push_back(d);
    };
    for (const DisplaySize& m : modes) add(m);
    for (const DisplaySize& c : kCommon) add(c);
    std::stable_sort(out.begin(), out.end(), [](const DisplaySize& a, const DisplaySize& b) {
        return a.width * a.height > b.width * b.height;
    });
    return out;
}

void HeadlessAppServices::setWindowMode(WindowMode mode, int width, int height) {
    mode_ = mode;
    if (mode == WindowMode::Borderless)
        resolution_ = display_;
    else if (width > 0 && height > 0)
        resolution_ = {width, height};
    fullscreen_ = mode != WindowMode::Windowed;
}

}  // namespace mc
