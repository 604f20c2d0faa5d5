/*
 * Checks how values reach a prefab through "with", and the arithmetic that turns them into field
 * values. The fixture writes each scene to a temporary file and loads it against the prefabs kept
 * in the test data folder, so a change to kit/panel or kit/knob there changes the numbers expected
 * here. Refused scenes have to name both the fault and the scene file. The last test needs neither
 * scene nor prefab: it hands expressions and a set of values directly to the evaluator.
 */
#include "engine/content/prefab_parameters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"

namespace mc {
namespace {

// Has a text, a whole number, a float and a colour, so that a filled-in value can be checked in
// each of these field types.
class KitProbe : public Component {
    MC_COMPONENT(KitProbe)
public:
    std::string label;
    int32_t number = 0;
    float amount = 0.0f;
    Color tint;
};
void KitProbe::describe(Schema<KitProbe>& s) {
    s.field("label", &KitProbe::label)
        .field("number", &KitProbe::number)
        .field("amount", &KitProbe::amount)
        .field("tint", &KitProbe::tint);
}

struct PrefabParameters : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<KitProbe>();
        // The process id keeps test processes running side by side out of each other's folder,
        // which TearDown deletes whole.
        dir = std::filesystem::temp_directory_path() / ("mc_prefab_parameters_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        paths.prefabFolder = std::string(MC_SOURCE_ROOT) + "/tests/engine/content/data/prefabs";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The file name scene.json is part of what is tested: the refusal cases look for it in the
    // error. Each call overwrites the file of the one before.
    std::unique_ptr<Scene> load(const std::string& text, std::string& error) {
        std::string file = (dir / "scene.json").string();
        std::ofstream(file) << text;
        return loadSceneFile("Test", file, paths, error);
    }
    std::filesystem::path dir;
    ContentPaths paths;
};

TEST_F(PrefabParameters, InstancesFillValuesExpressionsAndTextsDownToNestedPrefabs) {
    std::string error;
    auto scene = load(R"js({"objects": [
        {"prefab": "kit/panel", "name": "Wide", "with": {"width": 6, "tint": [1, 0, 0], "label": "A3", "zone": "Door7"}},
        {"prefab": "kit/panel", "name": "Plain"}]})js",
                      error);
    ASSERT_TRUE(scene) << error;

    GameObject* wide = scene->find("Wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->tag, "Door7");
    EXPECT_FLOAT_EQ(wide->transform.localScale.x, 6.0f);
    EXPECT_FLOAT_EQ(wide->transform.localPosition.y, 3.0f / 2 + 0.5f);
    EXPECT_FLOAT_EQ(wide->transform.localPosition.z, -10.0f);
    auto* probe = wide->getComponent<KitProbe>();
    // The given label and width meet in one text here. The knob below shows the width reaching a
    // nested prefab: its amount is a quarter of it, 6 / 4 = 1.5, and 2 / 4 = 0.5 for the plain
    // panel.
    EXPECT_EQ(probe->label, "door A3, 6 m");
    EXPECT_EQ(probe->number, 60);
    EXPECT_FLOAT_EQ(probe->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(wide->findChild("Knob")->getComponent<KitProbe>()->amount, 1.5f);

    // Without "with" the defaults hold, and the name built from them is the root's name.
    GameObject* plain = scene->find("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->tag, "Door1");
    EXPECT_EQ(plain->getComponent<KitProbe>()->label, "door A1, 2 m");
    // The blue part is a colour byte, 0x30 = 48 of 255, or about 0.188.
    EXPECT_NEAR(plain->getComponent<KitProbe>()->tint.b, 0x30 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(plain->findChild("Knob")->getComponent<KitProbe>()->amount, 0.5f);
}

TEST_F(PrefabParameters, BadParametersAreRefusedWithTheirPlace) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    // An empty expected text marks a scene that must load. As a path, "kit/../kit/panel" would
    // lead back to a real prefab, yet it is refused for its form as a name.
    const Case cases[] = {
        {R"js({"objects": [{"prefab": "kit/panel", "with": {"depth": 1}}]})js", "no parameter 'depth'"},
        {R"js({"objects": [{"prefab": "kit/panel", "with": {"width": "wide"}}]})js", "'width' expects a number"},
        {R"js({"objects": [{"prefab": "kit/panel", "with": {"width": 0}}]})js", ""},  // fine: no division by width
        {R"js({"objects": [{"prefab": "kit/knob", "with": {"size": 0}}]})js", ""},
        {R"js({"objects": [{"prefab": "kit/panel", "with": 3}]})js", "\"with\" must be an object"},
        {R"js({"objects": [{"prefab": "kit/../kit/panel"}]})js", "is not a prefab name"},
        {R"js({"objects": [{"prefab": "a/b/c"}]})js", "is not a prefab name"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto scene = load(c.scene, error);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(scene) << c.scene << ": " << error;
            continue;
        }
        EXPECT_FALSE(scene) << c.scene;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.scene << " gave: " << error;
        EXPECT_NE(error.find("scene.json"), std::string::npos) << error;
    }
}

TEST(PrefabParameterExpression, ReadsArithmeticAndRejectsWhatItCannotRead) {
    // One value of each kind: whole number, fraction, text and an object with members, so the
    // cases can also use values that are no numbers.
    nlohmann::json values = {{"w", 4}, {"h", 2.5}, {"name", "x"}, {"key", {{"x", 3}, {"label", "A"}}}};
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Several cases pin the order of work. "1 - 2 - 3" is -4 from left to right but would be 2
    // from the right, and "8 / 4 / 2" is 1, not 4. "-1 % 3" is 2, where C++ would give -1.
    // "floor(7 / 2) + floor(-0.5)" is 3 - 1 = 2, since floor rounds down and not towards zero. "3
    // 4" fails because text is left over after a complete number.
    const Case cases[] = {
        {"$w / 2", true, 2.0},
        {"-$w + 1", true, -3.0},
        {"($w - 1) * ($h + 0.5)", true, 9.0},
        {"1 - 2 - 3", true, -4.0},
        {"8 / 4 / 2", true, 1.0},
        {"2 + 3 * 4", true, 14.0},
        {"$w / 0", false, 0},
        {"$name * 2", false, 0},
        {"$depth", false, 0},
        {"sqrt($w * 4)", true, 4.0},
        {"atand(1) * 2", true, 90.0},
        {"sqrt(-1)", false, 0},
        {"2 +", false, 0},
        {"(1", false, 0},
        {"3 4", false, 0},
        {"7 % 3", true, 1.0},
        {"-1 % 3", true, 2.0},  // a grid's column never goes negative
        {"floor(7 / 2) + floor(-0.5)", true, 2.0},
        {"w * 2 + $key.x", true, 11.0},  // bare names, as inside "${...}", and members
        {"$key.label", false, 0},
        {"$key.y", false, 0},
        {"1 % 0", false, 0},
        {"floorY", false, 0},  // a name, not the function
    };
    for (const Case& c : cases) {
        double out = 0.0;
        std::string error;
        EXPECT_EQ(evaluateParameterExpression(c.text, values, out, error), c.ok) << c.text << ": " << error;
        if (c.ok)
            EXPECT_DOUBLE_EQ(out, c.value) << c.text;
        else
            EXPECT_FALSE(error.empty()) << c.text;
    }
}

}  // namespace
}  // namespace mc
