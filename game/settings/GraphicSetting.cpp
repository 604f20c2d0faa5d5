/*
 * Runs the quality buttons and a pair of ambient-occlusion buttons. The quality handlers only pass
 * a level from 1 to 3 to the application; update reads the level back each frame and greys the
 * matching button. The occlusion handlers act at once on the effect, both buttons and the click
 * sound.
 */
#include "game/settings/GraphicSetting.h"

#include "engine/core/app_services.h"
#include "engine/core/runtime.h"

namespace mc {

void GraphicSetting::describe(Schema<GraphicSetting>& s) {
    s.field("ssaoScript", &GraphicSetting::ssaoScript)
        .field("SsaoOffButton", &GraphicSetting::SsaoOffButton)
        .field("SsaoOnButton", &GraphicSetting::SsaoOnButton)
        .field("SesKaynak", &GraphicSetting::SesKaynak)
        .field("ClickSound", &GraphicSetting::ClickSound)
        .field("QualityButtons", &GraphicSetting::QualityButtons)
        .handler("ssaoon", &GraphicSetting::ssaoon)
        .handler("ssaooff", &GraphicSetting::ssaooff)
        .handler("Low", &GraphicSetting::Low)
        .handler("Nor", &GraphicSetting::Nor)
        .handler("High", &GraphicSetting::High);
}

void GraphicSetting::ssaoon() {
    if (ssaoScript) ssaoScript->setEnabled(true);
    // Each press frees the opposite button, so the pair can be switched back.
    if (SsaoOnButton) SsaoOnButton->interactable = false;
    if (SsaoOffButton) SsaoOffButton->interactable = true;
    if (SesKaynak) SesKaynak->PlayOneShot(ClickSound);
}

void GraphicSetting::ssaooff() {
    if (ssaoScript) ssaoScript->setEnabled(false);
    if (SsaoOnButton) SsaoOnButton->interactable = true;
    if (SsaoOffButton) SsaoOffButton->interactable = false;
    if (SesKaynak) SesKaynak->PlayOneShot(ClickSound);
}

void GraphicSetting::update() {
    // List positions start at 0 and levels at 1: level 2 greys the entry at position 1. A level
    // without an entry, such as 0, leaves them all pressable.
    int level = app().qualityLevel();
    for (size_t i = 0; i < QualityButtons.size(); ++i)
        if (Button* b = QualityButtons[i].get()) b->interactable = static_cast<int>(i) + 1 != level;
}

void GraphicSetting::Low() { app().setQualityLevel(1); }
void GraphicSetting::Nor() { app().setQualityLevel(2); }
void GraphicSetting::High() { app().setQualityLevel(3); }

}  // namespace mc
