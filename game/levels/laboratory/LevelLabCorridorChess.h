#pragma once
// The chess puzzle on the corridor's computer: white to play against a black side scripted move by
// move. It is a lock, not a chess engine: every white move it allows is a button with its own
// handler (a row of the move table in the source), every black answer a fixed delayed sequence
// that row starts, and legality and captures are which buttons and pieces a row and an answer
// hide, show or disable. White has two moves; the one winning line within them is the queen's
// sacrifice "VH8" followed by the knight's "hamle4", after which the panel says "White won.",
// releases three mutants and opens the corridor's bridge.
//
// Nothing is stored: a new visit starts from the scene's values, which are the start position.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/localisation/DilNumber.h"
#include "game/localisation/localised_text.h"

namespace mc {

class LevelLabCorridor;

namespace chess {

// The twenty target groups, each piece's together; the first nineteen have a group flag.
enum Group : int {
    AtBIRaBIR,
    AtBESaBES,
    AtAltiaAlti,
    AtSekizaSekiz,
    AtDORTaDORT,
    VezirBIRaBIR,
    VezirUCaUC,
    VezirBIRvBIR,
    VezirBESvBES,
    VezirAltivAlti,
    VezirYEDIvYEDI,
    PIYON1HAREKET,
    PIYON1V1HAREKET,
    PIYON2HAREKET,
    PIYON2V1HAREKET,
    PIYON3HAREKET,
    PIYON3V1HAREKET,
    PIYON4HAREKET,
    PIYON4V1HAREKET,
    PIYON5HAREKET,
    kGroupCount,
    kFlaggedGroups = PIYON5HAREKET,
    NoGroup = -1
};
enum WhitePiece : int { Knight, Queen, Pawn1, Pawn2, Pawn3, Pawn4, Pawn5, kWhiteCount };
enum BlackPiece : int { SP6, SP7, SA, SS, SF1, SF2, SK2, SK1, kBlackCount };
// The move buttons that can be hidden on their own.
enum Single : int {
    VezirHamle1,
    VezirHamle3,
    VezirHamle4,
    VezirHamle7,
    VezirHamle8,
    VezirHamle9,
    AtHamle4,
    AtHamle4v5,
    Piyon2Hamle3,
    kSingleCount
};
enum Event : int { vezirh8, athamle7, siyahpiyon7, kale1hamle2, sahbool1, kEventCount, NoEvent = -1 };
// Black's answers, then the capture sequences.
enum Sequence : int {
    SP6HareketIE,
    SP7HareketIE,
    SP7Hareket2IE,
    SAHareketIE,
    SAHareket2IE,
    SSHareketIE,
    SSHareket2IE,
    SSHareket3IE,
    SSHareket4IE,
    SSHareket5IE,
    SSHareket6IE,
    SSHareket7IE,
    SF1HareketIE,
    SF2HareketIE,
    SK2HareketIE,
    SK2Hareket2IE,
    SK2Hareket3IE,
    SK2Hareket4IE,
    SK2Hareket5IE,
    SK1Hareket1IE,
    SiyahFilFalseIE,
    SiyahFil2FalseIE,
    SiyahPiyon3FalseIE,
    SiyahPiyon4FalseIE,
    SiyahPiyon5FalseIE,
    SiyahPiyon6FalseIE,
    SiyahPiyon7FalseIE,
    SiyahKale1FalseIE,
    kSequenceCount,
    kFirstCapture = SiyahFilFalseIE
};
// The capturable black pieces, in the order of the capture sequences.
enum Capturable : int {
    SiyahFil1,
    SiyahFil2,
    Siyapiyon3,
    Siyapiyon4,
    Siyapiyon5,
    Siyapiyon6,
    Siyapiyon7,
    SiyahKale2,
    kCapturableCount
};

// One white move: its handler, the piece, the move state it sets, the group its button belongs
// to, the group flag it turns off and on, the event flags it raises, the single buttons it hides
// and shows, and black's answers (those of `blackIf` when `ifEvent` is raised at the move,
// otherwise those of `blackElse`).
struct Move {
    std::string handler;
    WhitePiece piece;
    std::string state;
    Group hides;
    Group flagOff = NoGroup, flagOn = NoGroup;
    std::vector<Event> raises{};
    std::vector<Single> hide{}, show{};
    std::vector<Sequence> black{};
    Event ifEvent = NoEvent;
    std::vector<Sequence> blackIf{}, blackElse{};
    bool winTest = false;
};
const std::vector<Move>& moves();
inline constexpr std::size_t kMoveCount = 124;

struct WhiteInfo {
    const char* selectHandler;
    const char* idle;  // "" for pawn 4, whose animator has none
    std::vector<Group> groups;
};
const std::array<WhiteInfo, kWhiteCount>& whitePieces();

struct BlackInfo {
    const char* idle;
    std::vector<std::string> states;
};
const std::array<BlackInfo, kBlackCount>& blackPieces();

// A black answer: at 0.6 s its piece plays `state`; `ends` answers wait 0.6 s more and then take
// the pieces of `takes` out of play, unless `unless` is raised then.
struct Reply {
    const char* name;
    BlackPiece piece;
    const char* state;
    bool ends;
    std::vector<WhitePiece> takes;
    Event unless = NoEvent;
};
const std::array<Reply, kFirstCapture>& replies();
const char* sequenceName(Sequence s);

// The white pieces that can be taken out of play: their image and element of `BeyazTaslar`.
int pieceButtonElement(WhitePiece p);  // -1 for a piece never taken

}  // namespace chess

class LevelLabCorridorChess : public Component {
    MC_COMPONENT(LevelLabCorridorChess)
public:
    Ref<GameObject> ChessPanel, MaxHamlePanel;
    Ref<Text> MaxHamlePanelText;
    Ref<Animator> CheesPanelAnim;
    Ref<GameObject> AtBIRaBIR, AtBESaBES, AtAltiaAlti, AtSekizaSekiz, AtDORTaDORT;
    Ref<GameObject> VezirBIRaBIR, VezirUCaUC, VezirBIRvBIR, VezirBESvBES, VezirAltivAlti, VezirYEDIvYEDI;
    Ref<GameObject> PIYON1HAREKET, PIYON1V1HAREKET, PIYON2HAREKET, PIYON2V1HAREKET, PIYON3HAREKET, PIYON3V1HAREKET,
        PIYON4HAREKET, PIYON4V1HAREKET, PIYON5HAREKET;
    Ref<GameObject> VezirHamle1, VezirHamle3, VezirHamle4, VezirHamle7, VezirHamle8, VezirHamle9, AtHamle4, AtHamle4v5,
        Piyon2Hamle3;
    bool atbirabitbool = true, bESaBesbool = false, altiaaltibool = false, sekikasekizbool = false,
         dortadortbool = false;
    bool vezirbirabirbool = true, vezirucaucbool = false, vezirbirvbirbool = false, vezirbesvbesbool = false,
         veziraltivaltibool = false, veziryedivyedibool = false;
    bool piyon1bool = true, piyon1V1bool = false, piyon2bool = true, piyon2V1bool = false, piyon3bool = true,
         piyon3V1bool = false, piyon4bool = true, piyon4V1bool = false;
    bool vezirh8bool = false, athamle7bool = false, siyahpiyon7bool = false, kale1hamle2bool = false, sahbool1 = false;
    Ref<Animator> AtAnim, VezirAnim, Piyon1Anim, Piyon2Anim, Piyon3Anim, Piyon4Anim, Piyon5Anim;
    Ref<Animator> SP6Anim, SP7Anim, SAAnim, SSAnim, SF1Anim, SF2Anim, SK2Anim, SK1Anim;
    Ref<GameObject> SiyahFil1, SiyahFil2, Siyapiyon3, Siyapiyon4, Siyapiyon5, Siyapiyon6, Siyapiyon7, SiyahKale2;
    int32_t hamle = 2;
    std::vector<Ref<Button>> BeyazTaslar;
    Ref<UiImage> BeyazAtImage, BeyazVezirImage, BeyazPiyon3Image, BeyazPiyon5Image;
    Color ImageTrue{1.0f, 1.0f, 1.0f, 1.0f};
    Color ImageFalse{0.35f, 0.1f, 0.1f, 0.55f};
    Ref<Button> ResetButton1, ResetButton2, ChessPanelOffButton1, ChessPanelOffButton2;
    Ref<AudioSource> Seskaynak;
    std::string ChessHamleSound = "chess_move";
    std::string BeepSound = "beep";
    Ref<LevelLabCorridor> LLCS;
    Ref<DilNumber> Dns;
    std::vector<Ref<GameObject>> Zombie;

    // Selecting a piece shows its targets; moving sets its state and starts black's answers.
    void select(chess::WhitePiece piece);
    void move(const chess::Move& m);
    // A target button's move, by the state the table gives it ("hamle1"): the scene lays the buttons out on
    // their squares, this table says what each move does.
    void Play(const std::string& state);
    void HamleMaxVoid();
    void ChessPanelOff();
    Routine SahIE();
    Routine SiyahHareketIdleFalseIE();
    Routine sequence(chess::Sequence s);

    // By role, for the board and the tests.
    Ref<GameObject>& group(chess::Group g);
    bool& groupFlag(chess::Group g);
    bool& event(chess::Event e);
    Ref<GameObject>& single(chess::Single s);
    Ref<Animator>& whiteAnimator(chess::WhitePiece p);
    Ref<Animator>& blackAnimator(chess::BlackPiece p);
    Ref<GameObject>& capturable(chess::Capturable c);
    bool inPlay(chess::WhitePiece p) const;
    // Whether the piece has moved since the last reset. Pawn 4's animator keeps its moves through a
    // reset (it has no idle parameter), so the board asks this to show it home again.
    bool movedSinceReset(chess::WhitePiece p) const { return moved_[p]; }

    template <std::size_t I>
    void moveHandler() {
        move(chess::moves()[I]);
    }
    template <std::size_t I>
    void selectHandler() {
        select(static_cast<chess::WhitePiece>(I));
    }
    template <std::size_t I>
    Routine sequenceHandler() {
        return sequence(static_cast<chess::Sequence>(I));
    }

private:
    void reset(bool close);
    void outOfPlay(chess::WhitePiece p);
    void startSequence(chess::Sequence s) { startRoutine(sequence(s)); }
    void play(const std::string& clip);
    void showAllowanceMessage();
    std::array<bool, chess::kWhiteCount> moved_{};
};

}  // namespace mc
