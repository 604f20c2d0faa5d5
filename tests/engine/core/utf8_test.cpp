#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace mc {
namespace {

TEST(Utf8, WellFormedTextPassesAndEveryMalformedFormIsFoundWhereItStarts) {
    struct Case {
        std::string text;
        bool valid;
        size_t badOffset;
    };
    const Case cases[] = {
        {"", true, 0},
        {"Kapı kilitli. Дверь заперта. 门锁着。🙂", true, 0},
        {"ab\x80", false, 2},            // a continuation byte with no lead
        {"a\xC3", false, 1},             // cut short at the end
        {"\xC3\x28", false, 0},          // lead byte followed by no continuation
        {"x\xC0\xAF", false, 1},         // overlong '/'
        {"\xE0\x80\xAF", false, 0},      // overlong, three bytes
        {"ok\xED\xA0\x80", false, 2},    // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", false, 0},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false, 0},
        {"\xFF", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        size_t bad = 99;
        EXPECT_EQ(isValidUtf8(c.text, &bad), c.valid);
        if (!c.valid) {
            EXPECT_EQ(bad, c.badOffset);
        }
        std::string repaired = repairUtf8(c.text);
        EXPECT_TRUE(isValidUtf8(repaired));
        if (c.valid) {
            EXPECT_EQ(repaired, c.text);
        }
    }
    EXPECT_EQ(repairUtf8("a\xFF"
                         "b"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(Utf8, APrefixNeverEndsInsideACharacter) {
    const std::string text = "aжb";  // 'ж' is two bytes: offsets 1 and 2
    EXPECT_EQ(utf8PrefixLength(text, 10), 4u);
    EXPECT_EQ(utf8PrefixLength(text, 3), 3u);
    EXPECT_EQ(utf8PrefixLength(text, 2), 1u);
    EXPECT_EQ(utf8PrefixLength(text, 1), 1u);
    EXPECT_EQ(utf8PrefixLength(text, 0), 0u);
    EXPECT_EQ(utf8CharLength(text, 1), 2u);
    EXPECT_EQ(utf8CharLength("\xFF", 0), 1u) << "a stray byte still advances a loop";
}

}  // namespace
}  // namespace mc
