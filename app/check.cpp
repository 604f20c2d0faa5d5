#include "app/check.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

#include "app/game_app.h"
#include "engine/content/quoted_values.h"
#include "engine/content/scene_file.h"
#include "engine/content/text_catalogue.h"
#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/utf8.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_system.h"
#include "engine/ui/ui_components.h"
#include "game/levels/story_catalogue.h"
#include "game/localisation/DilAyarGame.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {

// Every row of the story table names the handler that leaves its state: once the level script is
// registered the handler must be one of its own, and once the row's scene is built the level
// script must be registered.
void checkStoryHandlers(const std::set<std::string>& builtScenes,
                        const std::function<void(const std::string&)>& report) {
    int resolved = 0;
    for (const StoryTransition& row : storyTransitions()) {
        const TypeInfo* type = Registry::instance().find(row.component);
        std::string where = "story state " + std::to_string(row.from) + " (\"" + row.scene + "\"): ";
        if (!type) {
            if (builtScenes.count(row.scene)) report(where + "no component '" + row.component + "' is registered");
            continue;
        }
        if (!type->handler(row.handler))
            report(where + "'" + row.binding() + "' is no handler of " + row.component);
        else
            ++resolved;
    }
    std::printf("%d of %zu story transition(s) resolved in the registry\n", resolved, storyTransitions().size());
}

// Two types under one name would make scenes mean whichever registered last.
void checkRegistry(const std::function<void(const std::string&)>& report) {
    for (const std::string& name : Registry::instance().conflicts())
        report("component type '" + name + "' is registered by two different types");
}

// The commented samples of content/samples are scenes too: one that no longer loads teaches wrong.
void checkSamples(const std::string& contentRoot, const ContentPaths& paths,
                  const std::function<void(const std::string&)>& report) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(contentRoot + "/samples", ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::string why;
        if (!loadSceneFile(it->path().stem().string(), it->path().string(), paths, why))
            report(why);
        else
            std::printf("ok: sample %s\n", it->path().filename().string().c_str());
    }
}

// Whether a label says something in words: two letters in a row (any non-ASCII character counts as
// a letter). Numbers, signs and single key letters ("R", "+", "7 / 14") read the same everywhere.
bool hasWords(const std::string& text) {
    int run = 0;
    for (unsigned char c : text) {
        bool letter = std::isalpha(c) || c >= 0x80;
        run = letter ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

// Every Text a component other than a fixed text references: its words are written by code.
void collectWrittenTexts(const FieldType& type, void* address, std::set<const Component*>& out) {
    if (type.kind == FieldKind::ComponentRef && type.refType == Text::kTypeName) {
        if (Component* c = type.getComponent(address)) out.insert(c);
    } else if (type.kind == FieldKind::Array && type.element) {
        for (size_t i = 0, n = type.arraySize(address); i < n; ++i)
            collectWrittenTexts(*type.element, type.arrayAt(address, i), out);
    }
}

// The navigation bake refuses geometry no mesh can be built from (a collider far out or vast): a
// scene the check passes must bake at load.
void checkNavigation(Scene& scene, const std::string& file, const std::function<void(const std::string&)>& report) {
    std::vector<GameObject*> owners;
    std::vector<NavBox> boxes = NavSystem::staticBoxes(scene, &owners);
    if (boxes.empty()) return;
    log::Capture quiet;  // the bake's own lines; its failure is reported here
    NavBuildResult built = NavMesh::build(boxes, NavBuildSettings{});
    if (built.mesh) return;
    std::string object = built.badBox >= 0 && built.badBox < static_cast<int>(owners.size())
                             ? "object '" + owners[static_cast<size_t>(built.badBox)]->path() + "': "
                             : "";
    report(file + ": " + object + "no navigation mesh can be built: " + built.error);
}

}  // namespace

// A fixed text of a scene is a label whose words no code writes. Each must be a DilAyarGame's
// label, with every language's version filled in and the scene's language flags to choose by;
// a text the same in every language says so by giving all seven versions alike.
int checkFixedTexts(const Scene& scene, const std::string& file,
                    const std::function<void(const std::string&)>& report) {
    int problems = 0;
    auto problem = [&](const GameObject& o, const std::string& what) {
        report(file + ": " + o.path() + ": " + what);
        ++problems;
    };
    std::set<const Component*> written, localised;
    scene.forEachObject([&](GameObject& o) {
        for (auto& c : o.components()) {
            if (auto* fixed = dynamic_cast<DilAyarGame*>(c.get())) {
                if (!fixed->Text_Text)
                    problem(o, "DilAyarGame has no Text_Text");
                else
                    localised.insert(fixed->Text_Text.get());
                if (!fixed->DilnScript) problem(o, "DilAyarGame has no DilnScript: it cannot follow the language");
                const std::string* versions[kLanguageCount] = {&fixed->Ingilizce,  &fixed->Turkcee, &fixed->Ruski,
                                                               &fixed->Ispanyolca, &fixed->Almanca, &fixed->Fransizca,
                                                               &fixed->Cince};
                for (int i = 0; i < kLanguageCount; ++i) {
                    const char* code = languageCode(static_cast<Language>(i));
                    if (versions[i]->empty())
                        problem(o, std::string("fixed text has no ") + code + " version");
                    else if (versions[i]->size() > kMaxTextBytes || !isValidUtf8(*versions[i]))
                        problem(o, std::string("the ") + code + " version is not valid UTF-8 of a sane length");
                }
                continue;
            }
            const TypeInfo& info = Registry::instance().of(*c);
            for (const FieldInfo& field : info.fields) collectWrittenTexts(*field.type, field.address(*c), written);
        }
    });
    scene.forEachObject([&](GameObject& o) {
        Text* text = o.getComponent<Text>();
        if (text && text->text.size() > kMaxTextBytes)
            problem(o, "text of " + std::to_string(text->text.size()) + " bytes; at most " +
                           std::to_string(kMaxTextBytes) + " are allowed");
        if (!text || localised.count(text) || written.count(text) || !hasWords(text->text)) return;
        problem(o, "fixed text \"" + text->text.substr(0, utf8PrefixLength(text->text, 60)) +
                       "\" has no translation: give it a DilAyarGame");
    });
    return problems;
}

int runContentCheck(const std::string& contentRoot) {
    registerAllComponents();
    int problems = 0;
    auto report = [&](const std::string& line) {
        std::fprintf(stderr, "%s\n", shortenQuotedValues(line).c_str());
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
        if (!scene)
            report(why);
        else {
            checkFixedTexts(*scene, file, report);
            checkNavigation(*scene, file, report);
        }
        if (scene) std::printf("ok: \"%s\" (%s, %zu objects)\n", name.c_str(), file.c_str(), scene->objectCount());
        ++checked;
        builtScenes.insert(name);
    }
    checkStoryHandlers(builtScenes, report);
    checkSamples(contentRoot, paths, report);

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
