/*
 * Offers a button while the player stands in a zone, and lets that button's handler make the
 * change and record it. start fills a table of zones, onTriggerStay passes the touched zone's tag
 * to it, and the handlers, bound by name in describe, set the flags that the table's conditions
 * read at the next dispatch. In state 3 the cover, lever, lid and socket handlers prepare the
 * basement door; in state 5 the exit door leads out. Both ways end in leaveStory, given the visit
 * being left. On the return visit State5PanelOffVoid puts flags and objects into their used
 * condition.
 */
#include "game/levels/apartment/LevelApertmentControl.h"

#include "game/enemies/Zombie.h"

namespace mc {
namespace {
// This and the next message answer a press on the way down that comes too early: kNeedLever while
// LevelBasementBool is false, kBasementLocked while State4Bool is false.
const Message kNeedLever{"I think I need a lever"};
const Message kBasementLocked{"It's locked, I have to find a way to open the door."};
const Message kLocked{"Locked"};
const Message kPoliceFirst{"Before I leave the apartment, I have to find the police and keycard A3"};
const Message kGotFlat3Key{"The key of flat 3. Now I can open its door"};
const Message kNote{
    "To whoever is still here: the power of the block is off. The basement door only opens with its lever, and the "
    "lever is in the fuse box under the basement stairs. I left the key of flat 3 in flat 1. - The caretaker"};

}  // namespace

// The block names its colours SublitleColorTrue/False; its spawn component is `psa`.
void LevelApertmentControl::describe(Schema<LevelApertmentControl>& s) {
    // Options left out of the braces keep their defaults, so just the names this block chooses for
    // itself stand here.
    describeLevel(s, {.shown = "SublitleColorTrue", .hidden = "SublitleColorFalse", .spawn = "psa"});
    // The strings are the names by which scene data sets fields and calls handlers, so they must
    // stay spelled as they are, "BasemnentKey" and "Daire1Drawe1Hand" included. The four arrays of
    // done flags are not registered here, while single flags such as Daire5DoorBool and State4Bool
    // are.
    s.field("Daire1Anim", &LevelApertmentControl::Daire1Anim)
        .field("Daire1DoorHand", &LevelApertmentControl::Daire1DoorHand)
        .field("Daire1Drawe1Hand", &LevelApertmentControl::Daire1Drawe1Hand)
        .field("Daire1Cabinet1Hand", &LevelApertmentControl::Daire1Cabinet1Hand)
        .field("Daire3Anim", &LevelApertmentControl::Daire3Anim)
        .field("Daire3DoorHand", &LevelApertmentControl::Daire3DoorHand)
        .field("Daire3Cabinet1Hand", &LevelApertmentControl::Daire3Cabinet1Hand)
        .field("Daire3Cabinet2Hand", &LevelApertmentControl::Daire3Cabinet2Hand)
        .field("Daire3Drawer1Hand", &LevelApertmentControl::Daire3Drawer1Hand)
        .field("Daire3Cabinet3Hand", &LevelApertmentControl::Daire3Cabinet3Hand)
        .field("Daire3Drawer2Hand", &LevelApertmentControl::Daire3Drawer2Hand)
        .field("Daire3KeyHand", &LevelApertmentControl::Daire3KeyHand)
        .field("Daire3KeyGO", &LevelApertmentControl::Daire3KeyGO)
        .field("Daire3KeyBool", &LevelApertmentControl::Daire3KeyBool)
        .field("Daire5Anim", &LevelApertmentControl::Daire5Anim)
        .field("Daire5DoorHand", &LevelApertmentControl::Daire5DoorHand)
        .field("Daire5DoorBool", &LevelApertmentControl::Daire5DoorBool)
        .field("Daire6Anim", &LevelApertmentControl::Daire6Anim)
        .field("Daire6DoorHand", &LevelApertmentControl::Daire6DoorHand)
        .field("Daire6Cabinet1Hand", &LevelApertmentControl::Daire6Cabinet1Hand)
        .field("Daire6Drawer1Hand", &LevelApertmentControl::Daire6Drawer1Hand)
        .field("Daire8Anim", &LevelApertmentControl::Daire8Anim)
        .field("Daire8Cabinet1Hand", &LevelApertmentControl::Daire8Cabinet1Hand)
        .field("Daire8DoorsBool", &LevelApertmentControl::Daire8DoorsBool)
        .field("BasementFuseboxKeyAnimator", &LevelApertmentControl::BasementFuseboxKeyAnimator)
        .field("BasementFuseboxKeyHand", &LevelApertmentControl::BasementFuseboxKeyHand)
        .field("BasemnentManKey", &LevelApertmentControl::BasemnentManKey)
        .field("BasemnentManKeyHand", &LevelApertmentControl::BasemnentManKeyHand)
        .field("BasementFuseArmAnimator", &LevelApertmentControl::BasementFuseArmAnimator)
        .field("BasementFuseArmHand", &LevelApertmentControl::BasementFuseArmHand)
        .field("BasemnentKeyCollider", &LevelApertmentControl::BasemnentKeyCollider)
        .field("BasemnentKeyHand", &LevelApertmentControl::BasemnentKeyHand)
        .field("BasemnentKey", &LevelApertmentControl::BasemnentKey)
        .field("LevelBasementBool", &LevelApertmentControl::LevelBasementBool)
        .field("State4Bool", &LevelApertmentControl::State4Bool)
        .field("BasementLeverPanel", &LevelApertmentControl::BasementLeverPanel)
        .field("Not1GO", &LevelApertmentControl::Not1GO)
        .field("Not1Hand", &LevelApertmentControl::Not1Hand)
        .field("Not1Text", &LevelApertmentControl::Not1Text)
        .field("LockedDoorHand", &LevelApertmentControl::LockedDoorHand)
        .field("ExitDoorHand", &LevelApertmentControl::ExitDoorHand)
        .field("State4Hand", &LevelApertmentControl::State4Hand)
        .field("ZombiesGO", &LevelApertmentControl::ZombiesGO)
        .field("Daire1Group", &LevelApertmentControl::Daire1Group)
        .field("Daire5Group", &LevelApertmentControl::Daire5Group)
        .field("Daire6Group", &LevelApertmentControl::Daire6Group)
        .field("Seskaynak", &LevelApertmentControl::Seskaynak)
        .field("DoorOpen", &LevelApertmentControl::DoorOpen)
        .field("DoorOpen2", &LevelApertmentControl::DoorOpen2)
        .field("DoorOpen3", &LevelApertmentControl::DoorOpen3)
        .field("LockedDoorSound", &LevelApertmentControl::LockedDoorSound)
        .field("CaseOpen", &LevelApertmentControl::CaseOpen)
        .field("DrawerOpen", &LevelApertmentControl::DrawerOpen)
        .field("PageSound", &LevelApertmentControl::PageSound)
        .field("LaverSound", &LevelApertmentControl::LaverSound)
        .field("Click", &LevelApertmentControl::Click)
        .field("KeySound", &LevelApertmentControl::KeySound)
        .field("ElectiricSoundGO", &LevelApertmentControl::ElectiricSoundGO)
        .handler("Daire1DoorVoid", &LevelApertmentControl::Daire1DoorVoid)
        .handler("Daire1Drawer1Void", &LevelApertmentControl::Daire1Drawer1Void)
        .handler("Daire1Cabinet1Void", &LevelApertmentControl::Daire1Cabinet1Void)
        .handler("Daire3DoorVoid", &LevelApertmentControl::Daire3DoorVoid)
        .handler("Daire3KeyVoid", &LevelApertmentControl::Daire3KeyVoid)
        .handler("Daire3Cabinet1Void", &LevelApertmentControl::Daire3Cabinet1Void)
        .handler("Daire3Cabinet2Void", &LevelApertmentControl::Daire3Cabinet2Void)
        .handler("Daire3Drawer1Void", &LevelApertmentControl::Daire3Drawer1Void)
        .handler("Daire3Cabinet3Void", &LevelApertmentControl::Daire3Cabinet3Void)
        .handler("Daire3Drawer2Void", &LevelApertmentControl::Daire3Drawer2Void)
        .handler("Daire5DoorVoid", &LevelApertmentControl::Daire5DoorVoid)
        .handler("Daire6DoorVoid", &LevelApertmentControl::Daire6DoorVoid)
        .handler("Daire6Cabinet1Void", &LevelApertmentControl::Daire6Cabinet1Void)
        .handler("Daire6Drawer1Void", &LevelApertmentControl::Daire6Drawer1Void)
        .handler("Daire8Cabinet1Void", &LevelApertmentControl::Daire8Cabinet1Void)
        .handler("BasementFuseboxKeyVoid", &LevelApertmentControl::BasementFuseboxKeyVoid)
        .handler("BasementManKeyKeyVoid", &LevelApertmentControl::BasementManKeyKeyVoid)
        .handler("PanelOffVoid", &LevelApertmentControl::PanelOffVoid)
        .handler("BasementFuseArmVoid", &LevelApertmentControl::BasementFuseArmVoid)
        .handler("Statebasement", &LevelApertmentControl::Statebasement)
        .handler("State4Void", &LevelApertmentControl::State4Void)
        .handler("Not1Void", &LevelApertmentControl::Not1Void)
        .handler("Not1OffVoidOff", &LevelApertmentControl::Not1OffVoidOff)
        .handler("LockedDoorVoid", &LevelApertmentControl::LockedDoorVoid)
        .handler("ExitDoorVoid", &LevelApertmentControl::ExitDoorVoid)
        .handler("State5PanelOffVoid", &LevelApertmentControl::State5PanelOffVoid)
        .handler("PositionApertmentOff", &LevelApertmentControl::PositionApertmentOff)
        .handler("SublitleFalseIE", &LevelApertmentControl::SublitleFalseIE)
        .handler("scsIE", &LevelApertmentControl::scsIE)
        .handler("scsIE2", &LevelApertmentControl::scsIE2);
}

void LevelApertmentControl::start() {
    // A fresh table keeps a repeated start from adding the rows a second time.
    zones_ = ZoneTable();
    // Makes a row's condition from its done flag. The inner lambda holds a reference to the
    // member, not a copy, so it reads the flag as it is when asked; the rows are therefore valid
    // only while this component stays alive and in place. Within start this name hides the open
    // methods.
    auto open = [](const bool& done) { return [&done] { return !done; }; };
    // Example of a row: while Daire1DoorsBool[0] is false, the condition for "Door4" returns true
    // and Daire1DoorHand may be offered. Daire1DoorVoid sets that flag, and the condition returns
    // false from then on. A row and its handler must use the same flag, or the opened thing would
    // still be offered.
    zones_.add({"Door4", &Daire1DoorHand, open(Daire1DoorsBool[0])});
    zones_.add({"Door5", &Daire1Drawe1Hand, open(Daire1DoorsBool[1])});
    zones_.add({"Door6", &Daire1Cabinet1Hand, open(Daire1DoorsBool[2])});
    zones_.add({"Door7", &Daire3DoorHand, open(Daire3DoorsBool[0])});
    zones_.add({"Door8", &Daire3Cabinet1Hand, open(Daire3DoorsBool[1])});
    zones_.add({"Door9", &Daire3Cabinet2Hand, open(Daire3DoorsBool[2])});
    zones_.add({"Door10", &Daire3Drawer1Hand, open(Daire3DoorsBool[3])});
    zones_.add({"Door11", &Daire3Cabinet3Hand, open(Daire3DoorsBool[4])});
    zones_.add({"Door12", &Daire3Drawer2Hand, open(Daire3DoorsBool[5])});
    zones_.add({"Door13", &Daire5DoorHand, open(Daire5DoorBool)});
    zones_.add({"Door1", &Daire6DoorHand, open(Daire6DoorsBool[0])});
    zones_.add({"DoorC", &Daire6Cabinet1Hand, open(Daire6DoorsBool[1])});
    zones_.add({"DoorO", &Daire6Drawer1Hand, open(Daire6DoorsBool[2])});
    zones_.add({"IronDoor", &Daire8Cabinet1Hand, open(Daire8DoorsBool)});
    // The cover checks the state as well as its flag: on the return visit the flag turns true only
    // when State5PanelOffVoid runs, and the state check withholds the button before that too.
    zones_.add({"Z1", &BasementFuseboxKeyHand,
                [this] { return !BasementDoorsBool[0] && state() != Visit::ApartmentFromBasement; }});
    // No done flag here, so the note can be read again.
    zones_.add({"Z2", &Not1Hand});
    zones_.add({"Z3", &BasementFuseArmHand, open(BasementDoorsBool[1])});
    zones_.add({"Z4", &Daire3KeyHand});
    zones_.add({"Z5", &BasemnentManKeyHand, open(BasementDoorsBool[2])});
    // A fitted lever is not offered again: fitting it twice would change nothing.
    zones_.add({"Z6", &BasemnentKeyHand, open(State4Bool)});
    // The way down is offered in state 3 whether or not the lever is fitted; State4Void answers a
    // press that comes too early.
    zones_.add({"s20", &State4Hand, [this] { return state() == Visit::ApartmentFromCity; }});
    zones_.add({"Click", &LockedDoorHand});
    // The row carries no state condition: ExitDoorVoid tells the two visits apart when the button
    // is pressed.
    zones_.add({"Finish", &ExitDoorHand, nullptr, "", false, true});
}

// A living mutant's body carries the tag "Finish" too: one touching the player is not the exit.
void LevelApertmentControl::onTriggerStay(const Contact& zone) {
    // Returning before the dispatch leaves the buttons as they are, so a mutant's touch neither
    // offers the exit nor disturbs another zone's button.
    if (zone.object->getComponent<Zombie>()) return;
    zones_.dispatch(zone.tag(), nullptr, shownColor);
}

// The contact is not looked at: leaving one zone hides the buttons of the whole table. A zone the
// player still touches goes through onTriggerStay again and can offer its button anew.
void LevelApertmentControl::onTriggerExit(const Contact&) { zones_.hideButtons(); }

// An unset source or an empty clip name means silence, not an error, so a scene may leave out
// sounds and the handlers still do their work.
void LevelApertmentControl::play(const std::string& clip) {
    if (Seskaynak && !clip.empty()) Seskaynak->PlayOneShot(clip);
}

// The flag is the caller's own member, passed by reference, and is set even if the animator
// reference is empty. The clips are started one after another without waiting. They come as
// pointers to avoid copying the strings, and each is dereferenced, so none may be null.
void LevelApertmentControl::open(const Ref<Animator>& animator, const char* parameter,
                                 std::initializer_list<const std::string*> clips, bool& done) {
    setAnimatorBool(animator, parameter, true);
    for (const std::string* clip : clips) play(*clip);
    done = true;
}

// Picks the animator from a scene list and hands over to the overload above. A list that is too
// short gives an empty reference instead of a read past its end: with two entries and index 2, the
// clips still play and the done flag is still set.
void LevelApertmentControl::open(const std::vector<Ref<Animator>>& animators, size_t index, const char* parameter,
                                 std::initializer_list<const std::string*> clips, bool& done) {
    open(index < animators.size() ? animators[index] : Ref<Animator>{}, parameter, clips, done);
}

// A flat's door releases the mutants waiting behind it. A second press before the player has left
// the zone opens the same door and wakes the same mutants again, which changes nothing.
void LevelApertmentControl::Daire1DoorVoid() {
    open(Daire1Anim, 0, "D1DO", {&DoorOpen, &DoorOpen2}, Daire1DoorsBool[0]);
    // A local that is true at every call, so the release does not depend on earlier presses and
    // nothing about it is remembered here.
    bool once = true;
    releaseGroup(Daire1Group, once);
}
// The index and the done flag use the same slot, in the order of the animator list: 0 door, 1
// drawer, 2 cabinet. Reordering the list in the scene would move the wrong piece.
void LevelApertmentControl::Daire1Drawer1Void() { open(Daire1Anim, 1, "D1DR1", {&DrawerOpen}, Daire1DoorsBool[1]); }
void LevelApertmentControl::Daire1Cabinet1Void() { open(Daire1Anim, 2, "D1C1O", {&DoorOpen}, Daire1DoorsBool[2]); }

// Flat 3 is locked until its key is found; then its door opens like the others, once.
void LevelApertmentControl::Daire3DoorVoid() {
    // Without the key the done flag stays false, so the door keeps being offered and a press after
    // the key is found goes on to open it.
    if (!Daire3KeyBool) return LockedDoorVoid();
    open(Daire3Anim, 0, "D3DO", {&DoorOpen}, Daire3DoorsBool[0]);
    // The done flag only stops later offers; the button already on screen has to be hidden here,
    // which rules out a second press while the player stays in the zone.
    setActive(Daire3DoorHand, false);
}

// Taking the key changes only what Daire3DoorVoid reads: the door itself stays shut until it is
// pressed again.
void LevelApertmentControl::Daire3KeyVoid() {
    setActive(Daire3KeyGO, false);
    setActive(Daire3KeyHand, false);
    play(KeySound);
    Daire3KeyBool = true;
    // Nothing is denied here; refuse serves to put up the message.
    refuse(kGotFlat3Key);
}

// Flat 3 mixes cabinets and drawers in one list, so the slot is not the number in the name.
// Cabinet 3, for example, is zone "Door11", slot 4 of both Daire3Anim and Daire3DoorsBool, and
// parameter "D3C3", while drawer 1 has slot 3.
void LevelApertmentControl::Daire3Cabinet1Void() { open(Daire3Anim, 1, "D3C1", {&DoorOpen}, Daire3DoorsBool[1]); }
void LevelApertmentControl::Daire3Cabinet2Void() { open(Daire3Anim, 2, "D3C2", {&DoorOpen}, Daire3DoorsBool[2]); }
void LevelApertmentControl::Daire3Drawer1Void() { open(Daire3Anim, 3, "D3DR1", {&DrawerOpen}, Daire3DoorsBool[3]); }
void LevelApertmentControl::Daire3Cabinet3Void() { open(Daire3Anim, 4, "D3C3", {&DoorOpen}, Daire3DoorsBool[4]); }
void LevelApertmentControl::Daire3Drawer2Void() { open(Daire3Anim, 5, "D3DR2", {&DrawerOpen}, Daire3DoorsBool[5]); }

// Flat 5 has a single animator and a single flag, so this goes straight to the overload without an
// index.
void LevelApertmentControl::Daire5DoorVoid() {
    open(Daire5Anim, "D5D", {&DoorOpen, &DoorOpen2}, Daire5DoorBool);
    bool once = true;
    releaseGroup(Daire5Group, once);
}

// Works like flat 1's door, with its own group of mutants and DoorOpen3 as the second clip.
void LevelApertmentControl::Daire6DoorVoid() {
    open(Daire6Anim, 0, "D6DO", {&DoorOpen, &DoorOpen3}, Daire6DoorsBool[0]);
    bool once = true;
    releaseGroup(Daire6Group, once);
}
void LevelApertmentControl::Daire6Cabinet1Void() { open(Daire6Anim, 1, "D6C1", {&DoorOpen}, Daire6DoorsBool[1]); }
void LevelApertmentControl::Daire6Drawer1Void() { open(Daire6Anim, 2, "D6DR1", {&DrawerOpen}, Daire6DoorsBool[2]); }
// Flat 8 has only this cabinet to open here; Daire8DoorsBool is its done flag.
void LevelApertmentControl::Daire8Cabinet1Void() { open(Daire8Anim, "D8C1", {&DoorOpen}, Daire8DoorsBool); }

// First step towards the lever: opening the cover brings out the lever object, which
// BasementManKeyKeyVoid then takes. The slots of BasementDoorsBool do not follow the order of
// play: 0 is the cover, 1 the lid, 2 the taken lever.
void LevelApertmentControl::BasementFuseboxKeyVoid() {
    setAnimatorBool(BasementFuseboxKeyAnimator, "BSK", true);
    setActive(BasementFuseboxKeyHand, false);
    setActive(BasemnentManKey, true);
    play(CaseOpen);
    BasementDoorsBool[0] = true;
}

// LevelBasementBool is what Statebasement later asks for; slot 2 only stops the lever from being
// offered again. The panel stays up until PanelOffVoid closes it.
void LevelApertmentControl::BasementManKeyKeyVoid() {
    LevelBasementBool = true;
    setActive(BasemnentManKeyHand, false);
    setActive(BasemnentManKey, false);
    setActive(BasementLeverPanel, true);
    BasementDoorsBool[2] = true;
}

void LevelApertmentControl::PanelOffVoid() {
    setActive(BasementLeverPanel, false);
    play(Click);
    // The list is checked because taking element 0 of an empty vector is undefined. In state 3
    // closing the panel leaves flat 3's door alone, so it still needs its key.
    if (state() == Visit::ApartmentFromBasement && !Daire3Anim.empty()) setAnimatorBool(Daire3Anim[0], "D3DO", true);
}

// The lid's button goes with it: the socket behind it offers its own button in the same place.
void LevelApertmentControl::BasementFuseArmVoid() {
    // Opening the lid does not ask for the lever. The socket becomes reachable either way, and
    // Statebasement makes the check.
    setAnimatorBool(BasementFuseArmAnimator, "FAD", true);
    setActive(BasementFuseArmHand, false);
    setActive(BasemnentKeyCollider, true);
    play(CaseOpen);
    BasementDoorsBool[1] = true;
}

void LevelApertmentControl::Statebasement() {
    // A refused press changes no flag or object here, so the player can fetch the lever and try
    // the socket again.
    if (!LevelBasementBool) return refuse(kNeedLever);
    setActive(BasemnentKey, true);
    play(LaverSound);
    setActive(ElectiricSoundGO, true);
    setActive(BasemnentKeyHand, false);
    // This one flag does two things: it closes the socket's row "Z6" and lets State4Void pass.
    State4Bool = true;
}

void LevelApertmentControl::State4Void() {
    if (!State4Bool) return refuse(kBasementLocked);
    setActive(State4Hand, false);
    // The argument names the visit that ends, not the place the player goes to: leaving for the
    // basement passes ApartmentFromCity, and leaving for the city passes ApartmentFromBasement.
    leaveStory(Visit::ApartmentFromCity);
}

void LevelApertmentControl::Not1Void() {
    // The words are written before the note is switched on, so it does not appear with old text.
    writeMessage(Not1Text.get(), languageFlags.get(), kNote);
    setActive(Not1GO, true);
    play(PageSound);
}

void LevelApertmentControl::Not1OffVoidOff() {
    setActive(Not1GO, false);
    play(PageSound);
}

// Shared by the zone "Click" and by flat 3's door while its key is missing. It sets no flag, so
// the same answer comes at each press.
void LevelApertmentControl::LockedDoorVoid() {
    play(LockedDoorSound);
    refuse(kLocked);
}

void LevelApertmentControl::ExitDoorVoid() {
    if (state() != Visit::ApartmentFromBasement) return refuse(kPoliceFirst);
    // The button goes before the leaving starts, so it cannot be pressed again meanwhile.
    setActive(ExitDoorHand, false);
    leaveStory(Visit::ApartmentFromBasement);
}

// Back from the basement: the way down shows as the player left it, and flat 3 stands open. What
// shows as used is not offered again (the open lid would otherwise offer a socket with no lever
// to fit), and the fitted lever hums as it did.
void LevelApertmentControl::State5PanelOffVoid() {
    // In state 3 a call does nothing, so this handler cannot open flat 3 or skip the lever search.
    if (state() != Visit::ApartmentFromBasement) return;
    if (!Daire3Anim.empty()) setAnimatorBool(Daire3Anim[0], "D3DO", true);
    // Set outside the check above, so the door is withheld even when the list is empty.
    // Daire3KeyBool can stay false, because the locked door is no longer offered.
    Daire3DoorsBool[0] = true;
    // The assignment writes into the existing array, so the conditions made in start, which refer
    // to its elements, see the new values without the table being rebuilt.
    BasementDoorsBool = {true, true, true};
    setActive(ElectiricSoundGO, true);
    setActive(BasemnentManKey, false);
    setActive(BasemnentKeyCollider, false);
    setAnimatorBool(BasementFuseArmAnimator, "FAD", true);
    setAnimatorBool(BasementFuseboxKeyAnimator, "BSK", true);
    setActive(Daire3KeyGO, false);
    setActive(BasemnentKey, true);
}

void LevelApertmentControl::PositionApertmentOff() { switchSpawnOff(); }

// The inherited refusal path reaches this through clearing(), so the 4 seconds apply to this
// block's messages and captions.
Routine LevelApertmentControl::SublitleFalseIE() { return clearMessageAndCaptionAfter(4.0f); }
// This and scsIE2 give the story sequence of each visit by name: the first for state 3, the second
// for state 5.
Routine LevelApertmentControl::scsIE() { return storySequence(Visit::ApartmentFromCity); }
Routine LevelApertmentControl::scsIE2() { return storySequence(Visit::ApartmentFromBasement); }

}  // namespace mc
