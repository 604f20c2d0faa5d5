// The school basement's scripts on the smallest scene that wires them: the lower floor key and
// door, the girls' changing room and its mutant, the way up by state, the reunion cutscene's
// cinematic mode, lines and timing, the state-26 row and start of play, and the lighting zones'
// releases and lines by state.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/ui_components.h"
#include "game/enemies/Zombie.h"
#include "game/levels/school/LevelSchoolBasement.h"
#include "game/levels/school/LightSchoolBasement.h"
#include "game/levels/school/PositionSchoolBasement.h"
#include "game/levels/story_catalogue.h"
#include "game/player/CharacterControl.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The three level scripts are wired to each other and to shared objects by path. "Key" is the key
// lying in the scene, while "Hands/Key" is the button that offers it. Zones/Door6 is both the
// level's reunion zone and the collider that the spawn script handles, and LowerDoor's Animator is
// used by both scripts too. CutCam films the reunion and CutCam2 the opening shot. The starting
// active flags matter, because the tests prove a switch by seeing a flag change.
const char* kScene = R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}, {"type": "GraphicPrefps"}]},
  {"name": "Message", "components": [{"type": "Image"}, {"type": "Text"}]},
  {"name": "Loading", "active": false},
  {"name": "Hands", "children": [{"name": "Key", "active": false}, {"name": "Lower", "active": false}, {"name": "Girls", "active": false},
    {"name": "Boys", "active": false}, {"name": "Clean", "active": false}, {"name": "Up", "active": false}]},
  {"name": "Key"}, {"name": "KeyPanel", "active": false},
  {"name": "LowerDoor", "components": [{"type": "Animator", "bools": ["ao"]}]},
  {"name": "GirlsDoor", "components": [{"type": "Animator", "bools": ["ko"]}]},
  {"name": "BoysDoor", "components": [{"type": "Animator", "bools": ["eo"]}]},
  {"name": "CleanDoor", "components": [{"type": "Animator", "bools": ["co"]}]},
  {"name": "Guard", "components": [{"type": "Zombie"}]},
  {"name": "Zones", "children": [{"name": "Door1", "tag": "Door1"}, {"name": "Door2", "tag": "Door2"}, {"name": "Door6", "tag": "Door6"},
    {"name": "Door7", "tag": "Door7"}, {"name": "Light", "tag": "Light1"}]},
  {"name": "Cut", "components": [{"type": "Animator", "bools": ["karar"]}], "active": false},
  {"name": "CutCam", "active": false, "components": [{"type": "Camera"}, {"type": "AmbientOcclusion"}]},
  {"name": "CutCam2", "active": false, "components": [{"type": "Camera"}, {"type": "AmbientOcclusion"}]},
  {"name": "John", "components": [{"type": "Animator", "bools": ["WakeUp"]}]},
  {"name": "John2", "active": false}, {"name": "Sergio2", "active": false}, {"name": "Sergio1", "active": false},
  {"name": "Cinema", "active": false}, {"name": "Guns"},
  {"name": "Ui", "children": [{"name": "A", "components": [{"type": "Image", "color": [1, 0, 0, 1]}]},
    {"name": "B", "components": [{"type": "Image", "color": [0, 1, 0, 1]}]}, {"name": "Ammo"}, {"name": "Mags"}, {"name": "Health"}]},
  {"name": "Debris", "active": false},
  {"name": "Lights", "children": [{"name": "Giris"}, {"name": "Spor", "active": false}, {"name": "Corridor", "active": false},
    {"name": "Erkek", "active": false}, {"name": "Kiz", "active": false}, {"name": "Kazan", "active": false},
    {"name": "W0"}, {"name": "W1"}, {"name": "W2"}, {"name": "E0", "active": false}, {"name": "E1", "active": false},
    {"name": "E2", "active": false}, {"name": "E3", "active": false}, {"name": "E4", "active": false}]},
  {"name": "Things", "children": [{"name": "T0"}, {"name": "T1", "active": false}, {"name": "T2", "active": false}, {"name": "T3", "active": false},
    {"name": "T4", "active": false}]},
  {"name": "Mutants", "children": [{"name": "M0", "active": false}, {"name": "M1", "active": false}, {"name": "M2", "active": false},
    {"name": "Up0", "active": false}, {"name": "Up1", "active": false}]},
  {"name": "Player", "components": [{"type": "Camera"}]},
  {"name": "Spawn", "components": [{"type": "PositionSchoolBasement", "scs": "Systems", "PlayerTransform": "Player",
    "State24CutSceneCollider": "Zones/Door6", "State26CutSceneCollider": "Debris", "AltKatDoorAnim": "LowerDoor", "lsbs": "Body",
    "gps": "Systems", "SsaoSetting2": "CutCam2", "Gun": "Guns", "CutSceneCam2": "CutCam2", "PlayerCam": "Player",
    "John2": "John2", "Sergio2": "Sergio2", "Zombies": ["Guard", "Mutants/Up0", "Mutants/Up1"],
    "Light": ["Lights/W0", "Lights/W1", "Lights/W2", "Lights/E0", "Lights/E1", "Lights/E2", "Lights/E3", "Lights/E4"], "ccs": "Body"}]},
  {"name": "Body", "components": [
    {"type": "CharacterController"}, {"type": "CharacterControl"},
    {"type": "LevelSchoolBasement", "scs": "Systems", "DNS": "Systems", "Sublitle": "Message", "SublitleImage": "Message",
     "SublitleImageColorTrue": [0, 0, 0, 0.6], "SublitleImageColorFalse": [0, 0, 0, 0], "LoadingPanel": "Loading", "psbs": "Spawn",
     "AltkatKey": "Key", "AltKatKeyHand": "Hands/Key", "AltKatKeyPanel": "KeyPanel",
     "AltKatDoorAnim": "LowerDoor", "KizRoomDoorAnim": "GirlsDoor", "ErkekRoomDoorAnim": "BoysDoor", "CleanRoomDoorAnim": "CleanDoor",
     "AltKatDoorHand": "Hands/Lower", "KizSoyunmaRoomDoorHand": "Hands/Girls", "ErkekSoyunmaRoomDoorHand": "Hands/Boys",
     "CleanRoomDoorHand": "Hands/Clean", "GirisDoorHand": "Hands/Up", "zs": "Guard",
     "CutSceneCam": "CutCam", "PlayerCam": "Player", "Guns": "Guns", "CinamaticImage": "Cinema", "UiImag": ["Ui/A", "Ui/B"],
     "UiText": ["Ui/Ammo", "Ui/Mags", "Ui/Health"], "CutSceneCollider": "Zones/Door6", "CutSceneKararma": "Cut",
     "CutSceneKararmaAnim": "Cut", "CutSceneJohnAnim": "John", "gps": "Systems", "SsaoSetting": "CutCam",
     "SublitleJohnColor": [1, 0.9, 0.7, 1], "SublitleSergioColor": [0.6, 0.8, 1, 1]},
    {"type": "LightSchoolBasement", "scs": "Systems", "DNS": "Systems", "Sublitle": "Message", "SublitleImage": "Message",
     "SublitleIamgeTrue": [0, 0, 0, 0.6], "SublitleIamgeFalse": [0, 0, 0, 0],
     "SergioSublitleColor": [0.6, 0.8, 1, 1], "JohnSublitleColor": [1, 0.9, 0.7, 1],
     "GirisLight": "Lights/Giris", "SporSalonLight": "Lights/Spor", "AltCorridorLight": "Lights/Corridor", "ErkekSoyunmaLight": "Lights/Erkek",
     "KizSoyunmaLight": "Lights/Kiz", "KazanLight": "Lights/Kazan", "doors": ["Things/T0", "Things/T1", "Things/T2", "Things/T3", "Things/T4"],
     "zombies": ["Mutants/M0", "Mutants/M1", "Mutants/M2"], "z1Group": ["Mutants/M0", "Mutants/M1"],
     "z2Group": ["Mutants/M2"], "Sergio1": "Sergio1"}]}]})js";

// Calls the scripts' handlers with contacts built by hand, so no test has to walk a body into a
// zone. The accessors look up their object on every call, which keeps them valid after a test
// loads the scene again.
struct Basement : GameFixture {
    // The order matters: the story state is written and committed before the load, so that the
    // scripts start in that state. The empty scene is the place the way up leads to and must exist
    // before a test goes there. Calling start again in one test gives a new scene, with nothing
    // shown, said or opened by the earlier run.
    void start(int storyState) {
        addEmptyScene("12SchoolGiris 1");
        store->setInt("sn", storyState);
        store->commitFrame();
        load("14SchoolBodrum", kScene);
        frames(1);
    }
    LevelSchoolBasement& level() { return component<LevelSchoolBasement>("Body"); }
    LightSchoolBasement& lights() { return component<LightSchoolBasement>("Body"); }
    PositionSchoolBasement& spawn() { return component<PositionSchoolBasement>("Spawn"); }
    Contact zone(const std::string& name) { return Contact{scene().find("Zones/" + name), nullptr}; }
    // One zone object stands in for all the lighting zones: its tag is rewritten for each call,
    // and the tag selects what the script does.
    Contact lightZone(const std::string& tag) {
        GameObject* z = scene().find("Zones/Light");
        z->tag = tag;
        return Contact{z, nullptr};
    }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    std::string message() { return component<Text>("Message").text; }
    // Reads the saved number, not the one held by StatesControl, so it changes only when the new
    // state reaches the store.
    int storyState() { return store->getInt("sn", 0); }
    // Adding a half rounds to the nearest frame, so a float just under a whole number loses none:
    // 0.2 s gives 12.5, cut to 12 frames, and 0.75 s gives 45.5, cut to 45.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(Basement, TheLowerFloorDoorWantsItsKeyAndTheGirlsRoomItsMutantDead) {
    start(25);
    level().onTriggerStay(zone("Door2"));
    EXPECT_TRUE(active("Hands/Lower"));
    // Without the key the hand is still offered, but pressing it brings only the refusal and the
    // door stays shut.
    level().AltKatDoorVoid();
    EXPECT_EQ(message(), "Key required");
    EXPECT_FALSE(component<Animator>("LowerDoor").GetBool("ao"));
    level().AltKatKeyVoid();
    // Taking the key must remove both the object in the scene and the button for it; either one
    // left active fails this.
    EXPECT_FALSE(active("Key") || active("Hands/Key"));
    EXPECT_TRUE(active("KeyPanel"));
    level().panelsOffVoid();
    EXPECT_FALSE(active("KeyPanel"));
    level().AltKatDoorVoid();
    EXPECT_TRUE(component<Animator>("LowerDoor").GetBool("ao"));
    // Leaving and entering again makes the script decide afresh whether to offer the hand, now
    // that the door is open.
    level().onTriggerExit(zone("Door2"));
    level().onTriggerStay(zone("Door2"));
    EXPECT_FALSE(active("Hands/Lower")) << "an open door offers nothing";

    level().KizSoyunmaRoomDoorVoid();
    EXPECT_EQ(message(), "I better kill this mutant first");
    // The flag stays true as long as the door is still to be opened, so a refusal leaves it alone
    // and only the opening below clears it.
    EXPECT_TRUE(level().kizdoorbool);
    // Zero health is how the script sees the guard as dead; no attack or death animation has to
    // run.
    component<Zombie>("Guard").Healt = 0.0f;
    level().KizSoyunmaRoomDoorVoid();
    EXPECT_TRUE(component<Animator>("GirlsDoor").GetBool("ko"));
    EXPECT_FALSE(level().kizdoorbool);
    // These two rooms set no condition: each opens on its first call, with nothing prepared.
    level().ErkekSoyunmaRoomDoorVoid();
    level().CleanRoomDoorVoid();
    EXPECT_TRUE(component<Animator>("BoysDoor").GetBool("eo") && component<Animator>("CleanDoor").GetBool("co"));
}

TEST_F(Basement, TheWayUpAnswersByState) {
    start(25);
    level().onTriggerStay(zone("Door7"));
    EXPECT_TRUE(active("Hands/Up"));
    level().State26Void();
    EXPECT_EQ(message(), "...");
    // A full second is longer than the 0.75 s in which the successful departure below completes,
    // so a departure started by mistake would be noticed.
    seconds(1.0f);
    EXPECT_EQ(storyState(), 25);
    EXPECT_FALSE(active("Loading"));

    // State 24 gives no answer at all. The reload has emptied the label, so the "..." of state 25
    // cannot be mistaken for a reply here.
    start(24);
    level().State26Void();
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(active("Loading"));

    start(26);
    level().State26Void();
    // The loading panel appears in the same call, while the saved state and the new scene follow
    // within 0.75 s.
    EXPECT_TRUE(active("Loading"));
    seconds(0.75f);
    EXPECT_EQ(storyState(), 27);
    EXPECT_EQ(scene().name(), "12SchoolGiris 1");
}

TEST_F(Basement, TheReunionPlaysOnceOnTheCutsceneCameraAndLoadsStateTwentySix) {
    start(25);
    store->setInt("SS", 1);  // ambient occlusion on
    // The scene has already started, so the setting is put on the live component as well as in the
    // store. The reunion has to carry it over to the cutscene camera, which is checked once the
    // lines are over.
    component<GraphicPrefps>("Systems").SsaoInt = 1;
    level().onTriggerStay(zone("Door6"));
    EXPECT_TRUE(active("CutCam") && active("Cinema"));
    EXPECT_FALSE(component<Camera>("Player").enabled());
    EXPECT_FALSE(active("Guns") || active("Ui/Ammo") || active("Ui/Mags") || active("Ui/Health"));
    // The zone goes off at once, but the repeated call below reaches the handler directly, so the
    // script itself must also refuse a second start.
    EXPECT_FALSE(active("Zones/Door6"));
    EXPECT_EQ(component<UiImage>("Ui/A").color, (Color{0, 0, 0, 0}));
    level().onTriggerStay(zone("Door6"));  // a second step in the zone starts nothing more

    struct Line {
        float at;  // seconds after the zone
        const char* text;
    };
    // Samples of the label on both sides of its changes: the first line is absent at 0.9 s and
    // present at 1.1 s, and the last still stands at 25.9 s and is gone at 26.1 s. The empty rows
    // at 5.6 s and 13.0 s catch the pauses between speakers. The whole text is compared, speaker's
    // name included, so any change of wording in the script must be repeated here.
    const Line lines[] = {
        {0.9f, ""},
        {1.1f, "JOHN; Oohh Sergio are you okay? did you get hurt?"},
        {5.6f, ""},
        {6.6f,
         "SEGIO; I'm fine dad, a policeman helped me and gave me some food. He said he would come back, but he "
         "didn't."},
        {13.0f, ""},
        {14.0f, "JOHN; Thank you god"},
        {18.0f, "SEGIO; Where is my mother?"},
        {22.0f, "JOHN; Don't worry about your mother. Now we have to get out of here."},
        {25.9f, "JOHN; Don't worry about your mother. Now we have to get out of here."},
        {26.1f, ""},
    };
    float now = 0.0f;
    for (const Line& l : lines) {
        // The table gives times from the start, so each step runs only the difference: from 0.9 to
        // 1.1 s is 12 frames, which makes 66 in all. Times in whole tenths are multiples of six
        // frames, so rounding builds up no drift.
        seconds(l.at - now);
        now = l.at;
        EXPECT_EQ(message(), l.text) << l.at;
    }
    EXPECT_TRUE(component<AmbientOcclusion>("CutCam").enabled());
    EXPECT_TRUE(active("Cut") && component<Animator>("Cut").GetBool("karar"));
    EXPECT_TRUE(component<Animator>("John").GetBool("WakeUp"));
    // From 26.1 s this runs 78 frames to 27.4 s, just before the loading panel is due. The panel
    // is up by 27.6 s while the store still holds 25, and the new state is saved by 27.9 s: the
    // player sees the panel before the story moves on.
    seconds(27.4f - now);
    EXPECT_FALSE(active("Loading"));
    seconds(0.2f);  // 27.6 s
    EXPECT_TRUE(active("Loading"));
    EXPECT_EQ(storyState(), 25);
    seconds(0.3f);
    EXPECT_EQ(storyState(), 26);
}

TEST_F(Basement, StateTwentySixPlacesThePlayerWithTheDoorOpenAndPlaysTheOpeningShotOnce) {
    start(26);
    frames(2);
    // The expected place is read from the story catalogue's row for state 26 and this script, so
    // moving the spawn point there needs no change here.
    EXPECT_NEAR(scene().find("Player")->transform.position().x,
                storySpawnPoint(26, "PositionSchoolBasement")->position.x, 1e-3);
    EXPECT_FALSE(active("Zones/Door6"));
    EXPECT_TRUE(active("Debris"));
    EXPECT_TRUE(component<Animator>("LowerDoor").GetBool("ao"));
    // The Animator's "ao" and the level's own flag are separate records of the same door. Both
    // must say it is open, or the level would treat a door standing open as one still to be
    // opened.
    EXPECT_FALSE(level().altdoorbool);
    level().PositionSchoolBasementFalseVoid();
    EXPECT_FALSE(spawn().enabled());

    // The spawn component has just been switched off, and the opening shot must still play when
    // its handler is called.
    spawn().CutStartVoid();
    frames(2);
    EXPECT_TRUE(active("CutCam2") && active("John2") && active("Sergio2"));
    EXPECT_FALSE(component<Camera>("Player").enabled());
    EXPECT_FALSE(component<AmbientOcclusion>("CutCam2").enabled()) << "ambient occlusion is off in mode 0";
    EXPECT_FALSE(active("Guard") || active("Guns"));
    // The guard of the earlier state gives way to the two mutants that follow it in the Zombies
    // list.
    EXPECT_TRUE(active("Mutants/Up0") && active("Mutants/Up1"));
    // The Light list holds W0 to W2 at indexes 0 to 2 and E0 to E4 at 3 to 7. The first run goes
    // dark and the second lights up; the ends of each run are checked.
    EXPECT_FALSE(active("Lights/W0") || active("Lights/W2"));
    EXPECT_TRUE(active("Lights/E0") && active("Lights/E4"));
    // Walking and running get the same speed, so running brings no gain from here on.
    EXPECT_FLOAT_EQ(component<CharacterControl>("Body").walkingSpeed, 2.0f);
    EXPECT_FLOAT_EQ(component<CharacterControl>("Body").runningSpeed, 2.0f);
    seconds(5.1f);
    EXPECT_FALSE(active("CutCam2") || active("John2") || active("Sergio2"));
    EXPECT_TRUE(component<Camera>("Player").enabled() && active("Guns"));
    // A second run of the shot would wake this mutant again, so its staying inactive shows that
    // the releases are not repeated either.
    scene().find("Mutants/Up0")->setActive(false);  // killed
    spawn().CutStartVoid();
    EXPECT_FALSE(active("Mutants/Up0") || active("CutCam2")) << "once only";

    // In state 25 the same handler must change nothing: the guard and the first lights stay, the
    // new mutants wait, and the reunion zone remains for the player to enter.
    start(25);
    frames(2);
    spawn().CutStartVoid();
    EXPECT_TRUE(active("Guard") && active("Lights/W0"));
    EXPECT_FALSE(active("Mutants/Up0"));
    EXPECT_TRUE(active("Zones/Door6"));
}

TEST_F(Basement, LightingZonesReleaseInStateTwentyFiveAndTheSonSpeaksInTwentySix) {
    // Pairs both zones with both states, to separate what depends on the state from what does not.
    // Mutants are released only in state 25, while lights and things switch in either state.
    const std::pair<int, const char*> releases[] = {{25, "Light9"}, {26, "Light9"}, {25, "Light3"}, {26, "Light3"}};
    for (auto [state, tag] : releases) {
        // Each pair gets its own load, so a group released or a light switched by one pair cannot
        // affect the next.
        start(state);
        lights().onTriggerStay(lightZone(tag));
        bool gym = std::string(tag) == "Light9";
        // Light9 releases z1Group, which is M0 and M1, and Light3 releases z2Group, which is M2.
        EXPECT_EQ(active("Mutants/M0") && active("Mutants/M1"), gym && state == 25) << state << tag;
        EXPECT_EQ(active("Mutants/M2"), !gym && state == 25) << state << tag;
        EXPECT_TRUE(active("Things/T0"));
        EXPECT_EQ(active("Things/T1") && active("Things/T2"), gym) << state << tag;
        EXPECT_EQ(active("Lights/Corridor") && active("Lights/Giris") && active("Things/T3"), !gym) << state << tag;
    }
    // The same zone has two roles: in state 25 it shows Sergio1 without a word, and in state 26 it
    // leaves him hidden and speaks a line instead.
    start(25);
    lights().onTriggerStay(lightZone("Light8"));
    EXPECT_TRUE(active("Sergio1") && active("Lights/Kiz"));
    EXPECT_EQ(message(), "");

    start(26);
    lights().onTriggerStay(lightZone("Light8"));
    EXPECT_FALSE(active("Sergio1"));
    EXPECT_EQ(message(), "SERGIO; AhHhh, there's one monster up ahead.");
    seconds(3.1f);
    EXPECT_EQ(message(), "");
    lights().onTriggerStay(lightZone("Light8"));
    EXPECT_EQ(message(), "") << "said once";

    // The line already spoken in Light8 must not block this dialogue; the two are remembered
    // apart.
    lights().onTriggerStay(lightZone("Light6"));
    lights().onTriggerStay(lightZone("Light6"));  // every step in the zone
    // Three frames let the dialogue routine show its first line, which is not expected straight
    // after the call.
    seconds(0.05f);
    EXPECT_EQ(message(), "SERGIO; I'm so scared dad");
    // About 3.05 s in, the background is already clear but the words remain; by 3.15 s the answer
    // has replaced them. The two are cleared separately, so an empty background does not mean an
    // empty label.
    seconds(3.0f);
    EXPECT_EQ(message(), "SERGIO; I'm so scared dad") << "the line stays while the background goes";
    EXPECT_EQ(component<UiImage>("Message").color, (Color{0, 0, 0, 0}));
    seconds(0.1f);
    EXPECT_EQ(message(), "JOHN; Don't be afraid son, I'm here.");
    seconds(3.0f);
    EXPECT_EQ(message(), "");
    lights().onTriggerStay(lightZone("Light6"));
    // Twice the time the first line was given to appear, so a second start of the dialogue would
    // show here.
    seconds(0.1f);
    EXPECT_EQ(message(), "") << "the walk dialogue plays once";
}

}  // namespace
}  // namespace mc::test
