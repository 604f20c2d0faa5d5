/*
 * Runs a level that is visited three times, with the current story visit deciding which ways out
 * work. start() ties zone tags to action buttons and starts two short routines; standing in a zone
 * offers its button and may name the thing in reach. The handlers open doors, collect keys or
 * leave the story state, and refuse with a message when a condition fails. On the two later visits
 * PositionIE applies a placement row, which puts the player in place and sets doors, lights and
 * enemies to match. The door flags link these parts: true means closed, and the zone table stops
 * offering a door once its flag is false.
 */
#include "game/levels/school/LevelSchoolGiris.h"

#include <iterator>

namespace mc {
namespace {
// Used for both walking and running on the visit with the son, so running gains nothing there.
constexpr float kSlowWalk = 2.5f;

const Message kChemistry{"Chemistry Class"};
const Message kMath{"Math Class"};
const Message kUpperFloorDoor{"Upper Floor Door"};
const Message kDisciplineDoor{"Discipline Room Door"};
const Message kDisciplineKey{"Discipline Room Key"};
const Message kUpperFloorKey{"Upper Floor Key"};
const Message kUpstairs{"Upstairs"};
const Message kKeyRequired{"Key required"};
const Message kLocked{"Locked"};
const Message kNotWithoutSergio{"I can't leave without finding Segio"};

// The zones that name the thing in reach on the caption label, in the chosen language.
struct CaptionZone {
    const char* tag;
    const Message* name;
};
// Tags here must match those in start(). Door9, s20, Respawn and Door1 have buttons but no entry,
// so they show no caption.
const CaptionZone kCaptions[] = {{"Door5", &kChemistry},      {"Door6", &kMath},          {"Door7", &kUpperFloorDoor},
                                 {"Door8", &kDisciplineDoor}, {"DoorC", &kDisciplineKey}, {"DoorO", &kUpperFloorKey},
                                 {"IronDoor", &kUpstairs}};
}  // namespace

void LevelSchoolGiris::describe(Schema<LevelSchoolGiris>& s) {
    // ActionImageTrue and ActionImageFalse are the names this level gives the shared shown and
    // hidden fields; its spawn component goes by psgs.
    describeLevel(s, {.shown = "ActionImageTrue", .hidden = "ActionImageFalse", .spawn = "psgs"});
    s.field("KimyaDoorAnim", &LevelSchoolGiris::KimyaDoorAnim)
        .field("MathDoorAnim", &LevelSchoolGiris::MathDoorAnim)
        .field("UstDoorAnim", &LevelSchoolGiris::UstDoorAnim)
        .field("DisiplinDoorAnim", &LevelSchoolGiris::DisiplinDoorAnim)
        .field("kapakbool5", &LevelSchoolGiris::kapakbool5)
        .field("kapakbool6", &LevelSchoolGiris::kapakbool6)
        .field("kapakbool7", &LevelSchoolGiris::kapakbool7)
        .field("kapakbool8", &LevelSchoolGiris::kapakbool8)
        .field("KimyaDoorHand", &LevelSchoolGiris::KimyaDoorHand)
        .field("MathDoorHand", &LevelSchoolGiris::MathDoorHand)
        .field("UstDoorHand", &LevelSchoolGiris::UstDoorHand)
        .field("DisiplinDoorHand", &LevelSchoolGiris::DisiplinDoorHand)
        .field("DisiplinKeyHand", &LevelSchoolGiris::DisiplinKeyHand)
        .field("UstKatKeyHand", &LevelSchoolGiris::UstKatKeyHand)
        .field("UstKatStateHand", &LevelSchoolGiris::UstKatStateHand)
        .field("BodrumStateHand", &LevelSchoolGiris::BodrumStateHand)
        .field("State27Hand", &LevelSchoolGiris::State27Hand)
        .field("UnlockedDoorHand", &LevelSchoolGiris::UnlockedDoorHand)
        .field("ShotgunHand", &LevelSchoolGiris::ShotgunHand)
        .field("DisiplinKey", &LevelSchoolGiris::DisiplinKey)
        .field("UstKatKey", &LevelSchoolGiris::UstKatKey)
        .field("DisiplinKeyBool", &LevelSchoolGiris::DisiplinKeyBool)
        .field("UstKatKeyBool", &LevelSchoolGiris::UstKatKeyBool)
        .field("DisiplinKeyPanel", &LevelSchoolGiris::DisiplinKeyPanel)
        .field("UstKatKeyPanel", &LevelSchoolGiris::UstKatKeyPanel)
        .field("DisiplinAnahtarKeyImage", &LevelSchoolGiris::DisiplinAnahtarKeyImage)
        .field("UstKatAnahtarKeyImage", &LevelSchoolGiris::UstKatAnahtarKeyImage)
        .field("BasementKeyImage", &LevelSchoolGiris::BasementKeyImage)
        .field("ShotgunGO", &LevelSchoolGiris::ShotgunGO)
        .field("ShotgunPanel", &LevelSchoolGiris::ShotgunPanel)
        .field("fwss", &LevelSchoolGiris::fwss)
        .field("zombies", &LevelSchoolGiris::zombies)
        .field("z1bool", &LevelSchoolGiris::z1bool)
        .field("zombiegiris", &LevelSchoolGiris::zombiegiris)
        .field("ZombiesFalseState23", &LevelSchoolGiris::ZombiesFalseState23)
        .field("ZombiesTrueState23", &LevelSchoolGiris::ZombiesTrueState23)
        .field("DoorsTrueFalseState23", &LevelSchoolGiris::DoorsTrueFalseState23)
        .field("State26ControlLight", &LevelSchoolGiris::State26ControlLight)
        .field("State27Collider", &LevelSchoolGiris::State27Collider)
        .field("Bullets", &LevelSchoolGiris::Bullets)
        .field("PlayerTransform", &LevelSchoolGiris::PlayerTransform)
        .field("ccs", &LevelSchoolGiris::ccs)
        .field("SesKaynak", &LevelSchoolGiris::SesKaynak)
        .field("DoorSound", &LevelSchoolGiris::DoorSound)
        .field("LockedDoorSound", &LevelSchoolGiris::LockedDoorSound)
        .handler("KimyaDoorVoid", &LevelSchoolGiris::KimyaDoorVoid)
        .handler("MathDoorVoid", &LevelSchoolGiris::MathDoorVoid)
        .handler("UstDoorVoid", &LevelSchoolGiris::UstDoorVoid)
        .handler("DisiplinDoorVoid", &LevelSchoolGiris::DisiplinDoorVoid)
        .handler("DisiplinKeyVoid", &LevelSchoolGiris::DisiplinKeyVoid)
        .handler("UstKatKeyVoid", &LevelSchoolGiris::UstKatKeyVoid)
        .handler("UstKatStateVoid", &LevelSchoolGiris::UstKatStateVoid)
        .handler("BasementDoorVoid", &LevelSchoolGiris::BasementDoorVoid)
        .handler("State27Void", &LevelSchoolGiris::State27Void)
        .handler("UnlockedDoorVoid", &LevelSchoolGiris::UnlockedDoorVoid)
        .handler("ShotgunVoid", &LevelSchoolGiris::ShotgunVoid)
        .handler("ShotgunpanelFalseVoid", &LevelSchoolGiris::ShotgunpanelFalseVoid)
        .handler("PanelOffVoid", &LevelSchoolGiris::PanelOffVoid)
        .handler("State23ZombieVoid", &LevelSchoolGiris::State23ZombieVoid)
        .handler("LoadingZombieTrueVoid", &LevelSchoolGiris::LoadingZombieTrueVoid)
        .handler("PositionIE", &LevelSchoolGiris::PositionIE)
        .handler("ImageFalseIE", &LevelSchoolGiris::ImageFalseIE)
        .handler("PositionScripFalse", &LevelSchoolGiris::PositionScripFalse)
        .handler("SublitlefalseIE", &LevelSchoolGiris::SublitlefalseIE)
        .handler("scsIE", &LevelSchoolGiris::scsIE)
        .handler("scsIE2", &LevelSchoolGiris::scsIE2)
        .handler("scsIE3", &LevelSchoolGiris::scsIE3);
}

void LevelSchoolGiris::start() {
    // Starting from an empty table keeps a repeated start() from adding entries twice. The
    // conditions capture this and read the flags and the visit at the time of the call.
    zones = ZoneTable();
    zones.add({"Door5", &KimyaDoorHand, [this] { return kapakbool5; }});
    zones.add({"Door6", &MathDoorHand, [this] { return kapakbool6; }});
    zones.add({"Door7", &UstDoorHand, [this] { return kapakbool7; }});
    zones.add({"Door8", &DisiplinDoorHand, [this] { return kapakbool8; }});
    zones.add({"DoorC", &DisiplinKeyHand});
    zones.add({"DoorO", &UstKatKeyHand});
    // A way on that no longer leads anywhere is not offered: back down with the basement key the
    // iron door upstairs is done with, and back up with the son so is the basement door.
    zones.add({"IronDoor", &UstKatStateHand, [this] { return state() == Visit::SchoolEntrance; }});
    // Offered on the first visit too, although BasementDoorVoid refuses there: the player learns
    // that a key is needed.
    zones.add({"Door9", &BodrumStateHand, [this] { return state() != Visit::SchoolEntranceFromBasement; }});
    // These entries carry no condition, so it is left to the handlers to decide what happens;
    // State27Void, for one, refuses until the son is along.
    zones.add({"s20", &State27Hand});
    zones.add({"Respawn", &UnlockedDoorHand});
    zones.add({"Door1", &ShotgunHand});
    startRoutine(PositionScripFalse());
    startRoutine(ImageFalseIE());
}

void LevelSchoolGiris::onTriggerStay(const Contact& zone) {
    const std::string& tag = zone.tag();
    dispatchZone(tag);
    // The caption does not depend on the door flags, so a door already opened is still named while
    // the player stands at it.
    for (const CaptionZone& c : kCaptions)
        if (tag == c.tag) caption(*c.name);
}

void LevelSchoolGiris::onTriggerExit(const Contact&) {
    zones.hideButtons();
    emptyCaption();
}

// An empty clip name or a missing source means silence, so a door without a sound still opens.
void LevelSchoolGiris::play(const std::string& clip) {
    if (SesKaynak && !clip.empty()) SesKaynak->PlayOneShot(clip);
}

// The flag comes in by reference, so clearing it here changes the member that the zone condition
// reads. For the math door, "m" is set on the animator, kapakbool6 becomes false and Door6 is no
// longer offered. The hand is hidden directly so that the button goes at once, without waiting for
// the player to leave the zone.
void LevelSchoolGiris::openDoor(const Ref<Animator>& anim, const char* parameter, bool& closed,
                                const Ref<GameObject>& hand) {
    play(DoorSound);
    setAnimatorBool(anim, parameter, true);
    closed = false;
    setActive(hand, false);
}

void LevelSchoolGiris::KimyaDoorVoid() { openDoor(KimyaDoorAnim, "k", kapakbool5, KimyaDoorHand); }

void LevelSchoolGiris::MathDoorVoid() { openDoor(MathDoorAnim, "m", kapakbool6, MathDoorHand); }

void LevelSchoolGiris::UstDoorVoid() {
    // A second call on the open door ends here, so the sound is not played again.
    if (!kapakbool7) return;
    openDoor(UstDoorAnim, "u", kapakbool7, UstDoorHand);
}

void LevelSchoolGiris::DisiplinDoorVoid() {
    // The key check comes before everything else: a refused attempt releases no enemies and leaves
    // kapakbool8 alone, so the door can be tried again.
    if (!DisiplinKeyBool) {
        play(LockedDoorSound);
        return refuse(kKeyRequired);
    }
    releaseGroup(zombies, z1bool);  // the whole group waits behind the door
    openDoor(DisiplinDoorAnim, "d", kapakbool8, DisiplinDoorHand);
    // Only the icon goes; DisiplinKeyBool stays true after the key has been used.
    setActive(DisiplinAnahtarKeyImage, false);
}

// Shared by both keys. The held flag is what the door handlers test later, and the caption is
// emptied here because otherwise it would stand until the player leaves the zone.
void LevelSchoolGiris::takeKey(const ItemPanel& key, const Ref<GameObject>& item, const Ref<GameObject>& hand,
                               bool& held) {
    key.take({item, hand});
    held = true;
    emptyCaption();
}

void LevelSchoolGiris::DisiplinKeyVoid() { takeKey(disciplineKey(), DisiplinKey, DisiplinKeyHand, DisiplinKeyBool); }

void LevelSchoolGiris::UstKatKeyVoid() { takeKey(upperFloorKey(), UstKatKey, UstKatKeyHand, UstKatKeyBool); }

// The upper floor key only leads upstairs on the first visit: the row of state 22 would otherwise
// take a later visit's story back to state 23.
void LevelSchoolGiris::UstKatStateVoid() {
    // Both conditions are needed, so on a later visit the answer is "Key required" even with
    // UstKatKeyBool set.
    if (UstKatKeyBool && state() == Visit::SchoolEntrance) {
        play(DoorSound);
        return leaveStory(Visit::SchoolEntrance);
    }
    play(LockedDoorSound);
    refuse(kKeyRequired);
}

void LevelSchoolGiris::BasementDoorVoid() {
    // No key flag is tested: arriving from the upper floor stands for having the basement key, and
    // the placement row for that visit shows its icon.
    if (state() == Visit::SchoolEntranceFromUpperFloor) {
        play(DoorSound);
        return leaveStory(Visit::SchoolEntranceFromUpperFloor);
    }
    play(LockedDoorSound);
    refuse(kKeyRequired);
}

// The visit alone tells whether the son is along: coming up from the basement leaves the level,
// any other visit gets the refusal.
void LevelSchoolGiris::State27Void() {
    if (state() == Visit::SchoolEntranceFromBasement) return leaveStory(Visit::SchoolEntranceFromBasement);
    refuse(kNotWithoutSergio);
}

// Despite its name this door never opens: each use hides the button, plays the locked sound and
// says "Locked".
void LevelSchoolGiris::UnlockedDoorVoid() {
    setActive(UnlockedDoorHand, false);
    play(LockedDoorSound);
    refuse(kLocked);
}

void LevelSchoolGiris::ShotgunVoid() { setActive(ShotgunPanel, true); }

// The shotgun is taken when the panel closes, not when ShotgunVoid opens it. Without fwss the
// selection is skipped, but the panel and the object still go.
void LevelSchoolGiris::ShotgunpanelFalseVoid() {
    setActive(ShotgunPanel, false);
    if (fwss) fwss->ShotgunSelectButtonVoid();
    setActive(ShotgunGO, false);
}

// Closes both key panels without asking which is open, so one handler serves either.
void LevelSchoolGiris::PanelOffVoid() {
    disciplineKey().close();
    upperFloorKey().close();
}

// The second stage of the visit from the upper floor. The placement row has already shown enemies
// 1 and 2 and the DoorsTrueFalseState23 objects; this adds enemy 0 and takes those objects away
// again. It must come after placement, which would switch them back on.
void LevelSchoolGiris::State23ZombieVoid() {
    if (state() != Visit::SchoolEntranceFromUpperFloor) return;
    if (!ZombiesTrueState23.empty()) setActive(ZombiesTrueState23[0], true);
    setActive(DisiplinKey, false);
    setActive(UstKatKey, false);
    for (const Ref<GameObject>& o : DoorsTrueFalseState23) setActive(o, false);
}

void LevelSchoolGiris::LoadingZombieTrueVoid() { setActive(zombiegiris, true); }

// Sets flags and animators directly instead of calling openDoor(), so four doors standing open on
// arrival make no sound. The parameters must match those the door handlers use.
void LevelSchoolGiris::openAllDoors() {
    kapakbool5 = kapakbool6 = kapakbool7 = kapakbool8 = false;
    setAnimatorBool(MathDoorAnim, "m", true);
    setAnimatorBool(KimyaDoorAnim, "k", true);
    setAnimatorBool(UstDoorAnim, "u", true);
    setAnimatorBool(DisiplinDoorAnim, "d", true);
}

// There are rows for the two later visits only; the first visit keeps the scene as built. The
// functions capture nothing but this, so they can be kept in rows_ for as long as the component
// lives.
std::vector<SpawnRow> LevelSchoolGiris::placementRows() {
    auto row = [this](Visit visit, std::function<void()> adjust) {
        return storySpawnRow(visit, typeName(), std::move(adjust));
    };
    return {
        row(Visit::SchoolEntranceFromBasement,
            [this] {
                if (ccs) ccs->walkingSpeed = ccs->runningSpeed = kSlowWalk;
                setActive(State27Collider, true);
                z1bool = true;
                for (const Ref<GameObject>& o : DoorsTrueFalseState23) setActive(o, true);
                // Listed by index: lights 2, 6 and 7 go on, the others among the first eight go
                // off. The loop ends with the shorter list, so with five lights only 0 to 4 are
                // set, and a ninth would be left alone.
                const bool lightsOn[] = {false, false, true, false, false, false, true, true};
                for (size_t i = 0; i < State26ControlLight.size() && i < std::size(lightsOn); ++i)
                    setActive(State26ControlLight[i], lightsOn[i]);
                openAllDoors();
            }),
        row(Visit::SchoolEntranceFromUpperFloor,
            [this] {
                setActive(Bullets, false);
                setActive(ZombiesFalseState23, false);
                setActive(BasementKeyImage, true);
                z1bool = true;
                for (const Ref<GameObject>& o : DoorsTrueFalseState23) setActive(o, true);
                openAllDoors();
                // Enemy 0 is left out here because State23ZombieVoid brings it in later; the
                // bounds check allows a list shorter than three.
                for (size_t i : {1u, 2u})
                    if (i < ZombiesTrueState23.size()) setActive(ZombiesTrueState23[i], true);
            }),
    };
}

// A plain method rather than a Routine, so the placement is done within the call. The rows are
// built on the first call and reused, the first one matching the visit is applied, and a visit
// without a row changes nothing.
void LevelSchoolGiris::PositionIE() {
    if (rows_.empty()) rows_ = placementRows();
    for (const SpawnRow& r : rows_)
        if (r.state == state()) return applySpawnRow(r, PlayerTransform.get());
}

// The key panels and icons are built showing (so they can be laid out); the scene hides them.
Routine LevelSchoolGiris::ImageFalseIE() {
    co_await wait(0.1f);
    disciplineKey().hide();
    upperFloorKey().hide();
}

// Leaves the spawn component on for the first second after start(), then switches it off.
Routine LevelSchoolGiris::PositionScripFalse() {
    co_await wait(1.0f);
    switchSpawnOff();
}

Routine LevelSchoolGiris::SublitlefalseIE() { return clearMessageAfter(6.0f); }
// One sequence per visit, for the same visits that UstKatStateVoid, BasementDoorVoid and
// State27Void leave. The checks for keys and visit are in those handlers; these routines make none
// of their own.
Routine LevelSchoolGiris::scsIE() { return storySequence(Visit::SchoolEntrance); }
Routine LevelSchoolGiris::scsIE2() { return storySequence(Visit::SchoolEntranceFromUpperFloor); }
Routine LevelSchoolGiris::scsIE3() { return storySequence(Visit::SchoolEntranceFromBasement); }

}  // namespace mc
