// The corridor's scripts on the smallest scene that wires them: the zone buttons, the state-12
// crossing, the two ways out by the story table, and the lighting releases once per visit and
// only in their own story state.
#include <nlohmann/json.hpp>

#include "game/levels/laboratory/LevelLabCorridor.h"
#include "game/levels/laboratory/LightLabCorridorConrtol.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

using nlohmann::json;

// Builds the scene as JSON text for load(). The scripts are wired by path strings such as
// "Hands/Lab", so renaming an object here means changing the fields that point to it and the tests
// that look it up. The hands, lights and mutants start inactive, so finding one active later shows
// that a script switched it on.
std::string corridorScene() {
    json zones = json::array();
    for (const char* tag :
         {"Door1",  "DoorO",  "Door3",  "Door4",   "Light1",   "Light2",  "Light3", "Light4", "Light5", "Light6",
          "Light7", "Light8", "Light9", "Light10", "Lilght11", "Light12", "Door5",  "Door6",  "Door7",  "Door8"})
        zones.push_back({{"name", tag}, {"tag", tag}});
    json mutants = json::array(), mutantRefs = json::array();
    // The count of 17 is shared with the loop in mutantsOn(), and the release groups below cover
    // the indices 0 to 16 once each: z1Group to z3Group hold 0 to 6, z4Group to z7Group hold 7 to
    // 16.
    for (int i = 0; i < 17; ++i) {
        mutants.push_back({{"name", "M" + std::to_string(i)}, {"active", false}});
        mutantRefs.push_back("Mutants/M" + std::to_string(i));
    }
    // The release groups as the corridor's scene lists them.
    auto group = [](std::initializer_list<int> members) {
        json refs = json::array();
        for (int i : members) refs.push_back("Mutants/M" + std::to_string(i));
        return refs;
    };
    json lights = json::array();
    for (const char* l : {"G0", "G1", "I0", "I1", "U0", "U1", "U2", "CG", "CR", "S0", "S1", "S2", "S3", "S4"})
        lights.push_back({{"name", l}, {"active", false}});
    // In nlohmann::json a brace list made up of pairs that begin with a string turns into an
    // object, and other lists turn into arrays. {"open", "State12Bridge"} is two plain strings, so
    // bools becomes an array of two names.
    json objects = {{{"name", "Systems"}, {"components", {{{"type", "DilNumber"}}, {{"type", "StatesControl"}}}}},
                    {{"name", "Zones"}, {"children", zones}},
                    {{"name", "Mutants"}, {"children", mutants}},
                    {{"name", "Lights"}, {"children", lights}},
                    {{"name", "Hands"},
                     {"children",
                      {{{"name", "Computer"}, {"active", false}},
                       {{"name", "Lab"}, {"active", false}},
                       {{"name", "Sewer"}, {"active", false}}}}},
                    {{"name", "Bridge"},
                     {"components", {{{"type", "Animator"}, {"bools", {"open", "State12Bridge"}}}}},
                     {"children", {{{"name", "Block"}}}}},
                    {{"name", "Loading"},
                     {"active", false},
                     {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}},
                    {{"name", "Body"},
                     {"components",
                      {{{"type", "LevelLabCorridor"},
                        {"scs", "Systems"},
                        {"DNS", "Systems"},
                        {"ComputerHand", "Hands/Computer"},
                        {"LabDoorHand", "Hands/Lab"},
                        {"State13SewerHand", "Hands/Sewer"},
                        {"ComputerCollider", "Zones/Door1"},
                        {"LabDoorCollider", "Zones/DoorO"},
                        {"State13SewerCollider", "Zones/Door4"},
                        {"BridleAnim", "Bridge"},
                        {"BrideleCollision", "Bridge/Block"},
                        {"LoadingPanel", "Loading"},
                        {"LoadingTextGO", "Loading/Text"},
                        {"LightState12", {"Lights/S0", "Lights/S1", "Lights/S2", "Lights/S3", "Lights/S4"}}},
                       {{"type", "LightLabCorridorConrtol"},
                        {"scs", "Systems"},
                        {"GirisLight", {"Lights/G0", "Lights/G1"}},
                        {"IronLight", {"Lights/I0", "Lights/I1"}},
                        {"UstKatLight", {"Lights/U0", "Lights/U1", "Lights/U2"}},
                        {"ComputerGiris", "Lights/CG"},
                        {"ComputerRoomLight", "Lights/CR"},
                        {"Zombies", mutantRefs},
                        {"z1Group", group({0, 1, 2, 3})},
                        {"z2Group", group({4})},
                        {"z3Group", group({5, 6})},
                        {"z4Group", group({7, 8, 9})},
                        {"z5Group", group({10, 11})},
                        {"z6Group", group({12, 13})},
                        {"z7Group", group({14, 15, 16})}}}}}};
    return json{{"objects", objects}}.dump();
}

struct Corridor : GameFixture {
    // The state goes straight into the component after the first frame instead of through the
    // store, so whatever the scripts do on that frame runs before storyState is set.
    void start(int storyState) {
        load("Corridor", corridorScene());
        frames(1);
        component<StatesControl>("Systems").StateNumber = storyState;
    }
    Contact zone(const std::string& tag) { return Contact{scene().find("Zones/" + tag), nullptr}; }
    // Calls the handler directly, without physics, and reaches LevelLabCorridor alone. The
    // lighting script on the same Body is driven separately through enterLight().
    void stay(const std::string& tag) { component<LevelLabCorridor>("Body").onTriggerStay(zone(tag)); }
    void enterLight(const std::string& tag) { component<LightLabCorridorConrtol>("Body").onTriggerEnter(zone(tag)); }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    // Lists the active mutants by index, each number with a space in front: M0 and M4 give " 0 4",
    // none gives an empty string. Expected strings must begin with that space, and the order of
    // release does not show in them.
    std::string mutantsOn() {
        std::string on;
        for (int i = 0; i < 17; ++i)
            if (active("Mutants/M" + std::to_string(i))) on += " " + std::to_string(i);
        return on;
    }
};

TEST_F(Corridor, EachZoneOffersItsButtonAndLeavingHidesThemAll) {
    start(9);
    const std::pair<const char*, const char*> zones[] = {
        {"Door1", "Hands/Computer"}, {"DoorO", "Hands/Lab"}, {"Door4", "Hands/Sewer"}};
    // The three buttons are checked after each exit, so one that stays behind from an earlier zone
    // fails too. The exit also hides the button again, which lets the next pair start without
    // reloading the scene.
    for (auto [tag, hand] : zones) {
        stay(tag);
        EXPECT_TRUE(active(hand)) << tag;
        component<LevelLabCorridor>("Body").onTriggerExit(zone(tag));
        for (const char* h : {"Hands/Computer", "Hands/Lab", "Hands/Sewer"}) EXPECT_FALSE(active(h)) << tag << " " << h;
    }
}

TEST_F(Corridor, InStateTwelveTheBridgeLiesDownAndOnlyTheWayToTheSewerIsLeft) {
    start(12);
    stay("Door3");
    EXPECT_TRUE(component<Animator>("Bridge").GetBool("State12Bridge"));
    EXPECT_FALSE(component<Animator>("Bridge").GetBool("open"));
    EXPECT_FALSE(active("Bridge/Block"));
    EXPECT_FALSE(active("Zones/Door1"));
    EXPECT_FALSE(active("Zones/DoorO"));
    EXPECT_TRUE(active("Zones/Door4"));
    std::string lights;
    // One digit per light in S0 to S4 order. The five start inactive, so "00111" means the
    // crossing switched on S2, S3 and S4 and left S0 and S1 dark.
    for (const char* l : {"S0", "S1", "S2", "S3", "S4"}) lights += active(std::string("Lights/") + l) ? '1' : '0';
    EXPECT_EQ(lights, "00111");
}

TEST_F(Corridor, TheTwoWaysOutStoreTheirNextStates) {
    const std::tuple<int, const char*, int> ways[] = {{9, "LabDoorVoid", 10}, {12, "State13SewerVoid", 13}};
    for (auto [from, handler, next] : ways) {
        // GoogleTest has already run SetUp() before the body and runs TearDown() after it, so each
        // pass tears down first and then sets up. That keeps the calls paired and gives each way
        // out a fresh fixture.
        TearDown();
        SetUp();
        start(from);
        const TypeInfo* t = Registry::instance().find("LevelLabCorridor");
        // The handler is looked up by its registered name, so the strings in ways must match the
        // registration of LevelLabCorridor and not just its C++ methods.
        t->handler(handler)->call(component<LevelLabCorridor>("Body"), "");
        EXPECT_TRUE(active("Loading")) << handler;
        // At 60 frames a second 15 frames are 0.25 s and the 5 below bring it to 0.33 s, one check
        // on each side of the 0.3 s delay.
        frames(15);
        EXPECT_EQ(component<StatesControl>("Systems").StateNumber, from) << handler;  // 0.3 s before the state moves
        frames(5);
        EXPECT_EQ(component<StatesControl>("Systems").StateNumber, next) << handler;
    }
}

TEST_F(Corridor, LightingReleasesHappenOncePerVisitAndOnlyInTheirState) {
    struct Case {
        int state;
        std::vector<const char*> walk;
        const char* mutants;
    };
    // Both walks pass light zones as well as door zones, so a group released in the wrong story
    // state would add numbers to the result. The repeated tags, Light4 in state 9 and Door5 in
    // state 12, must leave the set unchanged.
    const Case cases[] = {
        {9, {"Light4", "Light7", "Lilght11", "Light4", "Door5", "Door6", "Door7", "Door8"}, " 0 1 2 3 4 5 6"},
        {12,
         {"Light4", "Light7", "Lilght11", "Door5", "Door6", "Door7", "Door8", "Door5"},
         " 7 8 9 10 11 12 13 14 15 16"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        start(c.state);
        for (const char* tag : c.walk) enterLight(tag);
        EXPECT_EQ(mutantsOn(), c.mutants) << c.state;
    }
    // The lights follow the zones.
    enterLight("Light3");
    EXPECT_TRUE(active("Lights/I0"));
    EXPECT_TRUE(active("Lights/CG"));
    // Runs on in the state-12 scene of the last case. Moving on from Light3 has to darken what it
    // lit, so the zones are entered in sequence and each check depends on the one before. The tag
    // is spelled "Lilght11" in the scene too.
    enterLight("Lilght11");
    EXPECT_TRUE(active("Lights/U1"));
    EXPECT_FALSE(active("Lights/CG"));
    EXPECT_FALSE(active("Lights/I0"));
    enterLight("Light10");
    EXPECT_FALSE(active("Lights/U1"));
}

}  // namespace
}  // namespace mc::test
