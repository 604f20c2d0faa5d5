/*
 * Loads small JSON scenes and prefabs from a file and checks the text that the loaded tree dumps
 * to. The fixture registers a probe component before each test, so the JSON can name it as a type,
 * and its dump helper takes text through write, load and dump to one string. Tests then compare
 * whole dumps, compare two dumps with each other, or search one for a line.
 */
#include "engine/content/scene_dump.h"

#include <gtest/gtest.h>

#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "tests/support/scene_text.h"

namespace mc {
namespace {

class DumpProbe : public Component {
    MC_COMPONENT(DumpProbe)
public:
    float amount = 0.0f;
    Color tint;
    Ref<GameObject> target;
    std::vector<int32_t> numbers;
    HandlerCall onClick;
    // Empty on purpose: the tests need a handler that onClick can name, and only its name reaches
    // the dump.
    void Hit() {}
};
void DumpProbe::describe(Schema<DumpProbe>& s) {
    // The expected text in the first test lists the fields in this same order.
    s.field("amount", &DumpProbe::amount)
        .field("tint", &DumpProbe::tint)
        .field("target", &DumpProbe::target)
        .field("numbers", &DumpProbe::numbers)
        .field("onClick", &DumpProbe::onClick)
        .handler("Hit", &DumpProbe::Hit);
}

struct SceneDump : ::testing::Test {
    void SetUp() override { Registry::instance().add<DumpProbe>(); }
    // Folds each outcome into one string: a refused load gives its error, so a failing comparison
    // shows the reason and a null scene is not dereferenced. References left unresolved follow the
    // tree, one line each.
    std::string dump(const std::string& text) {
        std::vector<std::string> unresolved;
        std::string error;
        auto scene = loadContentFile(files.write(text), ContentPaths{files.folder().string()}, unresolved, error);
        if (!scene) return "refused: " + error;
        std::string out = dumpSceneTree(*scene);
        for (auto& u : unresolved) out += "unresolved " + u + "\n";
        return out;
    }
    test::SceneText files{"scene_dump_test"};
};

// Leaves out most settings so that the defaults show in the dump, and uses the name B twice so
// that the second needs a suffix to stay distinct.
const char* kScene = R"({"objects": [
  {"name": "A", "rotation": [0, -90, 0], "components": [
     {"type": "DumpProbe", "amount": 0.3, "tint": "#ff0000", "target": "A", "numbers": [1, 2],
      "onClick": "A/DumpProbe.Hit"}]},
  {"name": "B"}, {"name": "B", "tag": "Finish", "active": false}
]})";

TEST_F(SceneDump, WritesEveryObjectComponentAndFieldInOneCanonicalForm) {
    // A turn of -90 degrees about y is the quaternion (0, sin -45, 0, cos -45), hence -0.707107
    // and 0.707107. A colour given without alpha gets alpha 1.
    EXPECT_EQ(dump(kScene),
              "object A tag=Untagged active=1 position=(0 0 0) rotation=(0 -0.707107 0 0.707107) scale=(1 1 1)\n"
              "component A DumpProbe enabled=1\n"
              "field A DumpProbe.amount = 0.3\n"
              "field A DumpProbe.tint = (1 0 0 1)\n"
              "field A DumpProbe.target = A\n"
              "field A DumpProbe.numbers = [1, 2]\n"
              "field A DumpProbe.onClick = A:DumpProbe.Hit\n"
              "object B tag=Untagged active=1 position=(0 0 0) rotation=(0 0 0 1) scale=(1 1 1)\n"
              "object B#2 tag=Finish active=0 position=(0 0 0) rotation=(0 0 0 1) scale=(1 1 1)\n");
}

// Two ways of writing the same tree dump the same; any change to what loads shows.
TEST_F(SceneDump, SameTreeSameTextAndEveryDifferenceShows) {
    const char* base = R"({"objects": [{"name": "A", "rotation": [0, 270, 0],
      "components": [{"type": "DumpProbe", "amount": 0.1, "tint": [1, 0, 0]}]}]})";
    // Turns of 270 and -90 degrees are one orientation, but their half angles give quaternions of
    // opposite sign, so equal text needs one sign to be settled on. 0.10000000001 rounds to the
    // same float as 0.1, and the scale and empty list only spell out defaults.
    const char* same = R"({"objects": [{"name": "A", "rotation": [0, -90, 0], "scale": [1, 1, 1],
      "components": [{"type": "DumpProbe", "amount": 0.10000000001, "tint": "#ff0000ff", "numbers": []}]}]})";
    EXPECT_EQ(dump(base), dump(same));
    // Each entry departs from base in one respect: rotation, amount, enabled, numbers or an added
    // child.
    const char* changed[] = {
        R"({"objects": [{"name": "A", "rotation": [0, 90, 0], "components": [{"type": "DumpProbe", "amount": 0.1, "tint": [1, 0, 0]}]}]})",
        R"({"objects": [{"name": "A", "rotation": [0, 270, 0], "components": [{"type": "DumpProbe", "amount": 0.1001, "tint": [1, 0, 0]}]}]})",
        R"({"objects": [{"name": "A", "rotation": [0, 270, 0], "components": [{"type": "DumpProbe", "enabled": false, "amount": 0.1, "tint": [1, 0, 0]}]}]})",
        R"({"objects": [{"name": "A", "rotation": [0, 270, 0], "components": [{"type": "DumpProbe", "amount": 0.1, "tint": [1, 0, 0], "numbers": [0]}]}]})",
        R"({"objects": [{"name": "A", "rotation": [0, 270, 0], "components": [{"type": "DumpProbe", "amount": 0.1, "tint": [1, 0, 0]}], "children": [{"name": "C"}]}]})",
    };
    for (const char* text : changed) EXPECT_NE(dump(base), dump(text)) << text;
}

// A prefab file dumps as one instance; what it names outside itself is listed, not refused.
TEST_F(SceneDump, PrefabFileDumpsAloneWithItsOutsideReferencesListed) {
    // The target names the prefab's own root and resolves, while no Rig exists in this file, so
    // onClick must come back as an unresolved line with its text as written.
    std::string out = dump(R"({"root": {"name": "Pad", "children": [{"name": "Key",
      "components": [{"type": "DumpProbe", "target": "Pad", "onClick": "Rig/Level/DumpProbe.Hit"}]}]}})");
    EXPECT_NE(out.find("field Pad/Key DumpProbe.target = Pad\n"), std::string::npos) << out;
    EXPECT_NE(out.find("unresolved Pad/Key DumpProbe.onClick = \"Rig/Level/DumpProbe.Hit\"\n"), std::string::npos)
        << out;
}

}  // namespace
}  // namespace mc
