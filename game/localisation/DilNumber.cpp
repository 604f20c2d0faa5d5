/*
 * Keeps the chosen language as seven separate integer flags and converts them to and from the
 * Language enum. choose() and chosen() both go through flag(), so its array fixes which field
 * belongs to which value.
 */
#include "game/localisation/DilNumber.h"

#include "engine/core/reflection.h"

namespace mc {

const char* languageCode(Language language) {
    // Indexed by enum value, so the order must match Language: Spanish is 3, hence "es".
    static const char* codes[kLanguageCount] = {"en", "tr", "ru", "es", "de", "fr", "zh"};
    return codes[static_cast<int>(language)];
}

void DilNumber::describe(Schema<DilNumber>& s) {
    s.field("English", &DilNumber::English)
        .field("Turkce", &DilNumber::Turkce)
        .field("ruski", &DilNumber::ruski)
        .field("Ispanyolca", &DilNumber::Ispanyolca)
        .field("Almanca", &DilNumber::Almanca)
        .field("Fransizca", &DilNumber::Fransizca)
        .field("Cince", &DilNumber::Cince);
}

int32_t& DilNumber::flag(Language language) {
    int32_t* flags[kLanguageCount] = {&English, &Turkce, &ruski, &Ispanyolca, &Almanca, &Fransizca, &Cince};
    return *flags[static_cast<int>(language)];
}

void DilNumber::choose(Language language) {
    for (int i = 0; i < kLanguageCount; ++i) flag(static_cast<Language>(i)) = (i == static_cast<int>(language)) ? 1 : 0;
}

// Only an exact 1 counts, and if English and German were both 1, English would win.
std::optional<Language> DilNumber::chosen() const {
    // The cast is needed because flag() is not const; the loop only reads through it.
    auto* self = const_cast<DilNumber*>(this);
    for (int i = 0; i < kLanguageCount; ++i)
        if (self->flag(static_cast<Language>(i)) == 1) return static_cast<Language>(i);
    return std::nullopt;
}

}  // namespace mc
