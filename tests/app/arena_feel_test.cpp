// How fighting feels in the combat arena's real rig: the view kicks with a shot and settles, the
// gun goes down while a grenade leaves the hand, and the panels never lie over each other.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "arena_fixture.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/core/PauseGAME.h"
#include "game/weapons/WeaponSystem.h"

namespace mc {
namespace {

using ArenaFeel = ArenaFixture;

float pitchDegrees(Vec3 forward) { return std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * kRadToDeg; }

TEST_F(ArenaFeel, EachShotKicksTheViewUpWithinTheWeaponsRangeAndItSettlesBack) {
    GameObject* camera = scene().find("Rig/Player/Body/Pivot/Camera");
    WeaponSystem* deagle =
        scene().find("Rig/Player/Body/Pivot/Camera/WeaponHolder/Deagle")->getComponent<WeaponSystem>();
    ASSERT_TRUE(camera && deagle && deagle->isLive());
    float rest = pitchDegrees(camera->transform.forward());
    deagle->FireVoidDown();
    float kicked = pitchDegrees(camera->transform.forward()) - rest;
    EXPECT_GE(kicked, deagle->minY - 0.01f) << "the view itself turns, not only the gun";
    EXPECT_LE(kicked, deagle->maxY + 0.01f);
    frames(60);
    EXPECT_NEAR(pitchDegrees(camera->transform.forward()), rest, 0.05f) << "and comes back to rest";
}

TEST_F(ArenaFeel, TheGunGoesDownWhileAGrenadeIsThrown) {
    GameObject* holder = scene().find("Rig/Player/Body/Pivot/Camera/WeaponHolder");
    Vec3 rest = holder->transform.localPosition;
    run("press GrenadeLaunch.GrenadeButtonVoid\n");
    frames(15);
    EXPECT_LT(holder->transform.localPosition.y, rest.y - 0.2f) << "out of the way of the throwing hand";
    frames(60);
    EXPECT_NEAR(holder->transform.localPosition.y, rest.y, 1e-3f) << "back up once the grenade is away";
}

TEST_F(ArenaFeel, OnePanelAtATimeThePauseMenuOverTheWeaponPanelNeverUnder) {
    run("press PauseGAME.WeaponSelectVoid\n");
    ASSERT_TRUE(active("Rig/Menus/GunsSelectPanel"));
    press({InputEvent::keyDown(Key::Escape)});
    EXPECT_TRUE(active("Rig/Menus/PauseMenu"));
    EXPECT_FALSE(active("Rig/Menus/GunsSelectPanel")) << "the weapon panel gives way";
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The weapon panel does not open over the pause menu, nor would it speed the pause up.
    scene().find("Rig/Systems")->getComponent<PauseGAME>()->WeaponSelectVoid();
    EXPECT_FALSE(active("Rig/Menus/GunsSelectPanel"));
    EXPECT_EQ(Time::timeScale, 0.0f);
}

// Where a HUD element lies on a 1280 x 720 screen, laid out from its canvas down as the UI does.
Rect screenRect(GameObject& o) {
    std::vector<GameObject*> chain;
    for (GameObject* g = &o; g && !g->getComponent<Canvas>(); g = g->parent()) chain.push_back(g);
    Rect r{0.0f, 0.0f, 1280.0f, 720.0f};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* rt = (*it)->getComponent<RectTransform>()) r = rt->layout(r, 1.0f);
    return r;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The screen box round every mesh of the weapon in hand, seen through the play camera.
Rect gunOnScreen(GameObject& camera, GameObject& weapon, float fieldOfViewDegrees) {
    float f = 360.0f / std::tan(fieldOfViewDegrees * 0.5f * kDegToRad);
    Quat toView = camera.transform.rotation().conjugate();
    Vec3 eye = camera.transform.position();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (o.getComponent<MeshRenderer>()) {
            Mat4 m = o.transform.localToWorld();
            for (float a : {-0.5f, 0.5f})
                for (float b : {-0.5f, 0.5f})
                    for (float c : {-0.5f, 0.5f}) {
                        Vec3 v = toView.rotate(m.transformPoint({a, b, c}) - eye);
                        if (v.z <= 0.01f) continue;
                        float sx = 640.0f + v.x / v.z * f, sy = 360.0f - v.y / v.z * f;
                        x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
                    }
        }
        for (GameObject* child : o.children()) visit(*child);
    };
    visit(weapon);
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(ArenaFeel, TheHudsButtonsStayClearOfTheCrosshairAndTheGun) {
    GameObject& camera = *scene().find("Rig/Player/Body/Pivot/Camera");
    GameObject& deagle = *scene().find("Rig/Player/Body/Pivot/Camera/WeaponHolder/Deagle");
    frames(30);  // the equip pose has settled
    Rect gun = gunOnScreen(camera, deagle, camera.getComponent<Camera>()->fieldOfView);
    ASSERT_GT(gun.width, 50.0f) << "the gun is in view";
    Rect crosshair{640.0f - 30.0f, 360.0f - 30.0f, 60.0f, 60.0f};
    // Every button a level may show over play, whether it is up now or not.
    for (const char* path : {"Rig/HUD/WeaponButtons/DeagleFire", "Rig/HUD/WeaponButtons/DeagleReload",
                             "Rig/HUD/MermiReklamButton", "Rig/HUD/WeaponsButton", "Rig/HUD/PauseButton",
                             "Rig/Grenades/HUD/GrenadeButton", "Rig/Grenades/HUD/AmmoHand"}) {
        SCOPED_TRACE(path);
        GameObject* button = scene().find(path);
        ASSERT_TRUE(button);
        Rect r = screenRect(*button);
        EXPECT_FALSE(overlap(r, crosshair)) << r.x << "," << r.y;
        EXPECT_FALSE(overlap(r, gun)) << r.x << "," << r.y << " " << r.width << "x" << r.height
                                      << " against the gun at " << gun.x << "," << gun.y << " " << gun.width << "x"
                                      << gun.height;
    }
}

}  // namespace
}  // namespace mc
