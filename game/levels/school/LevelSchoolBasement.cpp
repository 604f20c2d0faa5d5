/*
 * Runs one level through trigger zones, button handlers and a timed cutscene. start() ties zone
 * tags to action buttons, and the handler behind a button checks its condition, then opens a door
 * or refuses with a message. The four inner doors have flags that start true and turn false on
 * opening; the zone table reads them back through lambdas. The Door6 zone has no button: standing
 * in it starts the reunion, whose routine ends by leaving the first story state. In the state
 * after that, State26Void is the way out.
 */
#include "game/levels/school/LevelSchoolBasement.h"

namespace mc {
namespace {
const Message kKeyRequired{"Key required"};
const Message kKillMutantFirst{"I better kill this mutant first"};
const Message kNothingHere{"..."};
const Message kJohn{"JOHN"};
const Message kSegio{"SEGIO"};
const Message kAreYouOkay{"Oohh Sergio are you okay? did you get hurt?"};
const Message kPoliceman{
    "I'm fine dad, a policeman helped me and gave me some food. He said he would come back, but he didn't."};
const Message kThankGod{"Thank you god"};
const Message kMother{"Where is my mother?"};
const Message kGetOut{"Don't worry about your mother. Now we have to get out of here."};
}  // namespace

// The strings are keys kept apart from the C++ names: renaming a member leaves its key alone,
// while changing a string changes the name it is registered under. Odd spellings therefore have to
// stay as they are.
void LevelSchoolBasement::describe(Schema<LevelSchoolBasement>& s) {
    describeLevel(s, {.caption = nullptr, .captionImage = nullptr, .spawn = "psbs"});
    s.field("AltkatKey", &LevelSchoolBasement::AltkatKey)
        .field("AltKatKeyHand", &LevelSchoolBasement::AltKatKeyHand)
        .field("AltKatKeyPanel", &LevelSchoolBasement::AltKatKeyPanel)
        .field("altkatkeybool", &LevelSchoolBasement::altkatkeybool)
        .field("AltKatDoorAnim", &LevelSchoolBasement::AltKatDoorAnim)
        .field("KizRoomDoorAnim", &LevelSchoolBasement::KizRoomDoorAnim)
        .field("ErkekRoomDoorAnim", &LevelSchoolBasement::ErkekRoomDoorAnim)
        .field("CleanRoomDoorAnim", &LevelSchoolBasement::CleanRoomDoorAnim)
        .field("altdoorbool", &LevelSchoolBasement::altdoorbool)
        .field("kizdoorbool", &LevelSchoolBasement::kizdoorbool)
        .field("erkekdoorbool", &LevelSchoolBasement::erkekdoorbool)
        .field("Cleandoorbool", &LevelSchoolBasement::Cleandoorbool)
        .field("AltKatDoorHand", &LevelSchoolBasement::AltKatDoorHand)
        .field("KizSoyunmaRoomDoorHand", &LevelSchoolBasement::KizSoyunmaRoomDoorHand)
        .field("ErkekSoyunmaRoomDoorHand", &LevelSchoolBasement::ErkekSoyunmaRoomDoorHand)
        .field("CleanRoomDoorHand", &LevelSchoolBasement::CleanRoomDoorHand)
        .field("GirisDoorHand", &LevelSchoolBasement::GirisDoorHand)
        .field("zs", &LevelSchoolBasement::zs)
        .field("CutSceneCam", &LevelSchoolBasement::CutSceneCam)
        .field("PlayerCam", &LevelSchoolBasement::PlayerCam)
        .field("Guns", &LevelSchoolBasement::Guns)
        .field("CinamaticImage", &LevelSchoolBasement::CinamaticImage)
        .field("UiImag", &LevelSchoolBasement::UiImag)
        .field("UiFalseColor", &LevelSchoolBasement::UiFalseColor)
        .field("UiText", &LevelSchoolBasement::UiText)
        .field("CinematicHidden", &LevelSchoolBasement::CinematicHidden)
        .field("CutSceneCollider", &LevelSchoolBasement::CutSceneCollider)
        .field("CutSceneKararma", &LevelSchoolBasement::CutSceneKararma)
        .field("CutSceneKararmaAnim", &LevelSchoolBasement::CutSceneKararmaAnim)
        .field("CutSceneJohnAnim", &LevelSchoolBasement::CutSceneJohnAnim)
        .field("gps", &LevelSchoolBasement::gps)
        .field("SsaoSetting", &LevelSchoolBasement::SsaoSetting)
        .field("SublitleJohnColor", &LevelSchoolBasement::SublitleJohnColor)
        .field("SublitleSergioColor", &LevelSchoolBasement::SublitleSergioColor)
        .field("SesKaynak", &LevelSchoolBasement::SesKaynak)
        .field("DoorSound", &LevelSchoolBasement::DoorSound)
        .field("LockedDoorSound", &LevelSchoolBasement::LockedDoorSound)
        .handler("AltKatKeyVoid", &LevelSchoolBasement::AltKatKeyVoid)
        .handler("AltKatDoorVoid", &LevelSchoolBasement::AltKatDoorVoid)
        .handler("KizSoyunmaRoomDoorVoid", &LevelSchoolBasement::KizSoyunmaRoomDoorVoid)
        .handler("ErkekSoyunmaRoomDoorVoid", &LevelSchoolBasement::ErkekSoyunmaRoomDoorVoid)
        .handler("CleanRoomDoorVoid", &LevelSchoolBasement::CleanRoomDoorVoid)
        .handler("State26Void", &LevelSchoolBasement::State26Void)
        .handler("panelsOffVoid", &LevelSchoolBasement::panelsOffVoid)
        .handler("PositionSchoolBasementFalseVoid", &LevelSchoolBasement::PositionSchoolBasementFalseVoid)
        .handler("CutSceneCamIE", &LevelSchoolBasement::CutSceneCamIE)
        .handler("SublitleIE", &LevelSchoolBasement::SublitleIE);
}

void LevelSchoolBasement::start() {
    // The entries hold addresses of this object's fields and lambdas that capture this, so they
    // are made here, on the running instance. Assigning a new table first keeps a second start()
    // from doubling them.
    zones = ZoneTable();
    zones.add({"Door1", &AltKatKeyHand});
    // The lambda reads the flag whenever it is called, not when the entry is added, so a door
    // opened later drops out without touching the table.
    zones.add({"Door2", &AltKatDoorHand, [this] { return altdoorbool; }});
    zones.add({"Door3", &KizSoyunmaRoomDoorHand, [this] { return kizdoorbool; }});
    zones.add({"Door4", &ErkekSoyunmaRoomDoorHand, [this] { return erkekdoorbool; }});
    zones.add({"Door5", &CleanRoomDoorHand, [this] { return Cleandoorbool; }});
    zones.add({"Door7", &GirisDoorHand});
}

void LevelSchoolBasement::onTriggerStay(const Contact& zone) {
    dispatchZone(zone.tag());
    // This runs again for as long as the player stands in the zone; startReunion() itself ignores
    // the repeats.
    if (zone.tag() == "Door6") startReunion();
}

void LevelSchoolBasement::onTriggerExit(const Contact&) { zones.hideButtons(); }

void LevelSchoolBasement::sound(const std::string& clip) {
    if (SesKaynak) SesKaynak->PlayOneShot(clip);
}

// Taking the key only sets a flag, which AltKatDoorVoid tests later; the panel shown here stays
// until panelsOffVoid closes it.
void LevelSchoolBasement::AltKatKeyVoid() {
    setActive(AltKatKeyHand, false);
    setActive(AltkatKey, false);
    setActive(AltKatKeyPanel, true);
    altkatkeybool = true;
}

void LevelSchoolBasement::AltKatDoorVoid() {
    // Without the key the method returns before altdoorbool changes, so the door stays on offer
    // and can be tried again once the key is held.
    if (!altkatkeybool) {
        sound(LockedDoorSound);
        return refuse(kKeyRequired);
    }
    setAnimatorBool(AltKatDoorAnim, "ao", true);
    sound(DoorSound);
    altdoorbool = false;
}

void LevelSchoolBasement::KizSoyunmaRoomDoorVoid() {
    // The door opens at exactly zero health as well as below it, and also when no mutant is
    // assigned. This refusal comes without the locked door sound.
    if (zs && zs->Healt > 0.0f) return refuse(kKillMutantFirst);
    setAnimatorBool(KizRoomDoorAnim, "ko", true);
    sound(DoorSound);
    kizdoorbool = false;
}

void LevelSchoolBasement::ErkekSoyunmaRoomDoorVoid() {
    setAnimatorBool(ErkekRoomDoorAnim, "eo", true);
    sound(DoorSound);
    erkekdoorbool = false;
}

void LevelSchoolBasement::CleanRoomDoorVoid() {
    setAnimatorBool(CleanRoomDoorAnim, "co", true);
    sound(DoorSound);
    Cleandoorbool = false;
}

void LevelSchoolBasement::State26Void() {
    // The exit depends on the visit alone: before the reunion it answers with "...", after it the
    // story moves on, and in any other visit the button does nothing.
    if (state() == Visit::SchoolBasement) return refuse(kNothingHere);
    if (state() == Visit::SchoolBasementAfterCutScene) leaveStory(Visit::SchoolBasementAfterCutScene);
}

void LevelSchoolBasement::panelsOffVoid() { setActive(AltKatKeyPanel, false); }

void LevelSchoolBasement::PositionSchoolBasementFalseVoid() { switchSpawnOff(); }

// The zone's object goes at once, so the reunion plays once however long the player stands there.
void LevelSchoolBasement::startReunion() {
    // Set before the first step and not cleared anywhere in this class, so later contacts return
    // here.
    if (reunionStarted_) return;
    reunionStarted_ = true;
    // Neither this method nor the routine hands control back; the routine finishes by loading the
    // scene afresh.
    holdPlayerUntilUnload();
    setActive(CutSceneCam, true);
    setSwitchedOn(PlayerCam.get(), false);
    setActive(Guns, false);
    setActive(CinamaticImage, true);
    // The loop stops at the shorter of the list and 22, so a shorter list is fine and entries from
    // index 22 on keep their colour. The counters below are capped at three in the same way.
    for (size_t i = 0; i < UiImag.size() && i < 22; ++i)
        if (UiImag[i]) UiImag[i]->color = UiFalseColor;
    for (size_t i = 0; i < UiText.size() && i < 3; ++i) setActive(UiText[i], false);
    for (const Ref<GameObject>& o : CinematicHidden) setActive(o, false);
    setActive(CutSceneCollider, false);
    startRoutine(CutSceneCamIE());
}

// 27.5 s from the zone to the transition, which loads this scene again in state 26.
Routine LevelSchoolBasement::CutSceneCamIE() {
    co_await wait(1.0f);
    // Ambient occlusion follows the player's setting: on only when SsaoInt is 1, and off when gps
    // is missing.
    if (SsaoSetting) setSwitchedOn(SsaoSetting.get(), gps && gps->SsaoInt == 1);
    // Each line but the last is followed by a blank second. Counted from the start, the lines
    // appear at 1.0, 6.5, 13.8, 17.8 and 21.8 s; darkening begins at 23.8 s and the last line goes
    // at 26.0 s. Changing one wait shifts everything after it.
    say(kJohn, kAreYouOkay, SublitleJohnColor);
    co_await wait(4.5f);
    emptyMessage();
    co_await wait(1.0f);
    say(kSegio, kPoliceman, SublitleSergioColor);
    co_await wait(6.3f);
    emptyMessage();
    co_await wait(1.0f);
    say(kJohn, kThankGod, SublitleJohnColor);
    co_await wait(3.0f);
    emptyMessage();
    co_await wait(1.0f);
    say(kSegio, kMother, SublitleSergioColor);
    co_await wait(3.0f);
    emptyMessage();
    co_await wait(1.0f);
    say(kJohn, kGetOut, SublitleJohnColor);
    co_await wait(2.0f);
    // The screen darkens and the father gets up; the last line stays.
    setActive(CutSceneKararma, true);
    setAnimatorBool(CutSceneKararmaAnim, "karar", true);
    setAnimatorBool(CutSceneJohnAnim, "WakeUp", true);
    co_await wait(2.2f);
    emptyMessage();
    co_await wait(1.5f);
    leaveStory(Visit::SchoolBasement);
}

// clearing() returns this same routine, so the six seconds also apply to the messages the base
// class clears.
Routine LevelSchoolBasement::SublitleIE() { return clearMessageAfter(6.0f); }

}  // namespace mc
