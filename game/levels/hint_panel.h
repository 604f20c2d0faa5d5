#pragma once
// The shape every hint script shares: the hint button opens the panel, the panel's close button
// hides it, and stage handlers write one sentence on the panel's label in the chosen language.
// The panel shows whatever the label holds, so opening it before any stage has been written shows
// the text the panel was built with.
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/core/StatesControl.h"
#include "game/levels/level_mechanics.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {

class HintPanel : public Component {
public:
    Ref<GameObject> SoruPanel;
    Ref<Text> SoruText;
    Ref<DilNumber> DNS;

    void SoruWatchButtonVoid();
    virtual void SoruPanelButtonVoid();
    virtual void SoruPanelOffButtonVoid();

protected:
    void write(const Message& message);
    // Pictures and contents take the label's place: it is emptied, whatever the language.
    void clearText();
    // A script without its story state matches no state.
    static Visit stateOf(const Ref<StatesControl>& scs) { return currentVisit(scs.get()); }
    // The fields and panel handlers every script names the same way; each script adds its own.
    template <class T>
    static void describePanel(Schema<T>& s) {
        s.template field<Ref<GameObject>>("SoruPanel", &T::SoruPanel)
            .template field<Ref<Text>>("SoruText", &T::SoruText)
            .template field<Ref<DilNumber>>("DNS", &T::DNS)
            .handler("SoruWatchButtonVoid", &T::SoruWatchButtonVoid)
            .handler("SoruPanelButtonVoid", &T::SoruPanelButtonVoid)
            .handler("SoruPanelOffButtonVoid", &T::SoruPanelOffButtonVoid);
    }
};

}  // namespace mc
