/*
 * Gives the laboratory's two story visits their rows and the changes only one of them needs: the
 * researcher visit also brings a collider to life and opens a door. Hiding the icons is a separate
 * routine started in every visit, after the base class's own start.
 */
#include "game/levels/laboratory/PositionLab.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void PositionLab::describe(Schema<PositionLab>& s) {
    describeSpawnFields(s);
    s.field("Level11Collider", &PositionLab::Level11Collider)
        .field("DoctorDoorEnd", &PositionLab::DoctorDoorEnd)
        .field("HospitalKeycardImage", &PositionLab::HospitalKeycardImage)
        .field("HospitalKeycardPanel", &PositionLab::HospitalKeycardPanel)
        .field("ReactorKeycardImage", &PositionLab::ReactorKeycardImage)
        .handler("ImageFalseIE", &PositionLab::ImageFalseIE);
}

void PositionLab::start() {
    // This override replaces the base start, so the shared placement work runs only through this
    // call.
    SpawnPlacement::start();
    startRoutine(ImageFalseIE());
}

std::vector<SpawnRow> PositionLab::rows() {
    return {
        storyRow(Visit::LabFromCorridor),
        storyRow(Visit::LabWithResearcher,
                 [this] {
                     setActive(Level11Collider, true);
                     setAnimatorBool(DoctorDoorEnd, "docendopen", true);
                 }),
    };
}

Routine PositionLab::ImageFalseIE() {
    // Waiting 0.1 seconds lets the hiding come after whatever switches these objects on during
    // start.
    co_await wait(0.1f);
    for (Ref<GameObject>* o : {&HospitalKeycardImage, &HospitalKeycardPanel, &ReactorKeycardImage})
        setActive(*o, false);
}

}  // namespace mc
