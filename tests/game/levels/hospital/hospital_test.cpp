// The hospital's scripts on its two floors as shipped: where each story state puts the player and
// what its spawn row changes, the refusals with their backgrounds and clearing, the floor names
// shown once per change of floor, the releases by state, the doctor's door guard, the state-16
// set-up, and the reunion's timeline to the reload in state 16 with the sawn-off shotgun stored.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/ui_components.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/core/PauseGAME.h"
#include "game/levels/LevelE.h"
#include "game/levels/hospital/CutSceneFade.h"
#include "game/levels/hospital/LevelHospital1.h"
#include "game/levels/hospital/LevelHospital2.h"
#include "game/levels/hospital/LightHospital1Control.h"
#include "game/levels/hospital/LightHospital2.h"
#include "game/levels/story_catalogue.h"
#include "support/world_fixture.h"

namespace mc::test {
namespace {

// The two names serve twice: enter loads a floor by them, and the tests compare scene().name()
// with them to see that a change of floor or a reload ended where it should.
constexpr const char* kGround = "9Hastahane 1";
constexpr const char* kUpper = "10HastahaneUstKAT 1";

// Base of the floor tests. Nobody walks or clicks here: a test enters a floor in a story state,
// calls the scripts' trigger and button handlers directly, lets frames pass and reads the outcome
// from scene objects, the HUD and the store. The accessors look their object up on each call, so
// they answer for the scene now loaded even after enter has run again.
struct Hospital : WorldFixture {
    // The story state goes into the store before the load, so that it is already there when the
    // floor starts. The 20 frames are a third of a second at the 60 frames per second that
    // seconds() counts with.
    void enter(const char* scene, int storyState) {
        useGameContent();
        store->setInt("sn", storyState);
        for (const char* next : {"6Sewer"}) addEmptyScene(next);
        // ASSERT_TRUE needs a function that returns void, and on a failed load it leaves just this
        // helper; the calling test goes on.
        ASSERT_TRUE(runtime->scenes().loadNow(scene)) << runtime->scenes().lastError();
        frames(20);                                              // past the start-up sequences
        component<PauseGAME>("Rig/Systems").LoadPanelOffVoid();  // play begins
    }
    // Reads the object's own switch and not its parents'. A path that finds nothing records a
    // failure and answers false, so an EXPECT_FALSE on a misspelt path does not pass unnoticed.
    bool active(const std::string& path) {
        GameObject* o = scene().find(path);
        EXPECT_TRUE(o) << path;
        return o && o->activeSelf();
    }
    // Stands in for the player touching a zone: the handler gets the zone's object and a null
    // second member, without moving the body there.
    Contact zone(const std::string& path) { return Contact{scene().find(path), nullptr}; }
    std::string message() { return component<Text>("Rig/HUD/Message").text; }
    Color messageBackground() { return component<UiImage>("Rig/HUD/Message").color; }
    std::string caption() { return component<Text>("Rig/HUD/Caption").text; }
    Vec3 body() { return scene().find("Rig/Player/Body")->transform.position(); }
    // The scripts of both floors are looked up on the same body object. ground() and
    // groundLights() belong to kGround, upper() and upperLights() to kUpper, so call them after
    // entering that floor.
    LevelHospital1& ground() { return component<LevelHospital1>("Rig/Player/Body"); }
    LightHospital1Control& groundLights() { return component<LightHospital1Control>("Rig/Player/Body"); }
    LevelHospital2& upper() { return component<LevelHospital2>("Rig/Player/Body"); }
    LightHospital2& upperLights() { return component<LightHospital2>("Rig/Player/Body"); }
    // The 0.5 rounds to the nearest frame; the cast alone would lose a frame whenever the float
    // product falls just short of a whole number. 5.9 s gives 354 frames and 0.2 s gives 12.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

// Walks each floor through its two story states with a fresh load per case. What differs between
// the states is written as a comparison with c.state, so one line checks both the state that has
// the thing and the state that lacks it.
TEST_F(Hospital, EachStatePutsThePlayerAtItsSpawnWithItsRow) {
    struct Case {
        const char* scene;
        int state;
        Vec3 at;
    };
    // The expected position is read from the story catalogue, so a spawn moved there moves the
    // expectation with it.
    auto at = [](int state, const char* spawn) { return storySpawnPoint(state, spawn)->position; };
    for (const Case& c :
         {Case{kGround, 14, at(14, "PositionHospital")}, Case{kGround, 17, at(17, "PositionHospital")},
          Case{kUpper, 15, at(15, "PositionHospitaUstKat")}, Case{kUpper, 16, at(16, "PositionHospitaUstKat")}}) {
        SCOPED_TRACE(c.state);
        enter(c.scene, c.state);
        EXPECT_NEAR(body().x, c.at.x, 0.05f);
        // Height gets a wider margin than the two horizontal axes, 0.15 against 0.05.
        EXPECT_NEAR(body().y, c.at.y, 0.15f);
        EXPECT_NEAR(body().z, c.at.z, 0.05f);
        // Wrapped in std::string so that the text is compared and not the two pointers.
        if (std::string(c.scene) == kGround) {
            // The key goes, the hall is lit and the ammunition is gone only on the way back.
            EXPECT_EQ(active("Hospital/Key"), c.state == 14);
            EXPECT_EQ(active("Hospital/Bullets"), c.state == 14);
            EXPECT_EQ(active("Hospital/Lights/StairHall"), c.state == 17);
            EXPECT_EQ(active("Hospital/Lights/Corridor2"), c.state == 17);
            if (c.state == 14) {
                // The entrance mutant wakes as play begins: it must come from in front, not from behind.
                Vec3 ahead = scene().find("Rig/Player/Body")->transform.forward();
                Vec3 to = scene().find("Hospital/Mutants/GirisZombie")->transform.position() - body();
                // Height is dropped from the direction to the mutant before it is normalised. A
                // dot product of 0.9 then allows roughly 26 degrees to either side of the player's
                // heading.
                to.y = 0.0f;
                EXPECT_GT(dot(ahead, to.normalized()), 0.9f) << "the morgue's mutant is ahead of the arriving player";
            }
            // The key's panel and icon, built showing, are hidden in every state.
            EXPECT_FALSE(active("HospitalUI/UstKeyPanel"));
            EXPECT_FALSE(active("HospitalUI/UstKatKeyImage"));
        } else {
            EXPECT_EQ(active("Hospital/bullets"), c.state == 15);
            // A state-16 visit starts with the way back lit and the doctor's lamp out.
            EXPECT_EQ(active("Hospital/Lights/DoctorCorridorLight"), c.state == 16);
            EXPECT_EQ(active("Hospital/Lights/DoctorSickRoom2Light"), c.state == 16);
            EXPECT_EQ(active("Hospital/Lights/DoctorRoomLight"), c.state == 15);
            EXPECT_EQ(active("Hospital/Lights/GirisLight"), c.state == 15);
            Vec3 ahead = scene().find("Rig/Player/Body")->transform.forward();
            if (c.state == 16) {
                // For a unit vector, x within 0.01 of -1 means a heading within about 8 degrees of
                // the negative x axis.
                EXPECT_NEAR(ahead.x, -1.0f, 1e-2) << "facing -90 degrees looks out of the room's depth";
            }
        }
    }
}

// Every premature use is a refusal cleared after 6 s, and changes nothing else.
TEST_F(Hospital, TheGroundFloorRefusesTheStairsWithoutTheKeyAndTheExitUntilTheWayBack) {
    // Each case names its handler by member pointer, so one loop can call different refusals
    // exactly as a button would, without a trigger first.
    struct Case {
        int state;
        void (LevelHospital1::*handler)();
        const char* answer;
    };
    for (const Case& c : {Case{14, &LevelHospital1::DoorVoid, "Key required"},
                          Case{17, &LevelHospital1::DoorVoid, "Key required"},  // the key is gone by then
                          Case{14, &LevelHospital1::state18Void, "I better check this floor"}}) {
        SCOPED_TRACE(c.answer);
        enter(kGround, c.state);
        // Without this precondition a handler might take its success path and the refusal would
        // not be what is tested.
        ASSERT_FALSE(ground().KeyBool);
        (ground().*c.handler)();
        EXPECT_EQ(message(), c.answer);
        EXPECT_GT(messageBackground().a, 0.5f) << "written on the shown background";
        // The two waits bracket the clearing: after 354 frames the text must still stand, and 12
        // frames later, at 6.1 s, both the text and its background must be gone.
        seconds(5.9f);
        EXPECT_EQ(message(), c.answer);
        seconds(0.2f);
        EXPECT_EQ(message(), "");
        EXPECT_FLOAT_EQ(messageBackground().a, 0.0f);
        EXPECT_EQ(store->getInt("sn", 0), c.state);
    }
}

// Follows the key from its zone to the next floor: the trigger shows the hand, KeyVoid takes the
// key and sets KeyBool, PanelOffVoid closes the panel, and DoorVoid, which refuses while KeyBool
// is false, now starts the load.
TEST_F(Hospital, TheKeyIsTakenWithItsZoneAndOpensTheStairsUp) {
    enter(kGround, 14);
    ground().onTriggerStay(zone("Hospital/Key/Zone"));
    EXPECT_TRUE(active("HospitalUI/Hands/KeyHand"));
    ground().KeyVoid();
    EXPECT_TRUE(ground().KeyBool);
    EXPECT_FALSE(active("Hospital/Key"));
    // activeInHierarchy counts the parents too. active() would read the zone's own switch, which
    // need not change when the key above it is switched off.
    EXPECT_FALSE(scene().find("Hospital/Key/Zone")->activeInHierarchy()) << "the key's button goes with its zone";
    EXPECT_TRUE(active("HospitalUI/UstKeyPanel"));
    EXPECT_TRUE(active("HospitalUI/UstKatKeyImage"));
    ground().PanelOffVoid();
    // Closing the panel must leave the icon on; the two were shown together but go separately.
    EXPECT_FALSE(active("HospitalUI/UstKeyPanel"));
    EXPECT_TRUE(active("HospitalUI/UstKatKeyImage"));
    ground().DoorVoid();
    EXPECT_TRUE(active("Rig/Menus/LoadingPanel"));
    // The loading panel shows at once, while the stored state and the new scene are checked a
    // second later.
    seconds(1.0f);
    EXPECT_EQ(store->getInt("sn", 0), 15);
    EXPECT_EQ(scene().name(), kUpper);
}

// Entering a floor's zone arms the other floor's name, so each shows once per change of floor.
TEST_F(Hospital, TheFloorNamesShowOncePerChangeOfFloor) {
    // The visits run Light2, Light3, Light3, Light2. The first arms the 1st floor's name, the
    // second shows it and arms the ground floor's, the third finds its own name already spent, and
    // the fourth shows the ground floor's name.
    enter(kGround, 17);
    LightHospital1Control& lights = groundLights();
    lights.onTriggerStay(zone("Hospital/Zones/Light2"));
    EXPECT_EQ(caption(), "") << "nothing armed the ground floor's name yet";
    lights.onTriggerStay(zone("Hospital/Zones/Light3"));
    EXPECT_EQ(caption(), "1st Floor");
    // The first caption has to be gone before the zone is entered again; otherwise an empty
    // caption could not prove that the second visit wrote nothing.
    seconds(6.1f);
    EXPECT_EQ(caption(), "");
    lights.onTriggerStay(zone("Hospital/Zones/Light3"));
    EXPECT_EQ(caption(), "") << "once per change of floor";
    lights.onTriggerStay(zone("Hospital/Zones/Light2"));
    EXPECT_EQ(caption(), "Ground floor");
    // Showing the ground floor's name has used up its flag, and the same visit has put up the flag
    // of the 1st floor for the next climb.
    EXPECT_FALSE(lights.actionzeminbool);
    EXPECT_TRUE(lights.action1katbool);
}

// State 17 is the counter-check: the same three zones are entered and Z0 to Z5 must all stay off.
// The checks after the loop need released mutants, so they run for state 14 alone.
TEST_F(Hospital, GroundFloorReleasesHappenInState14OnlyAndOnce) {
    for (int state : {14, 17}) {
        SCOPED_TRACE(state);
        enter(kGround, state);
        LightHospital1Control& lights = groundLights();
        for (const char* z : {"Light2", "Light4", "Light7"})
            lights.onTriggerStay(zone(std::string("Hospital/Zones/") + z));
        // The six mutants are checked after all three zones have been entered, so this does not
        // tell which zone releases which.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(active("Hospital/Mutants/Z" + std::to_string(i)), state == 14) << i;
        if (state != 14) continue;
        // Released once: a mutant switched off again stays off on the next visit to its zone.
        scene().find("Hospital/Mutants/Z0")->setActive(false);
        lights.onTriggerStay(zone("Hospital/Zones/Light2"));
        EXPECT_FALSE(active("Hospital/Mutants/Z0"));
        // The lights of the zone: entering corridor 4 leaves only its light on around it.
        lights.onTriggerStay(zone("Hospital/Zones/Light8"));
        EXPECT_TRUE(active("Hospital/Lights/Corridor4"));
        for (const char* off : {"SickRoom2", "Corridor2", "SickRoom3", "Corridor1"})
            EXPECT_FALSE(active(std::string("Hospital/Lights/") + off)) << off;
    }
}

TEST_F(Hospital, TheStairsDownAnswerInState15WithoutRepaintingTheBackground) {
    enter(kUpper, 15);
    // Alpha 0 here and again after the answer shows that State17Void writes its text without
    // touching the background, unlike the ground floor's refusals, which raise alpha above 0.5.
    ASSERT_FLOAT_EQ(messageBackground().a, 0.0f);
    upper().State17Void();
    EXPECT_EQ(message(), "I better check this floor");
    EXPECT_FLOAT_EQ(messageBackground().a, 0.0f);
    seconds(6.1f);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(store->getInt("sn", 0), 15);
}

// The three doors are tried in one visit to the floor. For each, the zone shows a hand, the
// handler sets the done flag and the hinge's parameter and hides the hand, and a second stay in
// the zone must not bring the hand back.
TEST_F(Hospital, EachDoorOpensOnceWithItsSoundAndTheLockedOnesRefuse) {
    enter(kUpper, 15);
    struct Case {
        const char* zone;
        const char* hand;
        void (LevelHospital2::*handler)();
        const char* hinge;
        const char* parameter;
        bool LevelHospital2::*done;
    };
    for (const Case& c : {Case{"Hospital/DoctorGate/Zone", "DoctorGateDoorHand", &LevelHospital2::DoctorGateVoid,
                               "Hospital/DoctorGate/Hinge", "DGO", &LevelHospital2::gatedoorbool},
                          Case{"Hospital/AraDoor/Zone", "DoctorAraCorridorDoorHand", &LevelHospital2::AraDoorVoid,
                               "Hospital/AraDoor/Hinge", "ADO", &LevelHospital2::aradoorbool},
                          Case{"Hospital/SickRoomDoor/Zone", "SickRoomDoorHand", &LevelHospital2::SickRoomDoorVoid,
                               "Hospital/SickRoomDoor/Hinge", "SDO", &LevelHospital2::sickroomdoorbool}}) {
        SCOPED_TRACE(c.parameter);
        std::string hand = std::string("UpperUI/Hands/") + c.hand;
        upper().onTriggerStay(zone(c.zone));
        EXPECT_TRUE(active(hand));
        (upper().*c.handler)();
        EXPECT_TRUE(upper().*c.done);
        EXPECT_TRUE(component<Animator>(c.hinge).GetBool(c.parameter));
        EXPECT_FALSE(active(hand));
        upper().onTriggerStay(zone(c.zone));
        EXPECT_FALSE(active(hand)) << "an open door is not offered again";
        // Leaves the zone before the next door is tried, as a player walking on would.
        upper().onTriggerExit(zone(c.zone));
    }
    upper().onTriggerStay(zone("Hospital/Locked0/Zone"));
    EXPECT_TRUE(active("UpperUI/Hands/ClosedDoorHand"));
    upper().ClosedDoorVoid();
    EXPECT_FALSE(active("UpperUI/Hands/ClosedDoorHand"));
    EXPECT_EQ(message(), "LOCKED");
    seconds(6.1f);
    EXPECT_EQ(message(), "");
}

// The guard's answer is what a living mutant in its zone says; the door opens once it is clear.
TEST_F(Hospital, TheDoctorsDoorRefusesWhileAMutantStandsAtItAndThenStartsTheReunion) {
    enter(kUpper, 15);
    GameObject* guardMutant = scene().find("Hospital/Mutants/Z06");
    // Switched on by hand to put it at the door; in play it is released by zone Light7 in state
    // 15. The frames that follow give the guard time to notice it.
    guardMutant->setActive(true);
    frames(3);
    ASSERT_TRUE(component<LevelE>("Hospital/DoctorGuard").engel) << "the mutant stands in the guard's zone";
    upper().onTriggerStay(zone("Hospital/DoctorDoor/Zone"));
    EXPECT_TRUE(active("UpperUI/Hands/DoctorDoorHand"));
    upper().DoctorDoorVoid();
    EXPECT_EQ(message(), "I better kill the mutants near this door first");
    EXPECT_GT(messageBackground().a, 0.5f);
    EXPECT_FALSE(upper().doctordoorbool);
    // A few frames are let pass so that a reunion wrongly started by the refused attempt would
    // show its camera by now.
    frames(3);
    EXPECT_FALSE(active("Hospital/CutSceneCam"));

    // Switching the mutant off is enough to clear the guard, which again gets three frames to
    // catch up.
    guardMutant->setActive(false);
    frames(3);
    ASSERT_FALSE(component<LevelE>("Hospital/DoctorGuard").engel);
    upper().DoctorDoorVoid();
    EXPECT_TRUE(upper().doctordoorbool);
    EXPECT_TRUE(component<Animator>("Hospital/DoctorDoor/Hinge").GetBool("DDO"));
    frames(2);
    EXPECT_TRUE(active("Hospital/CutSceneCam"));
    EXPECT_TRUE(active("Hospital/Mywife"));
    // The refusal goes with the view, and its clearing, due 6 s after it, spares the first line.
    EXPECT_EQ(message(), "");
    seconds(3.2f);
    EXPECT_EQ(message(), "FEMALE VOICE: Don't move");
    // The refusal came 6 frames before the door opened. With 2, 192 and 168 frames since, 368
    // frames or about 6.1 s have passed, so its 6 s clearing has fallen due while the line is up.
    seconds(2.8f);
    EXPECT_EQ(message(), "FEMALE VOICE: Don't move") << "6 s after the refusal the line still shows";
}

TEST_F(Hospital, State16OpensTheFourDoorsAndNeverOffersTheDoctorsDoor) {
    enter(kUpper, 16);
    upper().State17DoorsOpening();
    // The parameters are the ones the door handlers set in state 15; here a single call must set
    // all four.
    for (auto [hinge, parameter] : {std::pair{"Hospital/DoctorGate/Hinge", "DGO"},
                                    {"Hospital/AraDoor/Hinge", "ADO"},
                                    {"Hospital/DoctorDoor/Hinge", "DDO"},
                                    {"Hospital/SickRoomDoor/Hinge", "SDO"}})
        EXPECT_TRUE(component<Animator>(hinge).GetBool(parameter)) << hinge;
    upper().onTriggerStay(zone("Hospital/DoctorDoor/Zone"));
    EXPECT_FALSE(active("UpperUI/Hands/DoctorDoorHand"));
    // In state 15 the same handler leaves the doors shut.
    enter(kUpper, 15);
    upper().State17DoorsOpening();
    EXPECT_FALSE(component<Animator>("Hospital/DoctorDoor/Hinge").GetBool("DDO"));
}

// Zones can release different mutants in different states: Light7 lets out number 6 in state 15
// and number 10 in state 16, and Light1 lets out 0 and 1 in state 15 but none in state 16.
TEST_F(Hospital, UpperFloorReleasesFollowTheStateAndTheCorridorNamesComeBackAfterTheHall) {
    struct Case {
        int state;
        const char* zone;
        std::vector<int> released;
    };
    for (const Case& c : {Case{15, "Light1", {0, 1}}, Case{15, "Light7", {6}}, Case{15, "Light9", {7, 8}},
                          Case{16, "Light7", {10}}, Case{16, "Light8", {9}}, Case{16, "Light1", {}}}) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.zone);
        enter(kUpper, c.state);
        upperLights().onTriggerStay(zone(std::string("Hospital/Zones/") + c.zone));
        // All eleven mutants are compared, so a zone that releases one too many fails as surely as
        // one that releases too few.
        for (int i = 0; i < 11; ++i) {
            bool expected = std::find(c.released.begin(), c.released.end(), i) != c.released.end();
            char name[32];
            // Numbers are padded to two digits on this floor, so 6 becomes Z06, while the ground
            // floor's are plain Z0 to Z5.
            std::snprintf(name, sizeof name, "Hospital/Mutants/Z%02d", i);
            EXPECT_EQ(active(name), expected) << name;
        }
    }
    // Entered afresh because the last case left the floor in state 16 with its zone already
    // visited.
    enter(kUpper, 15);
    LightHospital2& lights = upperLights();
    lights.onTriggerStay(zone("Hospital/Zones/Light1"));
    EXPECT_EQ(caption(), "Patients Room Corridor");
    seconds(5.1f);
    EXPECT_EQ(caption(), "");
    lights.onTriggerStay(zone("Hospital/Zones/Light1"));
    EXPECT_EQ(caption(), "");
    // A second visit to Light1 alone showed nothing, so the caption that follows can be put down
    // to Light12.
    lights.onTriggerStay(zone("Hospital/Zones/Light12"));
    lights.onTriggerStay(zone("Hospital/Zones/Light1"));
    EXPECT_EQ(caption(), "Patients Room Corridor") << "the hall armed it again";
}

// The reunion from the door to the reload: lines at their times in their speakers' colours, what
// happens between them, and the state and weapon it stores.
TEST_F(Hospital, TheReunionPlaysItsLinesInOrderAndReloadsTheFloorInState16) {
    enter(kUpper, 15);
    LevelHospital2& level = upper();
    // The colours are copied, and the table below points at the copies, because the reload at the
    // end replaces the scene that level belongs to. For the same reason level is not used after
    // the door opens.
    const Color wife = level.SublitleColorMyWife, john = level.SublitleColorJohn;
    level.DoctorDoorVoid();
    // A null color marks a moment with no line showing, where the text colour is not compared.
    struct Moment {
        float at;  // seconds since the door opened
        const char* line;
        const Color* color;
    };
    const Moment moments[] = {
        {3.0f, "FEMALE VOICE: Don't move", &wife},
        {6.8f, "", nullptr},  // the gap after the first line
        {7.4f, "JOHN: I just...", &john},
        {25.0f, "JOHN: Dixie?", &john},
        {29.5f, "JOHN: Dixie, you're alive...  Where is my son Sergio?", &john},
        {33.0f,
         "DIXIE: Our son is not with me, I couldn't pick him up from school. The cops wouldn't let us out and and "
         "I...",
         &wife},
        {77.0f, "", nullptr},  // he walks away
        {81.0f, "DIXIE: Hey John, I'm so sorry", &wife},
        {108.0f,
         "JOHN: Diego and Sergio are my children too. I'm going to find Sergio not just because you said it, but "
         "because I'm his father.",
         &john},
        {114.0f, "", nullptr},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        // Times in the table count from the door and must ascend, since the wait is the difference
        // to the row before: 3.0, then 3.8, then 0.6 s. They are in tenths of a second, 6 frames
        // each, so rounding does not build up.
        seconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(message(), m.line);
        if (m.color) {
            EXPECT_EQ(component<Text>("Rig/HUD/Message").color, *m.color);
        }
        if (m.at == 3.0f) {
            EXPECT_FALSE(active("Rig/Player/Body/Pivot/Camera/WeaponHolder"));
            EXPECT_FALSE(component<FpsPrefapSelectWeapan>("Rig/Systems").enabled()) << "switched off at the first line";
            // Each default is the opposite of the expected value, so a key that was not written
            // fails the check: sos would read 0 and ds would read 1.
            EXPECT_EQ(store->getInt("sos", 0), 1) << "the sawn-off was stored while the mirror was on";
            EXPECT_EQ(store->getInt("ds", 1), 0);
            EXPECT_TRUE(active("Hospital/CutSceneSounds/CutSceneBackgroundMusic2"));
        }
        if (m.at == 33.0f) {
            EXPECT_TRUE(component<Animator>("Hospital/Mywife").GetBool("Injured"));
        }
        if (m.at == 77.0f) {
            EXPECT_TRUE(active("Hospital/CutSceneSounds/CutSceneFootStepSoundGo"));
        }
        if (m.at == 81.0f) {
            Vec3 turned = scene().find("Hospital/Mywife")->transform.rotation().toEulerDegrees();
            EXPECT_NEAR(turned.y, -22.812f, 0.05f);
        }
        if (m.at == 108.0f) {
            EXPECT_TRUE(active("UpperUI/SergioPhoto"));
        }
    }
    seconds(1.0f);
    EXPECT_TRUE(component<Animator>("UpperUI/Fade").GetBool("karar"));
    EXPECT_GT(component<CutSceneFade>("UpperUI/Fade").darkness(), 0.9f);
    // At 115 s the screen is already dark but the story state must still be the old one; it
    // changes by 119 s, and the reload gets another 30 frames.
    EXPECT_EQ(store->getInt("sn", 0), 15);
    seconds(4.0f);  // footsteps 3.5 s, then the row's waits
    EXPECT_EQ(store->getInt("sn", 0), 16);
    frames(30);
    EXPECT_EQ(scene().name(), kUpper);
    // Looked up afresh after the reload, this ties the weapon stored at 3 s to what the new floor
    // starts with.
    EXPECT_EQ(component<FpsPrefapSelectWeapan>("Rig/Systems").Sawoff, 1)
        << "the reloaded floor starts with the sawn-off";
    EXPECT_FALSE(active("Hospital/CutSceneCam")) << "the reloaded scene starts normally";
}

}  // namespace
}  // namespace mc::test
