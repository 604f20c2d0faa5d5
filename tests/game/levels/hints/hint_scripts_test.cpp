/*
 * Runs the levels' hint scripts in small scenes built as JSON text and checks which sentence ends
 * on the hint label, which boolean flags come on and whether the panel is open. `hintScene` writes
 * the scene, `open` stores the story state, loads the scene and hands back the script as a plain
 * `Component`. Handlers are then run by name through the type registry, or by clicking the buttons
 * wired to them. The state has to be in the store before the load. One table of visits holds the
 * expected results, and a translation test replays it in the other languages once the text
 * catalogue is loaded.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/content/text_catalogue.h"
#include "engine/ui/ui_components.h"
#include "game/ads/AdController.h"
#include "game/core/StatesControl.h"
#include "game/localisation/DilNumber.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// Finding this text on the label after a handler has run means the handler wrote nothing. An empty
// label means something else: the corridor's second and third stages clear it.
const char* const kBuiltText = "What now?";

// The smallest hint wiring: the language and story state, the hint button, the panel with its
// label and close button, and the script under `Hints`. `extra` adds fields to the script and
// `objects` adds objects at the root.
std::string hintScene(const std::string& type, bool withState, const std::string& extra = "",
                      const std::string& objects = "") {
    // The `js` raw-string delimiter lets the JSON keep its quotes unescaped. The text is closed
    // and reopened around `type`, so "SoruEv" gives {"type": "SoruEv", "SoruPanel": ... and the
    // object stays open for the optional fields below.
    std::string script = R"js({"type": ")js" + type + R"js(", "SoruPanel": "Hud/SoruPanel",
        "SoruText": "Hud/SoruPanel/Text", "DNS": "Systems")js";
    // Scripts without a story state get no `scs` field at all, which is why the caller has to say
    // which kind it is building.
    if (withState) script += R"js(, "scs": "Systems")js";
    // `extra` lands directly before the closing brace, so it must begin with a comma, as in `,
    // "ads": "Ads"`. Left empty, it still gives valid JSON. `objects` follows the same rule at the
    // end of the root list.
    script += extra + "}";
    // Both buttons name their handler as object, type and method, for example
    // Hints/SoruEv.SoruWatchButtonVoid, so the script has to sit on the object called `Hints`. The
    // panel starts inactive, and its label and close button are its children.
    return R"js({"objects": [
      {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}]},
      {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
        {"name": "HintButton", "components": [{"type": "Button", "onClick": ["Hints/)js" +
           type + R"js(.SoruWatchButtonVoid"]}]},
        {"name": "SoruPanel", "active": false, "children": [
          {"name": "Text", "components": [{"type": "Text", "text": ")js" +
           kBuiltText + R"js("}]},
          {"name": "Close", "components": [{"type": "Button", "onClick": ["Hints/)js" +
           type + R"js(.SoruPanelOffButtonVoid"]}]}]}]},
      {"name": "Hints", "components": [)js" +
           script + "]}" + objects + "]}";
}

// One row per hint script, so that the tests that hold for all of them can loop over the list
// instead of naming types.
struct Script {
    const char* type;
    bool withState;  // the script has a story state to test
};
// `open` also looks up `withState` here. SoruEv, SoruBodrum and SoruOkulUstkat are the three that
// are wired without a story state.
const Script kScripts[] = {
    {"SoruEv", false},       {"SoruCity1", true},     {"SoruApertment", true},   {"SoruBodrum", false},
    {"SoruCity2", true},     {"SoruSewer", true},     {"SoruLabCorridor", true}, {"SoruLab", true},
    {"SoruHospital1", true}, {"SoruOkulGiris", true}, {"SoruOkulUstkat", false},
};

// Adds to the game fixture a way to load one script's scene and to reach its handlers and flags by
// name, so the tests need no header for the script types.
struct HintScripts : GameFixture {
    // Loads the script's scene in story state `state`; the state owner has loaded it.
    Component& open(const std::string& type, int state, const std::string& extra = "",
                    const std::string& objects = "") {
        // A type that is not in the table is treated as having a story state.
        bool withState = true;
        for (const Script& s : kScripts)
            if (type == s.type) withState = s.withState;
        // The state goes into the store before the load because the scene's StatesControl takes
        // its number from there. Setting it afterwards would leave the script testing an older
        // state, and the check below would fail.
        store->setInt("sn", state);
        load("Hints", hintScene(type, withState, extra, objects));
        // One frame lets the components start before a handler is called on them.
        frames(1);
        EXPECT_EQ(component<StatesControl>("Systems").StateNumber, state);
        // The script is found by its type name, which is also the name used in the scene text.
        // Each call loads a new scene, so a test that opens twice has to take the reference from
        // the second call.
        Component* c = scene().find("Hints")->componentByType(type);
        EXPECT_TRUE(c) << type;
        return *c;
    }
    static const TypeInfo& info(const Component& c) { return Registry::instance().of(c); }
    // Runs a handler directly with an empty argument, going round the buttons. The ASSERT leaves
    // this helper and not the test: an unknown handler name is recorded as a failure, and the
    // caller carries on with its next line.
    static void call(Component& c, const std::string& handler) {
        const HandlerInfo* h = info(c).handler(handler);
        ASSERT_TRUE(h) << c.typeName() << " has no handler " << handler;
        h->call(c, "");
    }
    // Returns a reference into the component itself, so the same helper reads a flag and sets one,
    // as in `flag(script, f) = true`.
    static bool& flag(Component& c, const std::string& name) {
        const FieldInfo* f = info(c).field(name);
        EXPECT_TRUE(f && f->type->kind == FieldKind::Bool) << c.typeName() << " has no flag " << name;
        // Gives a misspelt flag name something valid to refer to, so the test reports a failure
        // instead of following a null pointer. It is static because the reference outlives the
        // call.
        static bool none = false;
        return f ? *static_cast<bool*>(f->address(c)) : none;
    }
    // The names of the script's boolean fields that are true.
    static std::set<std::string> flagsSet(Component& c) {
        // Collects from the registered boolean fields rather than from a list of expected names,
        // so a flag that comes on unexpectedly shows up in the comparison. The set makes the order
        // of declaration irrelevant.
        std::set<std::string> on;
        for (const FieldInfo& f : info(c).fields)
            if (f.type->kind == FieldKind::Bool && *static_cast<bool*>(f.address(c))) on.insert(f.name);
        return on;
    }
    // Reads the label whether or not the panel is showing; the table's visits rely on this, as
    // their panel stays closed.
    std::string hint() { return component<Text>("Hud/SoruPanel/Text").text; }
    bool panelOpen() { return scene().find("Hud/SoruPanel")->activeSelf(); }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    // Goes through the button's own click, so it also tests the handler path written in the scene,
    // which `call` does not.
    void press(const std::string& path) { EXPECT_TRUE(component<Button>(path).click()) << path; }
};

// One visit: the story state, the stage flags already reached, the handlers called in order, the
// sentence on the label afterwards and every flag of the script that is true afterwards.
struct Visit {
    // Names both the component to build and, through `kScripts`, whether it is wired to the story
    // state.
    const char* type;
    int state;
    // These are written straight into the fields before the first call, so a late stage can be set
    // up without running the handlers that lead to it.
    std::vector<std::string> flagsBefore;
    // Order matters: for SoruCity2, Soru2 then Soru3 ends with both flags set, while Soru3 then
    // Soru2 ends with Soru3Bool alone.
    std::vector<std::string> calls;
    std::string text;
    // This is the complete set, so flags from `flagsBefore` that stay on have to be listed again.
    std::set<std::string> flagsAfter;
};

// Two patterns of stage guard appear here. In SoruCity2 a later flag stops an earlier stage
// completely: after Soru3, calling Soru2 changes neither the label nor Soru2Bool. In
// SoruLabCorridor and SoruOkulGiris the earlier stage still sets its own flag and just writes
// nothing, so Soru3Void then Soru2Void leaves both flags on. SoruCity2's Soru5 sets no flag and
// needs stages 2, 3 and 4: with Soru3Bool and Soru4Bool alone the crowbar sentence stays, and with
// all three the manhole sentence appears.
const Visit kVisits[] = {
    // The apartment: the lever while stage 2 has not been reached; the way out in state 5.
    {"SoruApertment",
     3,
     {},
     {"Soru1Void"},
     "There is a fuse box under the basement stairs. Open the fuse box cover. there will be the lever of the basement "
     "door in it, take it",
     {}},
    {"SoruApertment", 3, {"Soru2Bool"}, {"Soru1Void"}, kBuiltText, {"Soru2Bool"}},
    {"SoruApertment", 5, {}, {"Soru1Void"}, "leave the apartment", {}},
    {"SoruApertment", 5, {"Soru2Bool"}, {"Soru1Void"}, "leave the apartment", {"Soru2Bool"}},
    {"SoruApertment", 4, {}, {"Soru1Void"}, kBuiltText, {}},
    {"SoruApertment",
     3,
     {},
     {"Soru1Void", "Soru2", "Soru1Void"},
     "Open the 'Lid' next to the basement door. Attach 'Lever' to it. Then go down to the basement using the "
     "basement door",
     {"Soru2Bool"}},
    {"SoruApertment", 5, {}, {"Soru2", "Soru1Void"}, "leave the apartment", {"Soru2Bool"}},

    // The house uses no stage flag.
    {"SoruEv", 1, {}, {"SoruPanelButtonVoid"}, "There's a safe upstairs, take the gun from the safe", {}},
    {"SoruEv", 1, {}, {"SoruPanelButtonVoid", "Soru2"}, "Leave the house", {}},
    {"SoruEv", 1, {}, {"Soru2", "SoruPanelButtonVoid"}, "There's a safe upstairs, take the gun from the safe", {}},

    {"SoruCity1", 2, {}, {"Soru1Void"}, "You need to find a living cop", {}},
    {"SoruCity1", 2, {"Soru2Bool"}, {"Soru1Void"}, kBuiltText, {"Soru2Bool"}},
    {"SoruCity1", 6, {"Soru2Bool"}, {"Soru1Void"}, "Find door 'A3'", {"Soru2Bool"}},
    {"SoruCity1", 20, {}, {"Soru1Void"}, "Find door 'A1'", {}},
    {"SoruCity1", 7, {}, {"Soru1Void"}, kBuiltText, {}},
    {"SoruCity1", 2, {}, {"Soru1Void", "Soru2", "Soru1Void"}, "Get inside the apartment", {"Soru2Bool"}},

    {"SoruBodrum", 4, {}, {"Soru1"}, "Get the key to door A3 from the dead special police on the ground floor.", {}},
    {"SoruBodrum", 4, {"Soru2Bool"}, {"Soru1"}, kBuiltText, {"Soru2Bool"}},
    {"SoruBodrum", 4, {}, {"Soru1", "Soru2", "Soru1"}, "Get out of the basement", {"Soru2Bool"}},

    // The second district: the fuel errand in order, never back to an earlier stage.
    {"SoruCity2", 7, {}, {"Soru1"}, "There's an empty gas can on Berlin Street, take it.", {}},
    {"SoruCity2", 7, {"Soru2Bool"}, {"Soru1"}, kBuiltText, {"Soru2Bool"}},
    {"SoruCity2", 19, {}, {"Soru1"}, "Go to gate 'A3'", {}},
    {"SoruCity2", 19, {"Soru2Bool"}, {"Soru1"}, "Go to gate 'A3'", {"Soru2Bool"}},
    {"SoruCity2",
     7,
     {},
     {"Soru1", "Soru2"},
     "At the end of ATHENS street there is MADRID street, fill the can with diesel fuel from the car there",
     {"Soru2Bool"}},
    {"SoruCity2",
     7,
     {},
     {"Soru2", "Soru3"},
     "There is a 'Generator' in PARIS street, fill it",
     {"Soru2Bool", "Soru3Bool"}},
    {"SoruCity2", 7, {}, {"Soru3", "Soru2"}, "There is a 'Generator' in PARIS street, fill it", {"Soru3Bool"}},
    {"SoruCity2",
     7,
     {},
     {"Soru2", "Soru3", "Soru4"},
     "There is a crowbar in the garage. Get the crowbar",
     {"Soru2Bool", "Soru3Bool", "Soru4Bool"}},
    {"SoruCity2", 7, {}, {"Soru4", "Soru3"}, "There is a crowbar in the garage. Get the crowbar", {"Soru4Bool"}},
    {"SoruCity2", 7, {"Soru5Bool"}, {"Soru4"}, kBuiltText, {"Soru5Bool"}},
    {"SoruCity2", 7, {}, {"Soru5"}, kBuiltText, {}},
    {"SoruCity2",
     7,
     {},
     {"Soru2", "Soru3", "Soru5"},
     "There is a 'Generator' in PARIS street, fill it",
     {"Soru2Bool", "Soru3Bool"}},
    {"SoruCity2",
     7,
     {},
     {"Soru3", "Soru4", "Soru5"},
     "There is a crowbar in the garage. Get the crowbar",
     {"Soru3Bool", "Soru4Bool"}},
    {"SoruCity2",
     7,
     {},
     {"Soru1", "Soru2", "Soru3", "Soru4", "Soru5"},
     "There's a loose manhole cover on the street of Athens use the crowbar to go down to the sewer",
     {"Soru2Bool", "Soru3Bool", "Soru4Bool"}},
    {"SoruCity2",
     7,
     {},
     {"Soru2", "Soru3", "Soru4", "Soru5", "Soru3", "Soru2", "Soru1"},
     "There's a loose manhole cover on the street of Athens use the crowbar to go down to the sewer",
     {"Soru2Bool", "Soru3Bool", "Soru4Bool"}},

    {"SoruSewer", 8, {}, {"Soru1"}, "Find the door to the lab.", {}},
    {"SoruSewer", 8, {"Soru2Bool"}, {"Soru1"}, kBuiltText, {"Soru2Bool"}},
    {"SoruSewer", 13, {}, {"Soru1"}, "Go to the hospital door", {}},
    {"SoruSewer", 18, {"Soru2Bool"}, {"Soru1"}, "leave the sewer", {"Soru2Bool"}},

    // The laboratory corridor's later stages set their flags whether or not they show anything.
    {"SoruLabCorridor",
     9,
     {},
     {"Soru1Void"},
     "To open the bridge, there is a computer in a room at the end of the corridor. You need to decrypt the "
     "password on that computer.",
     {}},
    {"SoruLabCorridor", 9, {"soru2bool"}, {"Soru1Void"}, kBuiltText, {"soru2bool"}},
    {"SoruLabCorridor", 12, {"soru2bool"}, {"Soru1Void"}, "Leave here", {"soru2bool"}},
    {"SoruLabCorridor", 9, {}, {"Soru1Void", "Soru2Void"}, "", {"soru2bool"}},
    {"SoruLabCorridor", 9, {"soru3bool"}, {"Soru2Void"}, kBuiltText, {"soru2bool", "soru3bool"}},
    {"SoruLabCorridor", 9, {"soru4bool"}, {"Soru3Void"}, kBuiltText, {"soru3bool", "soru4bool"}},
    {"SoruLabCorridor", 9, {}, {"Soru3Void", "Soru3False"}, "", {}},

    {"SoruLab",
     10,
     {},
     {"Soru1"},
     "Enter the CONTAINMENT ZONE room, there will be a key card in the room, take it.",
     {}},
    {"SoruLab", 10, {"Soru2Bool"}, {"Soru1"}, kBuiltText, {"Soru2Bool"}},
    {"SoruLab", 11, {"Soru2Bool"}, {"Soru1"}, "Leave here", {"Soru2Bool"}},
    {"SoruLab", 12, {}, {"Soru1"}, kBuiltText, {}},
    {"SoruLab",
     10,
     {},
     {"Soru1", "Soru2", "Soru1"},
     "Enter the REACTOR CONTAINMENT room using the key card",
     {"Soru2Bool"}},
    {"SoruLab", 10, {"Soru3Bool"}, {"Soru2"}, kBuiltText, {"Soru3Bool"}},

    {"SoruHospital1",
     14,
     {},
     {"Soru1"},
     "There is a key to the 2nd floor in the room at the end of the 1st floor, take it",
     {}},
    {"SoruHospital1", 14, {"Soru2Bool"}, {"Soru1"}, kBuiltText, {"Soru2Bool"}},
    {"SoruHospital1", 17, {}, {"Soru1"}, "Leaving the hospital", {}},
    {"SoruHospital1", 14, {}, {"Soru2"}, "Go to the 2nd floor using the key", {"Soru2Bool"}},
    {"SoruHospital1", 14, {"Soru3Bool"}, {"Soru2"}, kBuiltText, {"Soru3Bool"}},

    {"SoruOkulGiris",
     22,
     {},
     {"Soru1Void"},
     "Find the math classroom. Inside the Math Classroom is the key to the discipline room. Get the key to the "
     "discipline room",
     {}},
    {"SoruOkulGiris", 22, {"soru2bool"}, {"Soru1Void"}, kBuiltText, {"soru2bool"}},
    {"SoruOkulGiris", 24, {}, {"Soru1Void"}, "go to the basement", {}},
    {"SoruOkulGiris", 27, {"soru2bool"}, {"Soru1Void"}, "get out of school", {"soru2bool"}},
    {"SoruOkulGiris", 22, {}, {"Soru2Void"}, "Find the discipline room. Get the upstairs key.", {"soru2bool"}},
    {"SoruOkulGiris", 22, {"soru3bool"}, {"Soru2Void"}, kBuiltText, {"soru2bool", "soru3bool"}},
    {"SoruOkulGiris", 22, {}, {"Soru2Void", "Soru3Void"}, "Go upstairs using the key", {"soru2bool", "soru3bool"}},
    {"SoruOkulGiris", 22, {}, {"Soru3Void", "Soru2Void"}, "Go upstairs using the key", {"soru2bool", "soru3bool"}},
    {"SoruOkulGiris", 22, {"soru4bool"}, {"Soru3Void"}, kBuiltText, {"soru3bool", "soru4bool"}},

    {"SoruOkulUstkat",
     23,
     {},
     {"Soru1Void"},
     "Get the key from the library. Enter the teachers' room with that key.",
     {}},
    {"SoruOkulUstkat", 23, {"soru2bool"}, {"Soru1Void"}, kBuiltText, {"soru2bool"}},
    {"SoruOkulUstkat", 23, {}, {"Soru1Void", "Soru2Void"}, "Get  Keycard from the teacher's room.", {"soru2bool"}},
    {"SoruOkulUstkat", 23, {"soru3bool"}, {"Soru2Void"}, kBuiltText, {"soru2bool", "soru3bool"}},
    {"SoruOkulUstkat",
     23,
     {},
     {"Soru2Void", "Soru3Void", "Soru2Void", "Soru1Void"},
     "Key the door lock of the Headmaster room using a keycard",
     {"soru2bool", "soru3bool"}},
    {"SoruOkulUstkat", 23, {"soru4bool"}, {"Soru3Void"}, kBuiltText, {"soru3bool", "soru4bool"}},
    {"SoruOkulUstkat", 23, {}, {"Soru2Void", "Soru3Void", "Soru4Void"}, "31805413", {"soru2bool", "soru3bool"}},
    {"SoruOkulUstkat", 23, {"soru4bool"}, {"Soru4Void"}, kBuiltText, {"soru4bool"}},
    {"SoruOkulUstkat",
     23,
     {},
     {"Soru4Void", "Soru5Void"},
     "The principal's office has the key to the basement. take it and go downstairs",
     {}},
    {"SoruOkulUstkat",
     23,
     {"soru4bool"},
     {"Soru5Void"},
     "The principal's office has the key to the basement. take it and go downstairs",
     {"soru4bool"}},
};

// The visits share nothing, because each one loads its own scene before its flags are set.
TEST_F(HintScripts, EachVisitEndsOnItsSentenceWithItsStageFlags) {
    for (const Visit& v : kVisits) {
        // The calls are joined for the trace, so a failing row can be recognised, for example
        // "SoruCity2 state 7: Soru2 Soru3".
        std::string calls;
        for (const std::string& c : v.calls) calls += " " + c;
        SCOPED_TRACE(std::string(v.type) + " state " + std::to_string(v.state) + ":" + calls);
        Component& script = open(v.type, v.state);
        // Set after `open` has run its frame, so start-up code cannot overwrite them before the
        // handlers look.
        for (const std::string& f : v.flagsBefore) flag(script, f) = true;
        // No frame runs between the calls or before the checks, so a handler has to finish its
        // work before it returns.
        for (const std::string& c : v.calls) call(script, c);
        EXPECT_EQ(hint(), v.text);
        // Compares the whole set, which catches a flag that was wrongly cleared as well as one
        // wrongly set.
        EXPECT_EQ(flagsSet(script), v.flagsAfter);
        EXPECT_FALSE(panelOpen()) << "no stage handler opens the panel";
    }
}

TEST_F(HintScripts, EveryScriptStartsWithItsPanelClosedAndNoStageReached) {
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.type);
        Component& script = open(s.type, 1);
        // Further frames give a script that works on each update the chance to open the panel or
        // write a sentence unasked.
        frames(3);
        EXPECT_FALSE(panelOpen());
        EXPECT_EQ(hint(), kBuiltText);
        EXPECT_TRUE(flagsSet(script).empty());
    }
}

// Goes through the buttons first and then calls the panel handlers by name, since the hint button
// is wired to SoruWatchButtonVoid and not to SoruPanelButtonVoid.
TEST_F(HintScripts, TheHintButtonShowsWhatTheLabelHoldsAndTheCloseButtonHidesIt) {
    for (const Script& s : kScripts) {
        SCOPED_TRACE(s.type);
        Component& script = open(s.type, 1);
        press("Hud/HintButton");
        EXPECT_TRUE(panelOpen());
        EXPECT_EQ(hint(), kBuiltText) << "opened before any stage: the text the panel was built with";
        frames(1);
        press("Hud/SoruPanel/Close");
        EXPECT_FALSE(panelOpen());
        EXPECT_EQ(hint(), kBuiltText);
        press("Hud/HintButton");
        EXPECT_TRUE(panelOpen()) << "the panel opens again after closing";
        EXPECT_TRUE(flagsSet(script).empty()) << "opening and closing set no stage";

        // The panel is already open here from the last click, so this first call proves nothing
        // about opening.
        call(script, "SoruPanelButtonVoid");
        bool house = std::string(s.type) == "SoruEv";
        // Closing in between makes the next check meaningful: whatever state the panel is in
        // afterwards comes from the second SoruPanelButtonVoid alone. Without it, the house's
        // panel would still be open from the hint button.
        call(script, "SoruPanelOffButtonVoid");
        call(script, "SoruPanelButtonVoid");
        // For SoruEv `house` is true, so the panel must still be closed and the label changed; for
        // the other ten it must be open with the label untouched.
        EXPECT_EQ(panelOpen(), !house) << "the panel button opens the panel, except in the house";
        EXPECT_EQ(hint() == kBuiltText, !house) << "only the house's panel button writes";
    }
}

// The table calls stages with the panel closed. Here it is open, and SoruCity2 in state 19 must
// still end on the gate sentence rather than the one about the gas can, without the panel closing.
TEST_F(HintScripts, TheFirstStageCalledWhileThePanelIsOpenShowsTheLastSentenceThatHolds) {
    Component& script = open("SoruCity2", 19);
    press("Hud/HintButton");
    call(script, "Soru1");
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(hint(), "Go to gate 'A3'");
}

// The ad controller's hint flag: closing the first district's panel clears it; no other script
// touches it, and opening leaves it alone.
const char* const kAdController =
    R"js(, {"name": "Ads", "components": [{"type": "AdController", "enabled": false}]})js";

TEST_F(HintScripts, ClosingTheFirstDistrictsPanelClearsTheAdControllersHintFlag) {
    // `extra` points the script's `ads` field at the object that `objects` adds. The controller is
    // built disabled, and its flag can still be read and written.
    Component& script = open("SoruCity1", 2, R"js(, "ads": "Ads")js", kAdController);
    AdController& ads = component<AdController>("Ads");
    // The flag has to start true, otherwise finding it false after the close would prove nothing.
    ASSERT_TRUE(ads.sorupanelbool);
    press("Hud/HintButton");
    call(script, "SoruPanelButtonVoid");
    EXPECT_TRUE(ads.sorupanelbool);
    press("Hud/SoruPanel/Close");
    EXPECT_FALSE(panelOpen());
    EXPECT_FALSE(ads.sorupanelbool);
    // Raised again by hand with the panel already closed, to show that the clearing does not
    // depend on the panel having been open.
    ads.sorupanelbool = true;
    call(script, "SoruPanelOffButtonVoid");
    EXPECT_FALSE(ads.sorupanelbool) << "closing a closed panel clears it too";

    // Without its controller the panel still closes.
    open("SoruCity1", 2);
    // This scene has neither the `ads` field nor the controller, so the close handler has to cope
    // with an unset reference. `script` and `ads` belong to the earlier scene and are not used
    // from here on.
    press("Hud/HintButton");
    press("Hud/SoruPanel/Close");
    EXPECT_FALSE(panelOpen());
}

TEST_F(HintScripts, OtherScriptsLeaveTheAdControllersHintFlagAlone) {
    for (const Script& s : kScripts) {
        // Left out because it is the one script that does clear the flag, as the test above shows.
        if (std::string(s.type) == "SoruCity1") continue;
        SCOPED_TRACE(s.type);
        // The controller is in the scene but no field points at it, so the flag could change only
        // if a script went looking for the controller itself.
        open(s.type, 1, "", kAdController);
        press("Hud/HintButton");
        press("Hud/SoruPanel/Close");
        EXPECT_TRUE(component<AdController>("Ads").sorupanelbool);
    }
}

TEST_F(HintScripts, TheSewersSecondStageSwapsThePanelsContents) {
    const char* contents = R"js(, {"name": "First"}, {"name": "Second", "active": false})js";
    // `textgo` takes its two objects in order: the first is showing when the scene loads and the
    // second is hidden, the reverse of what the second stage should leave.
    Component& script = open("SoruSewer", 8, R"js(, "textgo": ["First", "Second"])js", contents);
    // The first stage writes its sentence so that the label holds something the second stage could
    // be seen to overwrite.
    call(script, "Soru1");
    call(script, "Soru2");
    EXPECT_FALSE(active("First"));
    EXPECT_TRUE(active("Second"));
    EXPECT_EQ(flagsSet(script), std::set<std::string>{"Soru2Bool"});
    EXPECT_EQ(hint(), "Find the door to the lab.") << "the label is left as it was";

    // A fresh scene puts both objects back to their starting state before the guard is tried.
    Component& again = open("SoruSewer", 8, R"js(, "textgo": ["First", "Second"])js", contents);
    flag(again, "Soru3Bool") = true;
    call(again, "Soru2");
    EXPECT_TRUE(active("First")) << "a later stage reached: nothing changes";
    EXPECT_FALSE(active("Second"));
    // Unlike the corridor's stages, a blocked second stage here does not set its own flag either.
    EXPECT_FALSE(flag(again, "Soru2Bool"));
}

// Follows one script through a single scene, so each step depends on the flags and pictures left
// by the one before.
TEST_F(HintScripts, TheCorridorsPicturesFollowItsStagesAndTheThirdCanBeTakenBack) {
    const char* pictures = R"js(, {"name": "Answer1", "active": false}, {"name": "Answer2", "active": false})js";
    Component& script =
        open("SoruLabCorridor", 9, R"js(, "GorselCevap1": "Answer1", "GorselCevap2": "Answer2")js", pictures);
    call(script, "Soru1Void");
    // The second stage answers with a picture, so it empties the label that the first stage had
    // just filled and shows Answer1.
    call(script, "Soru2Void");
    EXPECT_TRUE(active("Answer1"));
    EXPECT_FALSE(active("Answer2"));
    EXPECT_EQ(hint(), "");

    call(script, "Soru3Void");
    EXPECT_FALSE(active("Answer1"));
    EXPECT_TRUE(active("Answer2"));
    // soru3bool is on, so this call must leave both pictures alone, although soru2bool was set
    // long before.
    call(script, "Soru2Void");
    EXPECT_TRUE(active("Answer2")) << "stage 3 reached: stage 2 does not come back";
    EXPECT_FALSE(active("Answer1"));

    // Clears soru3bool and leaves soru2bool, which removes what was blocking the second stage. The
    // pictures are checked after the next call, when Answer1 has to replace Answer2.
    call(script, "Soru3False");
    EXPECT_EQ(flagsSet(script), std::set<std::string>{"soru2bool"});
    call(script, "Soru2Void");
    EXPECT_TRUE(active("Answer1")) << "after stage 3 is taken back, stage 2 shows again";
    EXPECT_FALSE(active("Answer2"));

    flag(script, "soru4bool") = true;
    // The label is already empty by now, so a stage that wrongly cleared it would go unnoticed; a
    // marker text makes that visible.
    component<Text>("Hud/SoruPanel/Text").text = "kept";
    // With soru4bool on, the third stage shows nothing, yet it still records that it was reached.
    call(script, "Soru3Void");
    EXPECT_TRUE(active("Answer1"));
    EXPECT_FALSE(active("Answer2"));
    EXPECT_EQ(hint(), "kept");
    EXPECT_TRUE(flag(script, "soru3bool"));
}

// One handler call in one language. The English row at the end of the cases checks that the
// sentence comes out unchanged even with the catalogue loaded.
struct Translated {
    Language language;
    const char* type;
    int state;
    const char* handler;
    const char* text;
};

TEST_F(HintScripts, SentencesAreWrittenInTheChosenLanguage) {
    std::vector<std::string> errors;
    // Stops the test if the locale folder cannot be loaded, since the comparisons below would then
    // fail for a reason unrelated to the scripts.
    ASSERT_TRUE(TextCatalogue::game().loadFolder(MC_SOURCE_ROOT "/content/locale", errors));
    const Translated cases[] = {
        {Language::Turkish, "SoruEv", 1, "Soru2", "Evden çık"},
        {Language::German, "SoruCity1", 6, "Soru1Void", "Finde die Tür 'A3'"},
        {Language::Russian, "SoruBodrum", 4, "Soru2", "Выберись из подвала"},
        {Language::Spanish, "SoruLab", 11, "Soru1", "Sal de aquí"},
        {Language::French, "SoruHospital1", 17, "Soru1", "Quitte l'hôpital"},
        {Language::Chinese, "SoruOkulGiris", 27, "Soru1Void", "离开学校"},
        {Language::English, "SoruOkulGiris", 27, "Soru1Void", "get out of school"},
    };
    for (const Translated& c : cases) {
        SCOPED_TRACE(std::string(languageCode(c.language)) + " " + c.type);
        Component& script = open(c.type, c.state);
        // The language is chosen before the handler runs because the handler picks the sentence as
        // it writes. Choosing it on the loaded scene's own DilNumber matters, as each `open`
        // builds a new one.
        component<DilNumber>("Systems").choose(c.language);
        call(script, c.handler);
        EXPECT_EQ(hint(), c.text);
    }
}

TEST_F(HintScripts, EverySentenceOfAScriptIsTranslatedInEveryLanguage) {
    std::vector<std::string> errors;
    ASSERT_TRUE(TextCatalogue::game().loadFolder(MC_SOURCE_ROOT "/content/locale", errors));
    // English is left out: its sentences are the keys the catalogue is searched with, so the check
    // for a different text could not hold.
    const Language languages[] = {Language::Turkish, Language::Russian, Language::Spanish,
                                  Language::German,  Language::French,  Language::Chinese};
    for (const Visit& v : kVisits) {
        // Skips the results with nothing to translate: a label that was left alone, one that was
        // emptied, and the keypad digits.
        if (v.text == kBuiltText || v.text.empty() || v.text == "31805413") continue;
        for (Language language : languages) {
            SCOPED_TRACE(std::string(languageCode(language)) + ": " + v.text);
            Component& script = open(v.type, v.state);
            component<DilNumber>("Systems").choose(language);
            for (const std::string& f : v.flagsBefore) flag(script, f) = true;
            for (const std::string& c : v.calls) call(script, c);
            // The lookup gives an optional, so a sentence with no entry compares unequal and fails
            // here. The key has to match to the letter, including the double space in "Get
            // Keycard from the teacher's room."
            EXPECT_EQ(std::optional<std::string>(hint()), TextCatalogue::game().find(languageCode(language), v.text));
            // Also rejects an entry that merely repeats the English sentence.
            EXPECT_NE(hint(), v.text);
        }
    }
}

TEST_F(HintScripts, TheKeypadCodeIsTheSameDigitsInEveryLanguageAndWithoutOne) {
    // Counting up and casting relies on the languages being numbered from 0 without gaps up to
    // `kLanguageCount`.
    for (int i = 0; i < kLanguageCount; ++i) {
        Language language = static_cast<Language>(i);
        SCOPED_TRACE(languageCode(language));
        Component& script = open("SoruOkulUstkat", 23);
        component<DilNumber>("Systems").choose(language);
        call(script, "Soru4Void");
        EXPECT_EQ(hint(), "31805413");
    }
    Component& script = open("SoruOkulUstkat", 23);
    DilNumber& dns = component<DilNumber>("Systems");
    // Clearing the English field leaves no language chosen, so an ordinary sentence has nothing to
    // be written in, while the code has to appear all the same.
    dns.English = 0;
    call(script, "Soru1Void");
    EXPECT_EQ(hint(), kBuiltText) << "with no language chosen a sentence leaves the label as it is";
    call(script, "Soru4Void");
    EXPECT_EQ(hint(), "31805413");
}

}  // namespace
}  // namespace mc::test
