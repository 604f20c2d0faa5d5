#include "game/levels/laboratory/LevelLab.h"

#include "game/levels/laboratory/LightLabControl.h"

namespace mc {
namespace {
// The dialogue lists below store addresses of messages from this group, not copies. They need
// static storage, because the dialogue routine still reads them seconds after the list was built.
const Message kKeycardRequired{"Keycard required"};
const Message kKillTheMutants{"I better kill the mutants near this door first"};
const Message kLookAround{"I can find a way to the hospital here, I better take a look around first"};
const Message kResearcher{"Researcher"};
const Message kJohn{"John"};
const Message kWhoAreYou{"Who are you? How did you came here?"};
const Message kWeNeedToTalk{"We need to talk!"};
const Message kExperiment{
    "So this is the result of an experiment? You were experimenting on people on their deathbed from the hospital?"};
const Message kForHumanity{"I realize it seems unethical, we had to do it for the future of humanity"};
const Message kYouDestroyedIt{"The future of humanity? You destroyed humanity! Did you see outside?"};
const Message kTheKeyCard{
    "Sorry for what happened, I'm trying to fix this. You focus on saving your ex-wife! There is a door at the end of "
    "the sewer, you can reach the hospital by using the key card I gave you."};
// The line is written with two spaces after the speaker's separator.
const Message kYourExWife{
    " Your ex-wife helped us with this experiment while she worked at the hospital. He knows the inside of the "
    "hospital well, I'm sure he's still alive"};
const Message kMySon{"I'm not going to the hospital for my ex-wife, I'm going for my son Sergio"};

// The rooms' zones and their names, the same in every language.
constexpr std::pair<const char*, const char*> kRooms[] = {{"Room1", "LABORATORY"},
                                                          {"Room2", "CONTAINMENT ZONE"},
                                                          {"Room3", "CLEAN AREA"},
                                                          {"Room4", "REACTOR CONTAINMENT"},
                                                          {"Room5", "RESEARCH OFFICE"}};

// The on-screen controls the cinematic mode paints: element 0 and elements 5 to 25.
constexpr size_t kFirstControl = 5, kLastControl = 25;
}  // namespace

void LevelLab::describe(Schema<LevelLab>& s) {
    // The caption names are left out here, so they keep their defaults; the corridor level passes
    // nullptr instead to have no caption at all.
    describeLevel(s, {.message = "Sublitle",
                      .messageImage = "SublitleImage",
                      .shown = "SublitleImageTrue",
                      .hidden = "SublitleImageFalse",
                      .spawn = "pls"});
    // The strings are the names that the scene's data and buttons bind to. A renamed member or
    // handler must keep its string, odd spelling included, or the binding is lost.
    s.field("KeycardHand", &LevelLab::KeycardHand)
        .field("KeyPanelHand", &LevelLab::KeyPanelHand)
        .field("State12Hand", &LevelLab::State12Hand)
        .field("KeyPanelCollider", &LevelLab::KeyPanelCollider)
        .field("State11Collider", &LevelLab::State11Collider)
        .field("State12Collider", &LevelLab::State12Collider)
        .field("Keycard", &LevelLab::Keycard)
        .field("KeycardBool", &LevelLab::KeycardBool)
        .field("ReactorRoomKeyPanel", &LevelLab::ReactorRoomKeyPanel)
        .field("ReactorKeycardImage", &LevelLab::ReactorKeycardImage)
        .field("DoctorLevel10GO", &LevelLab::DoctorLevel10GO)
        .field("Doctorlevel11GO", &LevelLab::Doctorlevel11GO)
        .field("State10EndSound", &LevelLab::State10EndSound)
        .field("JohnSublitleColor", &LevelLab::JohnSublitleColor)
        .field("ResearchSublitleColor", &LevelLab::ResearchSublitleColor)
        .field("CutSceneCam", &LevelLab::CutSceneCam)
        .field("PlayerCam", &LevelLab::PlayerCam)
        .field("Guns", &LevelLab::Guns)
        .field("CinemaImage", &LevelLab::CinemaImage)
        .field("State11John", &LevelLab::State11John)
        .field("State11Research", &LevelLab::State11Research)
        .field("UiImage", &LevelLab::UiImage)
        .field("UiColorFalse", &LevelLab::UiColorFalse)
        .field("UiColorTrue", &LevelLab::UiColorTrue)
        .field("MermiTextGO", &LevelLab::MermiTextGO)
        .field("SarjorTextGO", &LevelLab::SarjorTextGO)
        .field("HealtTextGO", &LevelLab::HealtTextGO)
        .field("CinematicHidden", &LevelLab::CinematicHidden)
        .field("gps", &LevelLab::gps)
        .field("SsaoSetting", &LevelLab::SsaoSetting)
        .field("Level11Light", &LevelLab::Level11Light)
        .field("HospitalKeyImage", &LevelLab::HospitalKeyImage)
        .field("LLCS", &LevelLab::LLCS)
        .field("les", &LevelLab::les)
        .field("laps", &LevelLab::laps)
        .handler("KeycardVoid", &LevelLab::KeycardVoid)
        .handler("PanelsOffVoid", &LevelLab::PanelsOffVoid)
        .handler("KeyTableVoid", &LevelLab::KeyTableVoid)
        .handler("State12Void", &LevelLab::State12Void)
        .handler("State11CutSceneStartVoid", &LevelLab::State11CutSceneStartVoid)
        .handler("AkmCapsulePrefabFalseVoid", &LevelLab::AkmCapsulePrefabFalseVoid)
        .handler("PosisitonLabOffIE", &LevelLab::PosisitonLabOffIE)
        .handler("SublitleIE", &LevelLab::SublitleIE)
        .handler("scsIE", &LevelLab::scsIE)
        .handler("scsIE2", &LevelLab::scsIE2)
        .handler("State11CutSceneIE", &LevelLab::State11CutSceneIE);
}

void LevelLab::start() {
    // Beginning with an empty table keeps a repeated start from registering the same tags twice.
    zones = ZoneTable();
    zones.add({"DoorC", &KeycardHand});
    zones.add({"Door1", &KeyPanelHand});
    zones.add({"Door6", &State12Hand});
    // The room the player is in, named on the caption label as its sign reads.
    for (auto [tag, room] : kRooms) zones.add({tag, nullptr, [this] { return !inConversation_; }, room, true});
    startRoutine(PosisitonLabOffIE());
}

// The spawn component places the player until it is switched off; the exit's zone is built off so
// that it only appears once the player stands where the story put them.
Routine LevelLab::PosisitonLabOffIE() {
    co_await wait(0.1f);
    switchSpawnOff();
    setActive(State12Collider, true);
}

void LevelLab::onTriggerStay(const Contact& zone) {
    const std::string& tag = zone.tag();
    dispatchZone(tag);
    // The zone goes with its first step; the meeting is started once even if a second contact with
    // it is reported in that same step.
    // The meeting is state 10's: in state 11 the researcher has already been met, and walking
    // back into his room must not replay it (and load the laboratory again).
    if (tag == "Door9" && state() == Visit::LabFromCorridor && !meetingStarted_) {
        meetingStarted_ = true;
        setActive(State11Collider, false);
        startRoutine(scsIE());
    }
    if (tag == "Door7") state11SetUp();
}

void LevelLab::onTriggerExit(const Contact&) {
    zones.hideButtons();
    emptyCaption();
}

// Back in the laboratory after the meeting: the researcher of state 11 stands in his room, the
// keycard is already used and the wing door opens by itself.
void LevelLab::state11SetUp() {
    setActive(Doctorlevel11GO, true);
    setActive(Keycard, false);
    KeycardBool = true;
    if (LLCS) LLCS->FirstDoctorDoorBool = true;
    // Lights 0 and 1 go on, lights 2, 3 and 4 go off. A shorter list is handled as far as it
    // reaches, and entries past the fifth are left alone.
    for (size_t i = 0; i < Level11Light.size() && i < 5; ++i) setActive(Level11Light[i], i < 2);
}

void LevelLab::KeycardVoid() {
    KeycardBool = true;
    reactorKeycard().take({Keycard, KeycardHand});
}

void LevelLab::PanelsOffVoid() { reactorKeycard().close(); }

void LevelLab::KeyTableVoid() {
    // The missing card is reported before the mutants, so a player who lacks both hears about the
    // card first. A refusal returns before anything changes and the panel can be tried again.
    // Without a les reference the mutant check counts as passed.
    if (!KeycardBool) return refuse(kKeycardRequired);
    if (les && les->engel) return refuse(kKillTheMutants);
    if (LLCS) LLCS->FirstDoctorDoorBool = true;
    setActive(KeyPanelCollider, false);
    if (LLCS) setAnimatorBool(LLCS->DoctorDoorFirst, "docfirsopen", true);
    // The button is hidden here directly, without waiting for the player to leave the zone whose
    // collider has just been switched off.
    setActive(KeyPanelHand, false);
    setActive(DoctorLevel10GO, true);
}

void LevelLab::State12Void() {
    if (state() == Visit::LabFromCorridor) return refuse(kLookAround);
    if (state() == Visit::LabWithResearcher) leaveStory(Visit::LabWithResearcher);
}

void LevelLab::AkmCapsulePrefabFalseVoid() { setSwitchedOn(laps.get(), false); }

Routine LevelLab::SublitleIE() { return clearMessageAfter(6.0f); }

// The meeting: two lines, then the row of state 10 (the mirrors on, the loading panel, state 11
// and the laboratory loaded again a second later).
Routine LevelLab::scsIE() {
    holdPlayerUntilUnload();
    co_await wait(0.1f);
    std::vector<DialogueLine> lines = {
        {&kResearcher, &kWhoAreYou, ResearchSublitleColor, 5.0f, 1.0f},
        {&kJohn, &kWeNeedToTalk, JohnSublitleColor, 4.0f, 1.0f},
    };
    float seconds = dialogueSeconds(lines);
    startRoutine(playDialogue(messageText, messageImage, languageFlags, std::move(lines), shownColor, hiddenColor));
    co_await wait(seconds);
    setActive(State10EndSound, true);
    leaveStory(Visit::LabFromCorridor);
}

Routine LevelLab::scsIE2() { return storySequence(Visit::LabWithResearcher); }

void LevelLab::State11CutSceneStartVoid() {
    if (state() == Visit::LabWithResearcher) startRoutine(State11CutSceneIE());
}

// Builds a fresh rig from the scene's fields on each call. The caller has to keep the returned
// object from enter() to leave(), as a second call would give a rig that has not entered anything.
CinematicRig LevelLab::cinematicRig() {
    CinematicRig rig;
    rig.cutsceneCamera = CutSceneCam;
    rig.playerCamera = PlayerCam;
    // The weapons leave at the first line's end, not with the camera.
    rig.counters = {MermiTextGO, SarjorTextGO, HealtTextGO};
    rig.hiddenObjects = CinematicHidden;
    rig.hidden = UiColorFalse;
    if (!UiImage.empty()) rig.controls.push_back(UiImage[0]);
    // Elements 1 to 4 are skipped, so the positions in the rig differ from those in UiImage: with
    // a full list element 5 becomes control 1 and element 25 becomes control 21, 22 controls in
    // all.
    for (size_t i = kFirstControl; i <= kLastControl && i < UiImage.size(); ++i) rig.controls.push_back(UiImage[i]);
    return rig;
}

void LevelLab::paintControls(size_t element, size_t colour) {
    // An element or colour beyond its list, or an empty reference, is passed over silently, so
    // callers may loop over the full range without checking the scene's lists.
    if (element < UiImage.size() && colour < UiColorTrue.size() && UiImage[element])
        UiImage[element]->color = UiColorTrue[colour];
}

Routine LevelLab::State11CutSceneIE() {
    co_await wait(0.01f);
    // The rig lives in the routine's own frame, so the same object is still there for leave()
    // after all the waits between.
    CinematicRig rig = cinematicRig();
    rig.enter();
    // The flag is set before the caption is emptied. The room zones ask for it on each step, and
    // without it the next step would write the room's name back over the conversation.
    inConversation_ = true;
    emptyCaption();
    // The ambient occlusion of the cutscene camera follows the stored mode: off unless it is on.
    if (gps && (gps->SsaoInt == 0 || gps->SsaoInt == 2)) setSwitchedOn(SsaoSetting.get(), false);
    setActive(State11John, true);
    setActive(State11Research, true);
    setActive(CinemaImage, true);
    co_await wait(0.5f);

    std::vector<DialogueLine> lines = {
        {&kJohn, &kExperiment, JohnSublitleColor, 7.5f, 0.1f},
        {&kResearcher, &kForHumanity, ResearchSublitleColor, 7.0f, 0.5f},
        {&kJohn, &kYouDestroyedIt, JohnSublitleColor, 4.0f, 0.1f},
        {&kResearcher, &kTheKeyCard, ResearchSublitleColor, 10.0f, 0.2f},
        {&kResearcher, &kYourExWife, ResearchSublitleColor, 8.0f, 0.5f},
        {&kJohn, &kMySon, JohnSublitleColor, 5.0f, 0.1f},
    };
    float seconds = dialogueSeconds(lines);
    // Read before the move below for the same reason as the total length.
    float firstLine = lines.front().waitSeconds;
    startRoutine(playDialogue(messageText, messageImage, languageFlags, std::move(lines), shownColor, hiddenColor));
    co_await wait(firstLine);
    setActive(Guns, false);
    // The two waits add up to the full length, so taking the weapons away in between does not make
    // the conversation longer.
    co_await wait(seconds - firstLine);

    rig.leave();
    // From the next physics step in a room zone the room's name may appear on the caption again.
    inConversation_ = false;
    setActive(Guns, true);
    setActive(State11John, false);
    setActive(CinemaImage, false);
    // The controls' colours as the scene gives them.
    paintControls(0, 0);
    // Six colours serve 22 controls: elements 5, 6 and 7 take colours 1, 2 and 3, elements 8 to 24
    // share colour 4, and element 25 takes colour 5. Colour 0 has gone to element 0 above. A
    // change to kLastControl moves the element that gets colour 5.
    for (size_t i = kFirstControl; i <= kLastControl; ++i)
        paintControls(i, i <= 7 ? i - 4 : (i < kLastControl ? 4 : 5));
    setActive(HospitalKeyImage, true);
}

}  // namespace mc
