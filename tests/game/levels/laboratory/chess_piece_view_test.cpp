// A piece on the chess panel follows its animator: it slides to the square of the last move
// state set, a second move over a first, and back home when the reset clears them.
#include "engine/anim/animator.h"
#include "engine/ui/ui_components.h"
#include "game/levels/laboratory/ChessPieceView.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

const char* kScene = R"js({"objects": [
  {"name": "Knight", "components": [
    {"type": "RectTransform", "size": [54, 54]},
    {"type": "Animator", "bools": ["atidle", "hamle4", "hamle4a1"]},
    {"type": "ChessPieceView", "animator": "Knight", "home": "g5", "poses": ["hamle4:f7", "hamle4a1:h8"], "squareSize": 60}]}]})js";

struct PieceView : GameFixture {
    Vec2 at() { return component<RectTransform>("Knight").position; }
    Animator& animator() { return component<Animator>("Knight"); }
};

TEST_F(PieceView, SquaresAreLaidOutWithWhiteAtTheBottom) {
    const std::pair<const char*, Vec2> squares[] = {
        {"a1", {-210, 210}}, {"h8", {210, -210}}, {"e4", {30, 30}}, {"d5", {-30, -30}}};
    for (auto [name, expected] : squares) {
        Vec2 c;
        ASSERT_TRUE(ChessPieceView::squareCentre(name, 60, c)) << name;
        EXPECT_FLOAT_EQ(c.x, expected.x) << name;
        EXPECT_FLOAT_EQ(c.y, expected.y) << name;
    }
    Vec2 c;
    for (const char* bad : {"", "i1", "a9", "a0", "e44"}) EXPECT_FALSE(ChessPieceView::squareCentre(bad, 60, c)) << bad;
}

TEST_F(PieceView, APieceSlidesToItsLastMoveAndHomeAgain) {
    load("Board", kScene);
    frames(1);
    EXPECT_FLOAT_EQ(at().x, 150);  // g5
    EXPECT_FLOAT_EQ(at().y, -30);
    animator().SetBool("hamle4", true);
    frames(2);
    EXPECT_GT(at().x, 90.0f);  // on its way, not there at once
    EXPECT_LT(at().x, 150.0f);
    frames(60);
    EXPECT_FLOAT_EQ(at().x, 90);  // f7
    EXPECT_FLOAT_EQ(at().y, -150);
    animator().SetBool("hamle4a1", true);  // the second move is listed after the first
    frames(60);
    EXPECT_FLOAT_EQ(at().x, 210);  // h8
    EXPECT_FLOAT_EQ(at().y, -210);
    animator().SetBool("hamle4", false);
    animator().SetBool("hamle4a1", false);
    frames(60);
    EXPECT_FLOAT_EQ(at().x, 150);
    EXPECT_FLOAT_EQ(at().y, -30);
}

}  // namespace
}  // namespace mc::test
