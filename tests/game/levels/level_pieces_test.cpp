// The pieces the level scripts share: lighting zones, item panels, keypads.
#include "engine/core/log.h"
#include "game/levels/item_panel.h"
#include "game/levels/keypad.h"
#include "game/levels/lighting_zones.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// In the lamp and room groups the first element starts on and the others off, so a switch in
// either direction is visible. The dots, panel and icon all start off.
struct LevelPieces : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        load("Pieces", R"js({"objects": [
          {"name": "L0"}, {"name": "L1", "active": false}, {"name": "L2", "active": false},
          {"name": "R0"}, {"name": "R1", "active": false},
          {"name": "Item"}, {"name": "Hand"}, {"name": "Zone"},
          {"name": "Panel", "active": false}, {"name": "Icon", "active": false},
          {"name": "D0", "active": false}, {"name": "D1", "active": false}, {"name": "D2", "active": false}]})js");
    }
    Ref<GameObject> at(const char* name) { return Ref<GameObject>(scene().find(name)); }
    std::vector<Ref<GameObject>> group(std::initializer_list<const char*> names) {
        std::vector<Ref<GameObject>> g;
        for (const char* n : names) g.push_back(at(n));
        return g;
    }
    // The name must exist in the loaded scene, because the result of find is dereferenced without
    // a null check.
    bool active(const char* name) { return scene().find(name)->activeSelf(); }
};

TEST_F(LevelPieces, LightingZonesSwitchTheirElementsOnlyInTheirOwnZone) {
    EXPECT_EQ(lightTag(1), "Light1");
    EXPECT_EQ(lightTag(11), "Lilght11") << "the scenes tag zone 11 with an extra l";
    EXPECT_EQ(lightTag(12), "Light12");

    // The zones are given the addresses of these vectors, so both are declared first and outlive
    // the zones.
    std::vector<Ref<GameObject>> lights = group({"L0", "L1", "L2"}), rooms = group({"R0", "R1"});
    int releases = 0;
    LightingZones zones;
    // Each group pairs an array with the indices to switch on and the indices to switch off. For
    // Light2, lights 1 and 2 go on and 0 goes off, room 1 goes on and 0 goes off, and the callback
    // counts the dispatch.
    zones.add({lightTag(2), {{&lights, {1, 2}, {0}}, {&rooms, {1}, {0}}}, [&] { ++releases; }});
    zones.add({lightTag(11), {{&lights, {0}, {1, 2, 7}}}});

    // A tag without a row returns false and leaves both the objects and the callbacks alone.
    EXPECT_FALSE(zones.dispatch("Light3"));
    EXPECT_TRUE(active("L0"));
    EXPECT_EQ(releases, 0);

    EXPECT_TRUE(zones.dispatch("Light2"));
    EXPECT_FALSE(active("L0"));
    EXPECT_TRUE(active("L1"));
    EXPECT_TRUE(active("L2"));
    EXPECT_FALSE(active("R0"));
    EXPECT_TRUE(active("R1"));
    EXPECT_EQ(releases, 1);

    // The capture starts here so that the count of one line covers just this dispatch. Index 7
    // lies past the three lights, and its report must not stop lights 1 and 2 from going off. This
    // zone was added without a release callback, which is allowed.
    log::Capture capture;
    EXPECT_TRUE(zones.dispatch("Lilght11"));
    EXPECT_TRUE(active("L0"));
    EXPECT_FALSE(active("L1"));
    EXPECT_FALSE(active("L2")) << "an element past the array is reported and the others still switch";
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("no element 7"), std::string::npos);
}

TEST_F(LevelPieces, AnItemTakenLeavesTheWorldAndShowsItsPanelUntilClosedAndItsIcon) {
    ItemPanel card{at("Panel"), at("Icon")};
    card.take({at("Item"), at("Hand"), at("Zone")});
    for (const char* gone : {"Item", "Hand", "Zone"}) EXPECT_FALSE(active(gone)) << gone;
    EXPECT_TRUE(active("Panel"));
    EXPECT_TRUE(active("Icon"));
    // close puts away the panel alone, whereas hide, used below, puts away the icon as well.
    card.close();
    EXPECT_FALSE(active("Panel"));
    EXPECT_TRUE(active("Icon")) << "the item is still held";
    // An empty list is valid: nothing leaves the world, but the panel is shown again, which gives
    // hide something to put away.
    card.take({});
    card.hide();
    EXPECT_FALSE(active("Panel"));
    EXPECT_FALSE(active("Icon"));
    ItemPanel{at("Panel"), {}}.take({});  // an item with no icon
    EXPECT_TRUE(active("Panel"));
}

TEST_F(LevelPieces, AKeypadLightsADotAPressAndClearsARefusedEntry) {
    Ref<GameObject> panel = at("Panel");
    std::vector<Ref<GameObject>> dots = group({"D0", "D1", "D2"});
    // The keypad receives pointers to the panel and the dots, so both locals must outlive it. The
    // rule that judges an entry is passed in as a callable.
    Keypad keypad(&panel, &dots, pressedAsInCode("318"));
    keypad.open();
    EXPECT_TRUE(active("Panel"));
    // Four presses meet three dots: 9, 8 and 3 light them all, and 1 is still recorded. The entry
    // is then accepted because 3, 1 and 8 are all among the presses, and the 9 is ignored.
    for (int d : {9, 8, 3, 1}) keypad.press(d);
    EXPECT_EQ(keypad.pressCount(), 4) << "presses past the last dot are recorded";
    EXPECT_TRUE(active("D0") && active("D1") && active("D2"));
    EXPECT_TRUE(keypad.enter()) << "other keys and the order play no part";
    EXPECT_EQ(keypad.pressCount(), 4) << "an accepted entry is left as it is";
    EXPECT_TRUE(active("D2"));

    keypad.close();
    EXPECT_FALSE(active("Panel"));
    EXPECT_EQ(keypad.pressCount(), 0);
    EXPECT_FALSE(active("D0"));

    keypad.open();
    // Without an 8, the presses 3 and 1 fail the rule for 318. A refusal resets the count and the
    // dots, unlike an accepted entry.
    keypad.press(3);
    keypad.press(1);
    EXPECT_TRUE(active("D1"));
    EXPECT_FALSE(keypad.enter());
    EXPECT_EQ(keypad.pressCount(), 0);
    EXPECT_FALSE(active("D0") || active("D1"));
    EXPECT_TRUE(active("Panel")) << "a refused entry keeps the panel open";
}

TEST(KeypadRules, WhichPressesOpenTheLock) {
    struct Case {
        const char* rule;
        const char* code;
        std::vector<int> presses;
        bool opens;
    };
    // With the code 383 the counts rule wants two 3s and an 8: {3, 8} is one 3 short and {3, 8, 3,
    // 3} has one too many. With 318 a second 3 does no harm. The order rule wants the whole
    // sequence and nothing after it, and an empty code stays shut even for an empty entry.
    const Case cases[] = {
        {"counts", "318", {3, 1, 8}, true},
        {"counts", "318", {8, 1, 3}, true},
        {"counts", "318", {3, 3, 1, 8, 2}, true},  // a digit that occurs once may be pressed again
        {"counts", "318", {3, 1}, false},
        {"counts", "383", {3, 8, 3}, true},
        {"counts", "383", {3, 8}, false},  // a repeated digit exactly as often as it occurs
        {"counts", "383", {3, 8, 3, 3}, false},
        {"counts", "31a", {3, 1}, false},  // a code that is not digits opens nothing
        {"order", "31805413", {3, 1, 8, 0, 5, 4, 1, 3}, true},
        {"order", "31805413", {1, 3, 8, 0, 5, 4, 1, 3}, false},
        {"order", "31805413", {3, 1, 8, 0, 5, 4, 1}, false},
        {"order", "31805413", {3, 1, 8, 0, 5, 4, 1, 3, 3}, false},
        {"order", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + c.code);
        log::Capture quiet;
        // Any rule name other than counts selects the ordered rule, so a misspelt name in the
        // table would run the wrong check without an error.
        Keypad::Rule rule = std::string(c.rule) == "counts" ? pressedAsInCode(c.code) : enteredInOrder(c.code);
        EXPECT_EQ(rule(c.presses), c.opens);
    }
}

}  // namespace
}  // namespace mc::test
