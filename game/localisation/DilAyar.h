#pragma once
// The language mirror and selector: loads the seven language flags into the scene's DilNumber,
// stores them while switched on, and sets them from the language buttons of the main menu.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_components.h"
#include "game/core/pref_mirror.h"
#include "game/localisation/DilNumber.h"

namespace mc {

class DilAyar : public PrefMirror {
    MC_COMPONENT(DilAyar)
public:
    Ref<DilNumber> DilnScript;
    Ref<AudioSource> sesKaynak;
    std::string clickSound;
    Ref<GameObject> PleaseWaitPanel;
    // The seven language buttons in the order of the flags: the chosen language's shows as chosen
    // (not pressable) while this is switched on, that is while the language tab is open.
    std::vector<Ref<Button>> LanguageButtons;

    void update() override;

    void EnglishVoid() { select(Language::English); }
    void TurkishVoid() { select(Language::Turkish); }
    void RuskiVoid() { select(Language::Russian); }
    void IspanyolcaVoid() { select(Language::Spanish); }
    void AlmancaVoid() { select(Language::German); }
    void FransizcaVoid() { select(Language::French); }
    void CinceVoid() { select(Language::Chinese); }
    Routine PlaseFalseIE();

protected:
    std::vector<Binding> bindings() override;
    // A damaged store can hold no flag at 1 (or several): the flags are made one-hot as they load,
    // before anything reads them, keeping the first at 1 and English when none is.
    void afterLoad() override;

private:
    void select(Language language);
};

}  // namespace mc
