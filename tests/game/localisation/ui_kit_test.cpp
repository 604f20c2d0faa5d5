// The UI kit of content/prefabs/ui, loaded through the real loader with the game's catalogues: a
// label and a button's label written in English follow the chosen language from the rig's systems,
// a version written out wins over the catalogue, and a button's bindings and keys reach the scene
// outside the prefab.
#include "engine/ui/ui_components.h"
#include "game/localisation/DilAyarGame.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

class UiKit : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{std::string(MC_SOURCE_ROOT) + "/content/prefabs"});
        });
    }
};

const char* kKitScene = R"js({"objects": [
  {"name": "Rig", "children": [{"name": "Systems", "components": [{"type": "DilNumber"}]}]},
  {"name": "Door", "active": false},
  {"name": "Switch", "components": [{"type": "ObjectSwitch", "target": "Door"}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"prefab": "ui/label", "name": "Title", "with": {"text": "MUTANT CITY"}},
    {"prefab": "ui/label", "name": "Sign", "with": {"text": "A3"}, "overrides": {".": {"DilAyarGame": {"Turkcee": "A3", "Almanca": "A-3"}}}},
    {"prefab": "ui/interact_button", "name": "DoorHand", "with": {"text": "OPEN", "onClick": ["Switch/ObjectSwitch.On"]}}]}]})js";

TEST_F(UiKit, LabelsFollowTheChosenLanguageAndTheButtonCallsIntoTheScene) {
    load("Kit", kKitScene);
    frames(1);
    auto& languages = component<DilNumber>("Rig/Systems");
    struct Case {
        Language language;
        const char* title;
        const char* button;
        const char* sign;
    };
    for (const Case& c :
         {Case{Language::Turkish, "MUTANT ŞEHRİ", "AÇ", "A3"}, Case{Language::German, "MUTANTENSTADT", "ÖFFNEN", "A-3"},
          Case{Language::English, "MUTANT CITY", "OPEN", "A3"}}) {
        languages.choose(c.language);
        frames(1);
        EXPECT_EQ(component<Text>("UI/Title").text, c.title);
        EXPECT_EQ(component<Text>("UI/DoorHand/Label").text, c.button);
        EXPECT_EQ(component<Text>("UI/Sign").text, c.sign) << "a version written out wins over the catalogue";
    }
    Button& hand = component<Button>("UI/DoorHand");
    EXPECT_EQ(hand.keys, std::vector<std::string>{"E"}) << "the interact button is pressed by E";
    EXPECT_EQ(component<DilAyarGame>("UI/DoorHand/Label").DilnScript.get(), &languages);
    EXPECT_TRUE(hand.click());
    EXPECT_TRUE(scene().find("Door")->activeSelf());
}

}  // namespace
}  // namespace mc::test
