/*
 * Plays a chess puzzle from fixed tables instead of chess rules: each white move is a row naming
 * the squares it hides or opens, the events it raises and the black answers it starts. select
 * lights a piece's squares, move applies a row and counts down an allowance of two, and the
 * answers run as timed routines that animate, capture and take white pieces out of play. Flags and
 * events carry the position from one move to the next until reset sets up a fresh board. The
 * queen's "VH8" followed by the knight's "hamle4" wins, and SahIE then opens the corridor's
 * bridge.
 */
#include "game/levels/laboratory/LevelLabCorridorChess.h"

#include "engine/core/log.h"
#include "game/levels/laboratory/LevelLabCorridor.h"
#include "game/levels/level_mechanics.h"

namespace mc {

static const Message kWhiteWon{"White won."};
static const Message kBridgeOpens{"Bridge opens"};
static const Message kMovesOver{"Your chess move is over, please press RESET"};

namespace chess {
namespace {

// A run of second moves that differ only in their number: "hamle5a1" ... "hamle5a6".
void addRun(std::vector<Move>& out, const std::string& handlerStem, const std::string& stateStem, int from, int to,
            WhitePiece piece, Group hides, std::vector<Sequence> black) {
    // Both ends count: "AtHamele5a" with "hamle5a", 1 to 6, gives six rows, from "AtHamele5a1Void"
    // playing "hamle5a1" to "AtHamele5a6Void" playing "hamle5a6". The rows hide the piece's group
    // but leave its flag alone: a second move spends the allowance, so no third one has to find
    // the right group.
    for (int i = from; i <= to; ++i)
        out.push_back({handlerStem + std::to_string(i) + "Void",
                       piece,
                       stateStem + std::to_string(i),
                       hides,
                       NoGroup,
                       NoGroup,
                       {},
                       {},
                       {},
                       black});
}

// Builds 124 rows: 36 for the knight, 72 for the queen, 16 for the pawns. A row holds, in order:
// handler name, piece, animator parameter, group to hide, group flag to clear, group flag to set,
// events to raise, single squares to hide and to show, black answers, an event with the answers
// for when it is up and when it is not, and the win test. Neighbouring members share a type, so a
// value in the wrong place still compiles.
std::vector<Move> buildMoves() {
    std::vector<Move> m;
    // The usual answer is rook 1's. It remembers being used, so two quiet moves, such as "VH3" and
    // then "VH3v1", cost White pawn 5 on the second.
    const std::vector<Sequence> quiet{SK1Hareket1IE};
    // Knight, first moves from its start square.
    m.push_back(
        {"AtHameleBirButtonVoid", Knight, "hamle1", AtBIRaBIR, AtBIRaBIR, AtBESaBES, {}, {}, {}, {SF1HareketIE}});
    m.push_back({"AtHameleIkiButtonVoid", Knight, "hamle2", AtBIRaBIR});
    // The knight takes a black piece and the king takes the knight 1.2 s after the move, so the
    // row opens no group for a second knight move.
    m.push_back({"AtHameleUcFilButtonVoid",
                 Knight,
                 "hamle3Fil",
                 AtBIRaBIR,
                 NoGroup,
                 NoGroup,
                 {},
                 {},
                 {},
                 {SiyahFilFalseIE, SSHareketIE}});
    // The only row with the win test. It wins if the queen's "VH8" has already raised sahbool1.
    // Played first it cannot lead to a win: it hides VezirHamle8, and "VH8" has no win test of its
    // own.
    m.push_back({"AtHameleDortButtonVoid",
                 Knight,
                 "hamle4",
                 AtBIRaBIR,
                 AtBIRaBIR,
                 AtDORTaDORT,
                 {},
                 {VezirHamle7, VezirHamle8},
                 {},
                 {SSHareket5IE},
                 NoEvent,
                 {},
                 {},
                 true});
    m.push_back({"AtHameleBesPiyonButtonVoid",
                 Knight,
                 "hamle5Piyon",
                 AtBIRaBIR,
                 AtBIRaBIR,
                 AtBESaBES,
                 {},
                 {},
                 {},
                 {SiyahPiyon6FalseIE, SK1Hareket1IE}});
    m.push_back({"AtHameleAltiButtonVoid",
                 Knight,
                 "hamle6",
                 AtBIRaBIR,
                 AtBIRaBIR,
                 AtAltiaAlti,
                 {},
                 {},
                 {},
                 {SiyahPiyon7FalseIE, SK1Hareket1IE}});
    // Paired with "VH8": each row raises the event that the other one tests. Whichever comes
    // second finds the first one's event up and adds SiyahKale1FalseIE and SSHareket2IE, with
    // which the king takes both knight and queen. Played alone, the row starts only SK2HareketIE,
    // which takes the knight.
    m.push_back({"AtHameleYediButtonVoid",
                 Knight,
                 "hamle7",
                 AtBIRaBIR,
                 NoGroup,
                 NoGroup,
                 {athamle7},
                 {},
                 {},
                 {SK2HareketIE},
                 vezirh8,
                 {SiyahKale1FalseIE, SSHareket2IE},
                 {}});
    m.push_back({"AtHameleSekizButtonVoid", Knight, "hamle8", AtBIRaBIR, AtBIRaBIR, AtSekizaSekiz, {}, {}, {}, quiet});
    // Knight, second moves.
    addRun(m, "AtHamele5a", "hamle5a", 1, 6, Knight, AtBESaBES, quiet);
    // A run is split wherever Black's answer differs. Number 7 has an empty list, so Black does
    // not move at all, while 1 to 6 get the quiet answer.
    addRun(m, "AtHamele5a", "hamle5a", 7, 7, Knight, AtBESaBES, {});
    addRun(m, "AtHamele6a", "hamle6a", 1, 3, Knight, AtAltiaAlti, quiet);
    addRun(m, "AtHamele6a", "hamle6a", 4, 4, Knight, AtAltiaAlti, {SiyahPiyon5FalseIE, SK1Hareket1IE});
    addRun(m, "AtHamele6a", "hamle6a", 5, 7, Knight, AtAltiaAlti, quiet);
    addRun(m, "AtHamele8a", "hamle8a", 1, 7, Knight, AtSekizaSekiz, quiet);
    addRun(m, "AtHamele8a", "hamle8a", 8, 8, Knight, AtSekizaSekiz, {SK1Hareket1IE, SiyahFil2FalseIE});
    // These follow "hamle4", after which the king may already have moved. SSHareket6IE and
    // SSHareket7IE set the same "SSH5" parameter, but only the second, used for number 2, takes
    // the knight.
    addRun(m, "AtHamele4a", "hamle4a", 1, 1, Knight, AtDORTaDORT, {SiyahKale1FalseIE, SSHareket6IE});
    addRun(m, "AtHamele4a", "hamle4a", 2, 2, Knight, AtDORTaDORT, {SSHareket7IE});
    addRun(m, "AtHamele4a", "hamle4a", 3, 4, Knight, AtDORTaDORT, {SSHareket6IE});
    addRun(m, "AtHamele4a", "hamle4a", 5, 5, Knight, AtDORTaDORT, {SSHareket6IE, SiyahPiyon5FalseIE});
    addRun(m, "AtHamele4a", "hamle4a", 6, 6, Knight, AtDORTaDORT, {SSHareket6IE});

    // Queen, first moves from its start square (there is no "VH10").
    const std::string q = "AAVezirHameleHamle";
    m.push_back({q + "1Void", Queen, "VH1", VezirBIRaBIR, VezirBIRaBIR, VezirBIRvBIR, {}, {}, {}, quiet});
    m.push_back(
        {q + "2Void", Queen, "VH2", VezirBIRaBIR, NoGroup, NoGroup, {}, {}, {}, {SiyahPiyon4FalseIE, SK2Hareket3IE}});
    m.push_back({q + "3Void", Queen, "VH3", VezirBIRaBIR, VezirBIRaBIR, VezirUCaUC, {}, {}, {}, quiet});
    m.push_back({q + "4Void", Queen, "VH4", VezirBIRaBIR, NoGroup, NoGroup, {}, {}, {}, quiet});
    m.push_back({q + "5Void", Queen, "VH5", VezirBIRaBIR, VezirBIRaBIR, VezirBESvBES, {}, {}, {}, quiet});
    m.push_back({q + "6Void", Queen, "VH6", VezirBIRaBIR, VezirBIRaBIR, VezirAltivAlti, {}, {}, {}, quiet});
    m.push_back({q + "7Void", Queen, "VH7", VezirBIRaBIR, VezirBIRaBIR, VezirYEDIvYEDI, {}, {AtHamle4}, {}, quiet});
    // First half of the winning line. It raises vezirh8, which keeps the king from answering a
    // later "hamle4", and sahbool1, which that move's win test reads. SK2Hareket2IE takes the
    // queen 1.2 s later unless athamle7 is up by then.
    m.push_back({q + "8Void",
                 Queen,
                 "VH8",
                 VezirBIRaBIR,
                 NoGroup,
                 NoGroup,
                 {vezirh8, sahbool1},
                 {},
                 {},
                 {SK2Hareket2IE},
                 athamle7,
                 {SiyahKale1FalseIE, SSHareket2IE},
                 {}});
    // The answer depends on pawn 3. If "PU1" has drawn black pawn 7 out, siyahpiyon7 is up and the
    // queen captures that pawn; otherwise SP7Hareket2IE moves the pawn and takes the queen. Either
    // way Piyon2Hamle3 opens for pawn 2.
    m.push_back({q + "9Void",
                 Queen,
                 "VH9",
                 VezirBIRaBIR,
                 NoGroup,
                 NoGroup,
                 {},
                 {},
                 {Piyon2Hamle3},
                 {},
                 siyahpiyon7,
                 {SiyahPiyon7FalseIE},
                 {SP7Hareket2IE}});
    // AtHamle4v5 is hidden together with the captured pawn 5 and comes back only at reset.
    m.push_back({q + "11Void",
                 Queen,
                 "VH11",
                 VezirBIRaBIR,
                 NoGroup,
                 NoGroup,
                 {},
                 {AtHamle4v5},
                 {},
                 {SiyahPiyon5FalseIE, SF2HareketIE}});
    // Queen, second moves.
    addRun(m, q + "3v", "VH3v", 1, 7, Queen, VezirUCaUC, quiet);
    addRun(m, q + "3v", "VH3v", 8, 8, Queen, VezirUCaUC, {SiyahPiyon3FalseIE, SSHareket4IE});
    addRun(m, q + "3v", "VH3v", 9, 9, Queen, VezirUCaUC, quiet);
    addRun(m, q + "3v", "VH3v", 10, 10, Queen, VezirUCaUC, {SiyahPiyon5FalseIE, SK1Hareket1IE});
    addRun(m, q + "1v", "VH1v", 1, 1, Queen, VezirBIRvBIR, quiet);
    addRun(m, q + "1v", "VH1v", 2, 2, Queen, VezirBIRvBIR, {SiyahPiyon4FalseIE, SK2Hareket3IE});
    addRun(m, q + "1v", "VH1v", 3, 8, Queen, VezirBIRvBIR, quiet);
    addRun(m, q + "1v", "VH1v", 9, 9, Queen, VezirBIRvBIR, {SP7Hareket2IE});
    addRun(m, q + "1v", "VH1v", 10, 11, Queen, VezirBIRvBIR, quiet);
    addRun(m, q + "1v", "VH1v", 12, 12, Queen, VezirBIRvBIR, {SiyahPiyon3FalseIE, SSHareket4IE});
    // SAHareket2IE sets the same "SAH1" parameter as SAHareketIE but takes no white piece, so the
    // queen stays in play.
    addRun(m, q + "1v", "VH1v", 13, 15, Queen, VezirBIRvBIR, {SAHareket2IE});
    addRun(m, q + "5v", "VH5v", 1, 1, Queen, VezirBESvBES, quiet);
    addRun(m, q + "5v", "VH5v", 2, 2, Queen, VezirBESvBES, {SiyahPiyon4FalseIE, SK2Hareket3IE});
    addRun(m, q + "5v", "VH5v", 3, 8, Queen, VezirBESvBES, quiet);
    addRun(m, q + "5v", "VH5v", 9, 9, Queen, VezirBESvBES, {SK2Hareket4IE});
    addRun(m, q + "5v", "VH5v", 10, 10, Queen, VezirBESvBES, {SiyahPiyon5FalseIE, SK1Hareket1IE});
    addRun(m, q + "6v", "VH6v", 1, 1, Queen, VezirAltivAlti, quiet);
    addRun(m, q + "6v", "VH6v", 2, 2, Queen, VezirAltivAlti, {SiyahPiyon4FalseIE, SK2Hareket3IE});
    addRun(m, q + "6v", "VH6v", 3, 3, Queen, VezirAltivAlti, {SK2Hareket5IE});
    addRun(m, q + "6v", "VH6v", 4, 9, Queen, VezirAltivAlti, quiet);
    addRun(m, q + "6v", "VH6v", 10, 10, Queen, VezirAltivAlti, {SiyahPiyon5FalseIE, SK1Hareket1IE});
    addRun(m, q + "6v", "VH6v", 11, 11, Queen, VezirAltivAlti, {SiyahPiyon7FalseIE, SK1Hareket1IE});
    addRun(m, q + "6v", "VH6v", 12, 12, Queen, VezirAltivAlti, {SK2Hareket2IE});
    // This run has its own stem, "AA1Vezir..." instead of the "AAVezir..." in q. Handlers are
    // registered under these exact strings, so the stem cannot be folded into q without renaming
    // them.
    const std::string q7 = "AA1VezirHameleHamle7v";
    addRun(m, q7, "VH7v", 1, 1, Queen, VezirYEDIvYEDI, quiet);
    addRun(m, q7, "VH7v", 2, 2, Queen, VezirYEDIvYEDI, {SiyahPiyon4FalseIE, SK2Hareket3IE});
    addRun(m, q7, "VH7v", 3, 3, Queen, VezirYEDIvYEDI, {SK2Hareket5IE});
    addRun(m, q7, "VH7v", 4, 4, Queen, VezirYEDIvYEDI, {SK2Hareket4IE});
    addRun(m, q7, "VH7v", 5, 9, Queen, VezirYEDIvYEDI, quiet);
    // The order inside an answer list does not matter here: both routines start in the same call
    // and act after the same 0.6 s.
    addRun(m, q7, "VH7v", 10, 10, Queen, VezirYEDIvYEDI, {SK1Hareket1IE, SiyahPiyon6FalseIE});
    addRun(m, q7, "VH7v", 11, 11, Queen, VezirYEDIvYEDI, {SiyahFil2FalseIE, SSHareket3IE});
    addRun(m, q7, "VH7v", 12, 12, Queen, VezirYEDIvYEDI, {SK2Hareket2IE});
    addRun(m, q7, "VH7v", 13, 15, Queen, VezirYEDIvYEDI, quiet);

    // Pawns.
    m.push_back({"AAa1Piyon1Hareket1Void",
                 Pawn1,
                 "PB1",
                 PIYON1HAREKET,
                 PIYON1HAREKET,
                 PIYON1V1HAREKET,
                 {},
                 {VezirHamle1},
                 {},
                 quiet});
    m.push_back({"AAa1Piyon1Hareket2Void",
                 Pawn1,
                 "PB2",
                 PIYON1HAREKET,
                 NoGroup,
                 NoGroup,
                 {},
                 {VezirHamle1, VezirHamle4},
                 {},
                 quiet});
    m.push_back({"AAa1Piyon1Hareket1V1Void", Pawn1, "PB1V1", PIYON1V1HAREKET, NoGroup, NoGroup, {}, {}, {}, quiet});
    m.push_back({"AAa2Piyon2Hareket1Void",
                 Pawn2,
                 "PI1",
                 PIYON2HAREKET,
                 NoGroup,
                 NoGroup,
                 {},
                 {VezirHamle3, VezirHamle9},
                 {},
                 quiet});
    m.push_back(
        {"AAa2Piyon2Hareket2Void", Pawn2, "PI2", PIYON2HAREKET, PIYON2HAREKET, PIYON2V1HAREKET, {}, {}, {}, quiet});
    m.push_back({"AAa2Piyon2Hareket2v2Void", Pawn2, "PI2v2", PIYON2V1HAREKET, NoGroup, NoGroup, {}, {}, {}, quiet});
    m.push_back({"AAa2Piyon2Hareket3Void",
                 Pawn2,
                 "PI3",
                 PIYON2HAREKET,
                 NoGroup,
                 NoGroup,
                 {},
                 {},
                 {},
                 {SiyahPiyon7FalseIE, SK1Hareket1IE}});
    // Raises siyahpiyon7 and hides VezirHamle9 while black pawn 7 is on its way. When SP7HareketIE
    // ends, 1.2 s later, it takes pawn 3 and opens VezirHamle9 again, now as a capture of that
    // pawn.
    m.push_back({"AAa3Piyon3Hareket1Void",
                 Pawn3,
                 "PU1",
                 PIYON3HAREKET,
                 NoGroup,
                 NoGroup,
                 {siyahpiyon7},
                 {VezirHamle9},
                 {},
                 {SP7HareketIE}});
    m.push_back(
        {"AAa3Piyon3Hareket2Void", Pawn3, "PU2", PIYON3HAREKET, PIYON3HAREKET, PIYON3V1HAREKET, {}, {}, {}, quiet});
    m.push_back({"AAa3Piyon3v1Hareket2Void", Pawn3, "PUv1", PIYON3V1HAREKET, NoGroup, NoGroup, {}, {}, {}, quiet});
    m.push_back({"AAa3Piyon3v2Hareket2Void", Pawn3, "PUv2", PIYON3V1HAREKET, NoGroup, NoGroup, {}, {}, {}, quiet});
    m.push_back(
        {"AAa4Piyon4Hareket1Void", Pawn4, "P41", PIYON4HAREKET, PIYON4HAREKET, PIYON4V1HAREKET, {}, {}, {}, quiet});
    m.push_back({"AAa4Piyon4Hareket2Void", Pawn4, "P42", NoGroup, NoGroup, NoGroup, {}, {}, {}, quiet});
    m.push_back({"AAa4v1Piyon4HareketVoid", Pawn4, "P4v1", NoGroup, NoGroup, NoGroup, {}, {}, {}, quiet});
    // Both first moves of pawn 5 end with the pawn taken, so it needs neither a second group nor a
    // group flag.
    m.push_back({"AAa5Piyon5Hareket1Void", Pawn5, "P51", PIYON5HAREKET, NoGroup, NoGroup, {}, {}, {}, {SP6HareketIE}});
    m.push_back({"AAa5Piyon5Hareket2Void", Pawn5, "P52", PIYON5HAREKET, NoGroup, NoGroup, {}, {}, {}, {SAHareketIE}});
    return m;
}

}  // namespace

// Built once, on the first call, and kept for the rest of the run. The handler registration passes
// pointers into these strings and move works on references to the rows, so the table must not be
// rebuilt or changed later.
const std::vector<Move>& moves() {
    static const std::vector<Move> table = buildMoves();
    return table;
}

// Indexed by WhitePiece, so the rows must keep the enum's order. Each holds the select handler's
// name, the idle parameter and all groups the piece can light, its home group first.
const std::array<WhiteInfo, kWhiteCount>& whitePieces() {
    static const std::array<WhiteInfo, kWhiteCount> table{{
        {"AtHamleBirVoid", "atidle", {AtBIRaBIR, AtBESaBES, AtAltiaAlti, AtSekizaSekiz, AtDORTaDORT}},
        {"VezirHamleBirVoid",
         "vidle",
         {VezirBIRaBIR, VezirUCaUC, VezirBIRvBIR, VezirBESvBES, VezirAltivAlti, VezirYEDIvYEDI}},
        {"PiyonHamleVoid", "PB1Idle", {PIYON1HAREKET, PIYON1V1HAREKET}},
        {"A1Piyon2HamleVoid", "PI1Idle", {PIYON2HAREKET, PIYON2V1HAREKET}},
        {"A1Piyon3HamleVoid", "PUIdle", {PIYON3HAREKET, PIYON3V1HAREKET}},
        {"A1Piyon4HamleVoid", "", {PIYON4HAREKET, PIYON4V1HAREKET}},
        {"A1Piyon5HamleVoid", "P5Idle", {PIYON5HAREKET}},
    }};
    return table;
}

// The lists hold the parameters that reset clears. A parameter that an answer sets but that is not
// listed here, "SK1H3" included, would stay set on the next board.
const std::array<BlackInfo, kBlackCount>& blackPieces() {
    static const std::array<BlackInfo, kBlackCount> table{{
        {"SP6Idle", {"SP6H1"}},
        {"SP7Idle", {"SP7H1"}},
        {"SAIdle", {"SAH1"}},
        {"SSIdle", {"SSH1", "SSH2", "SSH3", "SSH4", "SSH5"}},
        {"SF1Idle", {"SF1H1"}},
        {"SF2Idle", {"SF2H1"}},
        {"SK2Idle", {"SK2H1", "SK2H2", "SK2H3", "SK2H4"}},
        {"SK1Idle", {"SK1H1", "SK1H2", "SK1H3"}},
    }};
    return table;
}

// Indexed by Sequence, in the enum's order. The boolean says whether the answer goes on to a
// second 0.6 s step, in which the listed white pieces leave play; a last event, where given,
// cancels that step if it is up. SK1Hareket1IE lists no piece because sequence handles its capture
// of pawn 5 itself.
const std::array<Reply, kFirstCapture>& replies() {
    static const std::array<Reply, kFirstCapture> table{{
        {"SP6HareketIE", SP6, "SP6H1", true, {Pawn5}},
        {"SP7HareketIE", SP7, "SP7H1", true, {Pawn3}},
        {"SP7Hareket2IE", SP7, "SP7H1", true, {Queen}},
        {"SAHareketIE", SA, "SAH1", true, {Pawn5}},
        {"SAHareket2IE", SA, "SAH1", false, {}},
        {"SSHareketIE", SS, "SSH1", true, {Knight}},
        {"SSHareket2IE", SS, "SSH2", true, {Knight, Queen}},
        {"SSHareket3IE", SS, "SSH3", true, {Queen}},
        {"SSHareket4IE", SS, "SSH4", true, {Queen}},
        {"SSHareket5IE", SS, "SSH2", false, {}},
        {"SSHareket6IE", SS, "SSH5", false, {}},
        {"SSHareket7IE", SS, "SSH5", true, {Knight}},
        {"SF1HareketIE", SF1, "SF1H1", true, {Knight}},
        {"SF2HareketIE", SF2, "SF2H1", true, {Queen}},
        {"SK2HareketIE", SK2, "SK2H1", true, {Knight}, vezirh8},
        {"SK2Hareket2IE", SK2, "SK2H1", true, {Queen}, athamle7},
        {"SK2Hareket3IE", SK2, "SK2H2", true, {Queen}},
        {"SK2Hareket4IE", SK2, "SK2H3", true, {Queen}},
        {"SK2Hareket5IE", SK2, "SK2H4", true, {Queen}},
        {"SK1Hareket1IE", SK1, "SK1H1", true, {}},
    }};
    return table;
}

const char* sequenceName(Sequence s) {
    // The order must match kCapturables, because sequence uses the same offset from kFirstCapture
    // to pick the object. The last pair differs in number: SiyahKale1FalseIE hides SiyahKale2.
    static const char* const captures[] = {"SiyahFilFalseIE",    "SiyahFil2FalseIE",   "SiyahPiyon3FalseIE",
                                           "SiyahPiyon4FalseIE", "SiyahPiyon5FalseIE", "SiyahPiyon6FalseIE",
                                           "SiyahPiyon7FalseIE", "SiyahKale1FalseIE"};
    return s < kFirstCapture ? replies()[s].name : captures[s - kFirstCapture];
}

// Gives the piece's element in BeyazTaslar. Pawns 1, 2 and 4 get -1: no answer in the table takes
// them, so their buttons never have to be switched off.
int pieceButtonElement(WhitePiece p) {
    switch (p) {
        case Knight:
            return 0;
        case Pawn3:
            return 3;
        case Pawn5:
            return 5;
        case Queen:
            return 7;
        default:
            return -1;
    }
}

}  // namespace chess

using namespace chess;

namespace {

// Registers one handler per row at compile-time indices, each under the name stored in that row.
// Name and index come from the same place, so rows may be reordered, but kMoveCount must not
// exceed the number of rows, since the index is not checked.
template <std::size_t... I>
void describeMoves(Schema<LevelLabCorridorChess>& s, std::index_sequence<I...>) {
    (s.handler(moves()[I].handler.c_str(), &LevelLabCorridorChess::moveHandler<I>), ...);
}
template <std::size_t... I>
void describeSelects(Schema<LevelLabCorridorChess>& s, std::index_sequence<I...>) {
    (s.handler(whitePieces()[I].selectHandler, &LevelLabCorridorChess::selectHandler<I>), ...);
}
// The indices run over answers and captures alike, so kSequenceCount has to cover both ranges;
// sequenceName decides which table a name comes from.
template <std::size_t... I>
void describeSequences(Schema<LevelLabCorridorChess>& s, std::index_sequence<I...>) {
    (s.handler(sequenceName(static_cast<Sequence>(I)), &LevelLabCorridorChess::sequenceHandler<I>), ...);
}

using Chess = LevelLabCorridorChess;
// Pointers to members let the tables address named, serialized fields by index. Every array here
// has a partner with the field names in the same order; an entry moved in only one of them would
// bind a name to another field.
constexpr Ref<GameObject> Chess::*kGroups[kGroupCount] = {
    &Chess::AtBIRaBIR,       &Chess::AtBESaBES,      &Chess::AtAltiaAlti,     &Chess::AtSekizaSekiz,
    &Chess::AtDORTaDORT,     &Chess::VezirBIRaBIR,   &Chess::VezirUCaUC,      &Chess::VezirBIRvBIR,
    &Chess::VezirBESvBES,    &Chess::VezirAltivAlti, &Chess::VezirYEDIvYEDI,  &Chess::PIYON1HAREKET,
    &Chess::PIYON1V1HAREKET, &Chess::PIYON2HAREKET,  &Chess::PIYON2V1HAREKET, &Chess::PIYON3HAREKET,
    &Chess::PIYON3V1HAREKET, &Chess::PIYON4HAREKET,  &Chess::PIYON4V1HAREKET, &Chess::PIYON5HAREKET};
constexpr const char* kGroupNames[kGroupCount] = {
    "AtBIRaBIR",      "AtBESaBES",       "AtAltiaAlti",     "AtSekizaSekiz",   "AtDORTaDORT",
    "VezirBIRaBIR",   "VezirUCaUC",      "VezirBIRvBIR",    "VezirBESvBES",    "VezirAltivAlti",
    "VezirYEDIvYEDI", "PIYON1HAREKET",   "PIYON1V1HAREKET", "PIYON2HAREKET",   "PIYON2V1HAREKET",
    "PIYON3HAREKET",  "PIYON3V1HAREKET", "PIYON4HAREKET",   "PIYON4V1HAREKET", "PIYON5HAREKET"};
// One entry shorter than kGroups: PIYON5HAREKET has no flag, and using it as an index here would
// read past the end.
constexpr bool Chess::*kGroupFlags[kFlaggedGroups] = {
    &Chess::atbirabitbool,    &Chess::bESaBesbool,        &Chess::altiaaltibool,      &Chess::sekikasekizbool,
    &Chess::dortadortbool,    &Chess::vezirbirabirbool,   &Chess::vezirucaucbool,     &Chess::vezirbirvbirbool,
    &Chess::vezirbesvbesbool, &Chess::veziraltivaltibool, &Chess::veziryedivyedibool, &Chess::piyon1bool,
    &Chess::piyon1V1bool,     &Chess::piyon2bool,         &Chess::piyon2V1bool,       &Chess::piyon3bool,
    &Chess::piyon3V1bool,     &Chess::piyon4bool,         &Chess::piyon4V1bool};
constexpr const char* kGroupFlagNames[kFlaggedGroups] = {
    "atbirabitbool",      "bESaBesbool",    "altiaaltibool",    "sekikasekizbool",  "dortadortbool",
    "vezirbirabirbool",   "vezirucaucbool", "vezirbirvbirbool", "vezirbesvbesbool", "veziraltivaltibool",
    "veziryedivyedibool", "piyon1bool",     "piyon1V1bool",     "piyon2bool",       "piyon2V1bool",
    "piyon3bool",         "piyon3V1bool",   "piyon4bool",       "piyon4V1bool"};
constexpr bool Chess::*kEvents[kEventCount] = {&Chess::vezirh8bool, &Chess::athamle7bool, &Chess::siyahpiyon7bool,
                                               &Chess::kale1hamle2bool, &Chess::sahbool1};
constexpr const char* kEventNames[kEventCount] = {"vezirh8bool", "athamle7bool", "siyahpiyon7bool", "kale1hamle2bool",
                                                  "sahbool1"};
constexpr Ref<GameObject> Chess::*kSingles[kSingleCount] = {
    &Chess::VezirHamle1, &Chess::VezirHamle3, &Chess::VezirHamle4, &Chess::VezirHamle7, &Chess::VezirHamle8,
    &Chess::VezirHamle9, &Chess::AtHamle4,    &Chess::AtHamle4v5,  &Chess::Piyon2Hamle3};
constexpr const char* kSingleNames[kSingleCount] = {"VezirHamle1", "VezirHamle3", "VezirHamle4",
                                                    "VezirHamle7", "VezirHamle8", "VezirHamle9",
                                                    "AtHamle4",    "AtHamle4v5",  "Piyon2Hamle3"};
constexpr Ref<Animator> Chess::*kWhiteAnims[kWhiteCount] = {&Chess::AtAnim,     &Chess::VezirAnim,  &Chess::Piyon1Anim,
                                                            &Chess::Piyon2Anim, &Chess::Piyon3Anim, &Chess::Piyon4Anim,
                                                            &Chess::Piyon5Anim};
constexpr const char* kWhiteAnimNames[kWhiteCount] = {"AtAnim",     "VezirAnim",  "Piyon1Anim", "Piyon2Anim",
                                                      "Piyon3Anim", "Piyon4Anim", "Piyon5Anim"};
constexpr Ref<Animator> Chess::*kBlackAnims[kBlackCount] = {&Chess::SP6Anim, &Chess::SP7Anim, &Chess::SAAnim,
                                                            &Chess::SSAnim,  &Chess::SF1Anim, &Chess::SF2Anim,
                                                            &Chess::SK2Anim, &Chess::SK1Anim};
constexpr const char* kBlackAnimNames[kBlackCount] = {"SP6Anim", "SP7Anim", "SAAnim",  "SSAnim",
                                                      "SF1Anim", "SF2Anim", "SK2Anim", "SK1Anim"};
constexpr Ref<GameObject> Chess::*kCapturables[kCapturableCount] = {
    &Chess::SiyahFil1,  &Chess::SiyahFil2,  &Chess::Siyapiyon3, &Chess::Siyapiyon4,
    &Chess::Siyapiyon5, &Chess::Siyapiyon6, &Chess::Siyapiyon7, &Chess::SiyahKale2};
constexpr const char* kCapturableNames[kCapturableCount] = {"SiyahFil1",  "SiyahFil2",  "Siyapiyon3", "Siyapiyon4",
                                                            "Siyapiyon5", "Siyapiyon6", "Siyapiyon7", "SiyahKale2"};

}  // namespace

void LevelLabCorridorChess::describe(Schema<LevelLabCorridorChess>& s) {
    s.field("ChessPanel", &Chess::ChessPanel)
        .field("MaxHamlePanel", &Chess::MaxHamlePanel)
        .field("MaxHamlePanelText", &Chess::MaxHamlePanelText)
        .field("CheesPanelAnim", &Chess::CheesPanelAnim)
        .field("hamle", &Chess::hamle)
        .field("BeyazTaslar", &Chess::BeyazTaslar)
        .field("BeyazAtImage", &Chess::BeyazAtImage)
        .field("BeyazVezirImage", &Chess::BeyazVezirImage)
        .field("BeyazPiyon3Image", &Chess::BeyazPiyon3Image)
        .field("BeyazPiyon5Image", &Chess::BeyazPiyon5Image)
        .field("ImageTrue", &Chess::ImageTrue)
        .field("ImageFalse", &Chess::ImageFalse)
        .field("ResetButton1", &Chess::ResetButton1)
        .field("ResetButton2", &Chess::ResetButton2)
        .field("ChessPanelOffButton1", &Chess::ChessPanelOffButton1)
        .field("ChessPanelOffButton2", &Chess::ChessPanelOffButton2)
        .field("Seskaynak", &Chess::Seskaynak)
        .field("ChessHamleSound", &Chess::ChessHamleSound)
        .field("BeepSound", &Chess::BeepSound)
        .field("LLCS", &Chess::LLCS)
        .field("Dns", &Chess::Dns)
        .field("Zombie", &Chess::Zombie);
    // Group flags and events are registered as fields too, so the names in these arrays are part
    // of what the schema sees, not just labels.
    for (int g = 0; g < kGroupCount; ++g) s.field(kGroupNames[g], kGroups[g]);
    for (int g = 0; g < kFlaggedGroups; ++g) s.field(kGroupFlagNames[g], kGroupFlags[g]);
    for (int e = 0; e < kEventCount; ++e) s.field(kEventNames[e], kEvents[e]);
    for (int b = 0; b < kSingleCount; ++b) s.field(kSingleNames[b], kSingles[b]);
    for (int p = 0; p < kWhiteCount; ++p) s.field(kWhiteAnimNames[p], kWhiteAnims[p]);
    for (int p = 0; p < kBlackCount; ++p) s.field(kBlackAnimNames[p], kBlackAnims[p]);
    for (int c = 0; c < kCapturableCount; ++c) s.field(kCapturableNames[c], kCapturables[c]);
    describeMoves(s, std::make_index_sequence<kMoveCount>{});
    describeSelects(s, std::make_index_sequence<kWhiteCount>{});
    describeSequences(s, std::make_index_sequence<kSequenceCount>{});
    s.handler("Play", &Chess::Play);
    s.handler("HamleMaxVoid", &Chess::HamleMaxVoid)
        .handler("ChessPanelOff", &Chess::ChessPanelOff)
        .handler("SahIE", &Chess::SahIE)
        .handler("SiyahHareketIdleFalseIE", &Chess::SiyahHareketIdleFalseIE);
}

// None of these lookups checks its index. NoGroup and NoEvent have to be sorted out by the caller,
// as move and sequence do before each call.
Ref<GameObject>& Chess::group(Group g) { return this->*kGroups[g]; }
bool& Chess::groupFlag(Group g) { return this->*kGroupFlags[g]; }
bool& Chess::event(Event e) { return this->*kEvents[e]; }
Ref<GameObject>& Chess::single(Single b) { return this->*kSingles[b]; }
Ref<Animator>& Chess::whiteAnimator(WhitePiece p) { return this->*kWhiteAnims[p]; }
Ref<Animator>& Chess::blackAnimator(BlackPiece p) { return this->*kBlackAnims[p]; }
Ref<GameObject>& Chess::capturable(Capturable c) { return this->*kCapturables[c]; }

// A piece without an element, or whose button is missing, counts as in play. For the others the
// button's interactable state is the record, which outOfPlay clears and reset restores.
bool Chess::inPlay(WhitePiece p) const {
    int element = pieceButtonElement(p);
    if (element < 0 || element >= static_cast<int>(BeyazTaslar.size()) || !BeyazTaslar[element]) return true;
    return BeyazTaslar[element]->interactable;
}

void Chess::play(const std::string& clip) {
    if (Seskaynak) Seskaynak->PlayOneShot(clip);
}

// The panel stays up until reset hides it, or SahIE does at the end of a won game.
void Chess::showAllowanceMessage() {
    setActive(MaxHamlePanel, true);
    writeMessage(MaxHamlePanelText.get(), Dns.get(), kMovesOver);
}

// Lights the groups whose flag is up, which is how a piece shows the squares for where it now
// stands: after "hamle1" the knight lights AtBESaBES and no longer AtBIRaBIR. PIYON5HAREKET is
// tested first because it has no flag to look up. Selecting pawn 4 leaves the other pieces' groups
// as they are; any other piece clears them.
void Chess::select(WhitePiece piece) {
    const WhiteInfo& info = whitePieces()[piece];
    for (Group g : info.groups)
        if (g == chess::PIYON5HAREKET || groupFlag(g)) setActive(group(g), true);
    if (piece != Pawn4) setAnimatorBool(whiteAnimator(piece), info.idle, false);
    play(ChessHamleSound);
    if (piece != Pawn4)
        for (int other = 0; other < kWhiteCount; ++other)
            if (other != piece)
                for (Group g : whitePieces()[other].groups) setActive(group(g), false);
    // The allowance is 2 after a reset and each move takes one off, so the third selection brings
    // up the message. The squares have already been lit by then.
    if (hamle > 0) return;
    showAllowanceMessage();
}

// Looks a move up by its animator parameter. The first match is played, so these names must stay
// unique; an unknown one is logged and changes nothing.
void Chess::Play(const std::string& state) {
    for (const Move& m : moves())
        if (m.state == state) return move(m);
    log::error("chess: no move \"" + state + "\" in the table");
}

void Chess::move(const Move& m) {
    moved_[m.piece] = true;
    setAnimatorBool(whiteAnimator(m.piece), m.state, true);
    if (m.hides != NoGroup) setActive(group(m.hides), false);
    // Black's conditional answers read the flags as the move finds them.
    bool condition = m.ifEvent != NoEvent && event(m.ifEvent);
    // The flags only decide what the next select lights; nothing appears now. For "hamle1"
    // AtBIRaBIR goes down and AtBESaBES comes up. A row with NoGroup in both leaves the piece on
    // its present group.
    if (m.flagOff != NoGroup) groupFlag(m.flagOff) = false;
    if (m.flagOn != NoGroup) groupFlag(m.flagOn) = true;
    for (Event e : m.raises) event(e) = true;
    for (Single b : m.hide) setActive(single(b), false);
    for (Single b : m.show) setActive(single(b), true);
    // Everything the answers read must be set before this point: SSHareket5IE tests vezirh8bool
    // before its first wait. The answers are not awaited; they run side by side after move has
    // returned.
    for (Sequence s : m.black) startSequence(s);
    for (Sequence s : condition ? m.blackIf : m.blackElse) startSequence(s);
    play(ChessHamleSound);
    --hamle;
    if (m.winTest && sahbool1) {
        startRoutine(SahIE());
        // HamleMaxVoid and ChessPanelOff both end in reset, whose stopRoutines would cut SahIE
        // short and leave the bridge shut. The buttons are therefore locked for the seven seconds
        // until it opens.
        for (Ref<Button>* b : {&ResetButton1, &ResetButton2, &ChessPanelOffButton1, &ChessPanelOffButton2})
            if (*b) (*b)->interactable = false;
        for (int i = 0; i < 3 && i < static_cast<int>(Zombie.size()); ++i) setActive(Zombie[i], true);
    }
}

// Accepts only the knight, the queen, pawn 3 and pawn 5, the pieces that answers take. Any other
// pawn would fall through to the last branch and recolour pawn 5's image.
void Chess::outOfPlay(WhitePiece p) {
    Ref<UiImage>* image = p == Knight  ? &BeyazAtImage
                          : p == Queen ? &BeyazVezirImage
                          : p == Pawn3 ? &BeyazPiyon3Image
                                       : &BeyazPiyon5Image;
    if (*image) (*image)->color = ImageFalse;
    int element = pieceButtonElement(p);
    if (element >= 0 && element < static_cast<int>(BeyazTaslar.size()) && BeyazTaslar[element])
        BeyazTaslar[element]->interactable = false;
}

// Runs one black answer. A capture hides its object after 0.6 s; a reply starts its animation
// after 0.6 s and takes white pieces at 1.2 s. A captured black piece therefore vanishes just as
// the reply started with it begins to move.
Routine Chess::sequence(Sequence s) {
    if (s >= kFirstCapture) {
        co_await wait(0.6f);
        setActive(capturable(static_cast<Capturable>(s - kFirstCapture)), false);
        co_return;
    }
    const Reply& r = replies()[s];
    // The king has nothing to answer once the queen has been given up on H8.
    if (s == SSHareket5IE && vezirh8bool) co_return;
    co_await wait(0.6f);
    Ref<Animator>& animator = blackAnimator(r.piece);
    setAnimatorBool(animator, r.state, true);
    // Handled apart because its effect depends on earlier use. The first call sets "SK1H1" and,
    // 1.2 s after its start, kale1hamle2bool; a later call that finds the flag up adds "SK1H3" and
    // takes pawn 5. Returning here skips the table's own ending.
    if (s == SK1Hareket1IE) {
        // Rook 1's first answer after a reset is "SK1H1"; from the next on it takes pawn 5.
        if (kale1hamle2bool) {
            setAnimatorBool(animator, "SK1H3", true);
            outOfPlay(Pawn5);
        }
        co_await wait(0.6f);
        kale1hamle2bool = true;
        co_return;
    }
    if (!r.ends) co_return;
    co_await wait(0.6f);
    // Read after both waits, so an event raised meanwhile still counts. With "VH8" played before
    // "hamle7", vezirh8 is up: SK2HareketIE animates but takes nothing, and the king's
    // SSHareket2IE takes knight and queen instead.
    if (r.unless != NoEvent && event(r.unless)) co_return;
    for (WhitePiece p : r.takes) outOfPlay(p);
    // Black pawn 7 has now left its square, which opens the capture to pawn 2 and, since "PU1"
    // raised the event, to the queen as well.
    if (s == SP7HareketIE) {
        setActive(Piyon2Hamle3, true);
        if (siyahpiyon7bool) setActive(VezirHamle9, true);
    }
}

void Chess::HamleMaxVoid() { reset(false); }
void Chess::ChessPanelOff() { reset(true); }

void Chess::reset(bool close) {
    // Black's answers still pending belong to the board being cleared: left running they would
    // land on the fresh one (a knight taken out of play, rook 1's first answer spent).
    stopRoutines();
    moved_.fill(false);
    play(BeepSound);
    // All flags go down first, then the six home groups come up, so any second group opened during
    // the last game is closed again.
    for (int g = 0; g < kFlaggedGroups; ++g) groupFlag(static_cast<Group>(g)) = false;
    for (Group g : {chess::AtBIRaBIR, chess::VezirBIRaBIR, chess::PIYON1HAREKET, chess::PIYON2HAREKET,
                    chess::PIYON3HAREKET, chess::PIYON4HAREKET})
        groupFlag(g) = true;
    // Pawn 4's animator has no idle parameter and keeps its moves; the board shows it home from
    // its group flags.
    for (const Move& m : moves())
        if (m.piece != Pawn4) setAnimatorBool(whiteAnimator(m.piece), m.state, false);
    for (int p = 0; p < kWhiteCount; ++p)
        if (p != Pawn4) setAnimatorBool(whiteAnimator(static_cast<WhitePiece>(p)), whitePieces()[p].idle, true);
    // The idle parameter goes up together with the clearing of the moves and is dropped again 0.6
    // s later by the routine started at the end; the white pieces keep theirs until they are
    // selected.
    for (int p = 0; p < kBlackCount; ++p) {
        const BlackInfo& info = blackPieces()[p];
        Ref<Animator>& animator = blackAnimator(static_cast<BlackPiece>(p));
        setAnimatorBool(animator, info.idle, true);
        for (const std::string& state : info.states) setAnimatorBool(animator, state, false);
    }
    for (int c = 0; c < kCapturableCount; ++c) setActive(capturable(static_cast<Capturable>(c)), true);
    for (Ref<UiImage>* image : {&BeyazPiyon5Image, &BeyazPiyon3Image, &BeyazAtImage, &BeyazVezirImage})
        if (*image) (*image)->color = ImageTrue;
    for (Ref<Button>& b : BeyazTaslar)
        if (b) b->interactable = true;
    // Every single square starts open except Piyon2Hamle3, which needs black pawn 7 to be drawn
    // out first, by "PU1" or "VH9".
    for (int b = 0; b < kSingleCount; ++b) setActive(single(static_cast<Single>(b)), b != chess::Piyon2Hamle3);
    for (int e = 0; e < kEventCount; ++e) event(static_cast<Event>(e)) = false;
    // All groups go dark, home groups included; their flags are up, so the next select lights
    // them.
    for (int g = 0; g < kGroupCount; ++g) setActive(group(static_cast<Group>(g)), false);
    if (close) {
        setAnimatorBool(CheesPanelAnim, "cpc", true);
        setAnimatorBool(CheesPanelAnim, "cpo", false);
    }
    hamle = 2;
    setActive(MaxHamlePanel, false);
    // Must come after stopRoutines, which would end it. A second reset within 0.6 s stops the
    // earlier routine and starts the wait anew.
    startRoutine(SiyahHareketIdleFalseIE());
}

Routine Chess::SiyahHareketIdleFalseIE() {
    co_await wait(0.6f);
    for (int p = 0; p < kBlackCount; ++p)
        setAnimatorBool(blackAnimator(static_cast<BlackPiece>(p)), blackPieces()[p].idle, false);
}

// Takes seven seconds: 1 s before the first message, then 3 s for each of the two. It runs among
// this component's routines, so a reset would end it.
Routine Chess::SahIE() {
    co_await wait(1.0f);
    setActive(MaxHamlePanel, true);
    writeMessage(MaxHamlePanelText.get(), Dns.get(), kWhiteWon);
    co_await wait(3.0f);
    writeMessage(MaxHamlePanelText.get(), Dns.get(), kBridgeOpens);
    co_await wait(3.0f);
    // ComputerVoid starts the bridge's animation and sounds, and BrideleIE the timing that frees
    // the crossing. The latter is started on the corridor script, so it does not depend on this
    // component's routines. Without LLCS the messages still play and the panel closes, but the
    // bridge stays shut.
    if (LLCS) {
        LLCS->ComputerVoid();
        LLCS->startRoutine(LLCS->BrideleIE());
    }
    setActive(MaxHamlePanel, false);
    setActive(ChessPanel, false);
}

}  // namespace mc
