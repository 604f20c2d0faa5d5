/*
 * Turns the player's trigger contacts into changes of lights, doors and mutants. start() fills one
 * table with an action per zone tag, and onTriggerStay() hands the touched zone's tag to that
 * table, so start() has to run before contacts can do anything. The actions share the door flags,
 * the one DoorOpening object and the one-shot flags of the mutant groups. Whether a group may wake
 * depends on the current visit, which release() checks.
 */
#include "game/levels/laboratory/LightLabControl.h"

#include "game/levels/level_mechanics.h"

namespace mc {

// zones_ is left out because start() rebuilds it from code; its actions hold this component's
// pointer and are not scene data. The group lists and their flags are separate fields, so each
// zNGroup has to stay paired with its zNbool here and in start().
void LightLabControl::describe(Schema<LightLabControl>& s) {
    s.field("GirisLight", &LightLabControl::GirisLight)
        .field("BiohazardLight", &LightLabControl::BiohazardLight)
        .field("CorridorVirusLight", &LightLabControl::CorridorVirusLight)
        .field("CorridorGirisLight", &LightLabControl::CorridorGirisLight)
        .field("ComputerLight", &LightLabControl::ComputerLight)
        .field("BossRoomLight", &LightLabControl::BossRoomLight)
        .field("BiozardDoor", &LightLabControl::BiozardDoor)
        .field("CleanAreaDoor", &LightLabControl::CleanAreaDoor)
        .field("DoctorDoorFirst", &LightLabControl::DoctorDoorFirst)
        .field("DoctorDoorEnd", &LightLabControl::DoctorDoorEnd)
        .field("DoorOpening", &LightLabControl::DoorOpening)
        .field("FirstDoctorDoorBool", &LightLabControl::FirstDoctorDoorBool)
        .field("Zombies", &LightLabControl::Zombies)
        .field("ZombiesState11", &LightLabControl::ZombiesState11)
        .field("scs", &LightLabControl::scs)
        .field("z1bool", &LightLabControl::z1bool)
        .field("z2bool", &LightLabControl::z2bool)
        .field("z3bool", &LightLabControl::z3bool)
        .field("z4bool", &LightLabControl::z4bool)
        .field("z5bool", &LightLabControl::z5bool)
        .field("z6bool", &LightLabControl::z6bool)
        .field("z1Group", &LightLabControl::z1Group)
        .field("z2Group", &LightLabControl::z2Group)
        .field("z3Group", &LightLabControl::z3Group)
        .field("z4Group", &LightLabControl::z4Group)
        .field("z5Group", &LightLabControl::z5Group)
        .field("z6Group", &LightLabControl::z6Group)
        .field("State11DocDoorNoOpenBool", &LightLabControl::State11DocDoorNoOpenBool);
}

void LightLabControl::release(Visit inState, const std::vector<Ref<GameObject>>& group, bool& oneShot) {
    // The visit is tested before the flag is handed on, so passing a zone in another visit doesn't
    // use up the group. For example, tag 1 during LabWithResearcher leaves z2bool as it was.
    // oneShot is a reference to the component's own field, so what releaseGroup writes to it lasts
    // between contacts.
    if (state() == inState) releaseGroup(group, oneShot);
}

void LightLabControl::start() {
    // Starting from an empty table keeps a second start() from adding each zone twice. The actions
    // capture this, so the table must not outlive the component or be used from a copy of it.
    zones_ = LightingZones();
    // Before the biohazard door: it opens.
    zones_.add({lightTag(1), {}, [this] {
                    setActive(GirisLight, false);
                    setActive(BiohazardLight, true);
                    setAnimatorBool(BiozardDoor, "bioopen", true);
                    setActive(DoorOpening, true);
                    // Group numbers don't follow tag numbers: tags 9, 1 and 4 release groups 1, 2
                    // and 3 in LabFromCorridor, while tags 5, 7 and 10 release groups 4, 5 and 6
                    // in LabWithResearcher.
                    release(Visit::LabFromCorridor, z2Group, z2bool);
                }});
    // The entrance hall: both doors shut.
    zones_.add({lightTag(2), {}, [this] {
                    setActive(GirisLight, true);
                    setActive(BiohazardLight, false);
                    setActive(ComputerLight, false);
                    setAnimatorBool(BiozardDoor, "bioopen", false);
                    setAnimatorBool(CleanAreaDoor, "cleopen", false);
                    // The three doors share this one object, so the last zone that sets it decides
                    // whether it is active, whichever door is moving.
                    setActive(DoorOpening, false);
                }});
    // Past the biohazard door: it closes behind.
    zones_.add({lightTag(3), {}, [this] {
                    setAnimatorBool(BiozardDoor, "bioopen", false);
                    setActive(DoorOpening, false);
                }});
    // Before the clean-area door: it opens.
    zones_.add({lightTag(4), {}, [this] {
                    setActive(GirisLight, false);
                    setActive(ComputerLight, true);
                    setAnimatorBool(CleanAreaDoor, "cleopen", true);
                    setActive(DoorOpening, true);
                    release(Visit::LabFromCorridor, z3Group, z3bool);
                }});
    // Past the clean-area door, towards the corridor.
    zones_.add({lightTag(5), {}, [this] {
                    setAnimatorBool(CleanAreaDoor, "cleopen", false);
                    setActive(CorridorGirisLight, true);
                    setActive(CorridorVirusLight, true);
                    setActive(BossRoomLight, false);
                    release(Visit::LabWithResearcher, z4Group, z4bool);
                }});
    // At the wing door: it opens by itself once unlocked.
    zones_.add({lightTag(6), {}, [this] {
                    setActive(CorridorGirisLight, false);
                    setActive(CorridorVirusLight, false);
                    setActive(BossRoomLight, true);
                    // The flag is only read here. While it is false the zone still switches the
                    // lights but leaves both wing doors and DoorOpening alone.
                    if (FirstDoctorDoorBool) {
                        setAnimatorBool(DoctorDoorFirst, "docfirsopen", true);
                        // Opening the outer door shuts the inner one; tag 7 does the reverse, so
                        // the two doors take turns.
                        setAnimatorBool(DoctorDoorEnd, "docendopen", false);
                        setActive(DoorOpening, true);
                    }
                    // This stands outside the unlock test, so it is set even while the wing door
                    // is locked. No zone clears it again: in LabWithResearcher, tag 7 opens the
                    // inner door until tag 6 has been touched, and from then on skips it.
                    if (state() == Visit::LabWithResearcher) State11DocDoorNoOpenBool = true;
                }});
    // Between the wing's two doors: the outer one closes, the inner one opens.
    zones_.add({lightTag(7), {}, [this] {
                    if (FirstDoctorDoorBool) {
                        setAnimatorBool(DoctorDoorFirst, "docfirsopen", false);
                        setActive(DoorOpening, false);
                    }
                    // Only the state 11 flag holds the inner door back; the unlock flag is not
                    // asked. In LabFromCorridor tag 6 leaves that flag alone, so with its starting
                    // value of false the inner door opens on every pass.
                    if (!State11DocDoorNoOpenBool) setAnimatorBool(DoctorDoorEnd, "docendopen", true);
                    release(Visit::LabWithResearcher, z5Group, z5bool);
                }});
    // Inside the researcher's room: both doors shut.
    zones_.add({lightTag(8), {}, [this] {
                    setAnimatorBool(DoctorDoorEnd, "docendopen", false);
                    setAnimatorBool(DoctorDoorFirst, "docfirsopen", false);
                    setActive(DoorOpening, false);
                }});
    zones_.add({lightTag(9), {}, [this] { release(Visit::LabFromCorridor, z1Group, z1bool); }});
    zones_.add({lightTag(10), {}, [this] {
                    // Only the visit with the researcher lights the entrance from here; in other
                    // visits the light keeps whatever tags 1, 2 and 4 last gave it.
                    if (state() == Visit::LabWithResearcher) setActive(GirisLight, true);
                    release(Visit::LabWithResearcher, z6Group, z6bool);
                }});
}

// The action repeats for as long as contact lasts, so actions must set fixed values and never
// toggle. It also means that if the wing door is unlocked while the player stands in the tag 6
// zone, it opens without the zone being left and entered again.
void LightLabControl::onTriggerStay(const Contact& zone) { zones_.dispatch(zone.tag()); }

}  // namespace mc
