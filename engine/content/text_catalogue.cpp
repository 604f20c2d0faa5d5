#include "engine/content/text_catalogue.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/utf8.h"

namespace mc {
namespace {

// Parses a "quoted" string with C escapes starting at `at`; false if malformed.
bool readQuoted(const std::string& line, size_t at, std::string& out) {
    at = line.find('"', at);
    if (at == std::string::npos) return false;
    for (size_t i = at + 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') return line.find_first_not_of(" \t\r", i + 1) == std::string::npos;
        // A NUL would cut the text short wherever it is drawn.
        if (c == '\0') return false;
        if (c == '\\' && i + 1 < line.size()) {
            // Only the escapes a catalogue uses; "\q" or "\u12" is a typing mistake, not a letter.
            char e = line[++i];
            if (e != 'n' && e != 't' && e != '"' && e != '\\') return false;
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            out += c;
        }
    }
    return false;
}

}  // namespace

TextCatalogue& TextCatalogue::game() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static TextCatalogue catalogue;
    return catalogue;
}

void TextCatalogue::add(const std::string& code, const std::string& english, const std::string& translated) {
    // Replaces an earlier translation of the same wording.
    byLanguage_[code][english] = translated;
}

bool TextCatalogue::loadFile(const std::string& code, const std::string& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return false;
    }
    return loadStream(code, file, in, errors);
}

bool TextCatalogue::loadText(const std::string& code, const std::string& file, const std::string& text,
                             std::vector<std::string>& errors) {
    std::istringstream in(text);
    return loadStream(code, file, in, errors);
}

bool TextCatalogue::loadStream(const std::string& code, const std::string& file, std::istream& in,
                               std::vector<std::string>& errors) {
    auto& table = byLanguage_[code];
    std::string line, id, str;
    enum { None, InId, InStr } state = None;
    bool ok = true;
    int lineNumber = 0, entryLine = 0;
    // A text the font cannot show as written, or far longer than any label, is refused here so
    // that neither the game nor the check ever takes it.
    auto acceptable = [&](const std::string& text, const char* what) {
        size_t bad = 0;
        std::string where = file + ": line " + std::to_string(entryLine) + ": " + what;
        if (!isValidUtf8(text, &bad))
            errors.push_back(where + " is not valid UTF-8 (byte " + std::to_string(bad) + ")");
        else if (text.size() > kMaxTextBytes)
            errors.push_back(where + " is " + std::to_string(text.size()) + " bytes long; at most " +
                             std::to_string(kMaxTextBytes) + " are allowed");
        else
            return true;
        return false;
    };
    // Two translations of one text in a file are two people's work meeting: neither silently wins,
    // the first stays and the second is reported where it stands.
    std::map<std::string, int> firstLineOf;
    auto flush = [&] {
        if (state == InStr && !id.empty()) {
            auto [earlier, isNew] = firstLineOf.try_emplace(id, entryLine);
            if (!isNew) {
                errors.push_back(file + ": line " + std::to_string(entryLine) + ": msgid \"" + id +
                                 "\" is translated already on line " + std::to_string(earlier->second));
                ok = false;
            } else if (auto have = table.find(id); have != table.end() && have->second != str) {
                // The same across a language's files (tr.po and tr.sewer.po): one text, one translation.
                errors.push_back(file + ": line " + std::to_string(entryLine) + ": msgid \"" + id +
                                 "\" is translated otherwise in another catalogue of the language");
                ok = false;
                ok = false;
            } else if (acceptable(id, "msgid") && acceptable(str, "msgstr")) {
                table[id] = str;
            } else {
                ok = false;
            }
        }
        id.clear();
        str.clear();
        state = None;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string* target = nullptr;
        if (line.compare(first, 6, "msgid ") == 0) {
            flush();
            state = InId;
            target = &id;
            entryLine = lineNumber;
        } else if (line.compare(first, 7, "msgstr ") == 0) {
            if (state != InId) {
                errors.push_back(file + ": line " + std::to_string(lineNumber) + ": msgstr without msgid");
                ok = false;
                continue;
            }
            state = InStr;
            target = &str;
        } else if (line[first] == '"' && state != None) {
            target = state == InId ? &id : &str;
        } else {
            errors.push_back(file + ": line " + std::to_string(lineNumber) + ": not a catalogue line");
            ok = false;
            continue;
        }
        if (!readQuoted(line, first, *target)) {
            errors.push_back(file + ": line " + std::to_string(lineNumber) + ": malformed quoted text");
            ok = false;
        }
    }
    flush();
    return ok;
}

bool TextCatalogue::loadFolder(const std::string& folder, std::vector<std::string>& errors) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        errors.push_back(folder + ": no catalogue folder");
        return false;
    }
    bool ok = true;
    // The non-throwing walk: a folder that cannot be listed is an error, not an abort.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".po") {
            // "tr.po", or "tr.laboratory.po": a language's texts may be kept in several files (a place's
            // fixed texts beside the game's messages), all read into the one language.
            std::string stem = it->path().stem().string();
            ok = loadFile(stem.substr(0, stem.find('.')), it->path().string(), errors) && ok;
        }
    if (ec) {
        errors.push_back(folder + ": cannot be listed (" + ec.message() + ")");
        return false;
    }
    return ok;
}

// Uses find rather than [], so asking for an unknown language does not create it.
std::optional<std::string> TextCatalogue::find(const std::string& code, const std::string& english) const {
    auto lang = byLanguage_.find(code);
    if (lang == byLanguage_.end()) return std::nullopt;
    auto it = lang->second.find(english);
    if (it == lang->second.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

std::vector<std::string> TextCatalogue::languages() const {
    std::vector<std::string> out;
    for (auto& [code, table] : byLanguage_) out.push_back(code);
    return out;
}

}  // namespace mc
