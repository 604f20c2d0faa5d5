// What a player at a keyboard meets from the second district down to the laboratory, on the real
// scenes with their rig: E presses every interact button (F is the flashlight's), every panel
// with a close button frees the mouse while it is shown and closes from the keyboard, and the
// ammo box's caption leaves the buttons under the crosshair readable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/ui_components.h"
#include "tests/support/content_game.h"

namespace mc {
namespace {

struct Place {
    const char* scene;
    int storyState;
    const char* canvas;  // the scene's own canvas, which holds its hands, panels and box caption
};

const Place kPlaces[] = {
    {"5Sehir2", 7, "DistrictUI"},
    {"6Sewer", 8, "SewerUI"},
    {"7LabCoridor", 9, "LabUI"},
    {"8Lab", 10, "LabUI"},
};

bool hasKey(const Button& b, const std::string& key) {
    for (const std::string& k : b.keys)
        if (k == key) return true;
    return false;
}

bool cursorFreedBy(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->getComponent<CursorWhileShown>()) return true;
    return false;
}

template <class F>
void eachObject(GameObject& o, F&& f) {
    f(o);
    for (GameObject* c : o.children()) eachObject(*c, f);
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class PlayerControls : public ::testing::TestWithParam<Place> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game.init(contentGameOptions(GetParam().scene), error)) << error;
        game.store().setInt("sn", GetParam().storyState);
        ASSERT_TRUE(game.loadFirstScene(error)) << error;
        scene = scenes().current();
        ASSERT_NE(scene, nullptr);
        canvas = scene->find(GetParam().canvas);
        ASSERT_NE(canvas, nullptr) << GetParam().canvas;
    }

    log::Capture quiet;
    GameApp game;
    Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_P(PlayerControls, EPressesEveryInteractButton) {
    GameObject* hands = canvas->findChild("Hands");
    ASSERT_NE(hands, nullptr);
    ASSERT_FALSE(hands->children().empty());
    for (GameObject* hand : hands->children()) {
        Button* b = hand->getComponent<Button>();
        ASSERT_NE(b, nullptr) << hand->path();
        EXPECT_TRUE(hasKey(*b, "E")) << hand->path() << " does not answer E";
        EXPECT_FALSE(hasKey(*b, "F")) << hand->path() << " would take F from the flashlight";
    }
}

TEST_P(PlayerControls, EveryPanelWithACloseButtonFreesTheMouseAndClosesFromTheKeyboard) {
    int panels = 0;
    eachObject(*canvas, [&](GameObject& o) {
        GameObject* close = o.findChild("Close");
        if (!close || close->parent() != &o) return;
        Button* b = close->getComponent<Button>();
        if (!b) return;
        ++panels;
        EXPECT_TRUE(cursorFreedBy(&o)) << o.path() << " keeps the mouse captured while it is shown";
        EXPECT_TRUE(hasKey(*b, "Escape")) << close->path() << " cannot be closed with Esc";
    });
    EXPECT_GE(panels, 2) << "the hint panel and at least one item or device panel";
}

TEST_P(PlayerControls, TheAmmoBoxCaptionCoversNoButtonUnderTheCrosshair) {
    GameObject* caption = canvas->findChild("BoxCaption");
    GameObject* ammoHand = scene->find("Rig/Grenades/HUD/AmmoHand");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(ammoHand, nullptr);
    std::vector<GameObject*> buttons{ammoHand};
    for (GameObject* hand : canvas->findChild("Hands")->children()) buttons.push_back(hand);
    for (GameObject* b : buttons) b->setActive(true);
    game.ui().setViewport(1280, 720);
    game.ui().layout(*scene);
    std::optional<Rect> captionRect = game.ui().rectOf(*caption);
    ASSERT_TRUE(captionRect);
    for (GameObject* b : buttons) {
        std::optional<Rect> r = game.ui().rectOf(*b);
        ASSERT_TRUE(r) << b->path();
        EXPECT_FALSE(overlap(*captionRect, *r)) << "the box caption lies over " << b->path();
    }
}

std::string placeName(const ::testing::TestParamInfo<Place>& info) {
    return "S" + std::to_string(info.param.storyState) + "_" + info.param.scene;
}

INSTANTIATE_TEST_SUITE_P(SecondDistrictToLaboratory, PlayerControls, ::testing::ValuesIn(kPlaces), placeName);

// Where each story state of the stretch puts the player, he looks along the way on, not into a
// wall a step away.
class SpawnView : public PlayerControls {};

TEST_P(SpawnView, ThePlayerStartsLookingIntoOpenSpace) {
    for (int i = 0; i < 30; ++i) game.frame(1.0f / 60.0f);  // the spawn point applies at the fixed steps
    GameObject* camera = scene->find("Rig/Player/Body/Pivot/Camera");
    ASSERT_NE(camera, nullptr);
    Vec3 forward = camera->transform.forward();
    forward.y = 0.0f;
    ASSERT_GT(forward.length(), 0.5f);
    constexpr float kOpen = 5.0f;
    std::optional<RaycastHit> hit = physics().raycast(camera->transform.position(), forward, kOpen);
    EXPECT_FALSE(hit) << "a wall " << (hit ? hit->distance : 0.0f) << " m ahead ("
                      << (hit && hit->object ? hit->object->path() : "") << ")";
}

const Place kSpawns[] = {
    {"5Sehir2", 7, "DistrictUI"}, {"6Sewer", 8, "SewerUI"},     {"7LabCoridor", 9, "LabUI"}, {"8Lab", 10, "LabUI"},
    {"8Lab", 11, "LabUI"},        {"7LabCoridor", 12, "LabUI"}, {"6Sewer", 13, "SewerUI"},
};

INSTANTIATE_TEST_SUITE_P(SecondDistrictToLaboratory, SpawnView, ::testing::ValuesIn(kSpawns), placeName);

}  // namespace
}  // namespace mc
