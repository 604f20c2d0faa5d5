/*
 * Feeds JSON scene and prefab texts through the scene loader and checks either the objects built
 * or the error message. Probe offers fields of many kinds and two handlers, and Needy adds checks
 * that go beyond a field's kind; both have to be registered before a load, which SetUp does,
 * because files name components by string. Good texts are read back by object path and component
 * type, while tables of bad ones are matched against part of the message. The last tests go on to
 * the scene manager and to the registry, where two types claim one name.
 */
#include "engine/content/scene_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "engine/core/log.h"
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
    // Both references are written in the file as an object path. This one takes the object itself,
    // while peer takes the Probe on the object, so a path to an object without a Probe is refused.
    Ref<GameObject> target;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> list;
    std::vector<int32_t> numbers;
    HandlerCall onClick;
    // Left out of describe, so a file cannot set it: a value here can only have come through the
    // Load handler.
    std::string lastArgument;
    void Hit() { ++number; }
    void Load(const std::string& a) { lastArgument = a; }
};
// A key missing from this list is reported as an unknown field, and a handler missing from it
// cannot be bound. Hit takes no argument and Load takes a string, which lets the tests check that
// a binding's argument fits its handler.
void Probe::describe(Schema<Probe>& s) {
    s.field("label", &Probe::label)
        .field("number", &Probe::number)
        .field("amount", &Probe::amount)
        .field("flag", &Probe::flag)
        .field("where", &Probe::where)
        .field("tint", &Probe::tint)
        .field("target", &Probe::target)
        .field("peer", &Probe::peer)
        .field("list", &Probe::list)
        .field("numbers", &Probe::numbers)
        .field("onClick", &Probe::onClick)
        .handler("Hit", &Probe::Hit)
        .handler("Load", &Probe::Load);
}

// Fields checked beyond their kind: a required reference and a string of a few allowed values.
class Needy : public Component {
    MC_COMPONENT(Needy)
public:
    Ref<GameObject> target;
    // The default is itself an allowed value, so a component that leaves shape out still holds a
    // valid one.
    std::string shape = "box";
    std::vector<std::string> shapes;
};
// required and oneOf apply to the field named just before them, so their place in the chain
// matters. On the list field the allowed values are checked element by element, and the message
// gives the index, counted from 0.
void Needy::describe(Schema<Needy>& s) {
    s.field("target", &Needy::target)
        .required()
        .field("shape", &Needy::shape)
        .oneOf({"box", "sphere"})
        .field("shapes", &Needy::shapes)
        .oneOf({"box", "sphere"});
}

// Holds what a load needs: the registered components, the prefab folder and a temporary folder.
// The test prefabs are used where they lie in the source tree; a test that needs prefabs of its
// own goes through loadWith, which works on a copy.
struct SceneFile : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Probe>();
        Registry::instance().add<Needy>();
        // The process id keeps test processes that run side by side from deleting each other's
        // files.
        dir = std::filesystem::temp_directory_path() / ("mc_content_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        paths.prefabFolder = std::string(MC_SOURCE_ROOT) + "/tests/engine/content/data/prefabs";
    }

    std::unique_ptr<Scene> load(const std::string& text, std::string& error) {
        return loadSceneFile("Test", sceneText.write(text, "scene.json"), paths, error);
    }
    test::SceneText sceneText{"content_test"};
    // Loads `text` with the test prefabs and `prefabs` (name -> file text) in a folder of its own.
    std::unique_ptr<Scene> loadWith(const std::map<std::string, std::string>& prefabs, const std::string& text,
                                    std::string& error) {
        auto folder = dir / "prefabs";
        // Clearing first matters when a test calls this more than once: prefabs of the earlier
        // call must not be found, and the copy below throws if a file it is to write already
        // exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Without the recursive option only the files directly in the folder are copied, not its
        // subfolders, so a prefab kept in a subfolder cannot be used through loadWith.
        std::filesystem::copy(paths.prefabFolder, folder);
        // Written after the copy, so a prefab given here replaces a test prefab of the same name.
        // Each stream closes at the end of its statement, before the loader reads the folder.
        for (auto& [name, body] : prefabs) std::ofstream(folder / (name + ".json")) << body;
        ContentPaths own{folder.string()};
        std::string file = (dir / "scene.json").string();
        std::ofstream(file) << text;
        return loadSceneFile("Test", file, own, error);
    }
    std::filesystem::path dir;
    void TearDown() override { std::filesystem::remove_all(dir); }
    ContentPaths paths;
};

std::string repeat(const std::string& s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Objects nested `levels` deep, the innermost one `inner`.
std::string nestedObjects(int levels, const std::string& inner) {
    // With 2 levels and inner X the result is {"name": "n", "children": [{"name": "n", "children":
    // [X]}]}. Each level opens a brace and a bracket, so the JSON nests twice as deep as the
    // objects do. An empty inner leaves the innermost children list empty.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    text += inner;
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

TEST_F(SceneFile, BuildsObjectsFieldsReferencesAndBindings) {
    std::string error;
    // The button refers to Logic, which comes later in the file, so references can only be
    // resolved once the objects they name have been built.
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
    })js",
                      error);
    ASSERT_TRUE(scene) << error;
    // The panel is inactive and must still be found by its path, both here and as the button's
    // target.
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
    // The last two digits of the colour are alpha: 0x80 is 128, and 128 / 255 is about 0.502,
    // hence the tolerance.
    EXPECT_NEAR(b->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(b->target.get(), panel);
    EXPECT_EQ(b->peer.get(), logic);
    ASSERT_EQ(b->list.size(), 2u);
    EXPECT_EQ(b->list[1].get(), scene->find("Logic"));
    EXPECT_EQ(b->numbers, (std::vector<int32_t>{4, 5}));
    EXPECT_FALSE(logic->enabled());
    // Runs the binding written as text in the file. The argument must arrive without its quotes
    // and with its space kept.
    b->onClick.invoke();
    EXPECT_EQ(logic->lastArgument, "9Hastahane 1");
}

TEST_F(SceneFile, PrefabsResolveTheirOwnPathsAndTakeOverrides) {
    std::string error;
    // The "." key in the overrides means the instance's root object, and other keys are paths
    // below it. The second door gives no name and is found as House/Door, the name its prefab
    // supplies.
    auto scene = load(R"js({ "objects": [
        { "name": "House", "children": [
          { "prefab": "door", "name": "Bedroom Door", "position": [2, 0, 0],
            "overrides": { ".": { "Probe": { "number": 5 } }, "Handle": { "active": false } } },
          { "prefab": "door" } ] } ] })js",
                      error);
    ASSERT_TRUE(scene) << error;
    GameObject* door = scene->find("House/Bedroom Door");
    ASSERT_TRUE(door);
    auto* p = door->getComponent<Probe>();
    EXPECT_EQ(p->number, 5);
    EXPECT_EQ(door->tag, "DoorO");
    EXPECT_EQ(p->target.get(), scene->find("House/Bedroom Door/Handle")) << "relative to its own instance";
    // The prefab's reference to a Probe lands on this same instance's own component, not on the
    // other door's.
    EXPECT_EQ(p->peer.get(), p);
    EXPECT_FALSE(scene->find("House/Bedroom Door/Handle")->activeSelf());
    auto* other = scene->find("House/Door")->getComponent<Probe>();
    // Probe starts at 0, so the 1 comes from the prefab file. The first door's override to 5 must
    // not leak into its sibling, though both come from one file.
    EXPECT_EQ(other->number, 1);
    EXPECT_EQ(other->target.get(), scene->find("House/Door/Handle"));
}

TEST_F(SceneFile, BadContentIsRefusedWithItsPlace) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Number limits are tried from several sides. 1e400 does not fit a double, so the parser
    // refuses it, while 1e300 parses but exceeds a float, whose largest value is about 3.4e38.
    // -2147483649 is one below the smallest 32-bit integer. The long list is 70000 repeats of "1,"
    // and a final 1, so 70001 elements. The unclosed text breaks off on its fourth line, which is
    // where the message points.
    const Case cases[] = {
        {R"js({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})js",
         "object 'A', component 'Nope': unknown component"},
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
        {R"js({"objects": [{"name": "A"}], "object": []})js", "field 'object': unknown scene file setting"},
        // Numbers beyond what their field holds.
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "amount": 1e400}]}]})js", "number overflow"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "amount": 1e300}]}]})js",
         "the number is too large"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "number": 3000000000.0}]}]})js",
         "out of the 32-bit range"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "number": 18446744073709551615}]}]})js",
         "out of the 32-bit range"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "number": -2147483649}]}]})js",
         "out of the 32-bit range"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": [1, 1e12]}]}]})js",
         "element 1: the integer is out"},
        {R"js({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})js",
         "field 'position': expected a list of 3 numbers"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "numbers": [)js" + repeat("1,", 70000) +
             "1]}]}]}",
         "field 'numbers': the list has 70001 elements, more than 65536"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "where": [0, -1e39, 0]}]}]})js",
         "field 'where': expected a list of 3"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": [1, 1, 1e39]}]}]})js",
         "field 'tint': expected a colour"},
        // Strings of a few allowed values, and required fields.
        {R"js({"objects": [{"name": "A", "components": [{"type": "Needy", "target": ".", "shape": "bxo"}]}]})js",
         "component 'Needy', field 'shape': \"bxo\" is not one of \"box\", \"sphere\""},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Needy", "target": ".", "shapes": ["box", "cube"]}]}]})js",
         "field 'shapes': element 1: \"cube\" is not one of"},
        {R"js({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Needy"}]}]}]})js",
         "object 'A/B', component 'Needy', field 'target': required field is not set"},
        // A prefab's instance is checked as a plain object is.
        {R"js({"objects": [{"prefab": "door", "positon": [1, 0, 0]}]})js",
         "field 'positon': unknown prefab instance setting"},
        {R"js({"objects": [{"prefab": "door", "name": ""}]})js", "every object needs a non-empty name"},
        {R"js({"objects": [{"prefab": "door", "name": "x/y"}]})js",
         "object 'x/y', field 'name': a name cannot contain '/'"},
        {R"js({"objects": [{"name": "x/y"}]})js", "a name cannot contain '/'"},
        {R"js({"objects": [{"prefab": ""}]})js", "'' is not a prefab name"},
        // A name longer than the file system takes is a missing prefab, not an abort.
        {R"js({"objects": [{"prefab": ")js" + repeat("p", 5000) + R"js("}]})js", "no prefab 'ppp"},
        // Nesting far beyond any scene is refused before anything recurses through it.
        {R"js({"objects": [)js" + nestedObjects(10000, "") + "]}", "nested more than 200 deep"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "Probe", "label": )js" + repeat("[", 100000) +
             repeat("]", 100000) + "}]}]}",
         "nested more than 200 deep"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto scene = load(c.text, error);
        // Some texts run to hundreds of thousands of characters, so only the start is shown when a
        // check fails.
        std::string shown = c.text.substr(0, 200);
        EXPECT_FALSE(scene) << shown;
        EXPECT_NE(error.find(c.message), std::string::npos) << "for " << shown << "\n got: " << error.substr(0, 2000);
        // The fault is in the scene text in each of these cases, so the message must name that
        // file, even where a prefab is involved.
        EXPECT_NE(error.find("scene.json"), std::string::npos) << error;
    }
}

TEST_F(SceneFile, AnOverrideMaySetARequiredFieldThePrefabLeavesOut) {
    std::string error;
    // The root lacks its required target, and T exists only inside the prefab. The override's path
    // "T" therefore has to be looked up from the instance's root, not from the top of the scene.
    const char* needy =
        R"js({"root": {"name": "N", "components": [{"type": "Needy"}], "children": [{"name": "T"}]}})js";
    auto scene = loadWith({{"needy", needy}}, R"js({"objects": [
        {"prefab": "needy", "overrides": {".": {"Needy": {"target": "T"}}}}]})js",
                          error);
    ASSERT_TRUE(scene) << error;
    EXPECT_EQ(scene->find("N")->getComponent<Needy>()->target.get(), scene->find("N/T"));
    // The same prefab without the override must fail. Together the two loads show that required
    // fields are checked after overrides are applied, and that a field still unset is blamed on
    // the prefab file, not on the scene.
    EXPECT_FALSE(loadWith({{"needy", needy}}, R"js({"objects": [{"prefab": "needy"}]})js", error));
    EXPECT_NE(error.find("needy.json: object 'N', component 'Needy', field 'target': required field is not set"),
              std::string::npos)
        << error;
}

TEST_F(SceneFile, HostilePrefabsAreRefusedQuicklyWithTheirPlace) {
    // Ten instances per level, seven levels: a million objects if nothing stopped it.
    std::map<std::string, std::string> wide;
    // Builds w0 to w6, where each file holds ten instances of the next and w6 holds none. Fully
    // expanded that is 1 + 10 + 100 and so on up to 1000000, or 1111111 objects, from seven short
    // files. The limit of 200000 has to stop it on the way.
    for (int level = 0; level < 7; ++level) {
        std::string children;
        for (int i = 0; i < 10 && level < 6; ++i)
            children += std::string(i ? "," : "") + R"({"prefab": "w)" + std::to_string(level + 1) +
                        R"(", "name": "c)" + std::to_string(i) + "\"}";
        wide["w" + std::to_string(level)] = R"({"root": {"name": "W", "children": [)" + children + "]}}";
    }
    // Neither file is too deep by itself. The scene nests 60 objects around an instance of a
    // prefab that nests another 60, so the limit of 100 is passed only when depth is counted
    // across the prefab boundary. At two JSON levels per object each file stays near 120, below
    // the separate limit of 200 for a single text.
    std::map<std::string, std::string> deep = {
        {"deep", R"({"root": )" + nestedObjects(60, R"({"name": "leaf"})") + "}"}};
    struct Case {
        std::map<std::string, std::string> prefabs;
        std::string scene;
        std::string message;
    };
    const Case cases[] = {
        {wide, R"js({"objects": [{"prefab": "w0"}]})js", "more than 200000 objects"},
        {{{"loop", R"js({"root": {"name": "L", "children": [{"prefab": "loop"}, {"prefab": "loop"}]}})js"}},
         R"js({"objects": [{"prefab": "loop"}]})js",
         "loop.json: object 'L', field 'prefab': prefab 'loop' includes itself"},
        {{{"a", R"js({"root": {"name": "A", "children": [{"prefab": "b"}]}})js"},
          {"b", R"js({"root": {"name": "B", "children": [{"prefab": "a"}]}})js"}},
         R"js({"objects": [{"prefab": "a"}]})js",
         "prefab 'a' includes itself"},
        {deep, R"js({"objects": [)js" + nestedObjects(60, R"({"prefab": "deep"})") + "]}",
         "nested more than 100 deep with prefab 'deep'"},
        {{{"odd", R"js({"root": {"name": "O"}, "roots": []})js"}},
         R"js({"objects": [{"prefab": "odd"}]})js",
         "odd.json: field 'roots': unknown prefab file setting"},
        {{{"bent", R"js({"root": {"name": "B", "positon": [1, 2, 3]}})js"}},
         R"js({"objects": [{"prefab": "bent"}]})js",
         "bent.json: object 'B', field 'positon': unknown object setting"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(loadWith(c.prefabs, c.scene, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos)
            << "for " << c.message << "\n got: " << error.substr(0, 2000);
        // A refusal that came only after the whole tree had been built would give the right
        // message too, so the time is bounded as well. The bound is generous to allow for slow
        // machines.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << c.message;
    }
}

TEST_F(SceneFile, EachPrefabFileIsReadOncePerLoad) {
    // A fault inside a prefab is one fault, however many instances there are: the file is read
    // once and copied, not read again for each instance.
    std::string objects;
    // The instances are named m0 to m29. The word "bad" occurs in this text only as the prefab's
    // name, which lets the second half of the test swap in "good" with a plain replace.
    for (int i = 0; i < 30; ++i)
        objects += std::string(i ? "," : "") + R"({"prefab": "bad", "name": "m)" + std::to_string(i) + "\"}";
    std::string error;
    EXPECT_FALSE(loadWith({{"bad", R"js({"root": {"name": "M", "components": [{"type": "Probe", "colour": 1}]}})js"}},
                          R"js({"objects": [)js" + objects + "]}", error));
    // Compared whole rather than searched: a second report of the same fault, or a mention of the
    // instance that led to it, would make the texts differ.
    EXPECT_EQ(error, (dir / "prefabs" / "bad.json").string() +
                         ": object 'M', component 'Probe', field 'colour': unknown field");
    // And thirty good instances are thirty objects of their own.
    auto scene =
        loadWith({{"good", R"js({"root": {"name": "M", "components": [{"type": "Probe", "number": 7}]}})js"}},
                 R"js({"objects": [)js" + std::regex_replace(objects, std::regex("bad"), "good") + "]}", error);
    ASSERT_TRUE(scene) << error;
    // The good prefab is a single object, so thirty instances give exactly thirty. The last one is
    // then looked up by the name its instance gave it, which replaces the prefab's "M".
    EXPECT_EQ(scene->objectCount(), 30u);
    EXPECT_EQ(scene->find("m29")->getComponent<Probe>()->number, 7);
}

TEST_F(SceneFile, AFileNameTooLongForTheFileSystemIsAnErrorNotAnAbort) {
    log::Capture quiet;
    SceneManager scenes;
    // The manager does not read scene files itself here; it calls this function with the
    // catalogue's name and file. The function holds the fixture's paths by reference, which is
    // fine because the manager is local to the test and goes first.
    scenes.setPreparer(
        [&](const std::string& name, const std::string& file) { return prepareSceneFile(name, file, paths); });
    // Common file systems allow 255 bytes in one name, so 5000 characters make even asking whether
    // the file exists fail. That failure must come back as a refused load with a message, not as
    // an exception.
    scenes.addToCatalogue("Long", (dir / (std::string(5000, 'x') + ".json")).string());
    EXPECT_FALSE(scenes.loadNow("Long"));
    EXPECT_NE(scenes.lastError().find("scene 'Long' is not built yet"), std::string::npos) << scenes.lastError();
}

// A separate C++ type, not derived from Probe, that claims the name "Probe" in the registry.
class Impostor : public Component {
    MC_COMPONENT_AS(Impostor, "Probe")
};
void Impostor::describe(Schema<Impostor>&) {}

TEST(Registry, ASecondTypeOfATakenNameIsRefused) {
    log::Capture capture;
    Registry& r = Registry::instance();
    // The registry is shared by the whole process, so Probe may already be there from an earlier
    // test's SetUp or may be new when this test runs alone. Adding it must succeed either way.
    ASSERT_TRUE(r.add<Probe>());
    EXPECT_TRUE(r.add<Probe>()) << "registering the same type again is harmless";
    EXPECT_FALSE(r.add<Impostor>());
    ASSERT_FALSE(r.conflicts().empty());
    // Looks at the newest entry only, so conflicts recorded earlier in the same process would not
    // upset the check.
    EXPECT_EQ(r.conflicts().back(), "Probe");
    EXPECT_TRUE(capture.contains("component type 'Probe' registered by a second type"));
    // The refused add must leave the old entry working. The cast tells the two types apart where
    // the name cannot, since it yields null for an Impostor.
    auto made = r.find("Probe")->create();
    EXPECT_TRUE(dynamic_cast<Probe*>(made.get())) << "the first type keeps the name";
}

}  // namespace
}  // namespace mc
