#pragma once
// Error lines quote the values they refuse, and a value may be anything a file holds: an 8 MB
// string quoted whole in every line about it once made a check write gigabytes. Every quoted
// value of an error line is kept to its first kMaxQuotedBytes bytes (cut on a character's edge),
// followed by its length: "field 'shape': "bbbbbbbb…" (8388608 bytes) is not one of ...".
#include <cstddef>
#include <string>

namespace mc {

constexpr size_t kMaxQuotedBytes = 80;

// A quote opens where ' or " follows a space, a bracket, a colon or the start of the line (an
// apostrophe inside a word opens nothing) and closes at the next same quote, or at the end of the
// line when none follows.
std::string shortenQuotedValues(const std::string& line);

}  // namespace mc
