#include "app/check.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

#include "app/game_app.h"
#include "engine/content/scene_file.h"
#include "engine/content/text_catalogue.h"
#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "game/levels/story_catalogue.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {

// Every row of the story table names the handler that leaves its state: once the level script is
// registered the handler must be one of its own, and once the row's scene is built the level
// script must be registered.
void checkStoryHandlers(const std::set<std::string>& builtScenes, const std::function<void(const std::string&)>& report) {
    int resolved = 0;
    for (const StoryTransition& row : storyTransitions()) {
        const TypeInfo* type = Registry::instance().find(row.component);
        std::string where = "story state " + std::to_string(row.from) + " (\"" + row.scene + "\"): ";
        if (!type) {
            if (builtScenes.count(row.scene)) report(where + "no component '" + row.component + "' is registered");
            continue;
        }
        if (!type->handler(row.handler)) report(where + "'" + row.binding() + "' is no handler of " + row.component);
        else ++resolved;
    }
    std::printf("%d of %zu story transition(s) resolved in the registry\n", resolved, storyTransitions().size());
}

// Two types under one name would make scenes mean whichever registered last.
void checkRegistry(const std::function<void(const std::string&)>& report) {
    for (const std::string& name : Registry::instance().conflicts())
        report("component type '" + name + "' is registered by two different types");
}

}  // namespace

int runContentCheck(const std::string& contentRoot) {
    registerAllComponents();
    int problems = 0;
    auto report = [&](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        ++problems;
    };
    checkRegistry(report);

    SceneManager scenes;
    std::string error;
    if (!scenes.loadCatalogue(contentRoot + "/scenes/catalogue.json", error)) {
        report(error);
        return 2;
    }
    ContentPaths paths{contentRoot + "/prefabs"};
    int checked = 0, notBuilt = 0;
    std::set<std::string> builtScenes;
    for (auto& [name, file] : scenes.catalogue()) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            ++notBuilt;
            std::printf("not built yet: \"%s\" (%s)\n", name.c_str(), file.c_str());
            continue;
        }
        // Building needs no running game: references and bindings are resolved, nothing starts.
        std::string why;
        std::unique_ptr<Scene> scene = loadSceneFile(name, file, paths, why);
        if (!scene) report(why);
        else std::printf("ok: \"%s\" (%s, %zu objects)\n", name.c_str(), file.c_str(), scene->objectCount());
        ++checked;
        builtScenes.insert(name);
    }
    checkStoryHandlers(builtScenes, report);

    TextCatalogue texts;
    std::vector<std::string> textErrors;
    texts.loadFolder(contentRoot + "/locale", textErrors);
    for (auto& e : textErrors) report(e);
    for (int i = 1; i < kLanguageCount; ++i) {
        const char* code = languageCode(static_cast<Language>(i));
        for (const Message* m : Message::all())
            if (!texts.find(code, m->english()))
                report(std::string("missing translation: ") + code + ": \"" + m->english() + "\"");
    }
    std::printf("%d scene(s) checked, %d not built yet, %zu message(s) in %d languages, %d problem(s)\n", checked,
                notBuilt, Message::all().size(), kLanguageCount, problems);
    return problems == 0 ? 0 : 2;  // bad content, as the game answers it
}

}  // namespace mc
