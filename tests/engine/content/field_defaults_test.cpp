// What the loader fills into fields a scene leaves out: shared references, copies and translations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "tests/support/scene_text.h"

namespace mc {
namespace {

class Caption : public Component {
    MC_COMPONENT(Caption)
public:
    std::string text;
};
void Caption::describe(Schema<Caption>& s) { s.field("text", &Caption::text); }

// A bare {"type": "Wording"} in a scene tries every kind of default at once: an object reached by
// path, a copy of another component's text and a translation of that copy.
class Wording : public Component {
    MC_COMPONENT(Wording)
public:
    Ref<GameObject> systems, self;
    Ref<Caption> label;
    std::string english, turkish;
};
// Each default belongs to the field named just before it in the chain. "Rig/Systems" is a path in
// the scene, while "." stands for the component's own object: self gets that object, and label,
// being a Ref<Caption>, gets the Caption on it. turkish builds on english, whether english was
// written or copied.
void Wording::describe(Schema<Wording>& s) {
    s.field("systems", &Wording::systems)
        .byDefault("Rig/Systems")
        .field("self", &Wording::self)
        .byDefault(".")
        .field("label", &Wording::label)
        .byDefault(".")
        .field("english", &Wording::english)
        .sameAs("Caption", "text")
        .field("turkish", &Wording::turkish)
        .translationOf("english", "tr");
}

struct FieldDefaults : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Caption>();
        Registry::instance().add<Wording>();
        texts.add("tr", "CLOSE", "KAPAT");
    }
    // Takes one or more comma-separated objects and wraps them into a whole scene. The result
    // points into the scene member, which the next call replaces, so a pointer from an earlier
    // call must not be used afterwards. Null means that the load failed or that no Label with a
    // Wording was found.
    Wording* load(const std::string& objects, std::string& error, const ContentPaths& paths) {
        scene = loadSceneFile("Test", files.write(R"({"objects": [)" + objects + "]}"), paths, error);
        GameObject* o = scene ? scene->find("Label") : nullptr;
        return o ? o->getComponent<Wording>() : nullptr;
    }
    TextCatalogue texts;
    std::unique_ptr<Scene> scene;
    test::SceneText files{"field_defaults_test"};
};

TEST_F(FieldDefaults, LeftOutFieldsTakeTheSharedObjectTheLabelsTextAndItsTranslation) {
    // The closing comma lets the rig go straight in front of the Label object.
    const char* rig = R"({"name": "Rig", "children": [{"name": "Systems"}]}, )";
    struct Case {
        std::string objects;
        bool systems;  // reaches Rig/Systems
        const char* english;
        const char* turkish;
    };
    // In the second case the written null counts as a value, so systems stays empty although the
    // rig is there. In the third, english copies "EXIT", but the catalogue holds only CLOSE, so
    // turkish is empty.
    const Case cases[] = {
        {std::string(rig) +
             R"({"name": "Label", "components": [{"type": "Caption", "text": "CLOSE"}, {"type": "Wording"}]})",
         true, "CLOSE", "KAPAT"},
        // What the scene writes wins; a text the catalogue lacks stays empty for the check to name.
        {std::string(rig) + R"({"name": "Label", "components": [{"type": "Caption", "text": "CLOSE"},
            {"type": "Wording", "systems": null, "english": "OPEN", "turkish": "AÇ"}]})",
         false, "OPEN", "AÇ"},
        {std::string(rig) +
             R"({"name": "Label", "components": [{"type": "Caption", "text": "EXIT"}, {"type": "Wording"}]})",
         true, "EXIT", ""},
        // Without the shared object the default reaches nothing, and the scene still loads.
        {R"({"name": "Label", "components": [{"type": "Caption", "text": "CLOSE"}, {"type": "Wording"}]})", false,
         "CLOSE", "KAPAT"},
    };
    for (const Case& c : cases) {
        std::string error;
        Wording* w = load(c.objects, error, ContentPaths{files.folder().string(), &texts});
        ASSERT_TRUE(w) << c.objects << ": " << error;
        EXPECT_EQ(w->systems.get() != nullptr, c.systems) << c.objects;
        if (c.systems) EXPECT_EQ(w->systems->path(), "Rig/Systems");
        EXPECT_EQ(w->self.get(), &w->gameObject());
        EXPECT_EQ(w->label.get(), w->gameObject().getComponent<Caption>());
        EXPECT_EQ(w->english, c.english);
        EXPECT_EQ(w->turkish, c.turkish);
    }
}

// Without a catalogue given, the one in the locale folder beside the prefab folder is used.
TEST_F(FieldDefaults, TheCatalogueBesideThePrefabFolderIsFoundOnItsOwn) {
    auto root = files.folder() / "content";
    std::filesystem::create_directories(root / "prefabs");
    std::filesystem::create_directories(root / "locale");
    // The temporary stream closes at the end of this statement, so the catalogue is on disk before
    // the load reads it.
    std::ofstream(root / "locale" / "tr.po") << "msgid \"CLOSE\"\nmsgstr \"KAPAT\"\n";
    std::string error;
    const char* label =
        R"({"name": "Label", "components": [{"type": "Caption", "text": "CLOSE"}, {"type": "Wording"}]})";
    Wording* w = load(label, error, ContentPaths{(root / "prefabs").string()});
    ASSERT_TRUE(w) << error;
    EXPECT_EQ(w->turkish, "KAPAT");
    // With the test folder itself as prefab folder, content/locale is no longer beside it, so
    // turkish stays empty.
    w = load(label, error, ContentPaths{files.folder().string()});
    ASSERT_TRUE(w) << error;
    EXPECT_EQ(w->turkish, "");
}

}  // namespace
}  // namespace mc
