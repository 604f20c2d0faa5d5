/*
 * Maps a story state to the scene where play continues, using a fixed table indexed by the state
 * itself. Several states share a scene because the story returns to places: 3 and 5 both give
 * "3Apartment".
 */
#include "game/core/story_scenes.h"

namespace mc {

const char* continueSceneFor(int state) {
    static const char* const byState[kFinishedStoryState] = {
        nullptr,                // 0 (not a story state)
        "1Evv",                 // 1
        "2Sehir1",              // 2
        "3Apartment",           // 3
        "4Bodrum",              // 4
        "3Apartment",           // 5
        "2Sehir1",              // 6
        "5Sehir2",              // 7
        "6Sewer",               // 8
        "7LabCoridor",          // 9
        "8Lab",                 // 10
        "8Lab",                 // 11
        "7LabCoridor",          // 12
        "6Sewer",               // 13
        "9Hastahane 1",         // 14
        "10HastahaneUstKAT 1",  // 15
        "10HastahaneUstKAT 1",  // 16
        "9Hastahane 1",         // 17
        "6Sewer",               // 18
        "5Sehir2",              // 19
        "2Sehir1",              // 20
        "11SchollCorridor",     // 21
        "12SchoolGiris 1",      // 22
        "13SchoolUstKat",       // 23
        "12SchoolGiris 1",      // 24
        "14SchoolBodrum",       // 25
        "14SchoolBodrum",       // 26
        "12SchoolGiris 1",      // 27
    };
    // The table has 28 entries, indexes 0 to 27, so the range check must come before the read: 28
    // would lie past the end and a negative state before the start.
    if (state < kFirstStoryState || state >= kFinishedStoryState) return nullptr;
    return byState[state];
}

}  // namespace mc
