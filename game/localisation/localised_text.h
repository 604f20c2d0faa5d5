#pragma once
// The rule by which every message is written in the chosen language.
//
// A message is declared once, in English, where it is used:
//     static const Message kLocked{"The door is locked."};
// and written with writeMessage(label, dns, kLocked). The translations come from the language's
// catalogue (content/locale/<code>.po), looked up by the English wording. Every declared message
// is known to `./run check`, which fails when a catalogue lacks one.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace mc {

class DilNumber;
class Text;

class Message {
public:
    explicit Message(const char* englishText);
    const char* english() const { return english_; }
    static const std::vector<const Message*>& all();

private:
    const char* english_;
};

// The text of the chosen language; nothing when no language flag is 1. A translation missing from
// its catalogue falls back to English (and is logged once; `./run check` reports it).
std::optional<std::string> localise(const DilNumber* dns, const std::string& english);
// Writes the message on the label in the chosen language; with no flag at 1 the label keeps its
// text. Returns whether it wrote.
bool writeMessage(Text* label, const DilNumber* dns, const Message& message);

}  // namespace mc
