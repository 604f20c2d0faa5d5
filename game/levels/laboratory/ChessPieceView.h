#pragma once
// A piece on the chess panel's board: it stands on the square of the last move state its
// animator holds (or on its home square when none is set) and slides there square by square, so
// every answer the puzzle plays is seen. Poses are "state:square" ("hamle4:f7"), a second move
// listed after the first moves it follows. A piece whose animator keeps its moves through a reset
// (pawn 4) names the puzzle and its piece, and stands at home until it moves again.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_components.h"
#include "game/levels/laboratory/LevelLabCorridorChess.h"

namespace mc {

class ChessPieceView : public Component {
    MC_COMPONENT(ChessPieceView)
public:
    Ref<Animator> animator;
    std::string home = "a1";
    std::vector<std::string> poses;
    float squareSize = 60.0f;  // reference pixels
    float squaresPerSecond = 5.0f;
    Ref<LevelLabCorridorChess> puzzle;
    int32_t piece = -1;  // the puzzle's white piece (chess::WhitePiece); -1: the animator alone

    void start() override;
    void update() override;
    // The square the piece stands on now, as the animator says.
    std::string square() const;
    // The centre of a square ("e4") on the board, white at the bottom; false for a bad name.
    static bool squareCentre(const std::string& square, float size, Vec2& centre);

private:
    std::vector<std::pair<std::string, std::string>> parsed_;
};

}  // namespace mc
