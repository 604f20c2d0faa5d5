#include "game/levels/story_catalogue.h"

namespace mc {

const std::vector<StoryTransition>& storyTransitions() {
    static const std::vector<StoryTransition> table = {
        {1, "1Evv", "LevelEv.DoorOpennedVoid", 2, "2Sehir1", 1.0f, 0.3f},
        {2, "2Sehir1", "LevelSehir1.ApartmentVoid", 3, "3Apartment", 0.3f, 0.3f},
        {3, "3Apartment", "LevelApertmentControl.State4Void", 4, "4Bodrum", 0.3f, 0.3f},
        {4, "4Bodrum", "LevelBodrum.LevelEndVoid", 5, "3Apartment", 0.3f, 0.3f},
        {5, "3Apartment", "LevelApertmentControl.ExitDoorVoid", 6, "2Sehir1", 0.3f, 0.3f},
        {6, "2Sehir1", "LevelSehir1.Sehir2Void", 7, "5Sehir2", 0.3f, 0.3f},
        {7, "5Sehir2", "LevelSehir2.SewerDoorVoid", 8, "6Sewer", 0.3f, 0.3f},
        {8, "6Sewer", "LevelSewer.LabCorridorVoid", 9, "7LabCoridor", 0.3f, 0.3f},
        {9, "7LabCoridor", "LevelLabCorridor.LabDoorVoid", 10, "8Lab", 0.3f, 0.3f},
        // The laboratory's first exit is a dialogue whose end sets the state and loads a second later.
        {10, "8Lab", "LevelLab zone Door9", 11, "8Lab", 0.3f, 1.0f},
        {11, "8Lab", "LevelLab.State12Void", 12, "7LabCoridor", 0.3f, 0.3f},
        {12, "7LabCoridor", "LevelLabCorridor.State13SewerVoid", 13, "6Sewer", 0.3f, 0.3f},
        {13, "6Sewer", "LevelSewer.HospitalDoor", 14, "9Hastahane 1", 0.3f, 0.3f},
        {14, "9Hastahane 1", "LevelHospital1.DoorVoid", 15, "10HastahaneUstKAT 1", 0.3f, 0.3f},
        {15, "10HastahaneUstKAT 1", "LevelHospital2.CutSceneIE", 16, "10HastahaneUstKAT 1", 0.3f, 0.3f},
        {16, "10HastahaneUstKAT 1", "LevelHospital2.State17Void", 17, "9Hastahane 1", 0.3f, 0.3f},
        {17, "9Hastahane 1", "LevelHospital1.state18Void", 18, "6Sewer", 0.3f, 0.3f},
        {18, "6Sewer", "LevelSewer.state19Void", 19, "5Sehir2", 0.3f, 0.3f},
        {19, "5Sehir2", "LevelSehir2.State20Void", 20, "2Sehir1", 0.3f, 0.3f},
        {20, "2Sehir1", "LevelSehir1.SchoolCorridorVoid", 21, "11SchollCorridor", 0.3f, 0.3f},
        {21, "11SchollCorridor", "LevelSchoolCorridor.State22Void", 22, "12SchoolGiris 1", 0.3f, 0.3f},
        {22, "12SchoolGiris 1", "LevelSchoolGiris.UstKatStateVoid", 23, "13SchoolUstKat", 0.3f, 0.3f},
        {23, "13SchoolUstKat", "LevelSchoolUstkat.AltKatDoorVoid", 24, "12SchoolGiris 1", 0.3f, 0.3f},
        {24, "12SchoolGiris 1", "LevelSchoolGiris.BasementDoorVoid", 25, "14SchoolBodrum", 0.3f, 0.3f},
        {25, "14SchoolBodrum", "LevelSchoolBasement.CutSceneCamIE", 26, "14SchoolBodrum", 0.3f, 0.3f},
        {26, "14SchoolBodrum", "LevelSchoolBasement.State26Void", 27, "12SchoolGiris 1", 0.3f, 0.3f},
        {27, "12SchoolGiris 1", "LevelSchoolGiris.State27Void", 28, "11SchollCorridor", 0.3f, 0.3f},
    };
    return table;
}

const StoryTransition* transitionFrom(int state) {
    for (const StoryTransition& t : storyTransitions())
        if (t.from == state) return &t;
    return nullptr;
}

}  // namespace mc
