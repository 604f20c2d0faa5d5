/*
 * Drives the upper floor's doors, its stairs and the reunion cutscene. The zone table built in
 * start() offers the buttons, four of the handlers go through openDoor, and the flags that
 * openDoor sets turn the matching table conditions false. DoctorDoorVoid is the turning point:
 * once the guard no longer blocks it, it starts CutSceneIE, which takes over the view, steps
 * through kReunion and ends by leaving the visit. reunionBegun_ links the two halves, since a
 * refusal's clearing routine may still be waiting when the subtitles start.
 */
#include "game/levels/hospital/LevelHospital2.h"

#include "game/core/FpsPrefapSelectWeapan.h"

namespace mc {
namespace {
const Message kLocked{"LOCKED"};
const Message kCheckThisFloor{"I better check this floor"};
const Message kKillTheMutants{"I better kill the mutants near this door first"};

enum class Speaker { Wife, John };
// One subtitle and its timing. The first entry is on screen for 3.4 s and then leaves the label
// empty for 1.0 s, so the second starts 4.4 s after it.
struct CutSceneLine {
    Speaker speaker;
    Message text;
    float shownSeconds;
    float gapSeconds;  // the label empty after the line
};
// The reunion, line by line. What happens between some lines is CutSceneIE's.
const CutSceneLine kReunion[] = {
    {Speaker::Wife, Message{"FEMALE VOICE: Don't move"}, 3.4f, 1.0f},
    {Speaker::John, Message{"JOHN: I just..."}, 1.3f, 0.2f},
    {Speaker::Wife, Message{"FEMALE VOICE: Shut up and don't look at me until I say"}, 4.5f, 0.5f},
    {Speaker::John, Message{"JOHN: Okay okay, I don't want to hurt anyone, I'm just looking for my son and ex-wife..."},
     7.5f, 0.3f},
    {Speaker::Wife, Message{"FEMALE VOICE: John?"}, 3.0f, 0.3f},
    {Speaker::John, Message{"JOHN: Dixie?"}, 2.0f, 1.0f},
    {Speaker::John, Message{"JOHN: Dixie, you're alive...  Where is my son Sergio?"}, 1.2f, 0.0f},
    {Speaker::Wife,
     Message{"DIXIE: Our son is not with me, I couldn't pick him up from school. The cops wouldn't let us out and and "
             "I..."},
     5.1f, 0.3f},
    {Speaker::John,
     Message{
         "JOHN: What are you talking about, what do you mean the child is not with you... Okay.... There is no need "
         "to get angry.... we will go to school now. Follow me"},
     8.0f, 1.0f},
    {Speaker::Wife, Message{"DIXIE: I can not come.."}, 1.2f, 0.3f},
    {Speaker::John, Message{"JOHN: WHAT?"}, 1.5f, 1.0f},
    {Speaker::Wife, Message{"DIXIE: I can't come because I'm infected, soon I'll be a sick mutant like them.."}, 5.2f,
     1.0f},
    {Speaker::John, Message{"JOHN: Is there a cure? What science, a vaccine or..."}, 4.0f, 1.0f},
    {Speaker::Wife, Message{"DIXIE: Unfortunately not"}, 2.2f, 6.0f},
    {Speaker::John, Message{"JOHN: I understand..."}, 3.0f, 2.3f},
    {Speaker::Wife, Message{"DIXIE: Hey John, I'm so sorry"}, 1.6f, 1.0f},
    {Speaker::John, Message{"JOHN: For what ?"}, 1.3f, 0.5f},
    {Speaker::Wife, Message{"DIXIE: Diego's death wasn't your fault! But I always blamed you and..."}, 7.0f, 1.0f},
    {Speaker::Wife,
     Message{"DIXIE: Diego's death was an accident. I always blamed you, so I divorced you, married someone else, took "
             "Sergio away from you..."},
     7.5f, 0.5f},
    {Speaker::Wife,
     Message{"DIXIE: I'm just sorry. After everything I've done to you, I know you hate me. But no matter what, find "
             "Sergio."},
     6.0f, 0.5f},
    {Speaker::John,
     Message{"JOHN: Diego and Sergio are my children too. I'm going to find Sergio not just because you said it, but "
             "because I'm his father."},
     6.0f, 0.0f},
};
// These are zero-based positions in kReunion, so a line added or removed before one of them shifts
// the event tied to it. CutSceneIE also tests the plain indices 0 and 5, for the weapon sound and
// the change of music.
constexpr size_t kInjuredLine = 6;    // she sinks 1.2 s into this line, which holds 3 s more
constexpr size_t kWalkAwayLine = 14;  // footsteps go off after this line's gap
constexpr size_t kTurnsLine = 15;     // she turns to him before this line
constexpr size_t kLastLine = 20;      // the controls' element 10 comes back before it
constexpr size_t kControlCount = 27;
}  // namespace

void LevelHospital2::describe(Schema<LevelHospital2>& s) {
    describeLevel(s, {.caption = nullptr, .captionImage = nullptr, .spawn = "phuks"});
    s.field("ClosedDoorHand", &LevelHospital2::ClosedDoorHand)
        .field("DoctorGateDoorHand", &LevelHospital2::DoctorGateDoorHand)
        .field("DoctorAraCorridorDoorHand", &LevelHospital2::DoctorAraCorridorDoorHand)
        .field("DoctorDoorHand", &LevelHospital2::DoctorDoorHand)
        .field("SickRoomDoorHand", &LevelHospital2::SickRoomDoorHand)
        .field("State17Hand", &LevelHospital2::State17Hand)
        .field("DoctorGateDoorAnim", &LevelHospital2::DoctorGateDoorAnim)
        .field("DoctorAraCorridorDoorAnim", &LevelHospital2::DoctorAraCorridorDoorAnim)
        .field("DoctorDoorAnim", &LevelHospital2::DoctorDoorAnim)
        .field("SickRoomDoorAnim", &LevelHospital2::SickRoomDoorAnim)
        .field("gatedoorbool", &LevelHospital2::gatedoorbool)
        .field("aradoorbool", &LevelHospital2::aradoorbool)
        .field("doctordoorbool", &LevelHospital2::doctordoorbool)
        .field("sickroomdoorbool", &LevelHospital2::sickroomdoorbool)
        .field("Seskaynak", &LevelHospital2::Seskaynak)
        .field("GateDoorSound", &LevelHospital2::GateDoorSound)
        .field("SickDoorSound", &LevelHospital2::SickDoorSound)
        .field("LockedDoorSound", &LevelHospital2::LockedDoorSound)
        .field("CutScenWeaponSound", &LevelHospital2::CutScenWeaponSound)
        .field("CutSceneFootStepSound", &LevelHospital2::CutSceneFootStepSound)
        .field("SublitleColorMyWife", &LevelHospital2::SublitleColorMyWife)
        .field("SublitleColorJohn", &LevelHospital2::SublitleColorJohn)
        .field("CutSceneCam", &LevelHospital2::CutSceneCam)
        .field("Mywife", &LevelHospital2::Mywife)
        .field("UIImage", &LevelHospital2::UIImage)
        .field("JoystickImage", &LevelHospital2::JoystickImage)
        .field("CutSceneBackgroundMusic", &LevelHospital2::CutSceneBackgroundMusic)
        .field("CutSceneBackgroundMusic2", &LevelHospital2::CutSceneBackgroundMusic2)
        .field("CutSceneFootStepSoundGo", &LevelHospital2::CutSceneFootStepSoundGo)
        .field("Guns", &LevelHospital2::Guns)
        .field("PlayerCam", &LevelHospital2::PlayerCam)
        .field("MyWifeTransform", &LevelHospital2::MyWifeTransform)
        .field("myWifeAnimator", &LevelHospital2::myWifeAnimator)
        .field("CutSceneKararma", &LevelHospital2::CutSceneKararma)
        .field("les", &LevelHospital2::les)
        .field("gps", &LevelHospital2::gps)
        .field("SsaoSetting", &LevelHospital2::SsaoSetting)
        .handler("ClosedDoorVoid", &LevelHospital2::ClosedDoorVoid)
        .handler("DoctorGateVoid", &LevelHospital2::DoctorGateVoid)
        .handler("AraDoorVoid", &LevelHospital2::AraDoorVoid)
        .handler("DoctorDoorVoid", &LevelHospital2::DoctorDoorVoid)
        .handler("SickRoomDoorVoid", &LevelHospital2::SickRoomDoorVoid)
        .handler("State17Void", &LevelHospital2::State17Void)
        .handler("positionfalseVoid", &LevelHospital2::positionfalseVoid)
        .handler("State17DoorsOpening", &LevelHospital2::State17DoorsOpening)
        .handler("CutSceneIE", &LevelHospital2::CutSceneIE)
        .handler("SublitleFalseIE", &LevelHospital2::SublitleFalseIE);
}

void LevelHospital2::start() {
    zones = ZoneTable();
    zones.add({"Gun", &ClosedDoorHand});
    // The contact repeats while the player stands in the zone, so without the condition the button
    // that openDoor has just hidden would come back. The locked door's row above has no condition
    // and keeps offering its button.
    zones.add({"Door1", &DoctorGateDoorHand, [this] { return !gatedoorbool; }});
    zones.add({"DoorC", &DoctorAraCorridorDoorHand, [this] { return !aradoorbool; }});
    // This door needs the first visit as well as a clear flag, because its handler starts the
    // reunion, which must not play again in state 16.
    zones.add({"DoorO", &DoctorDoorHand, [this] { return state() == Visit::HospitalUpperFloor && !doctordoorbool; }});
    zones.add({"IronDoor", &SickRoomDoorHand, [this] { return !sickroomdoorbool; }});
    zones.add({"Door8", &State17Hand, nullptr, "", false, true});
}

void LevelHospital2::onTriggerStay(const Contact& zone) { dispatchZone(zone.tag()); }

void LevelHospital2::onTriggerExit(const Contact&) { zones.hideButtons(); }

// A missing source or an empty clip name means silence, so the handlers can call this without
// checking their fields.
void LevelHospital2::sound(const std::string& clip) {
    if (Seskaynak && !clip.empty()) Seskaynak->PlayOneShot(clip);
}

// The parameter takes the opposite of the flag, so with done false the animator gets true. The
// flag is written last because setting it earlier would send false instead. It comes by reference,
// so the caller's own member changes and its zone condition turns false.
void LevelHospital2::openDoor(const std::string& clip, const Ref<Animator>& anim, const char* parameter,
                              const Ref<GameObject>& hand, bool& done) {
    sound(clip);
    setAnimatorBool(anim, parameter, !done);
    setActive(hand, false);
    done = true;
}

void LevelHospital2::DoctorGateVoid() {
    openDoor(GateDoorSound, DoctorGateDoorAnim, "DGO", DoctorGateDoorHand, gatedoorbool);
}

void LevelHospital2::AraDoorVoid() {
    openDoor(SickDoorSound, DoctorAraCorridorDoorAnim, "ADO", DoctorAraCorridorDoorHand, aradoorbool);
}

void LevelHospital2::SickRoomDoorVoid() {
    openDoor(SickDoorSound, SickRoomDoorAnim, "SDO", SickRoomDoorHand, sickroomdoorbool);
}

void LevelHospital2::DoctorDoorVoid() {
    // The refusal comes before openDoor, so the door's flag stays false and the player can try
    // again later. With no guard assigned the test is skipped and the door opens.
    if (les && les->engel) return refuse(kKillTheMutants);
    openDoor(SickDoorSound, DoctorDoorAnim, "DDO", DoctorDoorHand, doctordoorbool);
    // The door's flag is already set here, so its zone no longer offers the button that could
    // start a second reunion.
    startRoutine(CutSceneIE());
}

void LevelHospital2::ClosedDoorVoid() {
    setActive(ClosedDoorHand, false);
    sound(LockedDoorSound);
    refuse(kLocked);
}

// The stairs down: on the first visit the floor is not done; after the reunion they lead down.
void LevelHospital2::State17Void() {
    if (state() == Visit::HospitalUpperFloor) {
        writeMessage(messageText.get(), languageFlags.get(), kCheckThisFloor);
        startRoutine(SublitleFalseIE());
        return;
    }
    if (state() == Visit::HospitalUpperFloorReunited) leaveStory(Visit::HospitalUpperFloorReunited);
}

void LevelHospital2::positionfalseVoid() { switchSpawnOff(); }

// A state-16 visit starts with the four doors open behind the player.
void LevelHospital2::State17DoorsOpening() {
    // Other visits leave the animators alone. The flags are read but not changed, and no sound is
    // played: with all four false, each animator gets true.
    if (state() != Visit::HospitalUpperFloorReunited) return;
    setAnimatorBool(DoctorGateDoorAnim, "DGO", !gatedoorbool);
    setAnimatorBool(DoctorDoorAnim, "DDO", !doctordoorbool);
    setAnimatorBool(DoctorAraCorridorDoorAnim, "ADO", !aradoorbool);
    setAnimatorBool(SickRoomDoorAnim, "SDO", !sickroomdoorbool);
}

Routine LevelHospital2::SublitleFalseIE() {
    // The flag is tested after the wait, since the reunion can begin during it. A refusal shown 4
    // s before the door opens comes due 2 s into the scene, finds the flag true and leaves the
    // label alone.
    co_await wait(6.0f);
    if (!reunionBegun_) emptyMessage();
}

void LevelHospital2::enterCinematicMode() {
    // The occlusion follows the graphics setting: on for the value 1, off for another value. If
    // either reference is empty it stays as the scene had it.
    if (SsaoSetting && gps) setSwitchedOn(SsaoSetting.get(), gps->SsaoInt == 1);
    CinematicRig rig;
    rig.cutsceneCamera = CutSceneCam;
    rig.playerCamera = PlayerCam;
    rig.weapons = Guns;
    rig.controls = JoystickImage;
    rig.hidden = hiddenColor;
    rig.enter();
    holdPlayerUntilUnload();
    setActive(Mywife, true);
    // The weapon she leaves him is stored with the visit: the mirror writes it from now on.
    setSwitchedOn(fpsws.get(), true);
    if (fpsws) {
        // These seven go to 0 and the next line sets Sawoff to 1, so of the eight just that one is
        // left, whatever the player carried before.
        fpsws->Deagle = fpsws->Smg45 = fpsws->Revolver = fpsws->Shotgun = fpsws->Akm = fpsws->M4 = fpsws->Lmg = 0;
        fpsws->Sawoff = 1;
    }
    // Of the controls only the subtitles (6) and the black bars (7) stay.
    for (size_t i = 0; i < UIImage.size() && i < kControlCount; ++i)
        if (i != 10) setActive(UIImage[i], i == 6 || i == 7);
}

// The colour follows the text so that the speaker's tint is the last one written, whatever
// message() does to the label.
void LevelHospital2::showLine(const Message& line, Color speaker) {
    message(line);
    if (messageText) messageText->color = speaker;
}

// The reunion: from the door opening to the reload in state 16, about two minutes. The cutscene
// never leaves cinematic mode; the floor loads again in its state-16 set-up.
Routine LevelHospital2::CutSceneIE() {
    // The guard's refusal, if any, goes with the view.
    reunionBegun_ = true;
    emptyMessage();
    co_await wait(0.01f);
    enterCinematicMode();
    sound(CutSceneFootStepSound);
    co_await wait(2.9f);

    for (size_t i = 0; i < std::size(kReunion); ++i) {
        const CutSceneLine& line = kReunion[i];
        if (i == 0) {
            sound(CutScenWeaponSound);
            setActive(CutSceneBackgroundMusic2, true);
            // The mirror was switched on in enterCinematicMode and has had the 2.9 s wait to write
            // the new weapon; from the first line on it is off.
            setSwitchedOn(fpsws.get(), false);
        }
        if (i == 5) {
            setActive(CutSceneBackgroundMusic, true);
            setActive(CutSceneBackgroundMusic2, false);
        }
        if (i == kTurnsLine && MyWifeTransform)
            MyWifeTransform->transform.setRotation(Quat::fromEulerDegrees({-1.147f, -22.812f, -0.005f}));
        if (i == kLastLine && UIImage.size() > 10) setActive(UIImage[10], true);

        showLine(line.text, line.speaker == Speaker::Wife ? SublitleColorMyWife : SublitleColorJohn);
        co_await wait(line.shownSeconds);
        // This line keeps its text while the animation starts: 1.2 s, then 3.0 s more, 4.2 s in
        // all. The continue skips the clearing and the gap, so the next line replaces the text
        // directly and this entry's gapSeconds is not read.
        if (i == kInjuredLine) {
            setAnimatorBool(myWifeAnimator, "Injured", true);
            co_await wait(3.0f);
            continue;
        }
        emptyMessage();
        co_await wait(line.gapSeconds);
        if (i == kWalkAwayLine) {
            setActive(CutSceneFootStepSoundGo, true);
            co_await wait(5.2f);
            setActive(CutSceneFootStepSoundGo, false);
            co_await wait(0.1f);
        }
    }

    // CutSceneFade takes 1 s by default, so with that setting the wait below ends as the screen
    // turns black, and the footsteps then play for 3.5 s over darkness.
    setAnimatorBool(CutSceneKararma, "karar", true);
    co_await wait(1.0f);
    setActive(CutSceneFootStepSoundGo, true);
    co_await wait(3.5f);
    // The visit named is the one being left, state 15, and not the one to come. The scene goes
    // away with this call, so it has to be the last step.
    leaveStory(Visit::HospitalUpperFloor);
}

}  // namespace mc
