#include "game/localisation/DilAyarGame.h"

#include <algorithm>

namespace mc {

void DilAyarGame::describe(Schema<DilAyarGame>& s) {
    // A scene writes a fixed text once, in English, as its label's text: the label is the one on the
    // same object, the English version its text, the other six come from the translation catalogues
    // when the scene loads, and the language flags are the rig's. Each may still be written out.
    s.field("Text_Text", &DilAyarGame::Text_Text)
        .byDefault(".")
        .field("Ingilizce", &DilAyarGame::Ingilizce)
        .sameAs("Text", "text")
        .field("Turkcee", &DilAyarGame::Turkcee)
        .translationOf("Ingilizce", "tr")
        .field("Ruski", &DilAyarGame::Ruski)
        .translationOf("Ingilizce", "ru")
        .field("Ispanyolca", &DilAyarGame::Ispanyolca)
        .translationOf("Ingilizce", "es")
        .field("Almanca", &DilAyarGame::Almanca)
        .translationOf("Ingilizce", "de")
        .field("Fransizca", &DilAyarGame::Fransizca)
        .translationOf("Ingilizce", "fr")
        .field("Cince", &DilAyarGame::Cince)
        .translationOf("Ingilizce", "zh")
        .field("DilnScript", &DilAyarGame::DilnScript)
        .byDefault("Rig/Systems");
}

const std::string& DilAyarGame::current() const {
    // Must follow the order of the Language enum, whose value is the index: French is 5 and picks
    // Fransizca.
    const std::string* versions[kLanguageCount] = {&Ingilizce, &Turkcee,   &Ruski, &Ispanyolca,
                                                   &Almanca,   &Fransizca, &Cince};
    std::optional<Language> language = DilnScript ? DilnScript->chosen() : std::nullopt;
    return *versions[language ? static_cast<int>(*language) : 0];
}

void DilAyarGame::apply() {
    if (Text_Text) Text_Text->text = current();
}

void DilAyarGame::lateUpdate() { apply(); }

void switchFixedTexts(const std::vector<Ref<DilAyarGame>>& texts, int count, bool on) {
    // A count above the list size is cut to it: 8 asked of 5 texts switches 5.
    int n = std::min<int>(count, static_cast<int>(texts.size()));
    for (int i = 0; i < n; ++i) {
        DilAyarGame* text = texts[i].get();
        if (!text) continue;
        if (!on) text->apply();
        text->setEnabled(on);
    }
}

}  // namespace mc
