// The chess puzzle as data: lines of play through its handlers (as the panel's buttons call them
// by name), with what the board shows after each line — target groups, single move buttons,
// pieces in play, captured black pieces, black's animator states, the allowance and its message.
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/anim/animator.h"
#include "engine/content/scene_file.h"
#include "engine/ui/ui_components.h"
#include "game/levels/laboratory/LevelLabCorridor.h"
#include "game/levels/laboratory/LevelLabCorridorChess.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

using nlohmann::json;
using namespace chess;

// Indexed by Group, so the order must follow that enum. Each name is at once the scene object's
// name, the script's field name in the JSON and the expected parent of a target button, and
// board() lists groups in this order.
const char* const kGroupNames[kGroupCount] = {"AtBIRaBIR",       "AtBESaBES",      "AtAltiaAlti",     "AtSekizaSekiz",
                                              "AtDORTaDORT",     "VezirBIRaBIR",   "VezirUCaUC",      "VezirBIRvBIR",
                                              "VezirBESvBES",    "VezirAltivAlti", "VezirYEDIvYEDI",  "PIYON1HAREKET",
                                              "PIYON1V1HAREKET", "PIYON2HAREKET",  "PIYON2V1HAREKET", "PIYON3HAREKET",
                                              "PIYON3V1HAREKET", "PIYON4HAREKET",  "PIYON4V1HAREKET", "PIYON5HAREKET"};
// All of these start shown but Piyon2Hamle3, which starts hidden; chessScene and board() both make
// that exception by name.
const char* const kSingleNames[kSingleCount] = {"VezirHamle1", "VezirHamle3", "VezirHamle4",
                                                "VezirHamle7", "VezirHamle8", "VezirHamle9",
                                                "AtHamle4",    "AtHamle4v5",  "Piyon2Hamle3"};
// Indexed by a move's piece number, so the order must match whitePieces().
const char* const kWhiteAnims[kWhiteCount] = {"AtAnim",     "VezirAnim",  "Piyon1Anim", "Piyon2Anim",
                                              "Piyon3Anim", "Piyon4Anim", "Piyon5Anim"};
// Indexed in step with blackPieces(), whose states and idle flag each animator is given.
const char* const kBlackAnims[kBlackCount] = {"SP6Anim", "SP7Anim", "SAAnim",  "SSAnim",
                                              "SF1Anim", "SF2Anim", "SK2Anim", "SK1Anim"};
// An object here that is switched off counts as captured; board() lists those under "taken" in
// this order.
const char* const kCapturables[kCapturableCount] = {"SiyahFil1",  "SiyahFil2",  "Siyapiyon3", "Siyapiyon4",
                                                    "Siyapiyon5", "Siyapiyon6", "Siyapiyon7", "SiyahKale2"};

// The panel wired as the corridor wires it, with the corridor's bridge behind it.
std::string chessScene() {
    // nlohmann/json reads a braced list as an object when each element is a pair that starts with
    // a string, and as an array otherwise. The depth of the braces below therefore decides which
    // of the two comes out.
    json objects = json::array();
    objects.push_back({{"name", "Systems"}, {"components", {{{"type", "DilNumber"}}, {{"type", "StatesControl"}}}}});
    objects.push_back({{"name", "Panel"}, {"active", false}});
    objects.push_back({{"name", "PanelAnim"}, {"components", {{{"type", "Animator"}, {"bools", {"cpo", "cpc"}}}}}});
    objects.push_back({{"name", "Message"}, {"active", false}, {"components", {{{"type", "Text"}}}}});
    // The script's own description is gathered across the blocks below, each adding its object
    // paths next to the objects it builds. MaxHamlePanel and its text both point at Message, so
    // that object's switch tells whether a message shows and its Text what it says.
    json chess = {{"type", "LevelLabCorridorChess"},
                  {"ChessPanel", "Panel"},
                  {"MaxHamlePanel", "Message"},
                  {"MaxHamlePanelText", "Message"},
                  {"CheesPanelAnim", "PanelAnim"},
                  {"Dns", "Systems"},
                  {"LLCS", "Corridor"}};
    json groups = json::array();
    for (const char* g : kGroupNames) {
        groups.push_back({{"name", g}, {"active", false}});
        chess[g] = std::string("Groups/") + g;
    }
    objects.push_back({{"name", "Groups"}, {"children", groups}});
    json singles = json::array();
    for (const char* b : kSingleNames) {
        singles.push_back({{"name", b}, {"active", std::string(b) != "Piyon2Hamle3"}});
        chess[b] = std::string("Singles/") + b;
    }
    objects.push_back({{"name", "Singles"}, {"children", singles}});
    json anims = json::array();
    for (int p = 0; p < kWhiteCount; ++p) {
        // The animator's flags come from the move table, so a new move gets its state without a
        // change here. An empty idle name is skipped, and the set drops repeats.
        std::set<std::string> bools;
        if (*whitePieces()[p].idle) bools.insert(whitePieces()[p].idle);
        for (const Move& m : moves())
            if (m.piece == p) bools.insert(m.state);
        anims.push_back({{"name", kWhiteAnims[p]}, {"components", {{{"type", "Animator"}, {"bools", bools}}}}});
        chess[kWhiteAnims[p]] = std::string("Anims/") + kWhiteAnims[p];
    }
    for (int p = 0; p < kBlackCount; ++p) {
        // This is a copy, so adding the idle flag does not alter the table.
        std::vector<std::string> bools = blackPieces()[p].states;
        bools.push_back(blackPieces()[p].idle);
        anims.push_back({{"name", kBlackAnims[p]}, {"components", {{{"type", "Animator"}, {"bools", bools}}}}});
        chess[kBlackAnims[p]] = std::string("Anims/") + kBlackAnims[p];
    }
    objects.push_back({{"name", "Anims"}, {"children", anims}});
    json black = json::array();
    for (const char* c : kCapturables) {
        black.push_back({{"name", c}});
        chess[c] = std::string("Black/") + c;
    }
    objects.push_back({{"name", "Black"}, {"children", black}});
    // B0 to B7 are the eight white piece buttons. The refs keep their order, and the image fields
    // below pick out numbers 0, 3, 5 and 7, which expectStartPosition checks again.
    json buttons = json::array(), refs = json::array();
    for (int i = 0; i < 8; ++i) {
        buttons.push_back(
            {{"name", "B" + std::to_string(i)}, {"components", {{{"type", "Button"}}, {{"type", "Image"}}}}});
        refs.push_back("Pieces/B" + std::to_string(i));
    }
    for (const char* b : {"R1", "R2", "C1", "C2"})
        buttons.push_back({{"name", b}, {"components", {{{"type", "Button"}}}}});
    objects.push_back({{"name", "Pieces"}, {"children", buttons}});
    chess["BeyazTaslar"] = refs;
    chess["BeyazAtImage"] = "Pieces/B0";
    chess["BeyazPiyon3Image"] = "Pieces/B3";
    chess["BeyazPiyon5Image"] = "Pieces/B5";
    chess["BeyazVezirImage"] = "Pieces/B7";
    chess["ResetButton1"] = "Pieces/R1";
    chess["ResetButton2"] = "Pieces/R2";
    chess["ChessPanelOffButton1"] = "Pieces/C1";
    chess["ChessPanelOffButton2"] = "Pieces/C2";
    // The three start switched off, so finding them on is the tests' sign of a win.
    chess["Zombie"] = {"Zombies/Z0", "Zombies/Z1", "Zombies/Z2"};
    objects.push_back({{"name", "Zombies"},
                       {"children",
                        {{{"name", "Z0"}, {"active", false}},
                         {{"name", "Z1"}, {"active", false}},
                         {{"name", "Z2"}, {"active", false}}}}});
    objects.push_back(
        {{"name", "Bridge"},
         {"components", {{{"type", "Animator"}, {"bools", {"open", "State12Bridge"}}}}},
         {"children",
          {{{"name", "Block"}}, {{"name", "Beep"}, {"active", false}}, {{"name", "Opened"}, {"active", false}}}}});
    objects.push_back({{"name", "Computer"},
                       {"children", {{{"name", "Zone"}, {"tag", "Door1"}}, {{"name", "Hand"}, {"active", false}}}}});
    // One object carries both corridor scripts, and they share the bridge's block and sounds. The
    // chess script reaches it through LLCS, which is how a win on the panel gets to open the
    // bridge.
    objects.push_back({{"name", "Corridor"},
                       {"components",
                        {{{"type", "LevelLabCorridor"},
                          {"scs", "Systems"},
                          {"DNS", "Systems"},
                          {"BridleAnim", "Bridge"},
                          {"BrideleCollision", "Bridge/Block"},
                          {"BridleBeepsound", "Bridge/Beep"},
                          {"BridleOpenedsound", "Bridge/Opened"},
                          {"ComputerCollider", "Computer/Zone"},
                          {"ComputerHand", "Computer/Hand"},
                          {"ChessPanel", "Panel"},
                          {"CheesPanelAnim", "PanelAnim"},
                          {"LLC1S", "Corridor"}},
                         {{"type", "LevelLabCorridor1"},
                          {"BrideleCollision", "Bridge/Block"},
                          {"BridleBeepsound", "Bridge/Beep"},
                          {"BridleOpenedsound", "Bridge/Opened"}}}}});
    // Pushed last because this stores a copy: a field added to chess afterwards would not reach
    // the scene.
    objects.push_back({{"name", "Chess"}, {"components", {chess}}});
    return json{{"objects", objects}}.dump();
}

// Opens the corridor with the panel already switched on and plays it by handler name. Moves go in
// through press or playLine, time passes through seconds, and board() and anim() read back what
// white's moves and black's answers have left.
struct ChessBoard : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        load("Corridor", chessScene());
        frames(1);
        press("ChessPanelOnVoid", "Corridor");
    }
    LevelLabCorridorChess& chess() { return component<LevelLabCorridorChess>("Chess"); }
    // Calls a handler by its scene name, as a button bound to it does.
    void press(const std::string& handler, const std::string& on = "Chess") {
        GameObject* o = scene().find(on);
        // Components are tried in order and the first whose registered type knows the handler is
        // called. That matters on Corridor, which carries two scripts; a name that none knows is
        // recorded as a failure and play goes on.
        for (auto& c : o->components()) {
            const TypeInfo* t = Registry::instance().find(c->typeName());
            if (const HandlerInfo* h = t ? t->handler(handler) : nullptr) return h->call(*c, "");
        }
        ADD_FAILURE() << "no handler " << handler << " on " << on;
    }
    // One frame more than the rounded time, so that something due exactly at the end has happened:
    // 0.7 s gives 42 + 1 = 43 frames.
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f)) + 1); }
    // A line: handler names, and "+S" for S seconds of play.
    void playLine(const std::vector<std::string>& line) {
        for (const std::string& step : line) {
            // "+0.6" waits 37 frames. Steps with no wait between them run within the same frame,
            // before black has had time to answer.
            if (step[0] == '+')
                seconds(std::stof(step.substr(1)));
            else
                press(step);
        }
    }
    bool active(const std::string& path) { return scene().find(path)->activeSelf(); }
    bool anim(const std::string& animator, const std::string& parameter) {
        return component<Animator>("Anims/" + animator).GetBool(parameter);
    }
    // The board in words: the target groups and hidden single buttons shown, the white pieces
    // out of play, the black pieces captured.
    std::string board() {
        std::string s = "groups:";
        for (const char* g : kGroupNames)
            if (active(std::string("Groups/") + g)) s += std::string(" ") + g;
        s += " | changed:";
        // Lists a button when it differs from its start: the usual ones when hidden, Piyon2Hamle3
        // when shown. An untouched board thus reads as four bare headings.
        for (const char* b : kSingleNames)
            if (active(std::string("Singles/") + b) == (std::string(b) == "Piyon2Hamle3")) s += std::string(" ") + b;
        s += " | out:";
        // Only these four white pieces are reported; the expected texts must name them in this
        // order.
        const std::pair<WhitePiece, const char*> pieces[] = {
            {Knight, "knight"}, {Queen, "queen"}, {Pawn3, "pawn3"}, {Pawn5, "pawn5"}};
        for (auto [p, name] : pieces)
            if (!chess().inPlay(p)) s += std::string(" ") + name;
        s += " | taken:";
        for (const char* c : kCapturables)
            if (!active(std::string("Black/") + c)) s += std::string(" ") + c;
        return s;
    }
    // Every invariant of the start position.
    void expectStartPosition(const std::string& context) {
        // Used right after a reset or a close as well as later, so that a leftover from the old
        // line and a late answer of black's both show up. The context text tells the calls apart.
        LevelLabCorridorChess& c = chess();
        EXPECT_EQ(board(), "groups: | changed: | out: | taken:") << context;
        EXPECT_EQ(c.hamle, 2) << context;
        EXPECT_FALSE(active("Message")) << context;
        for (int p : {0, 1, 2, 3, 4}) {  // exactly the start-square flag of each of knight, queen, pawns 1 to 4
            int on = 0;
            // The flags add up as 0 or 1. A sum of 1 with the first flag set means that the piece
            // stands on its start square and on no other.
            for (Group g : whitePieces()[p].groups) on += c.groupFlag(g);
            EXPECT_EQ(on, 1) << context << " piece " << p;
            EXPECT_TRUE(c.groupFlag(whitePieces()[p].groups[0])) << context << " piece " << p;
        }
        for (int e = 0; e < kEventCount; ++e) EXPECT_FALSE(c.event(static_cast<Event>(e))) << context << " event " << e;
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(component<Button>("Pieces/B" + std::to_string(i)).interactable) << context;
        for (int i : {0, 3, 5, 7})
            EXPECT_EQ(component<UiImage>("Pieces/B" + std::to_string(i)).color, c.ImageTrue) << context;
        for (const Move& m : moves()) {
            // Pawn 4 is left out because a reset keeps its animator as it was;
            // PawnFourKeepsItsMoveThroughAResetAndIsShownHome covers that.
            if (m.piece != Pawn4) {
                EXPECT_FALSE(anim(kWhiteAnims[m.piece], m.state)) << context << " " << m.state;
            }
        }
    }
    std::string messageText() { return component<Text>("Message").text; }
};

// Buttons find their handlers by name at run time, so a misspelt or unregistered one would not
// stop the build. Inserting into the sets catches a handler or a state listed twice, and the
// second list covers handlers that are not moves.
TEST_F(ChessBoard, EveryButtonOfTheMoveTableIsAHandlerAndEachStateIsDeclaredOnce) {
    const TypeInfo* t = Registry::instance().find("LevelLabCorridorChess");
    ASSERT_TRUE(t);
    std::set<std::string> handlers, states;
    for (const Move& m : moves()) {
        EXPECT_TRUE(t->handler(m.handler)) << m.handler;
        EXPECT_TRUE(handlers.insert(m.handler).second) << "twice: " << m.handler;
        EXPECT_TRUE(states.insert(m.state).second) << "twice: " << m.state;
    }
    EXPECT_EQ(moves().size(), kMoveCount);
    EXPECT_FALSE(states.count("VH10"));
    for (const char* h : {"AtHamleBirVoid", "VezirHamleBirVoid", "PiyonHamleVoid", "A1Piyon2HamleVoid",
                          "A1Piyon3HamleVoid", "A1Piyon4HamleVoid", "A1Piyon5HamleVoid", "HamleMaxVoid",
                          "ChessPanelOff", "SahIE", "SK1Hareket1IE", "SiyahKale1FalseIE", "SiyahHareketIdleFalseIE"})
        EXPECT_TRUE(t->handler(h)) << h;
}

// The winning line is VH8 followed by hamle4 before the next reset. The zombies wake and the
// panel's buttons lock with the knight's move itself; the messages, the closing of the panel and
// the bridge follow on timers, each checked in turn.
TEST_F(ChessBoard, TheQueenSacrificeAndTheKnightMoveWinAndOpenTheBridge) {
    playLine({"VezirHamleBirVoid"});
    EXPECT_EQ(board(), "groups: VezirBIRaBIR | changed: | out: | taken:");
    playLine({"AAVezirHameleHamle8Void", "+0.6"});
    EXPECT_TRUE(anim("SK2Anim", "SK2H1"));
    EXPECT_TRUE(chess().inPlay(Queen));
    playLine({"AtHamleBirVoid"});  // the knight goes before the rook's capture lands
    EXPECT_EQ(board(), "groups: AtBIRaBIR | changed: | out: | taken:");
    // Played 37 frames after VH8, while the queen still stands, so the win does not wait for the
    // rook's capture.
    playLine({"AtHameleDortButtonVoid"});
    for (const char* z : {"Zombies/Z0", "Zombies/Z1", "Zombies/Z2"}) EXPECT_TRUE(active(z)) << z;
    for (const char* b : {"Pieces/R1", "Pieces/R2", "Pieces/C1", "Pieces/C2"})
        EXPECT_FALSE(component<Button>(b).interactable) << b;
    EXPECT_EQ(chess().hamle, 0);
    // 43 frames after the knight's move and 80 after the queen's, about 1.33 s, so the capture due
    // at 1.2 s has landed. The win message is not up yet; 25 frames later it is.
    seconds(0.7f);
    EXPECT_FALSE(chess().inPlay(Queen));   // 1.2 s after "VH8"
    EXPECT_FALSE(anim("SSAnim", "SSH2"));  // the king has no answer after the sacrifice
    EXPECT_FALSE(active("Message"));
    seconds(0.4f);
    EXPECT_TRUE(active("Message"));
    EXPECT_EQ(messageText(), "White won.");
    seconds(3.0f);
    EXPECT_EQ(messageText(), "Bridge opens");
    EXPECT_TRUE(active("Panel"));
    seconds(3.0f);
    EXPECT_FALSE(active("Panel"));
    EXPECT_FALSE(active("Message"));
    EXPECT_TRUE(component<Animator>("Bridge").GetBool("open"));
    EXPECT_FALSE(active("Computer/Zone"));
    EXPECT_TRUE(active("Bridge/Beep"));
    // The waits of 16.5 and 0.6 s lie on either side of the 17 s for which the block stays.
    seconds(16.5f);
    EXPECT_TRUE(active("Bridge/Block"));  // the crossing stays blocked for 17 s
    seconds(0.6f);
    EXPECT_FALSE(active("Bridge/Block"));
    EXPECT_FALSE(active("Bridge/Beep"));
    EXPECT_FALSE(active("Bridge/Opened"));
    // The reset after a win leaves the panel buttons disabled.
    press("HamleMaxVoid");
    EXPECT_FALSE(component<Button>("Pieces/R1").interactable);
}

// One scripted line of play and what it must leave behind. No entry below sets won, so each also
// checks that the zombies sleep on.
struct Line {
    const char* name;
    std::vector<std::string> steps;
    std::string board;                     // board() after the line
    std::vector<std::string> blackStates;  // "SSAnim:SSH2" set after the line
    bool won = false;
};

TEST_F(ChessBoard, LinesOfPlayLeaveTheBoardAsBlacksScriptAnswers) {
    // Ending a line with a piece's button shows where the script thinks the piece stands. In the
    // first, the knight shows AtDORTaDORT and no longer AtBIRaBIR, since hamle4 has moved it, and
    // the same move hid two of the queen's single buttons.
    const Line lines[] = {
        {"hamle4 without VH8: no win, the king answers",
         {"AtHamleBirVoid", "AtHameleDortButtonVoid", "+0.7", "AtHamleBirVoid"},
         "groups: AtDORTaDORT | changed: VezirHamle7 VezirHamle8 | out: | taken:",
         {"SSAnim:SSH2"}},
        {"VH8, reset, hamle4: the reset disarmed the win",
         {"VezirHamleBirVoid", "AAVezirHameleHamle8Void", "HamleMaxVoid", "+0.7", "AtHamleBirVoid",
          "AtHameleDortButtonVoid", "+8"},
         "groups: | changed: VezirHamle7 VezirHamle8 | out: | taken:",  // black's answer to VH8 went with it
         {"SSAnim:SSH2"}},
        {"hamle1: bishop 1 takes the knight",
         {"AtHamleBirVoid", "AtHameleBirButtonVoid", "+1.3", "AtHamleBirVoid"},
         "groups: AtBESaBES | changed: | out: knight | taken:",
         {"SF1Anim:SF1H1"}},
        {"two quiet moves: rook 1 moves, then takes pawn 5",
         {"VezirHamleBirVoid", "AAVezirHameleHamle4Void", "+1.3", "PiyonHamleVoid", "AAa1Piyon1Hareket1Void", "+0.7"},
         "groups: | changed: VezirHamle1 | out: pawn5 | taken:",
         {"SK1Anim:SK1H1", "SK1Anim:SK1H3"}},
        {"PU1 then PI3: pawn 7 takes pawn 3 and is taken back",
         {"A1Piyon3HamleVoid", "AAa3Piyon3Hareket1Void", "+1.3", "A1Piyon2HamleVoid", "AAa2Piyon2Hareket3Void", "+0.7"},
         "groups: | changed: Piyon2Hamle3 | out: pawn3 | taken: Siyapiyon7",
         {"SP7Anim:SP7H1", "SK1Anim:SK1H1"}},
        {"the queen and pawn 4 show their targets together; the knight hides both",
         {"VezirHamleBirVoid", "A1Piyon4HamleVoid"},
         "groups: VezirBIRaBIR PIYON4HAREKET | changed: | out: | taken:",
         {}},
        {"... and any other piece hides both",
         {"VezirHamleBirVoid", "A1Piyon4HamleVoid", "AtHamleBirVoid"},
         "groups: AtBIRaBIR | changed: | out: | taken:",
         {}},
        {"hamle7 then VH8 arms the win but loses knight and queen",
         {"AtHamleBirVoid", "AtHameleYediButtonVoid", "VezirHamleBirVoid", "AAVezirHameleHamle8Void", "+1.3"},
         "groups: | changed: | out: knight queen | taken: SiyahKale2",
         {"SSAnim:SSH2", "SK2Anim:SK2H1"}},
        {"VH11 hides the knight's hamle4a5, bishop 2 takes the queen",
         {"VezirHamleBirVoid", "AAVezirHameleHamle11Void", "+1.3"},
         "groups: | changed: AtHamle4v5 | out: queen | taken: Siyapiyon5",
         {"SF2Anim:SF2H1"}},
        {"P51: pawn 6 takes pawn 5",
         {"A1Piyon5HamleVoid", "AAa5Piyon5Hareket1Void", "+1.3"},
         "groups: | changed: | out: pawn5 | taken:",
         {"SP6Anim:SP6H1"}},
    };
    for (const Line& line : lines) {
        // Rebuilds the scene for each line, so no answer or spent move carries over. Calling them
        // in this order keeps the pairs even: the framework has already run the first SetUp and
        // will run the last TearDown.
        TearDown();
        SetUp();
        playLine(line.steps);
        EXPECT_EQ(board(), line.board) << line.name;
        for (const std::string& s : line.blackStates) {
            // "SSAnim:SSH2" splits into the animator SSAnim and its parameter SSH2.
            auto colon = s.find(':');
            EXPECT_TRUE(anim(s.substr(0, colon), s.substr(colon + 1))) << line.name << " " << s;
        }
        EXPECT_EQ(active("Zombies/Z0"), line.won) << line.name;
        EXPECT_TRUE(active("Panel")) << line.name;
    }
}

// Counts hamle down from 2. After two moves it is 0 with no message; asking for a third piece
// brings the message but still shows the targets, and playing the move takes the count to -1.
// Closing the panel then restores everything as a reset does.
TEST_F(ChessBoard, TheAllowanceIsTwoMovesAndTheResetGivesItBack) {
    playLine({"VezirHamleBirVoid", "AAVezirHameleHamle4Void", "+1.3", "A1Piyon3HamleVoid", "AAa3Piyon3Hareket2Void",
              "+1.3"});
    EXPECT_FALSE(active("Message"));
    playLine({"PiyonHamleVoid"});
    EXPECT_TRUE(active("Message"));
    EXPECT_EQ(messageText(), "Your chess move is over, please press RESET");
    EXPECT_TRUE(active("Groups/PIYON1HAREKET"));  // the targets are shown all the same, and still work
    playLine({"AAa1Piyon1Hareket1Void"});
    EXPECT_EQ(chess().hamle, -1);
    seconds(1.3f);
    press("ChessPanelOff");
    EXPECT_TRUE(component<Animator>("PanelAnim").GetBool("cpc"));
    EXPECT_FALSE(component<Animator>("PanelAnim").GetBool("cpo"));
    EXPECT_TRUE(active("Panel"));  // the panel plays its closing animation; the object stays
    expectStartPosition("after close");
    // The close also sends the black pieces to their idle state. Those flags are set at once and
    // must drop again within the 43 frames that follow.
    for (int p = 0; p < kBlackCount; ++p) EXPECT_TRUE(anim(kBlackAnims[p], blackPieces()[p].idle));
    seconds(0.7f);
    for (int p = 0; p < kBlackCount; ++p) EXPECT_FALSE(anim(kBlackAnims[p], blackPieces()[p].idle)) << kBlackAnims[p];
    // A wrong line, a reset and then the winning line.
    playLine({"AtHamleBirVoid", "AtHameleIkiButtonVoid", "HamleMaxVoid"});
    expectStartPosition("after reset");
    // The wait lets the idle flags drop first. Both winning moves come after the reset, since one
    // made before it would no longer count, and 1.1 s is enough for the message.
    playLine(
        {"+0.7", "VezirHamleBirVoid", "AAVezirHameleHamle8Void", "AtHamleBirVoid", "AtHameleDortButtonVoid", "+1.1"});
    EXPECT_EQ(messageText(), "White won.");
}

// Separates the script's record from the picture: after the reset the flags say that pawn 4 is
// home and has not moved, while its animator still holds P41.
TEST_F(ChessBoard, PawnFourKeepsItsMoveThroughAResetAndIsShownHome) {
    playLine({"A1Piyon4HamleVoid", "AAa4Piyon4Hareket1Void"});
    EXPECT_TRUE(chess().movedSinceReset(Pawn4));
    EXPECT_TRUE(chess().piyon4V1bool);
    playLine({"HamleMaxVoid"});
    EXPECT_TRUE(anim("Piyon4Anim", "P41"));  // the reset does not touch pawn 4's animator
    EXPECT_FALSE(chess().movedSinceReset(Pawn4));
    EXPECT_TRUE(chess().piyon4bool);
    EXPECT_FALSE(chess().piyon4V1bool);
}

// A reset takes back black's answers still pending: they never land on the fresh board.
TEST_F(ChessBoard, AResetCancelsEveryAnswerStillPending) {
    // The two resets fall at different points: 0.3 s after the knight's move, before the bishop
    // has taken it, and 0.7 s after the queen's, when rook 1 has begun to answer.
    const std::vector<std::vector<std::string>> lines = {
        {"AtHamleBirVoid", "AtHameleBirButtonVoid", "+0.3", "HamleMaxVoid"},       // the knight would be taken
        {"VezirHamleBirVoid", "AAVezirHameleHamle4Void", "+0.7", "HamleMaxVoid"},  // rook 1's first answer
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line[1]);
        playLine(line);
        expectStartPosition("right after the reset");
        // Long enough for the cancelled answers to have come; the same check as before must still
        // hold.
        seconds(1.5f);
        expectStartPosition("once the answers would have come");
        EXPECT_TRUE(chess().inPlay(Knight));
        EXPECT_FALSE(anim("SF1Anim", "SF1H1"));
        // The next quiet move is answered as the first after a reset: rook 1 does not take pawn 5.
        playLine({"VezirHamleBirVoid", "AAVezirHameleHamle4Void", "+1.3"});
        EXPECT_TRUE(chess().inPlay(Pawn5));
        // The scene is not rebuilt between the lines, so the board is reset and left to settle for
        // the next one.
        playLine({"HamleMaxVoid", "+0.7"});
    }
}

// The corridor scene lays the target buttons out; the move table says what each plays. Every button
// plays a move of the table, under the group the move hides, and every move has exactly one button.
TEST_F(ChessBoard, TheScenesTargetButtonsAreTheMoveTablesMovesEachOnce) {
    const std::string content = std::string(MC_SOURCE_ROOT) + "/content";
    std::string error;
    // Reads the shipped scene file into a tree of its own; the small board built by SetUp plays no
    // part in this test.
    auto corridor = loadSceneFile("7LabCoridor", content + "/scenes/laboratory_corridor.json",
                                  ContentPaths{content + "/prefabs"}, error);
    ASSERT_TRUE(corridor) << error;
    GameObject* targets = corridor->find("LabUI/ChessPanel/Board/Targets");
    ASSERT_TRUE(targets);
    std::map<std::string, int> buttons;
    for (GameObject* group : targets->children())
        for (GameObject* b : group->children()) {
            Button* button = b->getComponent<Button>();
            ASSERT_TRUE(button && !button->onClick.empty()) << b->path();
            // Only the first call bound to the button is looked at. Its handler is the shared
            // "Play", and the argument carries the state name that picks the move.
            const HandlerCall& call = button->onClick.front();
            EXPECT_EQ(call.handler, "Play") << b->path();
            auto m =
                std::find_if(moves().begin(), moves().end(), [&](const Move& mv) { return mv.state == call.argument; });
            ASSERT_NE(m, moves().end()) << b->path() << " plays \"" << call.argument << "\", no move of the table";
            // Pawn 4's second moves hide no group of their own.
            if (m->hides != NoGroup) EXPECT_EQ(group->name, kGroupNames[m->hides]) << b->path();
            ++buttons[call.argument];
        }
    // Looking up a state that no button named gives 0, so a missing button fails here just as a
    // doubled one does.
    for (const Move& m : moves()) EXPECT_EQ(buttons[m.state], 1) << m.state;
}

}  // namespace
}  // namespace mc::test
