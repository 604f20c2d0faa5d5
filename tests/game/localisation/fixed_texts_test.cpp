// The fixed texts of the real scenes: every one shows the chosen language when its panel opens,
// the content check finds the ones that cannot, and every button's label fits in every language.
#include <functional>
#include <map>

#include "app/check.h"
#include "engine/content/text_catalogue.h"
#include "engine/core/utf8.h"
#include "engine/render/text_cache.h"
#include "engine/ui/ui_system.h"
#include "game/core/mainMENU.h"
#include "game/localisation/DilAyar.h"
#include "game/localisation/DilAyarGame.h"
#include "game/localisation/DilNumber.h"
#include "support/real_scenes.h"

namespace mc::test {
namespace {

TEST_F(RealScenes, EveryFixedTextOfTheMenuShowsTheStoredLanguageWhenItsPanelOpens) {
    // The keys are the stored spellings, not language codes: "alm" selects German and "ruski"
    // Russian. The key is stored before each start, so the menu comes up in that language.
    for (auto [key, language] : {std::pair{"alm", Language::German}, std::pair{"ruski", Language::Russian}}) {
        SCOPED_TRACE(key);
        storeLanguage(key);
        start("0Menu");
        frames(3);  // past the start-up switch-off
        showEveryPanel();
        expectEveryFixedTextIn(language);
    }
}

TEST_F(RealScenes, ALanguageChosenInTheMenuReachesPanelsThatWereClosedAtTheTime) {
    storeLanguage("English");
    start("0Menu");
    frames(3);
    auto& menu = component<mainMENU>("Systems");
    // The panels are opened in the order a player would reach them, and the language changes while
    // other panels are closed; showEveryPanel() then opens them all for the check.
    menu.SettingPanelVoid();
    menu.LanguagePanelVoid();
    frames(1);
    component<DilAyar>("Systems").RuskiVoid();
    frames(1);
    menu.GraphicPanelVoid();  // switches the menu's fixed texts off again
    menu.SettingPaneOfflVoid();
    frames(1);
    showEveryPanel();
    expectEveryFixedTextIn(Language::Russian);
}

TEST_F(RealScenes, EveryFixedTextOfALevelShowsTheStoredLanguageAfterTheStartUpSwitchOff) {
    storeLanguage("alm");
    start("1Evv");
    frames(20);  // past the switch-off at 0.15 s
    showEveryPanel();
    expectEveryFixedTextIn(Language::German);
}

// A small scene with one of each kind of label.
const char* kLabels = R"js({"objects": [
  {"name": "S", "components": [{"type": "DilNumber"}, {"type": "DilAyar", "DilnScript": "."},
     {"type": "PauseGAME", "DAS": "S", "SoundLabel": "Ui/Sound"}]},
  {"name": "Ui", "components": [{"type": "Canvas"}], "children": [
    {"name": "Done", "components": [{"type": "Text", "text": "CLOSE"},
       {"type": "DilAyarGame", "Text_Text": ".", "DilnScript": "S", "Ingilizce": "CLOSE", "Turkcee": "KAPAT",
        "Ruski": "ЗАКРЫТЬ", "Ispanyolca": "CERRAR", "Almanca": "SCHLIESSEN", "Fransizca": "FERMER", "Cince": "关闭"}]},
    {"name": "Fire", "components": [{"type": "Text", "text": "FIRE"}]},
    {"name": "Count", "components": [{"type": "Text", "text": "7 / 14"}]},
    {"name": "Key", "components": [{"type": "Text", "text": "R"}]},
    {"name": "Sound", "components": [{"type": "Text", "text": "SOUND: ON"}]},
    {"name": "Half", "components": [{"type": "Text", "text": "YES"},
       {"type": "DilAyarGame", "Text_Text": ".", "DilnScript": "S", "Ingilizce": "YES", "Turkcee": "EVET",
        "Ruski": "ДА", "Ispanyolca": "SÍ", "Almanca": "JA", "Fransizca": "OUI"}]},
    {"name": "Loose", "components": [{"type": "Text", "text": "NO"},
       {"type": "DilAyarGame", "Text_Text": ".", "Ingilizce": "NO", "Turkcee": "HAYIR", "Ruski": "НЕТ",
        "Ispanyolca": "NO", "Almanca": "NEIN", "Fransizca": "NON", "Cince": "否"}]}
  ]}]})js";

TEST_F(RealScenes, TheContentCheckNamesEveryFixedTextThatCannotFollowTheLanguage) {
    // Works on a copy, because one label is replaced by 4001 bytes, one more than the limit
    // kMaxTextBytes. The 9 is the length of "SOUND: ON".
    std::string labels = kLabels;
    // A label far longer than any screen shows: written by code or not, it is refused.
    labels.replace(labels.find("SOUND: ON"), 9, std::string(kMaxTextBytes + 1, 'o'));
    std::string file = sceneText.write(labels, "labels.json");
    std::string error;
    std::unique_ptr<Scene> built = loadSceneFile("Labels", file, ContentPaths{}, error);
    ASSERT_TRUE(built) << "error: " << error;
    std::vector<std::string> reported;
    int problems = checkFixedTexts(*built, file, [&](const std::string& line) { reported.push_back(line); });
    // One problem each: Fire has no translations, Half lacks the Cince text, Loose lacks its
    // DilnScript link and Sound is too long. The exact count also shows that nothing else was
    // reported.
    ASSERT_EQ(problems, 4);
    ASSERT_EQ(reported.size(), 4u);
    auto said = [&](const std::string& what) {
        for (auto& line : reported)
            if (line.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said("Ui/Fire: fixed text \"FIRE\" has no translation"));
    EXPECT_TRUE(said("Ui/Half: fixed text has no zh version"));
    EXPECT_TRUE(said("Ui/Loose: DilAyarGame has no DilnScript"));
    EXPECT_TRUE(said("Ui/Sound: text of 4001 bytes"));
    // Sound is reported for its length alone: PauseGAME names it as its SoundLabel, so it counts
    // as written by code and needs no translations.
    EXPECT_FALSE(said("Count") || said("Key") || said("Done") || said("Sound: fixed")) << "numbers, key letters and "
                                                                                          "texts written by code pass";
}

// Sizes from the game's own font, through the painter interface the UI fits text with.
class FontPainter : public UiPainter {
public:
    FontPainter() : cache_("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, 1) {}
    void fill(const Rect&, Color, const std::string&) override {}
    void text(const Rect&, const std::string&, float, Color, const std::string&, const std::string&, bool) override {}
    Vec2 measure(const std::string& utf8, float px, float wrapWidth) override {
        // The cache measures in whole pixels: the size is rounded to the nearest, 17.6 to 18,
        // while the wrap width is cut down, 119.8 to 119, so the text is never given more room
        // than it has.
        TextCache::Size s = cache_.measure(utf8, static_cast<int>(px + 0.5f), static_cast<int>(wrapWidth));
        return {static_cast<float>(s.width), static_cast<float>(s.height)};
    }

private:
    TextCache cache_;
};

// Rectangles of every object under a canvas at 1280x720, shown or not.
struct Placed {
    Rect rect;
    float scale = 1.0f;
};
// Walks down from the canvas and records each object's rectangle together with the canvas scale.
// An object without a RectTransform takes its parent's rectangle and passes it on, so the children
// below it are still placed.
void layOut(GameObject& o, const Rect& parent, float scale, std::map<const GameObject*, Placed>& out) {
    Rect r = parent;
    if (auto* rt = o.getComponent<RectTransform>()) r = rt->layout(parent, scale);
    out[&o] = {r, scale};
    for (GameObject* child : o.children()) layOut(*child, r, scale, out);
}

// Visits the object itself and then everything below it, parents first, so a label nested deep in
// a button is found as well as one on it.
void eachTextBelow(GameObject& o, const std::function<void(GameObject&, Text&)>& f) {
    if (Text* t = o.getComponent<Text>()) f(o, *t);
    for (GameObject* child : o.children()) eachTextBelow(*child, f);
}

TEST_F(RealScenes, EveryButtonLabelFitsItsButtonInEveryLanguageAt1280x720) {
    FontPainter painter;
    // A font that did not load measures as zero high. The test is then skipped, as sizes taken
    // from it would mean nothing.
    if (painter.measure("M", 20, 0).y <= 0) GTEST_SKIP() << "the game's font is not installed";
    int labels = 0;
    for (auto& [name, file] : runtime->scenes().catalogue()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(file)) << "the catalogue names a scene without its file";
        std::string error;
        std::unique_ptr<Scene> built = loadSceneFile(name, file, ContentPaths{kContent + "/prefabs"}, error);
        ASSERT_TRUE(built) << error;
        std::map<const GameObject*, Placed> rects;
        // Keyed by the Text, since a DilAyarGame points to its label and may sit on another
        // object. The map is filled in a pass of its own, before the buttons are visited, so the
        // order of objects in the scene does not matter.
        std::map<const Text*, const DilAyarGame*> versions;
        built->forEachObject([&](GameObject& o) {
            // Only root canvases start a layout; a nested one is reached from its root. The
            // smaller ratio makes the whole reference area fit: 800x600 gives min(1.6, 1.2) = 1.2.
            if (auto* c = o.getComponent<Canvas>(); c && !o.parent()) {
                float scale = std::min(1280.0f / c->referenceResolution.x, 720.0f / c->referenceResolution.y);
                layOut(o, {0, 0, 1280, 720}, scale, rects);
            }
            if (auto* fixed = o.getComponent<DilAyarGame>(); fixed && fixed->Text_Text)
                versions[fixed->Text_Text.get()] = fixed;
        });
        built->forEachObject([&](GameObject& o) {
            if (!o.getComponent<Button>() || !rects.count(&o)) return;
            eachTextBelow(o, [&](GameObject& labelObject, Text& label) {
                const Rect& r = rects[&labelObject].rect;
                const float scale = rects[&labelObject].scale;
                std::vector<std::string> texts{label.text};
                if (auto it = versions.find(&label); it != versions.end()) {
                    const DilAyarGame& f = *it->second;
                    // The order must match the Language enum, because the index is cast to a
                    // Language further down to look up the key's name.
                    texts = {f.Ingilizce, f.Turkcee, f.Ruski, f.Ispanyolca, f.Almanca, f.Fransizca, f.Cince};
                }
                // A label right inside a button is drawn with the button's key in front.
                Button* owner = labelObject.parent() ? labelObject.parent()->getComponent<Button>() : nullptr;
                for (size_t language = 0; language < texts.size(); ++language) {
                    std::string text = texts[language];
                    if (text.empty()) continue;
                    // The key's name in the same language as the label.
                    auto word = [&](const std::string& key) {
                        const char* code = languageCode(static_cast<Language>(language));
                        return TextCatalogue::game().find(code, key).value_or(key);
                    };
                    if (owner && !owner->keys.empty()) text = UiSystem::labelWithKeyHint(*owner, text, word);
                    // The label may shrink from its font size to its smallest size, both scaled to
                    // the screen. The inner min guards a label whose minFontSize is above its
                    // fontSize: 40 over 30 gives 30, so the range is never turned round.
                    float size = fittedTextSize(painter, text, label.fontSize * scale,
                                                std::min(label.fontSize, label.minFontSize) * scale, r.width, r.height,
                                                label.wrap);
                    // The fitted size stops at the minimum, where the text may still be too big,
                    // so the fit is checked again.
                    EXPECT_TRUE(textFits(painter, text, size, r.width, r.height, label.wrap))
                        << labelObject.path() << ": \"" << text << "\" does not fit " << r.width << "x" << r.height
                        << " even at " << size << " px";
                    ++labels;
                }
            });
        });
    }
    // Counts texts tried, up to seven for a label, not labels. The floor makes the test fail if
    // the walk finds hardly any buttons, rather than pass with nothing checked.
    EXPECT_GT(labels, 100);
}

}  // namespace
}  // namespace mc::test
