#pragma once
// The message and caption labels a level or lighting script writes on: the two labels with their
// backgrounds, the shown and hidden colours of both, the language flags, and the label steps
// (message, refusal, caption, clearing). A lighting script that only names streets or floors is
// one of these; a level script (level_script.h) is one with the story's fields besides.
//
// Each script spells the fields its own way in its scene ("Sublitles", "SublitleText",
// "actionText"...), so it describes them under its own names; a null name leaves a label out (a
// script with a caption label only):
//
//     describeLabels(s, {.message = nullptr, .messageImage = nullptr, .shown = "ActionImageTrue",
//                        .hidden = "ActionImageFalse"});
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/levels/level_mechanics.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {

struct LabelFieldNames {
    const char* message = "Sublitle";
    const char* messageImage = "SublitleImage";
    const char* caption = "ActionText";
    const char* captionImage = "ActionImage";
    const char* shown = "SublitleImageColorTrue";
    const char* hidden = "SublitleImageColorFalse";
    const char* languageFlags = "DNS";
};

class LevelLabels : public Component {
public:
    Ref<Text> messageText;
    Ref<UiImage> messageImage;
    Ref<Text> captionText;
    Ref<UiImage> captionImage;
    Color shownColor{0.0f, 0.0f, 0.0f, 0.6f};
    Color hiddenColor{0.0f, 0.0f, 0.0f, 0.0f};
    Ref<DilNumber> languageFlags;

protected:
    template <class T>
    static void describeLabels(Schema<T>& s, const LabelFieldNames& n = {}) {
        auto add = [&s](const char* name, auto member) {
            if (name) s.field(name, member);
        };
        add(n.message, &T::messageText);
        add(n.messageImage, &T::messageImage);
        add(n.caption, &T::captionText);
        add(n.captionImage, &T::captionImage);
        add(n.shown, &T::shownColor);
        add(n.hidden, &T::hiddenColor);
        // The rig's language flags, unless the scene names others.
        if (n.languageFlags) s.field(n.languageFlags, &T::languageFlags).byDefault("Rig/Systems");
    }

    // The script's message clearing sequence (its own name and wait), started by refuse().
    virtual Routine clearing() = 0;

    // The message in the chosen language on the shown background; nothing clears it.
    void message(const Message& m);
    // A refusal: the message, then the script's clearing sequence.
    void refuse(const Message& m);
    // The name of the thing in reach, the same in every language ("CASE").
    void caption(const std::string& fixed);
    // A caption in the chosen language (a street's name).
    void caption(const Message& m);
    void emptyMessage();
    void emptyCaption();
    // Clearing sequences: after `seconds` empty whatever the label holds then. A later message
    // does not restart a running one, so the earliest pending sequence clears the label.
    Routine clearMessageAfter(float seconds);
    Routine clearCaptionAfter(float seconds);
    Routine clearMessageAndCaptionAfter(float seconds);
    LevelLabel messageLabel() { return {messageText, messageImage}; }
    LevelLabel captionLabel() { return {captionText, captionImage}; }
};

}  // namespace mc
