#pragma once
// Translations of the game's messages, looked up by their English wording.
// One catalogue file per language besides English: content/locale/<code>.po, with
//   msgid "The door is locked."
//   msgstr "Kapı kilitli."
// Escapes \" \\ \n \t are understood; a msgid or msgstr may continue on following "..." lines.
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mc {

class TextCatalogue {
public:
    // Reads every <code>.po of the folder; returns false with errors naming file and line.
    bool loadFolder(const std::string& folder, std::vector<std::string>& errors);
    bool loadFile(const std::string& languageCode, const std::string& file, std::vector<std::string>& errors);
    // The same for catalogue text already in memory; `file` only names it in messages.
    bool loadText(const std::string& languageCode, const std::string& file, const std::string& text,
                  std::vector<std::string>& errors);
    void add(const std::string& languageCode, const std::string& english, const std::string& translated);

    // The translation, or nothing when the catalogue lacks it (an empty msgstr counts as missing).
    std::optional<std::string> find(const std::string& languageCode, const std::string& english) const;
    std::vector<std::string> languages() const;

    static TextCatalogue& game();  // the catalogue the running game uses

private:
    bool loadStream(const std::string& languageCode, const std::string& file, std::istream& in,
                    std::vector<std::string>& errors);
    std::map<std::string, std::map<std::string, std::string, std::less<>>> byLanguage_;
};

}  // namespace mc
