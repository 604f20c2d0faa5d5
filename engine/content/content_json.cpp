/*
 * Turns a content file into a JSON value, reporting each failure to the caller's Errors and as a
 * false return. Reading goes from file checks to the full text in memory, then to the parse, which
 * can also be called directly on text. The text is measured for size and nesting before the JSON
 * library sees it, and repeated keys are gathered through the parser's callback while it runs.
 * Name checking is separate and works on one parsed entry at a time.
 */
#include "engine/content/content_json.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace mc::content {
namespace {

// How deeply brackets nest in JSON text with comments, strings skipped; stops counting past `limit`.
int nestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string and brackets inside strings are not counted.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            // Steps onto the closing slash; the loop's own increment then passes it, so it cannot
            // open another comment.
            ++i;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // The result is therefore at most limit + 1: with a limit of 200, text nested 5000
            // deep gives 201.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Parses the text of one scene or prefab file. Nothing the JSON library throws gets past here:

}  // namespace

// The integer tests must come before is_number, which is true for integers too; what reaches "a
// number" is floating point.
std::string kindOf(const json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number_integer() || v.is_number_unsigned()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "a list";
    return "an object";
}

namespace {

// JSON lets one object give a key twice and the library keeps the last; in a scene that is
// always a mistake (two "position"s, one of them meant for another object). The parser's events
// are followed to find each object's keys, and its name when it gives one before the repeat.
struct RepeatedKeys {
    struct Level {
        bool object = false;
        std::set<std::string> keys;
        std::string name, lastKey;
    };
    // One entry per bracket still open, innermost last. Arrays get one too, so that every end
    // event pops its own start.
    std::vector<Level> levels;
    std::vector<std::pair<std::string, std::string>> found;  // object name, key

    bool operator()(int, json::parse_event_t event, json& parsed) {
        using E = json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                levels.push_back({event == E::object_start, {}, {}, {}});
                break;
            case E::object_end:
            case E::array_end:
                if (!levels.empty()) levels.pop_back();
                break;
            case E::key:
                if (!levels.empty() && parsed.is_string()) {
                    Level& l = levels.back();
                    l.lastKey = parsed.get<std::string>();
                    // A key given three times is recorded twice, since each failed insert counts.
                    if (!l.keys.insert(l.lastKey).second && found.size() < kMaxErrors)
                        found.emplace_back(l.name, l.lastKey);
                }
                break;
            case E::value:
                // The object flag keeps strings inside an array from being taken as a name. In
                // {"name": "A", "x": 1, "x": 2} the repeat of x is reported under A; with the name
                // last, it is reported without one.
                if (!levels.empty() && levels.back().object && levels.back().lastKey == "name" && parsed.is_string())
                    levels.back().name = parsed.get<std::string>();
                break;
        }
        // True keeps the value in the result; the callback only observes.
        return true;
    }
};

}  // namespace

bool parseJsonText(const std::string& file, const std::string& text, json& out, Errors& errors) {
    if (text.size() > kMaxFileBytes) {
        errors.add(file, "", "", "",
                   "is " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxFileBytes) +
                       " a content file may hold");
        return false;
    }
    if (nestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        errors.add(file, "", "", "",
                   "lists and objects are nested more than " + std::to_string(kMaxJsonDepth) + " deep");
        return false;
    }
    RepeatedKeys repeats;
    try {
        // std::ref matters: the parser takes its callback by value, and a copy would carry the
        // found keys away with it.
        out = json::parse(text, std::ref(repeats), true, true);
    } catch (const json::parse_error& e) {
        size_t line = 1 + std::count(text.begin(), text.begin() + std::min(e.byte, text.size()), '\n');
        std::string what = e.what();
        // Drops the library's "[json.exception...] " prefix from the message.
        size_t colon = what.find("] ");
        errors.add(
            file, "", "", "",
            "line " + std::to_string(line) + ": " + (colon == std::string::npos ? what : what.substr(colon + 2)));
        return false;
    } catch (const json::exception& e) {
        // A number beyond a double (1e400) and the like.
        std::string what = e.what();
        size_t colon = what.find("] ");
        errors.add(file, "", "", "", colon == std::string::npos ? what : what.substr(colon + 2));
        return false;
    }
    for (const auto& [object, key] : repeats.found)
        errors.add(file, object, "", key, "given twice in one object (only the last would count)");
    // With repeated keys, out already holds the parsed value even though the result is false.
    return repeats.found.empty();
}

bool readJsonFile(const std::string& file, json& out, Errors& errors) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        errors.add(file, "", "", "", ec ? "cannot be read (" + ec.message() + ")" : "cannot be read (not a file)");
        return false;
    }
    // Asked before opening, so an oversized file is refused without being loaded.
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        errors.add(file, "", "", "",
                   ec ? "cannot be read (" + ec.message() + ")"
                      : "is " + std::to_string(size) + " bytes, more than the " + std::to_string(kMaxFileBytes) +
                            " a content file may hold");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.add(file, "", "", "", "cannot be read");
        return false;
    }
    std::stringstream ss;
    // An empty file leaves an empty string here, which the parser then reports as an error.
    ss << in.rdbuf();
    return parseJsonText(file, ss.str(), out, errors);
}

bool checkName(const json& entry, const std::string& file, const std::string& parentPath, Errors& errors) {
    // The order matters: contains guards the const lookups, because operator[] on a const value
    // needs the key to exist.
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
        errors.add(file, parentPath, "", "name", "every object needs a non-empty name");
        return false;
    }
    const std::string& name = entry["name"].get_ref<const std::string&>();
    if (name.find('/') != std::string::npos) {
        // With parent "A" and name "B/C" the error names object "A/B/C".
        errors.add(file, parentPath.empty() ? name : parentPath + "/" + name, "", "name", "a name cannot contain '/'");
        return false;
    }
    return true;
}

}  // namespace mc::content
