#pragma once
// Where the story continues: the scene of each story state 1..27. State 28 is the finished story
// and has no scene; neither has any value outside 1..28.
namespace mc {

constexpr int kFirstStoryState = 1;
constexpr int kFinishedStoryState = 28;

// The scene name for a stored story state, or nullptr when none belongs to it.
const char* continueSceneFor(int storyState);

}  // namespace mc
