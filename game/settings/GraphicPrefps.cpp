/*
 * Keeps the ambient-occlusion effect and its three mode buttons in step with SsaoInt. The handlers
 * switch the effect and write the mode; the buttons follow in update, which greys them from
 * SsaoInt each frame. Only mode 1 has the effect on: modes 0 and 2 differ in the number and the
 * greyed button.
 */
#include "game/settings/GraphicPrefps.h"

namespace mc {

void GraphicPrefps::describe(Schema<GraphicPrefps>& s) {
    s.field("SsaoButton", &GraphicPrefps::SsaoButton)
        .field("SsaoInt", &GraphicPrefps::SsaoInt)
        .field("ssaoScript", &GraphicPrefps::ssaoScript)
        .field("SesKaynak", &GraphicPrefps::SesKaynak)
        .field("ClickSound", &GraphicPrefps::ClickSound)
        .handler("ssaoon", &GraphicPrefps::ssaoon)
        .handler("ssaooff", &GraphicPrefps::ssaooff)
        .handler("LowButton", &GraphicPrefps::LowButton);
}

void GraphicPrefps::applyButtons() {
    // A value outside 0 to 2 matches no button, so going on would make all three pressable.
    if (SsaoInt < 0 || SsaoInt > 2) return;
    for (int i = 0; i < 3 && i < static_cast<int>(SsaoButton.size()); ++i)
        if (Button* b = SsaoButton[i].get()) b->interactable = (i != SsaoInt);
}

void GraphicPrefps::setEffect(bool on) {
    if (AmbientOcclusion* effect = ssaoScript.get()) effect->setEnabled(on);
}

void GraphicPrefps::click() {
    if (SesKaynak) SesKaynak->PlayOneShot(ClickSound);
}

void GraphicPrefps::afterLoad() {
    if (SsaoInt < 0 || SsaoInt > 2) return;  // left as the scene built it
    applyButtons();
    setEffect(SsaoInt == 1);
}

void GraphicPrefps::update() {
    // This override replaces the base class's update, so the mirror's own work has to be called
    // here.
    PrefMirror::update();
    applyButtons();
}

void GraphicPrefps::ssaoon() {
    setEffect(true);
    SsaoInt = 1;
    click();
}

void GraphicPrefps::ssaooff() {
    setEffect(false);
    SsaoInt = 0;
    click();
}

void GraphicPrefps::LowButton() {
    setEffect(false);
    SsaoInt = 2;
    click();
}

}  // namespace mc
