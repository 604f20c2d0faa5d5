/*
 * Translates named keys through localise() and hands other labels back unchanged. The scene's
 * DilNumber is kept in function-local statics between calls, so the objects are searched again
 * only when the scene differs or no DilNumber is cached.
 */
#include "game/localisation/key_labels.h"

#include <array>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {

// As keyLabel in engine/input writes them.
const std::array<Message, 8> kKeyNames{Message{"SPACE"}, Message{"ENTER"}, Message{"ESC"}, Message{"TAB"},
                                       Message{"SHIFT"}, Message{"CTRL"},  Message{"ALT"}, Message{"BKSP"}};

// The scene's language switch, found once per scene: hints are drawn every frame.
const DilNumber* languageOf(Scene& scene) {
    static const Scene* cachedScene = nullptr;
    static Ref<DilNumber> cached;
    if (&scene == cachedScene && cached) return cached.get();
    cachedScene = &scene;
    cached = nullptr;
    scene.forEachObject([](GameObject& o) {
        // The visit goes on after a find, so this test keeps the first DilNumber.
        if (!cached)
            if (DilNumber* d = o.getComponent<DilNumber>()) cached = d;
    });
    return cached.get();
}

}  // namespace

std::string keyLabelInLanguage(Scene& scene, const std::string& englishLabel) {
    // Labels outside the list, such as "E", never reach localise(), which could log them as
    // untranslated.
    for (const Message& m : kKeyNames)
        if (englishLabel == m.english()) return localise(languageOf(scene), englishLabel).value_or(englishLabel);
    return englishLabel;
}

}  // namespace mc
