#pragma once
// The chosen language: seven flags, exactly one of them 1. Every scene has one; components that
// write messages hold a reference to it.
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

enum class Language { English, Turkish, Russian, Spanish, German, French, Chinese };
constexpr int kLanguageCount = 7;
// Catalogue file names: content/locale/<code>.po ("en" has none: English is the key).
const char* languageCode(Language language);

class DilNumber : public Component {
    MC_COMPONENT(DilNumber)
public:
    int32_t English = 1;
    int32_t Turkce = 0;
    int32_t ruski = 0;
    int32_t Ispanyolca = 0;
    int32_t Almanca = 0;
    int32_t Fransizca = 0;
    int32_t Cince = 0;

    // Sets the language's flag to 1 and the six others to 0.
    void choose(Language language);
    // The first flag at 1 in the order English .. Chinese; nothing when no flag is 1 (the
    // language mirror, DilAyar, never leaves it so once it has loaded).
    std::optional<Language> chosen() const;
    int32_t& flag(Language language);
};

}  // namespace mc
