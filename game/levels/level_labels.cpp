/*
 * Turns a script's label steps into calls on a LevelLabel, which is built for the call from the
 * script's own references, and supplies the script's colours and language flags.
 */
#include "game/levels/level_labels.h"

namespace mc {

void LevelLabels::message(const Message& m) { messageLabel().showMessage(languageFlags.get(), m, shownColor); }

void LevelLabels::refuse(const Message& m) {
    message(m);
    // With a 5 second sequence, a refusal made 3 seconds after another is emptied after only 2
    // seconds, by the first one's sequence.
    startRoutine(clearing());
}

void LevelLabels::caption(const std::string& fixed) { captionLabel().showFixed(fixed, shownColor); }

void LevelLabels::caption(const Message& m) { captionLabel().showMessage(languageFlags.get(), m, shownColor); }

void LevelLabels::emptyMessage() { messageLabel().empty(hiddenColor); }

void LevelLabels::emptyCaption() { captionLabel().empty(hiddenColor); }

Routine LevelLabels::clearMessageAfter(float seconds) {
    co_await wait(seconds);
    emptyMessage();
}

Routine LevelLabels::clearCaptionAfter(float seconds) {
    co_await wait(seconds);
    emptyCaption();
}

Routine LevelLabels::clearMessageAndCaptionAfter(float seconds) {
    co_await wait(seconds);
    emptyMessage();
    emptyCaption();
}

}  // namespace mc
