#pragma once
// The story as data, and the only place it is written down: every story state, the scene it
// continues in, and the one transition that leaves it (which component and handler run it, how
// that handler is reached, the waits, the state it sets, the scene it loads).
//
// Everything else is derived from this table: the main menu's continue map
// (continueSceneFor), a level script's way out (LevelScript::leaveStory(fromState), which looks
// its row up here), the content check (`--check` resolves every row's "Component.Handler" in the
// component registry) and the tests (the chain 1..28, and each row played on its real scene
// once that scene exists).
//
// A new level adds nothing here unless the story changes: its rows are already in the table,
// named by the component type the level's script registers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mc {

constexpr int kFirstStoryState = 1;
constexpr int kFinishedStoryState = 28;

// How the row's handler is reached in its scene.
enum class StoryTrigger {
    Pressed,       // a button bound to the handler
    ZoneEntered,   // the level script's zone dispatch starts the handler (a sequence) on `zoneTag`
    SequenceEnds,  // the handler is a delayed sequence whose end sets the state
};

struct StoryTransition {
    int from;
    const char* scene;      // where the player is in state `from`: the scene `from` continues in
    const char* component;  // the level script's type, "LevelEv"
    const char* handler;    // one of its registered handlers, "DoorOpennedVoid"
    StoryTrigger trigger;
    const char* zoneTag;      // ZoneEntered only, else nullptr
    int to;                   // always from + 1
    const char* nextScene;    // what the transition loads
    float firstWaitSeconds;   // before the state is set
    float secondWaitSeconds;  // between setting the state and loading
    bool storyMirrorOnly;     // the house commits only the story state; the others all four mirrors

    // "LevelEv.DoorOpennedVoid", as a button binding names it.
    std::string binding() const { return std::string(component) + "." + handler; }
};

// The 27 transitions, in story order; state 28 has none.
const std::vector<StoryTransition>& storyTransitions();
// The transition that leaves `state`, or nullptr.
const StoryTransition* transitionFrom(int state);
// The scene a stored story state continues in (1..27), or nullptr (28 is the finished story;
// anything else is no story state).
const char* continueSceneFor(int storyState);

// Where the player is placed in a scene entered in a story state, and by which component.
struct StorySpawnPoint {
    int state;
    const char* scene;
    const char* component;               // the spawn component (or the level script) that places the player
    Vec3 position;                       // world coordinates
    std::optional<float> facingDegrees;  // about the vertical axis; none: as the scene set it
};

// Every spawn point; a state without one keeps the player where the scene places the player.
const std::vector<StorySpawnPoint>& storySpawnPoints();
// The point `component` places the player at in `state`, or nullptr.
const StorySpawnPoint* storySpawnPoint(int state, const char* component);

}  // namespace mc
