#pragma once
// UTF-8 as the game's texts use it: content must be valid and of a sane length, and whatever
// reaches the font library is cut to a size it can lay out.
#include <cstddef>
#include <string>
#include <string_view>

namespace mc {

// The longest text a scene or catalogue may hold: several screens of dialogue, far more than any
// label shows. Longer texts are refused by the content check.
constexpr size_t kMaxTextBytes = 4000;

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
// On failure `badOffset` (if given) is the offset of the first byte that is wrong.
bool isValidUtf8(std::string_view text, size_t* badOffset = nullptr);
// The text with every malformed sequence replaced by U+FFFD.
std::string repairUtf8(std::string_view text);
// The length of the longest prefix of at most maxBytes that ends on a character boundary.
size_t utf8PrefixLength(std::string_view text, size_t maxBytes);
// Bytes of the character starting at text[at] (1 for a stray byte, so loops always advance).
size_t utf8CharLength(std::string_view text, size_t at);

}  // namespace mc
