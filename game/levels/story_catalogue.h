#pragma once
// The story as data, and the only place it is written down: every story state, the scene it
// continues in, and the one transition that leaves it (which component and handler run it, how
// that handler is reached, the waits, the state it sets, the scene it loads).
//
// Everything else is derived from this table: the main menu's continue map
// (continueSceneFor), a level script's way out (LevelScript::leaveStory(visit), which looks its
// row up here), the content check (`--check` resolves every row's "Component.Handler" in the
// component registry) and the tests (the chain 1..28, and each row played on its real scene).
//
// A new level adds nothing here unless the story changes: its rows are already in the table,
// named by the component type the level's script registers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace mc {

constexpr int kFirstStoryState = 1;
constexpr int kFinishedStoryState = 28;

// The scene the game starts in and goes back to from the pause menu.
constexpr const char* kMainMenuScene = "0Menu";

// The story states by name: the scene the player is in and how the player came there. Level,
// lighting, spawn and hint scripts ask for a visit by its name; the numbers are written only here
// (and are what the store holds).
enum class Visit : int32_t {
    None = 0,  // what a script without its story mirror reads: no story state
    House = 1,
    CityFromHouse = 2,
    ApartmentFromCity = 3,
    Basement = 4,
    ApartmentFromBasement = 5,
    CityFromApartment = 6,
    SecondDistrictFromCity = 7,
    SewerFromSecondDistrict = 8,
    LabCorridorFromSewer = 9,
    LabFromCorridor = 10,
    LabWithResearcher = 11,  // the meeting reloads the laboratory
    LabCorridorFromLab = 12,
    SewerFromLabCorridor = 13,
    HospitalFromSewer = 14,
    HospitalUpperFloor = 15,
    HospitalUpperFloorReunited = 16,  // the reunion cutscene reloads the floor
    HospitalFromUpperFloor = 17,
    SewerFromHospital = 18,
    SecondDistrictFromSewer = 19,
    CityFromSecondDistrict = 20,
    SchoolCorridor = 21,
    SchoolEntrance = 22,
    SchoolUpperFloor = 23,
    SchoolEntranceFromUpperFloor = 24,
    SchoolBasement = 25,
    SchoolBasementAfterCutScene = 26,  // the cutscene reloads the basement
    SchoolEntranceFromBasement = 27,
    Finished = 28,
};

constexpr int32_t stateNumber(Visit v) { return static_cast<int32_t>(v); }
constexpr Visit visitOf(int32_t stateNumber) { return static_cast<Visit>(stateNumber); }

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
inline const StoryTransition* transitionFrom(Visit v) { return transitionFrom(stateNumber(v)); }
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
inline const StorySpawnPoint* storySpawnPoint(Visit v, const char* component) {
    return storySpawnPoint(stateNumber(v), component);
}

}  // namespace mc
