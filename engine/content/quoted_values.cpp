/*
 * Copies an error line from left to right and replaces each over-long quoted value with its first
 * bytes, an ellipsis and its byte length. opensQuote decides at each position outside a value
 * whether one starts there; what lies outside quotes is copied byte by byte.
 */
#include "engine/content/quoted_values.h"

#include "engine/core/utf8.h"

namespace mc {
namespace {

constexpr std::string_view kEllipsis = "…";

bool opensQuote(const std::string& line, size_t at) {
    if (line[at] != '\'' && line[at] != '"') return false;
    if (at == 0) return true;
    char before = line[at - 1];
    return before == ' ' || before == '(' || before == '[' || before == ':' || before == '=' || before == '\n';
}

}  // namespace

std::string shortenQuotedValues(const std::string& line) {
    std::string out;
    size_t i = 0;
    while (i < line.size()) {
        if (!opensQuote(line, i)) {
            out += line[i++];
            continue;
        }
        char quote = line[i];
        size_t close = line.find(quote, i + 1);
        size_t end = close == std::string::npos ? line.size() : close;
        // Counts the bytes between the quotes: for 'abc' at i = 0, end is 4 and length 3. Without
        // a closing quote the value runs to the end of the line.
        size_t length = end - (i + 1);
        std::string_view value(line.data() + i + 1, length);
        // A value shortened once already (a loader's line passed on by the check) stays as it is.
        bool shortened = length <= kMaxQuotedBytes + kEllipsis.size() && value.ends_with(kEllipsis);
        if (length <= kMaxQuotedBytes || shortened) {
            out.append(line, i, end - i + (close == std::string::npos ? 0 : 1));
        } else {
            out += quote;
            out.append(value.substr(0, utf8PrefixLength(value, kMaxQuotedBytes)));
            out += kEllipsis;
            if (close != std::string::npos) out += quote;
            out += " (" + std::to_string(length) + " bytes)";
        }
        // Resumes after the closing quote, so that quote cannot be taken for an opening one.
        i = close == std::string::npos ? line.size() : close + 1;
    }
    return out;
}

}  // namespace mc
