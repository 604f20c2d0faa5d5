// The laboratory's scripts on the smallest scene that wires them: the capsule's code rules and the
// rifle's stored state across visits, the wing door's key panel and its refusals, the meeting in
// the researcher's room in any state, the exit by state, the lighting zones' doors and releases,
// the state-11 conversation's cinematic mode and ambient occlusion, and the spawn rows.
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/render/scene_render.h"
#include "game/core/FpsPrefapSelectWeapan.h"
#include "game/core/LabAkmPerefap.h"
#include "game/core/holds.h"
#include "game/levels/LevelE.h"
#include "game/levels/laboratory/LabPasswordPanelontrol.h"
#include "game/levels/laboratory/LevelLab.h"
#include "game/levels/laboratory/LightLabControl.h"
#include "game/levels/laboratory/PositionLab.h"
#include "game/levels/story_catalogue.h"
#include "game/settings/GraphicPrefps.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

using nlohmann::json;

// Writes "active" only for an object that starts off; objects without the key are on, as the
// tests' use of "Player" or "Akm" expects.
json named(const std::string& name, bool active = true, json components = json::array()) {
    json o = {{"name", name}, {"components", components}};
    if (!active) o["active"] = false;
    return o;
}

// The active flag goes to the children, not to the parent, which stays on. The tests read
// activeSelf(), so a child's own switch is what they see.
json group(const std::string& name, const std::vector<std::string>& children, bool active) {
    json kids = json::array();
    for (const std::string& c : children) kids.push_back(named(c, active));
    return {{"name", name}, {"children", kids}};
}

// Joins a parent and its children into reference paths in the given order: "Lights" with W0 and W1
// gives "Lights/W0", "Lights/W1". Order matters where a script addresses an array by position, as
// with Level11Light.
json paths(const std::string& parent, const std::vector<std::string>& children) {
    json out = json::array();
    for (const std::string& c : children) out.push_back(parent + "/" + c);
    return out;
}

// Each entry serves as both object name and tag, so zone("Door9") finds by path the object whose
// tag the scripts test.
const std::vector<std::string> kZoneTags = {"DoorC",  "Door1",  "Door9",  "Door7",  "Door6",   "s20",
                                            "Door2",  "Light1", "Light2", "Light3", "Light4",  "Light5",
                                            "Light6", "Light7", "Light8", "Light9", "Light10", "Room2"};
// The first six are wired one by one to LightLabControl. W0 to W4 form the Level11Light array of
// LevelLab and are read back in the same order as a string of digits.
const std::vector<std::string> kLights = {"Giris", "Bio", "Virus", "CorGiris", "Computer", "Boss",
                                          "W0",    "W1",  "W2",    "W3",       "W4"};

std::string labScene() {
    json zones = json::array();
    // As the laboratory builds them: the exit, the state-11 set-up and the rifle's zone start off.
    for (const std::string& t : kZoneTags)
        zones.push_back({{"name", t}, {"tag", t}, {"active", t != "Door6" && t != "Door7" && t != "Door2"}});
    json label = json::array({{{"type", "Text"}}, {{"type", "Image"}}});
    // One Systems object carries the components that scs, DNS, gps and fpsw refer to, and one
    // Label serves as both subtitle text and subtitle image, which is why message() needs to read
    // a single object. Control fills the first and the last place of UiImage, so both colours of
    // UiColorTrue end up on the same image.
    json objects = {
        named("Systems", true,
              {{{"type", "DilNumber"}, {"English", 1}},
               {{"type", "StatesControl"}},
               {{"type", "GraphicPrefps"}},
               {{"type", "FpsPrefapSelectWeapan"}}}),
        named("Player"),
        named("Label", true, label),
        named("Caption", true, label),
        group("Hands", {"Keycard", "KeyPanel", "Exit", "Capsule", "Rifle"}, false),
        {{"name", "Zones"}, {"children", zones}},
        named("Guard", true, {{{"type", "LevelE"}}}),
        named("BioDoor", true, {{{"type", "Animator"}, {"bools", {"bioopen"}}}}),
        named("CleanDoor", true, {{{"type", "Animator"}, {"bools", {"cleopen"}}}}),
        named("WingDoor", true, {{{"type", "Animator"}, {"bools", {"docfirsopen"}}}}),
        named("InnerDoor", true, {{{"type", "Animator"}, {"bools", {"docendopen"}}}}),
        named("CapsuleDoor", true, {{{"type", "Animator"}, {"bools", {"CapsulOpen"}}}}),
        named("Akm"),
        group("Lights", kLights, false),
        group("Mutants", {"Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "S0", "S1", "S2"}, false),
        group("Panels", {"KeyPanel", "KeyIcon", "HospitalIcon", "HospitalPanel", "AkmPanel", "PasswordPanel"}, false),
        group("People", {"Doctor10", "Doctor11", "EndSound", "John", "Research", "Cinema", "Counter"}, false),
        named("Keycard"),
        named("Guns"),
        named("Hud"),
        named("HudOff", false),
        named("CutCam", false, {{{"type", "AmbientOcclusion"}}}),
        named("Cam", true, {{{"type", "Camera"}}}),
        named("Control", true, {{{"type", "Image"}, {"color", {0.5, 0.5, 0.5, 0.5}}}}),
        {{"name", "Loading"}, {"active", false}, {"children", {named("Text", true, {{{"type", "Text"}}})}}},
        named("Scripts", true,
              {{{"type", "PositionLab"},
                {"scs", "Systems"},
                {"PlayerTransform", "Player"},
                {"Level11Collider", "Zones/Door7"},
                {"DoctorDoorEnd", "InnerDoor"},
                {"HospitalKeycardImage", "Panels/HospitalIcon"},
                {"HospitalKeycardPanel", "Panels/HospitalPanel"},
                {"ReactorKeycardImage", "Panels/KeyIcon"}},
               {{"type", "LabAkmPerefap"}, {"akmGO", "Akm"}, {"capsuleDoorAnim", "CapsuleDoor"}}}),
        named("Lab", true,
              {{{"type", "LevelLab"},
                {"KeycardHand", "Hands/Keycard"},
                {"KeyPanelHand", "Hands/KeyPanel"},
                {"State12Hand", "Hands/Exit"},
                {"KeyPanelCollider", "Zones/Door1"},
                {"State11Collider", "Zones/Door9"},
                {"State12Collider", "Zones/Door6"},
                {"Keycard", "Keycard"},
                {"ReactorRoomKeyPanel", "Panels/KeyPanel"},
                {"ReactorKeycardImage", "Panels/KeyIcon"},
                {"DoctorLevel10GO", "People/Doctor10"},
                {"Doctorlevel11GO", "People/Doctor11"},
                {"State10EndSound", "People/EndSound"},
                {"Sublitle", "Label"},
                {"SublitleImage", "Label"},
                {"ActionText", "Caption"},
                {"ActionImage", "Caption"},
                {"CutSceneCam", "CutCam"},
                {"PlayerCam", "Cam"},
                {"Guns", "Guns"},
                {"CinemaImage", "People/Cinema"},
                {"State11John", "People/John"},
                {"State11Research", "People/Research"},
                {"UiImage", json::array({"Control", "Label", "Label", "Label", "Label", "Control"})},
                {"UiColorTrue", json::array({{1, 0, 0, 1}, {0, 1, 0, 1}})},
                {"MermiTextGO", "People/Counter"},
                {"CinematicHidden", json::array({"Hud", "HudOff"})},
                {"gps", "Systems"},
                {"SsaoSetting", "CutCam"},
                {"Level11Light", paths("Lights", {"W0", "W1", "W2", "W3", "W4"})},
                {"HospitalKeyImage", "Panels/HospitalIcon"},
                {"LLCS", "Lab"},
                {"les", "Guard"},
                {"laps", "Scripts"},
                {"DNS", "Systems"},
                {"LoadingPanel", "Loading"},
                {"LoadingTextGO", "Loading/Text"},
                {"scs", "Systems"},
                {"pls", "Scripts"}},
               {{"type", "LightLabControl"},
                {"GirisLight", "Lights/Giris"},
                {"BiohazardLight", "Lights/Bio"},
                {"CorridorVirusLight", "Lights/Virus"},
                {"CorridorGirisLight", "Lights/CorGiris"},
                {"ComputerLight", "Lights/Computer"},
                {"BossRoomLight", "Lights/Boss"},
                {"BiozardDoor", "BioDoor"},
                {"CleanAreaDoor", "CleanDoor"},
                {"DoctorDoorFirst", "WingDoor"},
                {"DoctorDoorEnd", "InnerDoor"},
                {"Zombies", paths("Mutants", {"Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7"})},
                {"ZombiesState11", paths("Mutants", {"S0", "S1", "S2"})},
                {"z1Group", paths("Mutants", {"Z0", "Z1", "Z2"})},
                {"z2Group", paths("Mutants", {"Z3", "Z4"})},
                {"z3Group", paths("Mutants", {"Z5", "Z6", "Z7"})},
                {"z4Group", paths("Mutants", {"S1"})},
                {"z5Group", paths("Mutants", {"S0"})},
                {"z6Group", paths("Mutants", {"S2"})},
                {"scs", "Systems"}},
               {{"type", "LabPasswordPanelontrol"},
                {"PasswordPanel", "Panels/PasswordPanel"},
                {"PasswordPanelHand", "Hands/Capsule"},
                {"Password", "739"},
                {"CapsulDoorAnim", "CapsuleDoor"},
                {"AkmCollider", "Zones/Door2"},
                {"AkmlHand", "Hands/Rifle"},
                {"AkmPanel", "Panels/AkmPanel"},
                {"AkmGO", "Akm"},
                {"fpsw", "Systems"},
                {"laps", "Scripts"}}}),
    };
    return json{{"objects", objects}}.dump();
}

struct Lab : GameFixture {
    // The laboratory as continuing in `storyState` starts it, past its start-up sequences.
    void start(int storyState) {
        // The state is stored and committed before the load, so the scene's scripts can find it as
        // they start. The store outlives the load: a second start() in the same test keeps other
        // saved values, which is how the rifle test makes a later visit. The 12 frames are 0.2 s,
        // enough for the start-up steps at 0.1 s.
        store->setInt("sn", storyState);
        store->commitFrame();
        load("8Lab", labScene());
        frames(12);
    }
    Contact zone(const std::string& tag) { return Contact{scene().find("Zones/" + tag), nullptr}; }
    LevelLab& level() { return component<LevelLab>("Lab"); }
    LightLabControl& lights() { return component<LightLabControl>("Lab"); }
    LabPasswordPanelontrol& capsule() { return component<LabPasswordPanelontrol>("Lab"); }
    // Hands one contact to the three scripts on Lab in a fixed order. Zones overlap between them:
    // Door2 matters to the capsule script and Light1 to the lighting, so a test need not know
    // which script answers a tag.
    void stay(const std::string& tag) {
        Contact z = zone(tag);
        level().onTriggerStay(z);
        lights().onTriggerStay(z);
        capsule().onTriggerStay(z);
    }
    void leave(const std::string& tag) {
        level().onTriggerExit(zone(tag));
        capsule().onTriggerExit(zone(tag));
    }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    bool door(const std::string& path, const char* parameter) { return component<Animator>(path).GetBool(parameter); }
    std::string message() { return component<Text>("Label").text; }
    int state() { return component<StatesControl>("Systems").StateNumber; }
    // Rounds to the nearest frame. As a float 1.05 lies slightly under its decimal value, so 1.05f
    // * 60 falls just short of 63 and plain truncation would run 62 frames; with the half added it
    // runs 63.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Keys by their place in the code: F, S, T the code's first, second and third digit, O any
    // other digit, E Enter.
    void key(std::string keys) {
        // Keys are sent by position, not by digit, so the cases do not have to follow the scene's
        // Password. Characters other than F, S, T, O and E do nothing.
        LabPasswordPanelontrol& c = capsule();
        for (char k : keys) {
            if (k == 'F') c.FirstCodeKeyVoid();
            if (k == 'S') c.SecondCodeKeyVoid();
            if (k == 'T') c.ThirdCodeKeyVoid();
            if (k == 'O') c.OtherButton();
            if (k == 'E') c.EnterVoid();
        }
    }
    // Goes by the order of this list, not the order of release. In the scene z4Group holds S1 and
    // z5Group holds S0, yet a full state-11 walk still reads " S0 S1 S2".
    std::string mutantsOn() {
        std::string on;
        for (const char* m : {"Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "S0", "S1", "S2"})
            if (active(std::string("Mutants/") + m)) on += std::string(" ") + m;
        return on;
    }
};

TEST_F(Lab, TheCodeOpensTheCapsuleOnlyWhenItsDigitsAreKeyedInOrder) {
    struct Case {
        const char* keys;
        bool opens;
    };
    // The table sets out the rule. A repeated first digit is accepted (FFST), and once the code is
    // complete more keys do not undo it (FSTO, FSTS, FSTF). A wrong key before that spoils the
    // entry even if the full code follows, as in SFST, and a doubled second digit counts as wrong
    // (FSST).
    const Case cases[] = {
        {"FST", true},   {"FSTO", true},  {"FFST", true},  {"FSTS", true}, {"SFST", false}, {"FSST", false},
        {"FOST", false}, {"FTST", false}, {"TFST", false}, {"FS", false},  {"O", false},    {"FSTF", true},
    };
    start(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        capsule().PasswordPanelOnVoid();
        key(c.keys);
        // Checked before Enter, since Enter acts on the entry: it starts the opening or clears a
        // refused code, after which the result of these keys could no longer be read.
        EXPECT_EQ(capsule().codeReached(), c.opens);
        key("E");
        if (c.opens) {
            // The two waits add up to 2.55 s. The first shows the panel closed while the capsule
            // is still shut, the second passes the 2.5 s at which the door opens and the rifle's
            // zone, off in the scene, is switched on.
            seconds(1.05f);
            EXPECT_FALSE(active("Panels/PasswordPanel"));
            EXPECT_FALSE(door("CapsuleDoor", "CapsulOpen")) << "the capsule opens 2.5 s after Enter";
            seconds(1.5f);
            EXPECT_TRUE(door("CapsuleDoor", "CapsulOpen"));
            EXPECT_TRUE(active("Zones/Door2"));
            // Close the capsule again for the next case.
            component<Animator>("CapsuleDoor").SetBool("CapsulOpen", false);
            // The cases share the one scene loaded before the loop, so the door and the zone are
            // put back by hand; otherwise the next case would find them already open.
            scene().find("Zones/Door2")->setActive(false);
            capsule().PasswordPanelOffVoid();
        } else {
            // A refused entry is cleared: the panel stays open and the code can be keyed again.
            EXPECT_TRUE(active("Panels/PasswordPanel"));
            EXPECT_FALSE(capsule().WrongBool);
            // Keyed without reopening the panel, so it works only if Enter itself cleared the
            // refused keys. Left over from SFST, for example, they would spoil this entry too.
            key("FSTE");
            seconds(2.6f);
            EXPECT_TRUE(door("CapsuleDoor", "CapsulOpen")) << "after a refusal";
            component<Animator>("CapsuleDoor").SetBool("CapsulOpen", false);
            capsule().PasswordPanelOffVoid();
        }
    }
    // Closing the panel clears the entry as well.
    capsule().PasswordPanelOnVoid();
    // Had FS survived the closing, the T sent afterwards would complete FST and Enter would open
    // the capsule. The 2.6 s wait outlasts the 2.5 s delay, so a late opening would be caught.
    key("FS");
    capsule().PasswordPanelOffVoid();
    EXPECT_FALSE(active("Panels/PasswordPanel"));
    key("TE");
    seconds(2.6f);
    EXPECT_FALSE(door("CapsuleDoor", "CapsulOpen"));
}

TEST_F(Lab, TheRifleTakenIsStoredAtOnceAndTheCapsuleStaysOpenInLaterVisits) {
    start(10);
    // Accepted but not taken: nothing is stored, the next visit shows the capsule closed.
    capsule().PasswordPanelOnVoid();
    key("FSTE");
    seconds(2.6f);
    EXPECT_TRUE(door("CapsuleDoor", "CapsulOpen"));
    level().AkmCapsulePrefabFalseVoid();  // play has begun
    // Loads again over the same store. The capsule was opened but the rifle left in place, so the
    // new visit has to show the door shut, the rifle present and the code button on offer.
    start(10);
    EXPECT_FALSE(door("CapsuleDoor", "CapsulOpen"));
    EXPECT_TRUE(active("Akm"));
    stay("s20");
    EXPECT_TRUE(active("Hands/Capsule"));
    level().AkmCapsulePrefabFalseVoid();

    // Taken: stored from the next frame, before the panel is closed (a death there keeps it).
    capsule().PasswordPanelOnVoid();
    key("FSTE");
    seconds(2.6f);
    // Both zones are needed: s20 brings the code button back and Door2 offers the rifle. The
    // checks after the panel closes rely on both buttons having been on here.
    stay("s20");
    stay("Door2");
    EXPECT_TRUE(active("Hands/Capsule"));
    EXPECT_TRUE(active("Hands/Rifle"));
    capsule().AkmPanelOnVoid();
    EXPECT_FALSE(active("Hands/Rifle"));
    EXPECT_TRUE(active("Panels/AkmPanel"));
    // One frame lets the script write its value and commitFrame() then settles the store. The read
    // falls back to 0, so a 1 can only come from a value that was written.
    frames(1);
    store->commitFrame();
    EXPECT_EQ(store->getInt("ac", 0), 1);
    capsule().AkmPanelOffVoid();
    EXPECT_FALSE(active("Akm"));
    EXPECT_FALSE(active("Panels/AkmPanel"));
    // Still standing at the empty capsule: the rifle's zone is gone, so its button is not offered
    // again, and the code's button went with it.
    EXPECT_FALSE(active("Zones/Door2"));
    EXPECT_FALSE(active("Hands/Capsule"));
    FpsPrefapSelectWeapan& weapon = component<FpsPrefapSelectWeapan>("Systems");
    EXPECT_EQ(weapon.Akm, 1);
    // A single sum covers the seven other weapon fields: taking the rifle must select it and leave
    // the rest at 0.
    EXPECT_EQ(weapon.Deagle + weapon.Smg45 + weapon.Revolver + weapon.Sawoff + weapon.Shotgun + weapon.M4 + weapon.Lmg,
              0);

    // The next visit is in another story state, so the open capsule has to come from the stored
    // rifle and not from state 10.
    start(11);
    frames(1);
    EXPECT_FALSE(active("Akm")) << "shown empty 0.1 s after the start";
    EXPECT_TRUE(door("CapsuleDoor", "CapsulOpen"));
    stay("s20");
    EXPECT_FALSE(active("Hands/Capsule")) << "the code panel is no longer offered";
}

TEST_F(Lab, TheWingDoorNeedsTheKeycardAndNoMutantAtIt) {
    start(10);
    LevelLab& l = level();
    // Called with no keycard taken, so the refusal is the keycard message. It is gone after 6.1 s,
    // which leaves the label empty for the next message.
    l.KeyTableVoid();
    EXPECT_EQ(message(), "Keycard required");
    seconds(6.1f);
    EXPECT_EQ(message(), "");

    stay("DoorC");
    EXPECT_TRUE(active("Hands/Keycard"));
    // Taking the card sets KeycardBool, removes the object and its button, and opens the panel
    // with the icon. Closing the panel leaves the icon on, as the sign that the card is held.
    l.KeycardVoid();
    EXPECT_TRUE(l.KeycardBool);
    EXPECT_FALSE(active("Keycard"));
    EXPECT_FALSE(active("Hands/Keycard"));
    EXPECT_TRUE(active("Panels/KeyPanel"));
    EXPECT_TRUE(active("Panels/KeyIcon"));
    l.PanelsOffVoid();
    EXPECT_FALSE(active("Panels/KeyPanel"));
    EXPECT_TRUE(active("Panels/KeyIcon"));

    stay("Door1");
    // The flag is set by hand in place of a mutant near the door. It refuses the door even with
    // the keycard held, and the refusal must change nothing else: zone, door and lighting flag
    // stay as they were, so the same call can succeed later.
    component<LevelE>("Guard").engel = true;
    l.KeyTableVoid();
    EXPECT_EQ(message(), "I better kill the mutants near this door first");
    EXPECT_FALSE(door("WingDoor", "docfirsopen"));
    EXPECT_TRUE(active("Zones/Door1"));
    EXPECT_FALSE(lights().FirstDoctorDoorBool);

    component<LevelE>("Guard").engel = false;
    l.KeyTableVoid();
    EXPECT_TRUE(door("WingDoor", "docfirsopen"));
    EXPECT_FALSE(active("Zones/Door1"));
    EXPECT_FALSE(active("Hands/KeyPanel"));
    EXPECT_TRUE(active("People/Doctor10"));
    // This flag on the lighting script is what lets zone Light6 open the wing door by itself
    // afterwards, so unlocking has to reach both scripts.
    EXPECT_TRUE(lights().FirstDoctorDoorBool);
}

TEST_F(Lab, TheResearchersRoomPlaysTheMeetingInStateTenAndReloadsInStateEleven) {
    start(10);
    stay("Door9");
    // The zone goes off at the first contact. A stay handler is called again while the player
    // stands there, and without this the meeting would start over.
    EXPECT_FALSE(active("Zones/Door9"));
    seconds(0.15f);
    EXPECT_EQ(message(), "Researcher; Who are you? How did you came here?");
    EXPECT_TRUE(playerInputHeld()) << "no walking away from the meeting";
    // Added up from the contact, the first line shows at 0.15 s and is gone by 5.15 s, the second
    // shows at 6.15 s, and the loading panel is up at 11.15 s. The state reads 11 at 11.55 s, and
    // by 12.65 s it is stored and the laboratory has been loaded again.
    seconds(5.0f);
    EXPECT_EQ(message(), "");
    seconds(1.0f);
    EXPECT_EQ(message(), "John; We need to talk!");
    seconds(5.0f);
    EXPECT_TRUE(active("Loading"));
    EXPECT_TRUE(active("People/EndSound"));
    seconds(0.4f);
    EXPECT_EQ(state(), 11);
    seconds(1.1f);
    EXPECT_EQ(store->getInt("sn", 0), 11);
    EXPECT_EQ(scene().name(), "8Lab");
    EXPECT_TRUE(active("Zones/Door9")) << "the laboratory was loaded again";
}

TEST_F(Lab, WalkingBackIntoTheResearchersRoomInStateElevenReplaysNothing) {
    start(11);
    stay("Door9");
    seconds(0.15f);
    EXPECT_NE(message(), "Researcher; Who are you? How did you came here?");
    // Together with the wait above this is 12.15 s, longer than the 11.55 s within which the
    // state-10 meeting shows the loading panel and moves the state, so a replay would have left
    // its traces by now.
    seconds(12.0f);
    EXPECT_EQ(state(), 11);
    EXPECT_FALSE(active("Loading"));
    EXPECT_FALSE(active("People/EndSound"));
}

TEST_F(Lab, TheExitRemarksInStateTenAndLeadsOnInStateEleven) {
    // The exit in state 11 loads this scene by name, so it has to exist before the loop. The name
    // must match the third case column exactly, single r included.
    addEmptyScene("7LabCoridor");
    const std::tuple<int, const char*, int, const char*> cases[] = {
        {10, "I can find a way to the hospital here, I better take a look around first", 10, "8Lab"},
        {11, "", 12, "7LabCoridor"},
        {9, "", 9, "8Lab"},
    };
    for (auto [from, remark, after, sceneAfter] : cases) {
        SCOPED_TRACE(from);
        start(from);
        // Door6 is off in the scene data, so finding it on shows that the start-up switched it on,
        // and it must do so in each of the three states, even in 9 where the exit does nothing.
        EXPECT_TRUE(active("Zones/Door6")) << "the exit's zone is there 0.1 s after the start";
        stay("Door6");
        EXPECT_TRUE(active("Hands/Exit"));
        level().State12Void();
        EXPECT_EQ(message(), remark);
        seconds(1.0f);
        // Read from the store rather than through state(), because after the state-11 exit the
        // current scene is the empty corridor, which has no Systems object to ask.
        EXPECT_EQ(store->getInt("sn", 0), after);
        EXPECT_EQ(scene().name(), sceneAfter);
    }
}

TEST_F(Lab, LightingZonesMoveTheDoorsAndReleaseEachStatesMutantsOnce) {
    struct Case {
        int state;
        std::vector<const char*> walk;
        const char* mutants;
    };
    // The two walks share most of their zones, but state 10 may release only the Z mutants and
    // state 11 only the S ones, so a group let out in the wrong state shows up as an extra name.
    // Tags that come twice, such as Light9 or Light7, must not alter the set.
    const Case cases[] = {
        {10,
         {"Light9", "Light1", "Light3", "Light4", "Light5", "Light7", "Light10", "Light9", "Light1"},
         " Z0 Z1 Z2 Z3 Z4 Z5 Z6 Z7"},
        {11, {"Light9", "Light1", "Light4", "Light7", "Light5", "Light10", "Light7"}, " S0 S1 S2"},
    };
    for (const Case& c : cases) {
        start(c.state);
        for (const char* tag : c.walk) stay(tag);
        EXPECT_EQ(mutantsOn(), c.mutants) << c.state;
    }

    // The biohazard and clean-area doors open on the way and close behind.
    start(10);
    stay("Light1");
    EXPECT_TRUE(door("BioDoor", "bioopen"));
    EXPECT_TRUE(active("Lights/Bio"));
    EXPECT_FALSE(active("Lights/Giris"));
    stay("Light3");
    // Each door is opened by one zone and closed by a later one: Light1 and Light3 for the
    // biohazard door, Light4 and Light5 for the clean area. The stays must follow in this order
    // for the closing checks to have an open door to act on.
    EXPECT_FALSE(door("BioDoor", "bioopen"));
    stay("Light4");
    EXPECT_TRUE(door("CleanDoor", "cleopen"));
    EXPECT_TRUE(active("Lights/Computer"));
    stay("Light5");
    EXPECT_FALSE(door("CleanDoor", "cleopen"));
    EXPECT_TRUE(active("Lights/CorGiris"));
    stay("Light2");
    EXPECT_TRUE(active("Lights/Giris"));
    EXPECT_FALSE(active("Lights/Computer"));

    // The wing door opens by itself only once it is unlocked.
    stay("Light6");
    // The zone still lights the boss room while the door is locked, so lighting does not depend on
    // the unlock flag. Setting the flag by hand below stands in for a successful KeyTableVoid().
    EXPECT_FALSE(door("WingDoor", "docfirsopen"));
    EXPECT_TRUE(active("Lights/Boss"));
    lights().FirstDoctorDoorBool = true;
    stay("Light6");
    EXPECT_TRUE(door("WingDoor", "docfirsopen"));
    // Light7 shuts the wing door and opens the inner one, and Light8 shuts that in turn, so the
    // two are not left open together along this walk.
    stay("Light7");
    EXPECT_FALSE(door("WingDoor", "docfirsopen"));
    EXPECT_TRUE(door("InnerDoor", "docendopen"));
    stay("Light8");
    EXPECT_FALSE(door("InnerDoor", "docendopen"));

    // In state 11, once out past the wing door, the inner door no longer opens.
    start(11);
    // The state-11 set-up zone also raises the unlock flag, without which Light6 could not open
    // the wing door further down.
    stay("Door7");
    EXPECT_TRUE(door("InnerDoor", "docendopen")) << "held open by the spawn component";
    stay("Light7");
    stay("Light6");
    EXPECT_TRUE(door("WingDoor", "docfirsopen"));
    EXPECT_FALSE(door("InnerDoor", "docendopen"));
    // The same zone opened the inner door in state 10. Coming after Light6 in state 11 it only
    // closes the wing door, so the order Light7, Light6, Light7 is the point of this walk.
    stay("Light7");
    EXPECT_FALSE(door("InnerDoor", "docendopen"));
    EXPECT_FALSE(door("WingDoor", "docfirsopen"));
}

TEST_F(Lab, StateElevenPlacesThePlayerAndSetsTheWingUp) {
    start(11);
    Transform& player = scene().find("Player")->transform;
    // The scene gives the player no position of its own, so these coordinates come from the spawn
    // for state 11. The tolerance allows for float rounding.
    EXPECT_NEAR(player.position().x, -67.0f, 1e-4);
    EXPECT_NEAR(player.position().y, 1.19f, 1e-4);
    EXPECT_NEAR(player.position().z, -55.0f, 1e-4);
    EXPECT_TRUE(active("Zones/Door7"));
    EXPECT_TRUE(door("InnerDoor", "docendopen"));
    EXPECT_FALSE(component<PositionLab>("Scripts").enabled()) << "switched off 0.1 s after the start";
    EXPECT_FALSE(active("Panels/KeyIcon"));
    stay("Door7");
    EXPECT_TRUE(active("People/Doctor11"));
    EXPECT_FALSE(active("Keycard"));
    // No card was picked up in this scene. The flags live in the components and are lost with a
    // load, so the set-up zone has to restore both the held card and the unlocked wing door for
    // state 11.
    EXPECT_TRUE(level().KeycardBool);
    EXPECT_TRUE(lights().FirstDoctorDoorBool);
    std::string wing;
    for (const char* w : {"W0", "W1", "W2", "W3", "W4"}) wing += active(std::string("Lights/") + w) ? '1' : '0';
    // W0 and W1 on, W2 to W4 off, in the order of Level11Light.
    EXPECT_EQ(wing, "11000");

    start(10);
    // For state 10 the expected place is taken from the story table instead of a written number,
    // so a change to the table carries over to this check.
    EXPECT_NEAR(scene().find("Player")->transform.position().x, storySpawnPoint(10, "PositionLab")->position.x, 1e-4);
    EXPECT_FALSE(active("Zones/Door7"));
    EXPECT_FALSE(door("InnerDoor", "docendopen"));
}

TEST_F(Lab, TheConversationLeavesAmbientOcclusionAsTheStoredModeWantsAndHandsOverTheKeycard) {
    // Mode 1 (on) is left alone; 0 (off) and 2 (low) switch the cutscene camera's effect off for good.
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // Stored before start(), so the mode is in place when the scene loads, just like the story
        // state.
        store->setInt("SS", mode);
        start(11);
        level().State11CutSceneStartVoid();
        frames(2);
        EXPECT_TRUE(active("CutCam"));
        // The views are swapped in two ways: the cutscene camera is switched on as an object,
        // while the player's camera keeps its object and has just its component disabled.
        EXPECT_FALSE(component<Camera>("Cam").enabled());
        EXPECT_EQ(component<AmbientOcclusion>("CutCam").enabled(), mode == 1);
        EXPECT_TRUE(active("People/Cinema"));
        EXPECT_FALSE(active("People/Counter"));
        EXPECT_FALSE(active("Hud"));
        // The scene gives this image an alpha of 0.5, so 0 shows that the conversation hid the
        // control instead of finding it invisible.
        EXPECT_EQ(component<UiImage>("Control").color.a, 0.0f);
        // The terms are the 0.5 s lead-in, the 7.5 s first line and a small margin, 8.05 s in all.
        // The 42 s that follow bring it to 50.05 s, by which time the conversation must have ended
        // and handed everything back.
        seconds(0.5f + 7.5f + 0.05f);
        EXPECT_FALSE(active("Guns")) << "the weapons leave at the first line's end";
        seconds(42.0f);
        EXPECT_TRUE(active("Guns"));
        EXPECT_FALSE(active("CutCam"));
        EXPECT_TRUE(component<Camera>("Cam").enabled());
        EXPECT_FALSE(active("People/John"));
        EXPECT_TRUE(active("People/Research"));
        EXPECT_FALSE(active("People/Cinema"));
        EXPECT_TRUE(active("People/Counter"));
        EXPECT_TRUE(active("Hud"));
        EXPECT_FALSE(active("HudOff")) << "only what was on before comes back";
        EXPECT_TRUE(active("Panels/HospitalIcon"));
        // Element 0 takes the first of the scene's colours, element 5 the second.
        EXPECT_EQ(component<UiImage>("Control").color.g, 1.0f);
        // Control is both element 0 and element 5, so it is coloured twice and the later colour
        // remains: (1, 0, 0, 1) gives way to (0, 1, 0, 1), leaving red at 0 and green at 1.
        EXPECT_EQ(component<UiImage>("Control").color.r, 0.0f);
        EXPECT_EQ(component<AmbientOcclusion>("CutCam").enabled(), mode == 1) << "not switched on again";
        EXPECT_EQ(message(), "");
    }
    // In state 10 play begins without a conversation.
    start(10);
    // The same call as above must leave the cutscene camera off here, so the story state decides
    // whether the conversation runs, not the caller.
    level().State11CutSceneStartVoid();
    frames(2);
    EXPECT_FALSE(active("CutCam"));
}

}  // namespace
}  // namespace mc::test
