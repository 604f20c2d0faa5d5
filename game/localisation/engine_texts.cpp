#include "game/localisation/engine_texts.h"

#include <array>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {

// Named keys as keyLabel in engine/input writes them, and the ad video screen's texts.
const std::array<Message, 11> kEngineTexts{Message{"SPACE"},      Message{"ENTER"}, Message{"ESC"},
                                           Message{"TAB"},        Message{"SHIFT"}, Message{"CTRL"},
                                           Message{"ALT"},        Message{"BKSP"},  Message{"Rewarded video"},
                                           Message{"Learn more"}, Message{"Close"}};

// The scene's language switch, found once per scene: hints are drawn every frame.
const DilNumber* languageOf(Scene& scene) {
    static const Scene* cachedScene = nullptr;
    static Ref<DilNumber> cached;
    if (&scene == cachedScene && cached) return cached.get();
    cachedScene = &scene;
    cached = nullptr;
    scene.forEachObject([](GameObject& o) {
        if (!cached)
            if (DilNumber* d = o.getComponent<DilNumber>()) cached = d;
    });
    return cached.get();
}

}  // namespace

std::string engineTextInLanguage(Scene& scene, const std::string& english) {
    for (const Message& m : kEngineTexts)
        if (english == m.english()) return localise(languageOf(scene), english).value_or(english);
    return english;
}

}  // namespace mc
