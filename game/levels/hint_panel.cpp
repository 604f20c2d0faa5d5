/*
 * Opens and closes the hint panel and writes or empties its label for the hint scripts built on
 * it.
 */
#include "game/levels/hint_panel.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void HintPanel::SoruWatchButtonVoid() { setActive(SoruPanel, true); }

void HintPanel::SoruPanelButtonVoid() { setActive(SoruPanel, true); }

void HintPanel::SoruPanelOffButtonVoid() { setActive(SoruPanel, false); }

void HintPanel::write(const Message& message) { writeMessage(SoruText.get(), DNS.get(), message); }

void HintPanel::clearText() {
    // A panel without a label is left alone.
    if (SoruText) SoruText->text.clear();
}

}  // namespace mc
