/*
 * Finds the translation of an English text for the language a DilNumber has chosen, and keeps a
 * list of the Message objects. localise() returns nothing without a chosen language, but falls
 * back to English when a translation is missing. writeMessage() reports the first case as false
 * and leaves the label as it was.
 */
#include "game/localisation/localised_text.h"

#include <set>

#include "engine/content/text_catalogue.h"
#include "engine/core/log.h"
#include "engine/ui/ui_components.h"
#include "game/localisation/DilNumber.h"

namespace mc {
namespace {
// Built on first use, so Message objects constructed during static initialisation in other files
// can register in whatever order they come.
std::vector<const Message*>& registry() {
    static std::vector<const Message*> messages;
    return messages;
}
}  // namespace

// Stores its own address and nothing here removes it, so a Message has to live as long as all() is
// used.
Message::Message(const char* englishText) : english_(englishText) { registry().push_back(this); }

const std::vector<const Message*>& Message::all() { return registry(); }

std::optional<std::string> localise(const DilNumber* dns, const std::string& english) {
    if (!dns) return std::nullopt;
    std::optional<Language> language = dns->chosen();
    if (!language) return std::nullopt;
    if (*language == Language::English) return english;
    if (auto t = TextCatalogue::game().find(languageCode(*language), english)) return t;
    static std::set<std::pair<std::string, std::string>> reported;
    // insert() reports true only for a new pair, so a text asked for every frame is logged once
    // per language.
    if (reported.insert({languageCode(*language), english}).second)
        log::warning(std::string("no ") + languageCode(*language) + " translation of \"" + english + "\"");
    return english;
}

bool writeMessage(Text* label, const DilNumber* dns, const Message& message) {
    if (!label) return false;
    std::optional<std::string> text = localise(dns, message.english());
    if (!text) return false;
    label->text = *text;
    return true;
}

}  // namespace mc
