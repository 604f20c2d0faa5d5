// The second district's scripts on the smallest scene that wires them: the errand's handlers by
// what the player holds, the zone dispatch, the manholes and gate A3 by state, the state-19 start,
// and the street chain with its releases by state.
#include <algorithm>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/ui_components.h"
#include "game/levels/city2/LevelSehir2.h"
#include "game/levels/city2/LightCity2.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Puts two scripts on one Body and calls their handlers directly: LevelSehir2 runs the errand from
// gas can to manhole and writes to Message, while LightCity2 runs the street chain and its
// releases and writes to Caption. Both read the story state from the same Systems object. The
// errand has an order, can, car, generator, crowbar, manhole, and a test reaches a later step by
// calling the earlier handlers first. Timed effects, such as clearing a label or changing scene,
// need frames to run after the call.
const char* kScene = R"js({"objects": [
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
  {"name": "Labels", "children": [
    {"name": "Message", "components": [{"type": "Image"}, {"type": "Text"}]},
    {"name": "Caption", "components": [{"type": "Image"}, {"type": "Text"}]}]},
  {"name": "Loading", "active": false},
  {"name": "World", "children": [
    {"name": "JerryCan"}, {"name": "Generator"}, {"name": "Car"}, {"name": "Diesel"}, {"name": "Manholes"},
    {"name": "Crowbar", "active": false, "children": [{"name": "Zone"}]},
    {"name": "Garage", "components": [{"type": "Animator", "bools": ["open"]}]},
    {"name": "DeadSwat", "active": false}, {"name": "GarageSound", "active": false}, {"name": "GeneratorSound", "active": false},
    {"name": "S0", "active": false}, {"name": "S1", "active": false}]},
  {"name": "Hands", "children": [
    {"name": "Can", "active": false}, {"name": "Generator", "active": false}, {"name": "Car", "active": false},
    {"name": "NoCar", "active": false}, {"name": "Sewer", "active": false}, {"name": "NoSewer", "active": false},
    {"name": "Crowbar", "active": false}, {"name": "Gate", "active": false}]},
  {"name": "Items", "children": [
    {"name": "EmptyPanel"}, {"name": "FullPanel"}, {"name": "CrowbarPanel"},
    {"name": "EmptyIcon", "active": false}, {"name": "FullIcon", "active": false}, {"name": "CrowbarIcon", "active": false}]},
  {"name": "Zones", "children": [
    {"name": "Can", "tag": "Door1"}, {"name": "Generator", "tag": "DoorC"}, {"name": "Car", "tag": "DoorO"},
    {"name": "NoCar", "tag": "grenade"}, {"name": "NoSewer", "tag": "IronDoor"}, {"name": "Sewer", "tag": "water"},
    {"name": "Crowbar", "tag": "Fire"}, {"name": "Gate", "tag": "s20"},
    {"name": "P0", "tag": "Door2"}, {"name": "P1", "tag": "Door2"}, {"name": "B0", "tag": "Door3"}, {"name": "B1", "tag": "Door3"},
    {"name": "A0", "tag": "Door4"}, {"name": "A1", "tag": "Door4"}, {"name": "M", "tag": "Door5"},
    {"name": "Ambush6", "tag": "Door6"}, {"name": "Ambush7", "tag": "Door7"}]},
  {"name": "Mutants", "children": [
    {"name": "Z0", "active": false}, {"name": "Z1", "active": false}, {"name": "Z2", "active": false}, {"name": "Z3", "active": false},
    {"name": "Z4", "active": false}, {"name": "Z5", "active": false}, {"name": "Z6", "active": false}, {"name": "Z7", "active": false},
    {"name": "Z8", "active": false}, {"name": "Z9", "active": false}, {"name": "Z10", "active": false}, {"name": "Z11", "active": false},
    {"name": "Z12", "active": false}]},
  {"name": "Body", "components": [
    {"type": "LevelSehir2", "scs": "Systems", "Dns": "Systems", "SublittleText": "Labels/Message", "SublittleImage": "Labels/Message",
     "LoadingPanel": "Loading", "JerryCan": "World/JerryCan", "GeneratorColllider": "World/Generator", "CarCollider": "World/Car",
     "NoCarColliders": "World/Diesel", "SewerDoorsColliders": "World/Manholes", "Crowbar": "World/Crowbar",
     "CrowbarCollider": "World/Crowbar/Zone", "GarageAnimation": "World/Garage", "DeadSwat": "World/DeadSwat",
     "GarageSound": "World/GarageSound", "GeneratorSound": "World/GeneratorSound",
     "JerryCanHand": "Hands/Can", "GeneratorHand": "Hands/Generator", "CarHand": "Hands/Car", "NoCarHand": "Hands/NoCar",
     "SewerDoorHand": "Hands/Sewer", "NoSewerDoorHand": "Hands/NoSewer", "CrowbarHand": "Hands/Crowbar", "State20Hand": "Hands/Gate",
     "EmptyJerryPanel": "Items/EmptyPanel", "FullJerryPanel": "Items/FullPanel", "CrowbarPanel": "Items/CrowbarPanel",
     "EmptyJerrycanIcon": "Items/EmptyIcon", "JerrycanIcon": "Items/FullIcon", "CrowbarIcon": "Items/CrowbarIcon",
     "State18zombiesStart": ["World/S0", "World/S1"]},
    {"type": "LightCity2", "scs": "Systems", "Dns": "Systems", "ActionText": "Labels/Caption", "ActionImage": "Labels/Caption",
     "zombies": ["Mutants/Z0", "Mutants/Z1", "Mutants/Z2", "Mutants/Z3", "Mutants/Z4", "Mutants/Z5", "Mutants/Z6", "Mutants/Z7",
                 "Mutants/Z8", "Mutants/Z9", "Mutants/Z10", "Mutants/Z11", "Mutants/Z12"],
     "z1Group": ["Mutants/Z0", "Mutants/Z1", "Mutants/Z2"], "z2Group": ["Mutants/Z3", "Mutants/Z4"], "z4Group": ["Mutants/Z8"], "z5Group": ["Mutants/Z9"],
     "z6Group": ["Mutants/Z5", "Mutants/Z6", "Mutants/Z7"], "z7Group": ["Mutants/Z10"], "z8Group": ["Mutants/Z11", "Mutants/Z12"],
     "ParisStreetCollider": ["Zones/P0", "Zones/P1"], "BerlinStreetCollider": ["Zones/B0", "Zones/B1"],
     "AtinaStreetCollider": ["Zones/A0", "Zones/A1"], "MadridStreetCollider": "Zones/M"}]}]})js";

struct SecondDistrict : GameFixture {
    // The two empty scenes are registered before the load because the manhole and gate A3 lead to
    // them, and the tests check the arrival by scene name. As the state is set after the first
    // frame, handlers that depend on it have to be called after start.
    void start(int storyState) {
        addEmptyScene("6Sewer");
        addEmptyScene("2Sehir1");
        load("SecondDistrict", kScene);
        frames(1);
        component<StatesControl>("Systems").StateNumber = storyState;
    }
    LevelSehir2& level() { return component<LevelSehir2>("Body"); }
    LightCity2& light() { return component<LightCity2>("Body"); }
    Contact zone(const char* name) { return Contact{scene().find(std::string("Zones/") + name), nullptr}; }
    // Both scripts sit on Body, so a contact is passed to each of them, first the errand's and
    // then the street chain's. The call goes straight to the handlers, so a zone that is switched
    // off is still delivered.
    void stay(const char* name) {
        level().onTriggerStay(zone(name));
        light().onTriggerStay(zone(name));
    }
    std::string message() { return component<Text>("Labels/Message").text; }
    std::string caption() { return component<Text>("Labels/Caption").text; }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    int storyState() { return component<StatesControl>("Systems").StateNumber; }
};

TEST_F(SecondDistrict, EachZoneOffersItsOwnButtonAndLeavingAnyHidesThemAll) {
    start(7);
    // Four frames at 60 a second are about 0.067 s, just past that delay.
    frames(4);  // the item panels are hidden 0.05 s after the start
    EXPECT_FALSE(active("Items/EmptyPanel") || active("Items/FullPanel") || active("Items/CrowbarPanel"));
    const std::pair<const char*, const char*> offers[] = {
        {"Can", "Hands/Can"},         {"Generator", "Hands/Generator"},
        {"Car", "Hands/Car"},         {"NoCar", "Hands/NoCar"},
        {"NoSewer", "Hands/NoSewer"}, {"Sewer", "Hands/Sewer"},
        {"Crowbar", "Hands/Crowbar"}, {"Gate", "Hands/Gate"}};
    // No exit is sent between the zones, so the single exit from Gate below has to clear the hands
    // offered by all eight.
    for (auto [zoneName, hand] : offers) {
        level().onTriggerStay(zone(zoneName));
        for (auto [other, otherHand] : offers)
            EXPECT_EQ(active(otherHand), other == zoneName || active(otherHand)) << zoneName;
        EXPECT_TRUE(active(hand)) << zoneName;
    }
    level().onTriggerExit(zone("Gate"));
    for (auto [zoneName, hand] : offers) EXPECT_FALSE(active(hand)) << zoneName;
}

// What each thing of the errand answers, by what the player holds when pressing it.
TEST_F(SecondDistrict, TheErrandAnswersByWhatIsHeld) {
    // Each value stands for a point on the errand, and each later one is reached by going through
    // those before it.
    enum class Held { Nothing, EmptyCan, FullCan, Crowbar };
    struct Case {
        Held held;
        // A pointer to member lets one table row name the handler to call, so a single loop can
        // press any of them.
        void (LevelSehir2::*press)();
        const char* hand;
        const char* message;
    };
    const Case cases[] = {
        {Held::Nothing, &LevelSehir2::GeneratorVoid, "Hands/Generator",
         "Generator empty, I'll have to find a full can of gas"},
        {Held::EmptyCan, &LevelSehir2::GeneratorVoid, "Hands/Generator", "I have to fill the gas can."},
        {Held::Nothing, &LevelSehir2::CarVoid, "Hands/Car", "I need to find a fuel can"},
        {Held::Nothing, &LevelSehir2::NoCarVoid, "Hands/NoCar", "I need to find a gas can."},
        {Held::EmptyCan, &LevelSehir2::NoCarVoid, "Hands/NoCar", "This car is a diesel, I need to find a petrol car"},
        {Held::Nothing, &LevelSehir2::SewerDoorVoid, "Hands/Sewer",
         "Hmm the lid seems loose, if i find a crowbar i can open the lid. It could be in the garage."},
        {Held::FullCan, &LevelSehir2::SewerDoorVoid, "Hands/Sewer",
         "Hmm the lid seems loose, if i find a crowbar i can open the lid. It could be in the garage."},
        {Held::Nothing, &LevelSehir2::NoSewerVoid, "Hands/NoSewer", "If I find a crowbar I can open the lid"},
        {Held::Crowbar, &LevelSehir2::NoSewerVoid, "Hands/NoSewer", "I need to find a loose manhole cover"},
    };
    // The scene is loaded anew for each row, so nothing picked up in one case carries over to the
    // next.
    for (const Case& c : cases) {
        start(7);
        if (c.held != Held::Nothing) level().JerryCanVoid();
        // The crowbar case also needs the full can, since only a generator run with it brings the
        // crowbar out.
        if (c.held == Held::FullCan || c.held == Held::Crowbar) level().CarVoid();
        if (c.held == Held::Crowbar) {
            level().GeneratorVoid();
            level().CrowBarVoid();
        }
        // No zone was entered, so the hand is switched on here; otherwise the later check that the
        // press hides it would pass without proving anything.
        scene().find(c.hand)->setActive(true);
        (level().*c.press)();
        // The held value is printed as a number, 0 for Nothing up to 3 for Crowbar, because a
        // scoped enum has no stream output of its own.
        EXPECT_EQ(message(), c.message) << c.hand << " held " << static_cast<int>(c.held);
        EXPECT_FALSE(active(c.hand)) << c.hand;  // the press hides its button until the next step
        // None of these rows moves the story on; that takes the manhole with the crowbar in hand.
        EXPECT_EQ(storyState(), 7);
        // World/Crowbar starts inactive and comes on when the generator runs, so finding it on
        // here would mean that the generator had started. The Crowbar rows ran it on purpose and
        // are exempt.
        EXPECT_FALSE(active("World/Crowbar") && c.held != Held::Crowbar) << "the garage opened";
    }
}

TEST_F(SecondDistrict, TheFullCanRunsTheGeneratorWhichOpensTheGarage) {
    start(7);
    level().JerryCanVoid();
    EXPECT_EQ(message(), "I picked up the gas can");
    EXPECT_FALSE(active("World/JerryCan"));
    EXPECT_TRUE(active("Items/EmptyPanel") && active("Items/EmptyIcon"));
    // Closes the item panel that picking up the can had opened.
    level().ItenPanelFalseVoid();
    EXPECT_FALSE(active("Items/EmptyPanel"));

    // Filling the can ends the search for fuel: both car zones go off, and the full can's icon
    // replaces the empty one.
    level().CarVoid();
    EXPECT_EQ(message(), "I filled the gas can");
    EXPECT_EQ(level().Carint, 1);
    EXPECT_EQ(level().Canint, 1);  // the filled can is still held
    EXPECT_FALSE(active("World/Car") || active("World/Diesel"));
    EXPECT_FALSE(active("Items/EmptyIcon"));
    EXPECT_TRUE(active("Items/FullIcon") && active("Items/FullPanel"));

    level().GeneratorVoid();
    EXPECT_EQ(message(), "I filled the generator with gasoline.");
    EXPECT_EQ(level().Generatorint, 1);
    // The scene declares the bool open on the garage's Animator, and the script sets it when the
    // generator starts.
    EXPECT_TRUE(component<Animator>("World/Garage").GetBool("open"));
    EXPECT_TRUE(active("World/Crowbar") && active("World/DeadSwat"));
    EXPECT_TRUE(active("World/GeneratorSound") && active("World/GarageSound"));
    EXPECT_FALSE(active("World/Generator") || active("Items/FullIcon"));

    // The generator's message is still in the label, so it is emptied by hand; any text found
    // after the next call must then come from CrowBarVoid.
    component<Text>("Labels/Message").text = "";
    level().CrowBarVoid();
    EXPECT_EQ(message(), "");  // the crowbar's panel says it
    EXPECT_EQ(level().Crowbarint, 1);
    EXPECT_FALSE(active("World/Crowbar") || active("World/Crowbar/Zone"));
    EXPECT_TRUE(active("Items/CrowbarPanel") && active("Items/CrowbarIcon"));

    // With the crowbar held, the same handler that refused in the table above starts the way down.
    level().SewerDoorVoid();
    EXPECT_TRUE(active("Loading"));
    // The change is spread over time: the state is still 7 after 15 frames, is 8 by frame 25, and
    // the new scene is there by frame 50. StateNumber is read while the district is still loaded,
    // and after the switch only the scene's name is checked.
    frames(15);
    EXPECT_EQ(storyState(), 7);
    frames(10);
    EXPECT_EQ(storyState(), 8);
    frames(25);
    EXPECT_EQ(scene().name(), "6Sewer");
}

// A message is cleared 6 s after the first of several: a later one does not restart the wait.
TEST_F(SecondDistrict, TheEarliestClearingSequenceEmptiesTheLabel) {
    start(7);
    level().GeneratorVoid();
    frames(3 * 60);
    // Written at frame 180, this message would last until about frame 540 if it had a wait of its
    // own. The generator's sequence from frame 0 ends near 360, so at frame 365 the label is
    // already empty.
    level().NoSewerVoid();
    EXPECT_EQ(message(), "If I find a crowbar I can open the lid");
    frames(3 * 60 + 5);
    EXPECT_EQ(message(), "");
}

TEST_F(SecondDistrict, GateA3AndTheStateNineteenStartByState) {
    start(7);
    // In state 7 this call does nothing: the two zombies stay off and the errand's things stay in
    // place.
    level().Level19ZombieStart();
    EXPECT_FALSE(active("World/S0"));
    EXPECT_TRUE(active("World/JerryCan") && active("World/Manholes"));
    level().State20Void();
    EXPECT_EQ(message(), "I better check around");
    // In state 19 the state has changed by frame 25, so 40 frames are enough to show that the
    // refusal started no such change.
    frames(40);
    EXPECT_EQ(storyState(), 7);

    start(19);
    // In state 19 it releases the objects wired to State18zombiesStart and clears the errand away.
    level().Level19ZombieStart();
    EXPECT_TRUE(active("World/S0") && active("World/S1"));
    for (const char* errand :
         {"World/JerryCan", "World/Generator", "World/Car", "World/Diesel", "World/Crowbar", "World/Manholes"})
        EXPECT_FALSE(active(errand)) << errand;
    // Here the gate leads on, with the same delay as the manhole: state 20 by frame 25 and the
    // other district by frame 50.
    level().State20Void();
    EXPECT_TRUE(active("Loading"));
    frames(25);
    EXPECT_EQ(storyState(), 20);
    frames(25);
    EXPECT_EQ(scene().name(), "2Sehir1");
    EXPECT_EQ(store->getInt("sn", 0), 20);  // committed: the story mirror was switched on
}

TEST_F(SecondDistrict, EachStreetNamesItselfOnceAndSwitchesOnItsNeighbours) {
    start(7);
    // Gives the streets as PBAM with '-' for one that is off, reading the first zone of each pair;
    // standing in P0 gives "-BAM".
    auto streetsOn = [this] {
        std::string on;
        for (auto [name, zone] : {std::pair{'P', "Zones/P0"}, {'B', "Zones/B0"}, {'A', "Zones/A0"}, {'M', "Zones/M"}})
            on += active(zone) ? name : '-';
        return on;
    };
    struct Step {
        const char* zone;
        const char* caption;
        const char* streetsOnAfter;
    };
    // Athens and Berlin are each visited through both of their zones, and both visits must give
    // the same caption and the same set of streets.
    const Step walk[] = {{"P0", "Paris Street", "-BAM"},  {"B0", "Berlin Street", "P-AM"},
                         {"A1", "Athens Street", "PB-M"}, {"M", "Madrid Street", "PBA-"},
                         {"A0", "Athens Street", "PB-M"}, {"B1", "Berlin Street", "P-AM"}};
    for (const Step& s : walk) {
        stay(s.zone);
        EXPECT_EQ(caption(), s.caption) << s.zone;
        EXPECT_EQ(streetsOn(), s.streetsOnAfter) << s.zone;
        // For A1 and B1 this is the only check on the second zone of the pair, which streetsOn
        // does not look at.
        EXPECT_EQ(active(std::string("Zones/") + s.zone), false) << s.zone;
    }
    // Captions here last six seconds, 360 frames, and five more are allowed as a margin.
    frames(6 * 60 + 5);
    EXPECT_EQ(caption(), "");
}

// Which mutants each zone releases, once, in states 7 and 19.
TEST_F(SecondDistrict, StreetsAndAmbushesReleaseTheirMutantsOncePerState) {
    struct Case {
        int state;
        std::vector<int> released;
    };
    // State 7 releases z1Group, z2Group, z4Group, z5Group and z6Group, which together are Z0 to
    // Z9. State 19 releases z7Group and z8Group, Z10 to Z12.
    const Case cases[] = {{7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {19, {10, 11, 12}}};
    for (const Case& c : cases) {
        start(c.state);
        for (const char* z : {"P0", "B0", "A0", "M", "Ambush6", "Ambush7"}) stay(z);
        // All 13 are checked both ways, so a mutant released in the wrong state fails as surely as
        // a missing one.
        for (int i = 0; i < 13; ++i) {
            bool want = std::find(c.released.begin(), c.released.end(), i) != c.released.end();
            EXPECT_EQ(active("Mutants/Z" + std::to_string(i)), want) << "state " << c.state << " mutant " << i;
        }
        // Killed and gone: walking the zones again releases nobody a second time.
        for (int i = 0; i < 13; ++i) scene().find("Mutants/Z" + std::to_string(i))->setActive(false);
        // The second round enters each street by the other zone of its pair, so the release has to
        // be remembered for the whole street and not for one zone.
        for (const char* z : {"B1", "P1", "A1", "M", "Ambush6", "Ambush7"}) stay(z);
        for (int i = 0; i < 13; ++i) EXPECT_FALSE(active("Mutants/Z" + std::to_string(i))) << c.state << " " << i;
    }
}

// Standing in an ambush zone starts a caption clearing sequence on every step: for 6 s after the
// last of them, a street's caption is cleared almost as soon as it is written; after that it stays
// its full 6 s.
TEST_F(SecondDistrict, StandingInAnAmbushZoneKeepsClearingTheCaptionForSixSeconds) {
    start(7);
    // Frames 0 to 239 each start a sequence that clears the caption 360 frames later, so the
    // clearings fall on about frames 360 to 599.
    for (int i = 0; i < 4 * 60; ++i) {
        stay("Ambush7");
        frames(1);
    }
    // Brings the count to frame 480, inside that span, with the zone already left for four
    // seconds.
    frames(4 * 60);
    stay("B0");
    EXPECT_EQ(caption(), "Berlin Street");
    // The sequence started near frame 120 comes due now and wipes the caption long before its own
    // six seconds are over.
    frames(2);
    EXPECT_EQ(caption(), "");
    // Moves to about frame 842, after the last ambush clearing near 599 and Berlin's own near 840.
    frames(6 * 60);  // past the ambush zone's last sequence and the Berlin caption's own
    stay("P1");
    // Nothing older is pending, so the caption is still there after 300 frames and is gone by 365.
    frames(5 * 60);
    EXPECT_EQ(caption(), "Paris Street");
    frames(60 + 5);
    EXPECT_EQ(caption(), "");
}

}  // namespace
}  // namespace mc::test
