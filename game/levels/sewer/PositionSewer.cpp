/*
 * Places the player in the sewer for three story states and sets lamps and props to match.
 * SpawnPlacement::start stores the rows built here, and its fixedUpdate runs the matching row's
 * adjustment on every physics step, so the lambdas only set fixed on or off values. The ammunition
 * boxes stay outside the rows, in a delayed routine launched from start.
 */
#include "game/levels/sewer/PositionSewer.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void PositionSewer::describe(Schema<PositionSewer>& s) {
    describeSpawnFields(s);
    s.field("lightt", &PositionSewer::lightt)
        .field("PasswordPanelGO", &PositionSewer::PasswordPanelGO)
        .field("PasswordWallGO", &PositionSewer::PasswordWallGO)
        .field("HospitalKeycardImage", &PositionSewer::HospitalKeycardImage)
        .field("Bullets", &PositionSewer::Bullets)
        .field("sawofammo", &PositionSewer::sawofammo)
        .field("akmammo", &PositionSewer::akmammo)
        .field("m4aammo", &PositionSewer::m4aammo)
        .handler("ImageFalseIE", &PositionSewer::ImageFalseIE);
}

void PositionSewer::start() {
    // The base stores the rows here; without this call no row would match and the player would not
    // be placed.
    SpawnPlacement::start();
    startRoutine(ImageFalseIE());
}

void PositionSewer::lamps(std::initializer_list<int> off, std::initializer_list<int> on) {
    // Off runs before on, so an index in both lists ends up on. Indices past the end of lightt are
    // skipped: with two lamps, {0, 2} and {1, 3} touch only 0 and 1.
    for (int i : off)
        if (i < static_cast<int>(lightt.size())) setActive(lightt[i], false);
    for (int i : on)
        if (i < static_cast<int>(lightt.size())) setActive(lightt[i], true);
}

std::vector<SpawnRow> PositionSewer::rows() {
    return {
        storyRow(Visit::SewerFromSecondDistrict),
        storyRow(Visit::SewerFromLabCorridor,
                 [this] {
                     lamps({0, 2}, {1, 3});
                     setActive(PasswordPanelGO, true);
                     setActive(PasswordWallGO, true);
                     setActive(HospitalKeycardImage, true);
                 }),
        storyRow(Visit::SewerFromHospital,
                 [this] {
                     lamps({0}, {1});
                     setActive(PasswordPanelGO, true);
                     setActive(PasswordWallGO, true);
                     setActive(Bullets, false);
                 }),
    };
}

Routine PositionSewer::ImageFalseIE() {
    co_await wait(0.1f);
    // The state is read after the wait, so the visit current at that moment decides.
    if (!scs || currentVisit(scs.get()) != Visit::SewerFromSecondDistrict) co_return;
    for (Ref<GameObject>* box : {&sawofammo, &akmammo, &m4aammo}) setActive(*box, true);
}

}  // namespace mc
