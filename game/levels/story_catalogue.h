#pragma once
// The story as data: every story state, the scene it continues in, and the one transition that
// leaves it (the handler that runs it, the state it sets, the scene it loads).
#include <string>
#include <vector>

namespace mc {

struct StoryTransition {
    int from;
    const char* scene;      // where the player is in state `from`
    const char* handler;    // "LevelEv.DoorOpennedVoid"
    int to;                 // always from + 1
    const char* nextScene;  // what the transition loads
    float firstWaitSeconds;   // before the state is set
    float secondWaitSeconds;  // between setting the state and loading
};

// The 27 transitions, in story order; state 28 has none.
const std::vector<StoryTransition>& storyTransitions();
// The transition that leaves `state`, or nullptr.
const StoryTransition* transitionFrom(int state);

}  // namespace mc
