/*
 * Keeps a label showing the version of its text that matches the DilNumber flags. lateUpdate()
 * rewrites the label every frame while the component is on, so a language change needs no
 * notification. switchFixedTexts() turns a group on or off and relies on apply() for the last
 * write.
 */
#include "game/localisation/DilAyarGame.h"

#include <algorithm>

namespace mc {

void DilAyarGame::describe(Schema<DilAyarGame>& s) {
    s.field("Text_Text", &DilAyarGame::Text_Text)
        .field("Ingilizce", &DilAyarGame::Ingilizce)
        .field("Turkcee", &DilAyarGame::Turkcee)
        .field("Ruski", &DilAyarGame::Ruski)
        .field("Ispanyolca", &DilAyarGame::Ispanyolca)
        .field("Almanca", &DilAyarGame::Almanca)
        .field("Fransizca", &DilAyarGame::Fransizca)
        .field("Cince", &DilAyarGame::Cince)
        .field("DilnScript", &DilAyarGame::DilnScript);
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
