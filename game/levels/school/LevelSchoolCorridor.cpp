#include "game/levels/school/LevelSchoolCorridor.h"

#include "engine/anim/animator.h"
#include "engine/core/app_services.h"
#include "engine/core/runtime.h"
#include "game/player/window_hooks.h"

namespace mc {
namespace {
constexpr float kEndingSeconds = 45.0f;
}  // namespace

void LevelSchoolCorridor::describe(Schema<LevelSchoolCorridor>& s) {
    describeLevel(s);
    s.field("StartZombies", &LevelSchoolCorridor::StartZombies)
        .field("State27ZombiesFalse", &LevelSchoolCorridor::State27ZombiesFalse)
        .field("CutSceneCam", &LevelSchoolCorridor::CutSceneCam)
        .field("PlayerCam", &LevelSchoolCorridor::PlayerCam)
        .field("Guns", &LevelSchoolCorridor::Guns)
        .field("John", &LevelSchoolCorridor::John)
        .field("Sergio", &LevelSchoolCorridor::Sergio)
        .field("EndMusic1", &LevelSchoolCorridor::EndMusic1)
        .field("EndMusic2", &LevelSchoolCorridor::EndMusic2)
        .field("EkranKararma", &LevelSchoolCorridor::EkranKararma)
        .field("SchoolHand", &LevelSchoolCorridor::SchoolHand)
        .field("UiImage", &LevelSchoolCorridor::UiImage)
        .field("UiColorFalse", &LevelSchoolCorridor::UiColorFalse)
        .field("UiTextFalse", &LevelSchoolCorridor::UiTextFalse)
        .field("YoutubeUrl", &LevelSchoolCorridor::YoutubeUrl)
        .handler("StarterVoid", &LevelSchoolCorridor::StarterVoid)
        .handler("State22Void", &LevelSchoolCorridor::State22Void)
        .handler("YoutubeVoid", &LevelSchoolCorridor::YoutubeVoid)
        .handler("ImageFalseIE", &LevelSchoolCorridor::ImageFalseIE)
        .handler("scsIE2", &LevelSchoolCorridor::scsIE2)
        .handler("EndIE", &LevelSchoolCorridor::EndIE);
}

void LevelSchoolCorridor::start() {
    zones = ZoneTable();
    zones.add({"Door1", &SchoolHand});
    startRoutine(ImageFalseIE());
}

void LevelSchoolCorridor::onTriggerStay(const Contact& zone) { dispatchZone(zone.tag()); }

void LevelSchoolCorridor::onTriggerExit(const Contact&) { zones.hideButtons(); }

void LevelSchoolCorridor::StarterVoid() {
    if (!scs || currentVisit(scs.get()) != Visit::Finished) {
        bool once = true;  // play begins once per visit
        releaseGroup(StartZombies, once);
        return;
    }
    CinematicRig ending;
    ending.cutsceneCamera = CutSceneCam;
    ending.playerCamera = PlayerCam;
    ending.weapons = Guns;
    ending.controls = UiImage;
    ending.counters = UiTextFalse;
    ending.hidden = UiColorFalse;
    ending.enter();
    holdPlayerUntilUnload();
    setActive(John, true);
    setActive(Sergio, true);
    // Father and son walk out towards the gate while the ending plays.
    for (const Ref<GameObject>& figure : {John, Sergio})
        if (figure)
            if (Animator* walk = figure->getComponent<Animator>()) walk->SetBool("Walk", true);
    for (size_t i = 0; i < State27ZombiesFalse.size(); ++i) setActive(State27ZombiesFalse[i], i >= 8);
    setActive(EndMusic1, true);
    startRoutine(EndIE());
}

// The school door: no condition, the row of state 21.
void LevelSchoolCorridor::State22Void() { leaveStory(Visit::SchoolCorridor); }

void LevelSchoolCorridor::YoutubeVoid() {
    if (!YoutubeUrl.empty()) app().openUrl(YoutubeUrl);
}

// The darkening overlay is built showing (the scene fades in from it); it goes at once.
Routine LevelSchoolCorridor::ImageFalseIE() {
    co_await wait(0.1f);
    setActive(EkranKararma, false);
}

Routine LevelSchoolCorridor::scsIE2() { return storySequence(Visit::SchoolCorridor); }

// The story ends here: nothing is stored and no scene follows. The darkening carries the end card
// and its way back to the main menu.
Routine LevelSchoolCorridor::EndIE() {
    co_await wait(kEndingSeconds);
    setActive(EndMusic2, true);
    setActive(EkranKararma, true);
    // A desktop player looking around with a captured mouse needs the pointer for the end card.
    if (pointerLocked()) setPointerLock(false);
}

Routine LevelSchoolCorridor::SublitleIE() { return clearMessageAfter(6.0f); }

}  // namespace mc
