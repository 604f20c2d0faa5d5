/*
 * Ties seven stored language flags to the scene's DilNumber and switches language from the
 * buttons. bindings pairs each store key with a flag, afterLoad reduces the loaded flags to a
 * single 1, and update keeps the buttons in step with the choice. A press goes through select,
 * which changes the flags in DilNumber and leaves storing them to the mirror.
 */
#include "game/localisation/DilAyar.h"

#include "engine/core/log.h"

namespace mc {

void DilAyar::describe(Schema<DilAyar>& s) {
    s.field("DilnScript", &DilAyar::DilnScript)
        .field("sesKaynak", &DilAyar::sesKaynak)
        .field("clickSound", &DilAyar::clickSound)
        .field("PleaseWaitPanel", &DilAyar::PleaseWaitPanel)
        .field("LanguageButtons", &DilAyar::LanguageButtons)
        .handler("EnglishVoid", &DilAyar::EnglishVoid)
        .handler("TurkishVoid", &DilAyar::TurkishVoid)
        .handler("RuskiVoid", &DilAyar::RuskiVoid)
        .handler("IspanyolcaVoid", &DilAyar::IspanyolcaVoid)
        .handler("AlmancaVoid", &DilAyar::AlmancaVoid)
        .handler("FransizcaVoid", &DilAyar::FransizcaVoid)
        .handler("CinceVoid", &DilAyar::CinceVoid)
        .handler("PlaseFalseIE", &DilAyar::PlaseFalseIE);
}

std::vector<PrefMirror::Binding> DilAyar::bindings() {
    DilNumber* d = DilnScript.get();
    if (!d) {
        log::error(gameObject().path() + ": DilAyar has no DilnScript; the language is not loaded");
        return {};
    }
    // Some store keys differ from the field names, such as "isp" for Ispanyolca; renaming a key
    // would lose the value stored under it. The last numbers match DilNumber's initial values.
    return {
        stored("English", d->English, 1), stored("Turkce", d->Turkce, 0), stored("ruski", d->ruski, 0),
        stored("isp", d->Ispanyolca, 0),  stored("alm", d->Almanca, 0),   stored("fra", d->Fransizca, 0),
        stored("cin", d->Cince, 0),
    };
}

void DilAyar::afterLoad() {
    DilNumber* d = DilnScript.get();
    if (!d) return;
    // With Turkce and Cince both loaded as 1, chosen gives Turkish and choose sets Cince back to
    // 0.
    std::optional<Language> chosen = d->chosen();
    d->choose(chosen ? *chosen : Language::English);
}

void DilAyar::update() {
    PrefMirror::update();
    std::optional<Language> chosen = DilnScript ? DilnScript->chosen() : std::nullopt;
    // A button's index is compared with the Language value, so the list must follow the enum: with
    // Russian chosen, button 2 is not pressable. With no language chosen, every button is.
    for (size_t i = 0; i < LanguageButtons.size() && i < kLanguageCount; ++i)
        if (Button* b = LanguageButtons[i].get()) b->interactable = !chosen || static_cast<size_t>(*chosen) != i;
}

void DilAyar::select(Language language) {
    if (DilNumber* d = DilnScript.get()) d->choose(language);
    if (sesKaynak) sesKaynak->PlayOneShot(clickSound);
    if (PleaseWaitPanel) PleaseWaitPanel->setActive(true);
    startRoutine(PlaseFalseIE());
}

Routine DilAyar::PlaseFalseIE() {
    co_await wait(1.5f);
    if (PleaseWaitPanel) PleaseWaitPanel->setActive(false);
}

}  // namespace mc
