#include <gtest/gtest.h>

#include <string>

#include "engine/core/utf8.h"
#include "engine/render/text_cache.h"
#include "render_fixture.h"

namespace mc {
namespace {

// The bounds start inside out so that the first bright pixel sets all four. With no ink they stay
// that way, so a check such as maxX <= limit passes on an empty image; look at pixels first.
struct Ink {
    int pixels = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

// Bright pixels of white text on the black clear colour.
Ink inkOf(const Image& img) {
    // Red alone is enough for white on black. Soft glyph edges at 128 or below are not counted, so
    // the box can be slightly tighter than the glyphs.
    Ink ink;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.pixel(x, y)[0] > 128) {
                ++ink.pixels;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

class Text : public RendererTest {
protected:
    void SetUp() override {
        // A short eviction limit lets the cache test see unused text released within a few frames.
        RendererConfig config;
        config.textEvictAfterFrames = 3;
        open(config, 320, 120);
    }
    // Renders one frame holding nothing but this text. The clear colour must be black, since
    // inkOf() tells text from background by brightness alone.
    Image drawn(const std::string& utf8, ScreenRect rect, int size = 32, HAlign h = HAlign::Left,
                VAlign v = VAlign::Top, bool wrap = false) {
        CameraView cam = camera({0, 0, 3}, {0, 0, 0});
        cam.clearColor = {0, 0, 0, 1};
        renderer->beginFrame(cam);
        renderer->drawText(rect, utf8, size, {1, 1, 1, 1}, h, v, wrap);
        renderer->endFrame();
        return renderer->readPixels();
    }
};

TEST_F(Text, EveryScriptOfTheGameDrawsGlyphs) {
    for (const char* s : {"Mutant City", "ğşİı", "Привет, мутант", "变异城市"}) {
        Ink ink = inkOf(drawn(s, {10, 10, 300, 100}));
        EXPECT_GT(ink.pixels, 40) << s;
        // Measured at 32, the default size of drawn(), so that ink and measured size can be
        // compared.
        Vec2 size = renderer->measureText(s, 32);
        EXPECT_GT(size.x, 20.0f) << s;
        EXPECT_GE(size.y, 32.0f) << s;
        // Ink starts at the rect's corner and stays within the measured size.
        EXPECT_GE(ink.minX, 10) << s;
        EXPECT_LE(ink.maxX, 10 + static_cast<int>(size.x)) << s;
    }
}

TEST_F(Text, TurkishLettersAreRealGlyphsNotTheMissingGlyphBox) {
    // A font without them draws the same box for each; a private-use code point shows that box.
    const ScreenRect rect{10, 10, 300, 100};
    // Rectangle, size and colour are the same for all of these, so whole images differ only where
    // the glyphs do.
    Image g = drawn("ğ", rect), s = drawn("ş", rect), dotlessI = drawn("ı", rect), capitalI = drawn("İ", rect);
    Image missing = drawn("\xee\x80\x80", rect);  // U+E000
    Image plainG = drawn("g", rect);
    EXPECT_NE(g.rgba, s.rgba);
    EXPECT_NE(dotlessI.rgba, capitalI.rgba);
    for (const Image* img : {&g, &s, &dotlessI, &capitalI}) {
        EXPECT_GT(inkOf(*img).pixels, 10);
        EXPECT_NE(img->rgba, missing.rgba);
    }
    // The breve adds ink above the g.
    EXPECT_LT(inkOf(g).minY, inkOf(plainG).minY);
}

TEST_F(Text, AlignmentAndWrappingPlaceTheInk) {
    const ScreenRect rect{20, 10, 280, 100};
    Ink left = inkOf(drawn("Kapı", rect, 24, HAlign::Left, VAlign::Top));
    Ink centred = inkOf(drawn("Kapı", rect, 24, HAlign::Center, VAlign::Middle));
    Ink right = inkOf(drawn("Kapı", rect, 24, HAlign::Right, VAlign::Bottom));
    EXPECT_NEAR(left.minX, 20, 4);
    // The rectangle spans x 20 to 300 and y 10 to 110, so its centre is at 160, 60 and its right
    // edge at 300.
    EXPECT_NEAR((centred.minX + centred.maxX) / 2, 160, 4);
    EXPECT_NEAR((centred.minY + centred.maxY) / 2, 60, 6);
    EXPECT_NEAR(right.maxX, 300, 4);
    EXPECT_GT(right.minY, centred.minY);
    EXPECT_GT(centred.minY, left.minY);

    const std::string sentence = "The door of the laboratory is locked";
    Vec2 oneLine = renderer->measureText(sentence, 20);
    Vec2 wrapped = renderer->measureText(sentence, 20, 120.0f);
    EXPECT_GT(oneLine.x, 120.0f);
    EXPECT_LE(wrapped.x, 120.0f);
    EXPECT_GE(wrapped.y, 2.0f * oneLine.y);
    Ink ink = inkOf(drawn(sentence, {20, 10, 120, 100}, 20, HAlign::Left, VAlign::Top, true));
    EXPECT_LE(ink.maxX, 140);
    EXPECT_GT(ink.maxY - ink.minY, static_cast<int>(oneLine.y));
}

TEST_F(Text, RenderedTextIsCachedAndUnusedTextReleased) {
    CameraView cam = camera({0, 0, 3}, {0, 0, 0});
    for (int frame = 0; frame < 4; ++frame) {
        renderer->beginFrame(cam);
        // Colour is applied at draw time: two colours, one texture.
        renderer->drawText({0, 0, 100, 40}, "Ammo 30", 20, {1, 1, 1, 1});
        renderer->drawText({0, 40, 100, 40}, "Ammo 30", 20, {1, 0, 0, 1});
        // This reads 30, 29, 28, 27 over the four frames. In the first it is the same string as
        // the two above, which leaves four distinct texts.
        renderer->drawText({0, 80, 100, 40}, "Ammo " + std::to_string(30 - frame), 20, {1, 1, 1, 1});
        renderer->endFrame();
    }
    // "Ammo 30", and "Ammo 29".."Ammo 27" not yet stale.
    EXPECT_EQ(renderer->cachedTextCount(), 4u);
    // "Ammo 27" was last drawn in the fourth frame above, so five more frames without it pass the
    // limit of three.
    for (int frame = 0; frame < 5; ++frame) {
        renderer->beginFrame(cam);
        renderer->drawText({0, 0, 100, 40}, "Ammo 30", 20, {1, 1, 1, 1});
        renderer->endFrame();
    }
    EXPECT_EQ(renderer->cachedTextCount(), 1u);
    renderer->beginFrame(cam);
    renderer->endFrame();
    EXPECT_EQ(renderer->cachedTextCount(), 1u) << "one idle frame is no reason to render it again";
    // Empty text draws nothing and caches nothing.
    renderer->beginFrame(cam);
    renderer->drawText({0, 0, 100, 40}, "", 20, {1, 1, 1, 1});
    renderer->endFrame();
    EXPECT_EQ(renderer->lastFrame().uiQuads, 0);
    EXPECT_EQ(renderer->measureText("", 20).x, 0.0f);
}

TEST_F(Text, AMissingFontIsReportedAndDrawsNothing) {
    // The capture starts before open() and lasts through the draw, so the message is caught
    // whichever of the two logs it.
    log::Capture capture;
    RendererConfig config;
    config.fontPath = "/nonexistent/font.ttf";
    open(config, 160, 120);
    Image img = drawn("Mutant City", {10, 10, 140, 100});
    EXPECT_EQ(inkOf(img).pixels, 0);
    EXPECT_TRUE(capture.contains("/nonexistent/font.ttf"));
}

// Texts far beyond any label: the font library's own wrapping copies them onto the stack (a
// stack overflow) and rescans a long word for every character (a hang).
TEST_F(Text, HugeTextsAndWordsAreDrawnCutToWhatATextureHolds) {
    std::string words;
    while (words.size() < 3'000'000) words += "mutant city ";
    const std::string word(1'000'000, 'W');
    const std::string& manyWords = words;
    // Malformed UTF-8: a lead byte without its continuation, two bytes that never occur in UTF-8
    // and an invalid lead byte, followed by a valid letter.
    const std::string broken = std::string("Kap\xC4") + "\xff\xfe" + std::string(1, '\xC0') + "ı";
    for (const std::string* text : {&manyWords, &word, &broken}) {
        SCOPED_TRACE(text->size());
        Image img = drawn(*text, {10, 10, 300, 100}, 16, HAlign::Left, VAlign::Top, true);
        Ink ink = inkOf(img);
        EXPECT_GT(ink.pixels, 0);
        // The rectangle ends at 10 + 300 = 310; two pixels are allowed on top.
        EXPECT_LE(ink.maxX, 312) << "no line runs past the wrap width";
        Vec2 size = renderer->measureText(*text, 16, 300.0f);
        EXPECT_LE(size.x, 301.0f);
        EXPECT_LE(size.y, 8192.0f);
    }
    Vec2 oneLine = renderer->measureText(word, 16);
    EXPECT_LE(oneLine.x, 8192.0f) << "an unwrapped line is kept to a texture's width";
}

// A fake font: every character (code point) is 10 px wide.
int tenPixelsACharacter(std::string_view s) {
    // Steps by the byte length of each character, so a two-byte Cyrillic letter counts once.
    int n = 0;
    for (size_t i = 0; i < s.size(); i += utf8CharLength(s, i)) ++n;
    return 10 * n;
}

TEST(LineBreaking, BreaksAtSpacesAndInsideOnlyWordsWiderThanALine) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // At width 75 "one two" takes 70 and fits, but "three" would make it 130. At 45 four letters
    // fit to a line, whatever their byte length. Both spaces at a break are dropped, an empty line
    // is kept, and a character wider than the line still gets a line of its own.
    const Case cases[] = {
        {"one two three", 75, {"one two", "three"}},    {"one  two", 35, {"one", "two"}},
        {"abcdefghij", 35, {"abc", "def", "ghi", "j"}}, {"a\n\nb c", 100, {"a", "", "b c"}},
        {"ПОДСКАЗКА", 45, {"ПОДС", "КАЗК", "А"}},       {"x", 3, {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string_view> lines = breakLines(c.text, c.width, tenPixelsACharacter);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]);
    }
}

TEST(LineBreaking, AMegabyteWordAndFourMegabytesOfTextBreakIntoValidLinesThatFit) {
    std::string word;
    while (word.size() < 1'000'000) word += "ж";
    std::string words;
    while (words.size() < 4'000'000) words += "mutant ";
    for (std::string* text : {&word, &words}) {
        // Counts the bytes handed to the measuring function, which shows repeated scanning without
        // relying on a clock.
        long long measured = 0;
        auto counting = [&](std::string_view s) {
            measured += static_cast<long long>(s.size());
            return tenPixelsACharacter(s);
        };
        std::vector<std::string_view> lines = breakLines(*text, 300, counting);
        size_t total = 0;
        for (std::string_view line : lines) {
            EXPECT_LE(tenPixelsACharacter(line), 300);
            EXPECT_TRUE(isValidUtf8(line));
            total += line.size();
        }
        // Each line may account for one dropped byte, the single space it broke at. The long word
        // has no spaces, so its lines must add up to nearly all of it.
        EXPECT_GE(total + lines.size(), text->size()) << "nothing but the breaking spaces is dropped";
        // Each byte is measured a bounded number of times, however long the text or its words.
        EXPECT_LT(measured, 80LL * static_cast<long long>(text->size()));
    }
}

}  // namespace
}  // namespace mc
