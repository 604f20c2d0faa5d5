// Every panel of every scene in every window a player may have: from 800 x 600 to 3840 x 2160,
// 4:3 to 21:9, each panel shown (as a player opens them one after another) is laid out inside the
// window at a scale that keeps its buttons large enough to read and press.
#include <filesystem>
#include <map>

#include "engine/content/scene_file.h"
#include "engine/ui/ui_components.h"
#include "support/real_scenes.h"

namespace mc::test {
namespace {

struct Placed {
    Rect rect;
    float scale = 1.0f;
};

void layOut(GameObject& o, const Rect& parent, float scale, std::map<const GameObject*, Placed>& out) {
    Rect r = parent;
    if (auto* rt = o.getComponent<RectTransform>()) r = rt->layout(parent, scale);
    out[&o] = {r, scale};
    for (GameObject* child : o.children()) layOut(*child, r, scale, out);
}

TEST_F(RealScenes, EveryPanelOfEverySceneFitsEveryWindowSizeWithButtonsLargeEnoughToPress) {
    struct Size {
        float width, height;
    };
    const Size sizes[] = {{800, 600}, {1280, 800}, {1920, 1080}, {2560, 1080}, {3840, 2160}};
    int checked = 0;
    for (auto& [name, file] : runtime->scenes().catalogue()) {
        if (!std::filesystem::exists(file)) continue;
        std::string error;
        std::unique_ptr<Scene> built = loadSceneFile(name, file, ContentPaths{kContent + "/prefabs"}, error);
        ASSERT_TRUE(built) << error;
        for (const Size& size : sizes) {
            SCOPED_TRACE(name + " at " + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
            std::map<const GameObject*, Placed> rects;
            built->forEachObject([&](GameObject& o) {
                // Every canvas spans the window, wherever it sits in the scene (as the UI lays it out).
                if (auto* c = o.getComponent<Canvas>()) {
                    float scale =
                        std::min(size.width / c->referenceResolution.x, size.height / c->referenceResolution.y);
                    layOut(o, {0, 0, size.width, size.height}, scale, rects);
                }
            });
            for (auto& [object, placed] : rects) {
                bool button = object->getComponent<Button>() != nullptr;
                if (!button && !object->getComponent<Text>()) continue;
                const Rect& r = placed.rect;
                EXPECT_TRUE(r.x >= -1.0f && r.y >= -1.0f && r.x + r.width <= size.width + 1.0f &&
                            r.y + r.height <= size.height + 1.0f)
                    << object->path() << " reaches outside the window: " << r.x << "," << r.y << " " << r.width << "x"
                    << r.height;
                // A finger's width at the smallest window, and no smaller anywhere.
                if (button)
                    EXPECT_TRUE(r.width >= 24.0f && r.height >= 24.0f)
                        << object->path() << " is " << r.width << "x" << r.height << " pixels";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace mc::test
