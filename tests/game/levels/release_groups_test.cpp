// The release groups of every scene of the catalogue. A scene writes each group once, as the list
// of its members beside the group's one-shot flag ("z4Group" beside "z4bool"), and the script
// releases the group it reads there; so a mutant joins a release by one object and one list entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/game_app.h"
#include "engine/content/scene_file.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/enemies/Zombie.h"

namespace mc {
namespace {

bool isGroup(const FieldInfo& f) {
    const std::string suffix = "Group";
    return f.type->kind == FieldKind::Array && f.type->element->kind == FieldKind::ObjectRef &&
           f.name.size() > suffix.size() && f.name.compare(f.name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(ReleaseGroups, EveryGroupOfEverySceneListsWaitingMutantsOnce) {
    registerAllComponents();
    const std::string content = std::string(MC_SOURCE_ROOT) + "/content";
    SceneManager scenes;
    std::string error;
    ASSERT_TRUE(scenes.loadCatalogue(content + "/scenes/catalogue.json", error)) << error;
    int groups = 0;
    for (const auto& [name, file] : scenes.catalogue()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(file)) << "the catalogue names a scene without its file";
        auto scene = loadSceneFile(name, file, ContentPaths{content + "/prefabs"}, error);
        ASSERT_TRUE(scene) << error;
        scene->forEachObject([&](GameObject& o) {
            for (const auto& c : o.components()) {
                const TypeInfo& info = Registry::instance().of(*c);
                std::set<const GameObject*> released;  // by any group of this script
                for (const FieldInfo& f : info.fields) {
                    if (!isGroup(f)) continue;
                    const std::string where = info.name + "." + f.name;
                    const auto& members = *static_cast<const std::vector<Ref<GameObject>>*>(f.address(*c));
                    EXPECT_FALSE(members.empty()) << where << " lists no mutant";
                    for (const Ref<GameObject>& m : members) {
                        ASSERT_TRUE(m) << where;
                        EXPECT_NE(m->getComponent<Zombie>(), nullptr) << where << ": " << m->path() << " is no mutant";
                        EXPECT_FALSE(m->activeSelf()) << where << ": " << m->path() << " does not wait for its release";
                        EXPECT_TRUE(released.insert(m.get()).second)
                            << where << ": " << m->path() << " is released by two groups";
                    }
                    ++groups;
                }
            }
        });
    }
    EXPECT_GT(groups, 0);
}

}  // namespace
}  // namespace mc
