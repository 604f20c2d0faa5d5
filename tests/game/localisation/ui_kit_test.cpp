// The UI kit of content/prefabs/ui, loaded through the real loader: a label and a button's label
// follow the chosen language from the rig's systems, and a button's bindings and keys reach the
// scene outside the prefab.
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
    {"prefab": "ui/label", "name": "Title", "with": {"text": "THE HOUSE", "tr": "EV", "de": "DAS HAUS"}},
    {"prefab": "ui/interact_button", "name": "DoorHand",
     "with": {"text": "OPEN", "tr": "AÇ", "de": "ÖFFNEN", "onClick": ["Switch/ObjectSwitch.On"]}}]}]})js";

TEST_F(UiKit, LabelsFollowTheChosenLanguageAndTheButtonCallsIntoTheScene) {
    load("Kit", kKitScene);
    frames(1);
    auto& languages = component<DilNumber>("Rig/Systems");
    struct Case {
        Language language;
        const char* title;
        const char* button;
    };
    for (const Case& c : {Case{Language::Turkish, "EV", "AÇ"}, Case{Language::German, "DAS HAUS", "ÖFFNEN"},
                          Case{Language::English, "THE HOUSE", "OPEN"}}) {
        languages.choose(c.language);
        frames(1);
        EXPECT_EQ(component<Text>("UI/Title").text, c.title);
        EXPECT_EQ(component<Text>("UI/DoorHand/Label").text, c.button);
    }
    Button& hand = component<Button>("UI/DoorHand");
    EXPECT_EQ(hand.keys, std::vector<std::string>{"E"}) << "the interact button is pressed by E";
    EXPECT_EQ(component<DilAyarGame>("UI/DoorHand/Label").DilnScript.get(), &languages);
    EXPECT_TRUE(hand.click());
    EXPECT_TRUE(scene().find("Door")->activeSelf());
}

}  // namespace
}  // namespace mc::test
