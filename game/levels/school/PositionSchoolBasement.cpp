/*
 * Sets the basement up for the visit after the reunion and plays its short shot. rows() supplies
 * the one placement row together with the scene changes that belong to it. CutStartVoid tests for
 * the same visit, rearranges mutants, lights and walking speed, and starts CutSceneStartIE, which
 * swaps the cameras and swaps them back. The gun passes between the two: the first takes it away,
 * the second returns it.
 */
#include "game/levels/school/PositionSchoolBasement.h"

#include "game/levels/level_mechanics.h"
#include "game/levels/school/LevelSchoolBasement.h"

namespace mc {
namespace {
// Both ends of the range are included and a short group is cut off at its end: with five lights, 3
// to 7 switches only 3 and 4. There is no lower check, so from must not be negative.
void setElements(const std::vector<Ref<GameObject>>& group, int from, int to, bool active) {
    for (int i = from; i <= to && i < static_cast<int>(group.size()); ++i) setActive(group[i], active);
}
}  // namespace

void PositionSchoolBasement::describe(Schema<PositionSchoolBasement>& s) {
    describeSpawnFields(s);
    s.field("State24CutSceneCollider", &PositionSchoolBasement::State24CutSceneCollider)
        .field("State26CutSceneCollider", &PositionSchoolBasement::State26CutSceneCollider)
        .field("AltKatDoorAnim", &PositionSchoolBasement::AltKatDoorAnim)
        .field("lsbs", &PositionSchoolBasement::lsbs)
        .field("Cutbool", &PositionSchoolBasement::Cutbool)
        .field("gps", &PositionSchoolBasement::gps)
        .field("SsaoSetting2", &PositionSchoolBasement::SsaoSetting2)
        .field("Gun", &PositionSchoolBasement::Gun)
        .field("CutSceneCam2", &PositionSchoolBasement::CutSceneCam2)
        .field("John2", &PositionSchoolBasement::John2)
        .field("Sergio2", &PositionSchoolBasement::Sergio2)
        .field("PlayerCam", &PositionSchoolBasement::PlayerCam)
        .field("Zombies", &PositionSchoolBasement::Zombies)
        .field("Light", &PositionSchoolBasement::Light)
        .field("ccs", &PositionSchoolBasement::ccs)
        .handler("CutStartVoid", &PositionSchoolBasement::CutStartVoid)
        .handler("CutSceneStartIE", &PositionSchoolBasement::CutSceneStartIE);
}

std::vector<SpawnRow> PositionSchoolBasement::rows() {
    return {storyRow(Visit::SchoolBasementAfterCutScene, [this] {
        setActive(State24CutSceneCollider, false);
        setActive(State26CutSceneCollider, true);
        setAnimatorBool(AltKatDoorAnim, "ao", true);
        if (lsbs) lsbs->altdoorbool = false;
    })};
}

void PositionSchoolBasement::CutStartVoid() {
    // Cutbool starts true and is cleared below, so a second call in the same visit returns here
    // and does not replay the shot.
    if (!scs || currentVisit(scs.get()) != Visit::SchoolBasementAfterCutScene || !Cutbool) return;
    // Ambient occlusion follows the player's graphics setting; without a settings component it is
    // switched off.
    if (SsaoSetting2) setSwitchedOn(SsaoSetting2.get(), gps && gps->SsaoInt == 1);
    Cutbool = false;
    setActive(Gun, false);
    startRoutine(CutSceneStartIE());
    if (!Zombies.empty()) setActive(Zombies[0], false);
    setElements(Zombies, 1, 2, true);
    setElements(Light, 0, 2, false);
    setElements(Light, 3, 7, true);
    if (ccs) {
        // Both speeds are equal, so running gains nothing while the boy follows.
        ccs->walkingSpeed = 2.0f;
        ccs->runningSpeed = 2.0f;
    }
}

Routine PositionSchoolBasement::CutSceneStartIE() {
    co_await wait(0.01f);
    setActive(CutSceneCam2, true);
    setSwitchedOn(PlayerCam.get(), false);
    setActive(John2, true);
    setActive(Sergio2, true);
    co_await wait(5.0f);
    setActive(John2, false);
    setActive(Sergio2, false);
    setActive(CutSceneCam2, false);
    setSwitchedOn(PlayerCam.get(), true);
    // The gun comes back last, about five seconds after CutStartVoid hid it. Stopping this routine
    // early would leave the gun and the player camera off.
    setActive(Gun, true);
}

}  // namespace mc
