#include <gtest/gtest.h>


#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "tests/support/scene_text.h"

namespace mc {
namespace {

class Probe : public Component {
    MC_COMPONENT(Probe)
public:
    std::string label;
    int32_t number = 0;
    float amount = 0.0f;
    bool flag = false;
    Vec3 where;
    Color tint;
    Ref<GameObject> target;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> list;
    std::vector<int32_t> numbers;
    HandlerCall onClick;
    std::string lastArgument;
    void Hit() { ++number; }
    void Load(const std::string& a) { lastArgument = a; }
};
void Probe::describe(Schema<Probe>& s) {
    s.field("label", &Probe::label).field("number", &Probe::number).field("amount", &Probe::amount)
        .field("flag", &Probe::flag).field("where", &Probe::where).field("tint", &Probe::tint)
        .field("target", &Probe::target).field("peer", &Probe::peer).field("list", &Probe::list)
        .field("numbers", &Probe::numbers).field("onClick", &Probe::onClick)
        .handler("Hit", &Probe::Hit).handler("Load", &Probe::Load);
}

struct SceneFile : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Probe>();
        paths.prefabFolder = std::string(MC_SOURCE_ROOT) + "/tests/engine/content/data/prefabs";
    }

    std::unique_ptr<Scene> load(const std::string& text, std::string& error) {
        return loadSceneFile("Test", sceneText.write(text, "scene.json"), paths, error);
    }
    test::SceneText sceneText{"content_test"};
    ContentPaths paths;
};

TEST_F(SceneFile, BuildsObjectsFieldsReferencesAndBindings) {
    std::string error;
    auto scene = load(R"js({
      // comments are allowed
      "objects": [
        { "name": "Canvas", "children": [
            { "name": "Panel", "active": false, "position": [1, 2, 3], "tag": "Finish" },
            { "name": "Button", "components": [
                { "type": "Probe", "label": "b", "number": 3, "amount": 0.5, "flag": true, "where": [1, 2, 3],
                  "tint": "#ff000080", "target": "Canvas/Panel", "peer": "Logic", "list": ["Canvas", "Logic"],
                  "numbers": [4, 5], "onClick": "Logic/Probe.Load(\"9Hastahane 1\")" } ] } ] },
        { "name": "Logic", "components": [ { "type": "Probe", "enabled": false } ] }
      ]
    })js", error);
    ASSERT_TRUE(scene) << error;
    GameObject* panel = scene->find("Canvas/Panel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->tag, "Finish");
    EXPECT_EQ(panel->transform.localPosition, (Vec3{1, 2, 3}));
    auto* b = scene->find("Canvas/Button")->getComponent<Probe>();
    auto* logic = scene->find("Logic")->getComponent<Probe>();
    EXPECT_EQ(b->label, "b");
    EXPECT_EQ(b->number, 3);
    EXPECT_FLOAT_EQ(b->amount, 0.5f);
    EXPECT_TRUE(b->flag);
    EXPECT_NEAR(b->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(b->target.get(), panel);
    EXPECT_EQ(b->peer.get(), logic);
    ASSERT_EQ(b->list.size(), 2u);
    EXPECT_EQ(b->list[1].get(), scene->find("Logic"));
    EXPECT_EQ(b->numbers, (std::vector<int32_t>{4, 5}));
    EXPECT_FALSE(logic->enabled());
    b->onClick.invoke();
    EXPECT_EQ(logic->lastArgument, "9Hastahane 1");
}

TEST_F(SceneFile, PrefabsResolveTheirOwnPathsAndTakeOverrides) {
    std::string error;
    auto scene = load(R"js({ "objects": [
        { "name": "House", "children": [
          { "prefab": "door", "name": "Bedroom Door", "position": [2, 0, 0],
            "overrides": { ".": { "Probe": { "number": 5 } }, "Handle": { "active": false } } },
          { "prefab": "door" } ] } ] })js", error);
    ASSERT_TRUE(scene) << error;
    GameObject* door = scene->find("House/Bedroom Door");
    ASSERT_TRUE(door);
    auto* p = door->getComponent<Probe>();
    EXPECT_EQ(p->number, 5);
    EXPECT_EQ(door->tag, "DoorO");
    EXPECT_EQ(p->target.get(), scene->find("House/Bedroom Door/Handle")) << "relative to its own instance";
    EXPECT_EQ(p->peer.get(), p);
    EXPECT_FALSE(scene->find("House/Bedroom Door/Handle")->activeSelf());
    auto* other = scene->find("House/Door")->getComponent<Probe>();
    EXPECT_EQ(other->number, 1);
    EXPECT_EQ(other->target.get(), scene->find("House/Door/Handle"));
}

TEST_F(SceneFile, BadContentIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"js({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})js", "object 'A', component 'Nope': unknown component"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": 1}]}]})js",
         "object 'A', component 'Probe', field 'colour': unknown field"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "number": "three"}]}]})js",
         "field 'number': expected an integer, found a string"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "number": 1.5}]}]})js",
         "field 'number': expected an integer, found a number"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "B/C"}]}]})js",
         "field 'target': no object 'B/C' in the scene"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "A"}]}, {"name": "B", "components": [{"type": "Probe", "peer": "A/X"}]}]})js",
         "object 'B', component 'Probe', field 'peer': no object 'A/X'"},
        {R"js({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Probe", "peer": "A"}]}]})js",
         "object 'A' has no component 'Probe'"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": "A/Probe.Fly"}]}]})js",
         "component 'Probe' has no handler 'Fly'"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "onClick": "A/Probe.Hit(x)"}]}]})js",
         "handler 'Hit' takes no argument"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": [1, "x"]}]}]})js",
         "field 'numbers': element 1: expected an integer"},
        {R"js({"objects": [{"prefab": "nowhere"}]})js", "field 'prefab': no prefab 'nowhere'"},
        {R"js({"objects": [{"prefab": "door", "overrides": {"Knob": {}}}]})js", "the prefab has no object 'Knob'"},
        {R"js({"objects": [{"name": "A",}]})js", "line 1:"},
        {"{\n\"objects\": [\n{\"name\": \"A\"\n}", "line 4:"},
        {R"js({"objects": [{"tag": "x"}]})js", "every object needs a non-empty name"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto scene = load(c.text, error);
        EXPECT_FALSE(scene) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "for " << c.text << "\n got: " << error;
        EXPECT_NE(error.find("scene.json"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace mc
