/*
 * Holds the story's two fixed tables, the transitions between states and the spawn points, with
 * the lookups over them. Both tables are function-local statics, built on the first call and
 * constant afterwards, so the pointers the lookups return stay valid while the program runs. The
 * lookups scan from the top and stop at the first match. The tables share state numbers and scene
 * names, which nothing here compares, so a change to one has to be carried into the other.
 */
#include "game/levels/story_catalogue.h"

#include <cstring>

namespace mc {

// The two waits add up to 0.6 s in most rows. Rows 1 and 10 take 1.3 s: the first waits 1 s before
// the state is set, the other 1 s after it.
const std::vector<StoryTransition>& storyTransitions() {
    // Each row's target state and next scene are the starting state and scene of the row below:
    // row 7 loads 6Sewer in state 8, and row 8 starts in 6Sewer. If they differed, a continued
    // game would open another scene than the one the transition loaded. The transitions out of 10,
    // 15 and 25 load the scene they are already in, with a new state.
    static const std::vector<StoryTransition> table = {
        {1, "1Evv", "LevelEv", "DoorOpennedVoid", StoryTrigger::Pressed, nullptr, 2, "2Sehir1", 1.0f, 0.3f, true},
        {2, "2Sehir1", "LevelSehir1", "ApartmentVoid", StoryTrigger::Pressed, nullptr, 3, "3Apartment", 0.3f, 0.3f,
         false},
        {3, "3Apartment", "LevelApertmentControl", "State4Void", StoryTrigger::Pressed, nullptr, 4, "4Bodrum", 0.3f,
         0.3f, false},
        {4, "4Bodrum", "LevelBodrum", "LevelEndVoid", StoryTrigger::Pressed, nullptr, 5, "3Apartment", 0.3f, 0.3f,
         false},
        {5, "3Apartment", "LevelApertmentControl", "ExitDoorVoid", StoryTrigger::Pressed, nullptr, 6, "2Sehir1", 0.3f,
         0.3f, false},
        {6, "2Sehir1", "LevelSehir1", "Sehir2Void", StoryTrigger::Pressed, nullptr, 7, "5Sehir2", 0.3f, 0.3f, false},
        {7, "5Sehir2", "LevelSehir2", "SewerDoorVoid", StoryTrigger::Pressed, nullptr, 8, "6Sewer", 0.3f, 0.3f, false},
        {8, "6Sewer", "LevelSewer", "LabCorridorVoid", StoryTrigger::Pressed, nullptr, 9, "7LabCoridor", 0.3f, 0.3f,
         false},
        {9, "7LabCoridor", "LevelLabCorridor", "LabDoorVoid", StoryTrigger::Pressed, nullptr, 10, "8Lab", 0.3f, 0.3f,
         false},
        // The laboratory's first exit is a dialogue whose end sets the state and loads a second later.
        {10, "8Lab", "LevelLab", "scsIE", StoryTrigger::ZoneEntered, "Door9", 11, "8Lab", 0.3f, 1.0f, false},
        {11, "8Lab", "LevelLab", "State12Void", StoryTrigger::Pressed, nullptr, 12, "7LabCoridor", 0.3f, 0.3f, false},
        {12, "7LabCoridor", "LevelLabCorridor", "State13SewerVoid", StoryTrigger::Pressed, nullptr, 13, "6Sewer", 0.3f,
         0.3f, false},
        {13, "6Sewer", "LevelSewer", "HospitalDoor", StoryTrigger::Pressed, nullptr, 14, "9Hastahane 1", 0.3f, 0.3f,
         false},
        {14, "9Hastahane 1", "LevelHospital1", "DoorVoid", StoryTrigger::Pressed, nullptr, 15, "10HastahaneUstKAT 1",
         0.3f, 0.3f, false},
        {15, "10HastahaneUstKAT 1", "LevelHospital2", "CutSceneIE", StoryTrigger::SequenceEnds, nullptr, 16,
         "10HastahaneUstKAT 1", 0.3f, 0.3f, false},
        {16, "10HastahaneUstKAT 1", "LevelHospital2", "State17Void", StoryTrigger::Pressed, nullptr, 17, "9Hastahane 1",
         0.3f, 0.3f, false},
        {17, "9Hastahane 1", "LevelHospital1", "state18Void", StoryTrigger::Pressed, nullptr, 18, "6Sewer", 0.3f, 0.3f,
         false},
        {18, "6Sewer", "LevelSewer", "state19Void", StoryTrigger::Pressed, nullptr, 19, "5Sehir2", 0.3f, 0.3f, false},
        {19, "5Sehir2", "LevelSehir2", "State20Void", StoryTrigger::Pressed, nullptr, 20, "2Sehir1", 0.3f, 0.3f, false},
        {20, "2Sehir1", "LevelSehir1", "SchoolCorridorVoid", StoryTrigger::Pressed, nullptr, 21, "11SchollCorridor",
         0.3f, 0.3f, false},
        {21, "11SchollCorridor", "LevelSchoolCorridor", "State22Void", StoryTrigger::Pressed, nullptr, 22,
         "12SchoolGiris 1", 0.3f, 0.3f, false},
        {22, "12SchoolGiris 1", "LevelSchoolGiris", "UstKatStateVoid", StoryTrigger::Pressed, nullptr, 23,
         "13SchoolUstKat", 0.3f, 0.3f, false},
        {23, "13SchoolUstKat", "LevelSchoolUstkat", "AltKatDoorVoid", StoryTrigger::Pressed, nullptr, 24,
         "12SchoolGiris 1", 0.3f, 0.3f, false},
        {24, "12SchoolGiris 1", "LevelSchoolGiris", "BasementDoorVoid", StoryTrigger::Pressed, nullptr, 25,
         "14SchoolBodrum", 0.3f, 0.3f, false},
        {25, "14SchoolBodrum", "LevelSchoolBasement", "CutSceneCamIE", StoryTrigger::SequenceEnds, nullptr, 26,
         "14SchoolBodrum", 0.3f, 0.3f, false},
        {26, "14SchoolBodrum", "LevelSchoolBasement", "State26Void", StoryTrigger::Pressed, nullptr, 27,
         "12SchoolGiris 1", 0.3f, 0.3f, false},
        {27, "12SchoolGiris 1", "LevelSchoolGiris", "State27Void", StoryTrigger::Pressed, nullptr, 28,
         "11SchollCorridor", 0.3f, 0.3f, false},
    };
    return table;
}

// Each starting state occurs once in the table, so the first match is the only one. For 28, 0 or a
// negative state the scan runs out and the result is nullptr.
const StoryTransition* transitionFrom(int state) {
    for (const StoryTransition& t : storyTransitions())
        if (t.from == state) return &t;
    return nullptr;
}

// Uses the scene the state is played in, not the one its transition loads: state 13 gives 6Sewer,
// though its row leads to 9Hastahane 1. The result can be nullptr, so a caller must check it
// before using it as a string.
const char* continueSceneFor(int state) {
    const StoryTransition* t = transitionFrom(state);
    return t ? t->scene : nullptr;
}

const std::vector<StorySpawnPoint>& storySpawnPoints() {
    // Differs from a facing of 0.0f: zero turns the player to that angle, while asBuilt leaves the
    // rotation untouched.
    constexpr std::nullopt_t asBuilt = std::nullopt;
    // Rows are keyed by state and component together, as state 5 has one for LevelApartment and
    // one for PositionApertment. The component's spelling has to equal the type name that storyRow
    // passes in; a mismatch gives a row that never applies. States 1, 4, 21, 22, 23 and 25 have no
    // point.
    static const std::vector<StorySpawnPoint> table = {
        {2, "2Sehir1", "PositionSehir1", {2.661f, 1.71f, 26.65987f}, 0.0f},
        {6, "2Sehir1", "PositionSehir1", {128.0f, 0.17f, 45.0f}, -83.0f},
        {20, "2Sehir1", "PositionSehir1", {116.0f, 0.17f, 58.0f}, 180.0f},
        // The apartment's start script places the player once when the scene starts; in state 5
        // the spawn component then overrides that.
        {3, "3Apartment", "LevelApartment", {0.0f, 1.0f, 0.0f}, asBuilt},
        {5, "3Apartment", "LevelApartment", {12.0f, 1.0f, 15.0f}, asBuilt},
        {5, "3Apartment", "PositionApertment", {-19.3f, -6.839f, 1.1f}, 0.0f},
        {7, "5Sehir2", "PositionSehir2", {116.5f, 0.15f, 60.0f}, asBuilt},
        {19, "5Sehir2", "PositionSehir2", {160.0f, 1.395f, 73.0f}, asBuilt},
        {8, "6Sewer", "PositionSewer", {-85.0f, 0.165f, -30.0f}, 165.0f},
        {13, "6Sewer", "PositionSewer", {-102.3f, 0.165f, -57.0f}, asBuilt},
        {18, "6Sewer", "PositionSewer", {-62.0f, 0.379f, -31.0f}, 270.0f},
        {9, "7LabCoridor", "PositionLabCorridor", {-68.0f, 3.86f, -44.0f}, asBuilt},
        {12, "7LabCoridor", "PositionLabCorridor", {-21.0f, 3.86f, -39.5f}, 270.0f},
        {10, "8Lab", "PositionLab", {-33.7f, -2.36f, -38.5f}, asBuilt},
        {11, "8Lab", "PositionLab", {-67.0f, 1.19f, -55.0f}, -10.0f},
        // In from the sewer the player faces the morgue, whose mutant wakes at once.
        {14, "9Hastahane 1", "PositionHospital", {0.0f, -5.993f, -2.5f}, 180.0f},
        {17, "9Hastahane 1", "PositionHospital", {25.0f, 7.875f, -2.5f}, asBuilt},
        {15, "10HastahaneUstKAT 1", "PositionHospitaUstKat", {-38.148f, 1.098f, -34.066f}, asBuilt},
        {16, "10HastahaneUstKAT 1", "PositionHospitaUstKat", {-20.0f, 1.098f, -27.407f}, -90.0f},
        // The school entrance's spawn component has its level script do the placement.
        {24, "12SchoolGiris 1", "LevelSchoolGiris", {155.455f, 30.0f, -130.0f}, -90.0f},
        {27, "12SchoolGiris 1", "LevelSchoolGiris", {131.0f, 23.353f, -131.0f}, 0.0f},
        {26, "14SchoolBodrum", "PositionSchoolBasement", {122.543f, 20.0f, -106.5f}, 150.0f},
    };
    return table;
}

// Compares the names with strcmp, because equal literals in different files need not share an
// address. Asked for state 5 and PositionApertment, it passes over the LevelApartment row and
// returns the point at -19.3, -6.839, 1.1. The component name must not be null.
const StorySpawnPoint* storySpawnPoint(int state, const char* component) {
    for (const StorySpawnPoint& p : storySpawnPoints())
        if (p.state == state && std::strcmp(p.component, component) == 0) return &p;
    return nullptr;
}

}  // namespace mc
