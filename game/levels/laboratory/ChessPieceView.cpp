/*
 * Moves a board piece toward the square its animator states call for. start() splits the pose
 * strings into state and square pairs and places the piece at home; after that, update() asks
 * square() for the current target and slides the rect toward it. squareCentre() serves both as the
 * converter to panel coordinates and as the check of square names.
 */
#include "game/levels/laboratory/ChessPieceView.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace mc {

void ChessPieceView::describe(Schema<ChessPieceView>& s) {
    s.field("animator", &ChessPieceView::animator)
        .field("home", &ChessPieceView::home)
        .field("poses", &ChessPieceView::poses)
        .field("squareSize", &ChessPieceView::squareSize)
        .field("squaresPerSecond", &ChessPieceView::squaresPerSecond)
        .field("puzzle", &ChessPieceView::puzzle)
        .field("piece", &ChessPieceView::piece);
}

bool ChessPieceView::squareCentre(const std::string& square, float size, Vec2& centre) {
    if (square.size() != 2 || square[0] < 'a' || square[0] > 'h' || square[1] < '1' || square[1] > '8') return false;
    // With size 60, e4 gives x = (4 - 3.5) * 60 = 30 and y = (4.5 - 4) * 60 = 30. Rank 1 gets the
    // largest y, 210.
    centre = {(static_cast<float>(square[0] - 'a') - 3.5f) * size, (4.5f - static_cast<float>(square[1] - '0')) * size};
    return true;
}

void ChessPieceView::start() {
    parsed_.clear();
    Vec2 unused;
    for (const std::string& pose : poses) {
        auto colon = pose.find(':');
        std::string sq = colon == std::string::npos ? "" : pose.substr(colon + 1);
        // Only the verdict matters here, so the size is arbitrary. A pose without a colon yields
        // an empty square and is dropped too.
        if (!squareCentre(sq, 1.0f, unused)) {
            mc::log::warning("chess piece " + gameObject().name + ": pose \"" + pose + "\" is not state:square");
            continue;
        }
        parsed_.push_back({pose.substr(0, colon), sq});
    }
    Vec2 at;
    auto* rect = gameObject().getComponent<RectTransform>();
    if (rect && squareCentre(home, squareSize, at)) rect->position = at;
}

std::string ChessPieceView::square() const {
    std::string at = home;
    if (!animator) return at;
    if (puzzle && piece >= 0 && piece < chess::kWhiteCount &&
        !puzzle->movedSinceReset(static_cast<chess::WhitePiece>(piece)))
        return at;
    // There is no early exit: when several states are set, the last one listed wins.
    for (const auto& [state, sq] : parsed_)
        if (animator->GetBool(state)) at = sq;
    return at;
}

void ChessPieceView::update() {
    auto* rect = gameObject().getComponent<RectTransform>();
    Vec2 target;
    if (!rect || !squareCentre(square(), squareSize, target)) return;
    float dx = target.x - rect->position.x, dy = target.y - rect->position.y;
    float distance = std::sqrt(dx * dx + dy * dy);
    // Unscaled time keeps the slide going when the game's time scale is zero. At the defaults, a
    // 0.02 second frame moves 5 * 60 * 0.02 = 6 units.
    float step = squaresPerSecond * squareSize * Time::unscaledDeltaTime;
    // Landing exactly on the target avoids overshooting, and the second test keeps a zero distance
    // out of the division below.
    if (distance <= step || distance < 0.01f)
        rect->position = target;
    else
        rect->position = {rect->position.x + dx / distance * step, rect->position.y + dy / distance * step};
}

}  // namespace mc
