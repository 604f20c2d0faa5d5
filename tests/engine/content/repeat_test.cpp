// Repeats, list parameters, scene parameters and walls with openings, as scene files use them.
#include <gtest/gtest.h>

#include "engine/content/prefab_parameters.h"
#include "engine/content/scene_dump.h"
#include "engine/content/scene_file.h"
#include "engine/content/wall_openings.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "tests/support/scene_text.h"

namespace mc {
namespace {

// The list of references is there for repeats inside a field's value, which join elements to a
// list rather than objects to the scene.
class RepeatProbe : public Component {
    MC_COMPONENT(RepeatProbe)
public:
    std::string label;
    int32_t number = 0;
    std::vector<Ref<GameObject>> list;
};
void RepeatProbe::describe(Schema<RepeatProbe>& s) {
    s.field("label", &RepeatProbe::label).field("number", &RepeatProbe::number).field("list", &RepeatProbe::list);
}

struct Repeats : ::testing::Test {
    void SetUp() override { Registry::instance().add<RepeatProbe>(); }
    // The loaded tree of a scene text, as the dump writes it (only object lines and set fields).
    std::string tree(const std::string& text, std::string& error) {
        auto scene = loadSceneFile("Test", files.write(text), ContentPaths{files.folder().string()}, error);
        // A refused scene gives an empty text, but so would a scene without objects, so the
        // refusal tests check the error as well.
        if (!scene) return "";
        std::string out, dump = dumpSceneTree(*scene);
        for (size_t at = 0, end; at < dump.size(); at = end + 1) {
            end = dump.find('\n', at);
            std::string line = dump.substr(at, end - at);
            // An object line gives its path, which starts after the seven characters of "object "
            // and ends at the next space, and its position, cut off before the rotation. A field
            // line loses everything up to its first dot, which leaves "name = value". Empty texts,
            // empty lists and values that begin with 0 are dropped, so Key1 below shows no number;
            // a value such as 0.5 would be dropped too, so a probe needs other numbers to be seen.
            if (line.rfind("object ", 0) == 0)
                out += line.substr(7, line.find(' ', 7) - 7) + " " +
                       line.substr(line.find("position="), line.find(" rotation") - line.find("position=")) + "\n";
            else if (line.rfind("field ", 0) == 0 && line.find(" = \"\"") == std::string::npos &&
                     line.find(" = 0") == std::string::npos && line.find(" = []") == std::string::npos)
                out += "  " + line.substr(line.find('.') + 1) + "\n";
        }
        return out;
    }
    test::SceneText files{"repeat_test"};
};

TEST_F(Repeats, CountsListsAndScopesExpandIntoTheSameTreeAsWrittenOut) {
    struct Case {
        const char* what;
        const char* scene;
        // Compared whole, so the order of objects counts as much as their names and positions.
        const char* tree;
    };
    // In the first case i = 1 gives the name Key2, x = (1 % 2) * 0.5 = 0.5 and the label i * 5 =
    // 5, which ":02" pads to "05"; i = 2 gives y = -floor(2 / 2) = -1. In the nested case r = 1
    // and c = 0 make Desk2. In the case over the characters of "10", the digit 1 picks marks.1, so
    // Digit1 gets b and c, and Digit0 gets a. The name Of20 is the length 2 followed by code.1,
    // the character "0".
    const Case cases[] = {
        {"a count with arithmetic on its index in names and values",
         R"js({"objects": [{"repeat": {"count": 3, "index": "i"}, "name": "Key${i + 1}",
             "position": ["=($i % 2) * 0.5", "=-floor($i / 2)", 0],
             "components": [{"type": "RepeatProbe", "label": "Z${i * 5:02}", "number": "=$i * 10"}]}]})js",
         "Key1 position=(0 0 0)\n  label = \"Z00\"\n"
         "Key2 position=(0.5 0 0)\n  label = \"Z05\"\n  number = 10\n"
         "Key3 position=(0 -1 0)\n  label = \"Z10\"\n  number = 20\n"},
        {"a list parameter of the scene, with members, and a shared value",
         R"js({"parameters": {"code": "739", "keys": [{"label": "A", "x": 1}, {"label": "B", "x": 2}]},
             "objects": [{"repeat": {"each": "$keys", "as": "key", "index": "i"}, "name": "Key${key.label}",
                          "position": ["$key.x", 0, "$i"],
                          "components": [{"type": "RepeatProbe", "label": "${key.label} of ${code}"}]},
                         {"name": "Clue", "components": [{"type": "RepeatProbe", "label": "The code is ${code}."}]}]})js",
         "KeyA position=(1 0 0)\n  label = \"A of 739\"\nKeyB position=(2 0 1)\n  label = \"B of 739\"\n"
         "Clue position=(0 0 0)\n  label = \"The code is 739.\"\n"},
        {"nested repeats see the outer index; children repeat inside their parent",
         R"js({"objects": [{"name": "Rows", "children": [
             {"repeat": {"count": 2, "index": "r"}, "name": "Row${r}", "children": [
                 {"repeat": {"count": 2, "index": "c"}, "name": "Desk${r * 2 + c}", "position": ["$c", 0, "$r"]}]}]}]})js",
         "Rows position=(0 0 0)\nRows/Row0 position=(0 0 0)\nRows/Row0/Desk0 position=(0 0 0)\n"
         "Rows/Row0/Desk1 position=(1 0 0)\nRows/Row1 position=(0 0 0)\nRows/Row1/Desk2 position=(0 0 1)\n"
         "Rows/Row1/Desk3 position=(1 0 1)\n"},
        {"a repeated value in a field's list",
         R"js({"objects": [{"repeat": {"count": 2, "index": "i"}, "name": "M${i}"},
             {"name": "Group", "components": [{"type": "RepeatProbe",
                 "list": ["M1", {"repeat": {"count": 2, "index": "i"}, "value": "M${i}"}]}]}]})js",
         "M0 position=(0 0 0)\nM1 position=(0 0 0)\nGroup position=(0 0 0)\n  list = [M1, M0, M1]\n"},
        {"over a text's characters, a list element chosen by a made name, a length",
         R"js({"parameters": {"code": "10", "marks": [["a"], ["b", "c"]]},
             "objects": [{"repeat": {"each": "$code", "as": "d", "index": "i"}, "name": "Digit${d}", "position": ["$i", 0, 0],
                          "children": [{"repeat": {"each": "$marks.${d}", "as": "m"}, "name": "Mark-${m}"}]},
                         {"name": "Of${code.size}${code.1}", "position": ["$code.size", "=$marks.1.size", 0]}]})js",
         "Digit1 position=(0 0 0)\nDigit1/Mark-b position=(0 0 0)\nDigit1/Mark-c position=(0 0 0)\n"
         "Digit0 position=(1 0 0)\nDigit0/Mark-a position=(0 0 0)\nOf20 position=(2 2 0)\n"},
        {"several elements a turn",
         R"js({"objects": [{"repeat": {"count": 2, "index": "i"}, "elements": [{"name": "Plate${i}"}, {"name": "Mark${i}"}]}]})js",
         "Plate0 position=(0 0 0)\nMark0 position=(0 0 0)\nPlate1 position=(0 0 0)\nMark1 position=(0 0 0)\n"},
        {"a count of 0 makes nothing; without parameters '$' and '=' stay text",
         R"js({"objects": [{"repeat": {"count": 0, "index": "i"}, "name": "None"},
             {"name": "Plain", "components": [{"type": "RepeatProbe", "label": "=$5 ${a}"}]}]})js",
         "Plain position=(0 0 0)\n  label = \"=$5 ${a}\"\n"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(tree(c.scene, error), c.tree) << c.what << ": " << error;
    }
}

TEST_F(Repeats, RepeatsThatCannotBeReadAreRefusedWithTheirReason) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    // The counts -1, 1.5 and 1e9 break the same rule, a whole number from 0 to 10000. The last
    // comes through the parameter n, so the limit also holds for a count that is not written out.
    // A misspelt or surplus setting is refused rather than ignored, as "step" and "extra" show.
    const Case cases[] = {
        {R"js({"objects": [{"repeat": {"count": 2}, "name": "A"}]})js", "needs an \"index\" name"},
        {R"js({"objects": [{"repeat": {"count": -1, "index": "i"}, "name": "A"}]})js", "whole number from 0"},
        {R"js({"objects": [{"repeat": {"count": 1.5, "index": "i"}, "name": "A"}]})js", "whole number from 0"},
        {R"js({"objects": [{"repeat": {"count": 2, "each": [1], "index": "i"}, "name": "A"}]})js", "exactly one of"},
        {R"js({"objects": [{"repeat": {"each": 3, "as": "k"}, "name": "A"}]})js", "must be a list"},
        {R"js({"objects": [{"repeat": {"each": [1]}, "name": "A"}]})js", "needs an \"as\" name"},
        {R"js({"objects": [{"repeat": {"count": 1, "index": "i", "step": 2}, "name": "A"}]})js", "no setting \"step\""},
        {R"js({"objects": [{"repeat": {"count": 1, "index": "i"}, "name": "A${j}"}]})js", "no parameter 'j'"},
        {R"js({"objects": [{"name": "A", "components": [{"type": "RepeatProbe",
             "list": [{"repeat": {"count": 1, "index": "i"}, "value": "A", "extra": 1}]}]}]})js",
         "stands alone"},
        {R"js({"parameters": 3, "objects": []})js", "\"parameters\" must be an object"},
        {R"js({"parameters": {"n": 1e9}, "objects": [{"repeat": {"count": "$n", "index": "i"}, "name": "A"}]})js",
         "whole number from 0 to 10000"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(tree(c.scene, error), "") << c.scene;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.scene << " gave: " << error;
    }
    // A large element repeated ten thousand times stops at the copying budget before it is copied.
    std::string big = R"js({"objects": [{"name": "A", "components": [{"type": "RepeatProbe", "list": [
        {"repeat": {"count": 10000, "index": "i"}, "value": [)js";
    // Five hundred entries repeated 10000 times would make five million. The count itself is still
    // within its limit, so the refusal has to come from the copying budget and not from the range
    // check above.
    for (int i = 0; i < 500; ++i) big += i ? ", \"A\"" : "\"A\"";
    // Closes, from the inside out, the value, the repeat element, the list, the component, the
    // components, the object, the objects and the scene.
    big += "]}]}]}]}";
    std::string error;
    EXPECT_EQ(tree(big, error), "");
    EXPECT_NE(error.find("would copy more than"), std::string::npos) << error;
}

TEST(WallOpenings, DoorsAndWindowsSplitTheWallIntoPieces) {
    using nlohmann::json;
    struct Case {
        const char* openings;
        const char* pieces;  // kind x y width height, one piece after another
    };
    // The wall is 6 m wide and 3 m high, with x measured from its middle, so it runs from -3 to 3;
    // x and y are the centre of a piece. The door at 1 takes 0.5 to 1.5. That leaves a wall from
    // -3 to 0.5, 3.5 wide around -1.25, a lintel from 2.1 to 3, 0.9 high around 2.55, and a wall
    // from 1.5 to 3. In the last case the openings come right to left, but the pieces run left to
    // right, and pieces without width or height are left out.
    const Case cases[] = {
        {"[]", "wall 0 1.5 6 3"},
        // A door 1 m wide at 1 m right of the middle, 2.1 m high by default.
        {R"js([{"at": 1, "width": 1}])js", "wall -1.25 1.5 3.5 3|lintel 1 2.55 1 0.9|wall 2.25 1.5 1.5 3"},
        // A window with its sill; a door at the left end and another reaching the top.
        {R"js([{"at": 0, "width": 2, "height": 1, "sill": 1}])js",
         "wall -2 1.5 2 3|sill 0 0.5 2 1|lintel 0 2.5 2 1|wall 2 1.5 2 3"},
        {R"js([{"at": 2.5, "width": 1, "height": 3}, {"at": -2.5, "width": 1}])js",
         "lintel -2.5 2.55 1 0.9|wall 0 1.5 4 3"},
    };
    // Writes the pieces in the form used by the table. %g keeps six significant digits and drops
    // trailing zeros, so 3.0 reads "3", and the tiny rounding error in 3 - 2.1 still reads "0.9".
    auto text = [](const json& pieces) {
        std::string out;
        for (auto& p : pieces) {
            char line[128];
            std::snprintf(line, sizeof line, "%s%s %g %g %g %g", out.empty() ? "" : "|",
                          p["kind"].get<std::string>().c_str(), p["x"].get<double>(), p["y"].get<double>(),
                          p["width"].get<double>(), p["height"].get<double>());
            out += line;
        }
        return out;
    };
    for (const Case& c : cases) {
        json pieces;
        std::string error;
        // Stops the test at the first wall that cannot be split, since its pieces would not be
        // worth comparing.
        ASSERT_TRUE(splitWall(6, 3, json::parse(c.openings), pieces, error)) << c.openings << ": " << error;
        EXPECT_EQ(text(pieces), c.pieces) << c.openings;
    }
    // The first pair covers -1 to 1 and 0.5 to 1.5, so they share half a metre. The second opening
    // would end at 3.5 on a wall that ends at 3, and the third would reach 1 + 2.5 = 3.5 m up a 3
    // m wall. The last three have no width to cut, lack the width altogether, or carry a setting
    // that is not known.
    const char* bad[] = {
        R"js([{"at": 0, "width": 2}, {"at": 1, "width": 1}])js",     // overlapping
        R"js([{"at": 3, "width": 1}])js",                            // past the end
        R"js([{"at": 0, "width": 1, "height": 2.5, "sill": 1}])js",  // over the top
        R"js([{"at": 0, "width": 0}])js",
        R"js([{"at": 0}])js",
        R"js([{"at": 0, "width": 1, "side": 2}])js",
    };
    for (const char* openings : bad) {
        json pieces;
        std::string error;
        // Both signs of a refusal are needed: the false result, and a reason that can be shown to
        // whoever wrote the scene.
        EXPECT_FALSE(splitWall(6, 3, json::parse(openings), pieces, error)) << openings;
        EXPECT_FALSE(error.empty()) << openings;
    }
}

}  // namespace
}  // namespace mc
