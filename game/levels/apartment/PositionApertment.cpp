/*
 * Adjusts the block's scene to the story state the player arrives in. The changes for state 5 hang
 * on the spawn row that rows() returns, while start() runs the shared spawn start-up and then a
 * short delayed routine that handles the lever and the ammunition boxes.
 */
#include "game/levels/apartment/PositionApertment.h"

#include "game/levels/level_mechanics.h"

namespace mc {
namespace {
// Indices past the end of the group are skipped, so asking for 0, 1 and 2 in a group of two
// changes the first two and leaves it at that.
void setElements(const std::vector<Ref<GameObject>>& group, std::initializer_list<size_t> elements, bool active) {
    for (size_t i : elements)
        if (i < group.size()) setActive(group[i], active);
}
}  // namespace

void PositionApertment::describe(Schema<PositionApertment>& s) {
    describeSpawnFields(s);
    s.field("Lightfalse", &PositionApertment::Lightfalse)
        .field("LightTrue", &PositionApertment::LightTrue)
        .field("ZombiesFalseState5", &PositionApertment::ZombiesFalseState5)
        .field("DeagleBullet", &PositionApertment::DeagleBullet)
        .field("Smg45Bullet", &PositionApertment::Smg45Bullet)
        .field("A3KeycardImage", &PositionApertment::A3KeycardImage)
        .field("LeverOfTheBasementDoor", &PositionApertment::LeverOfTheBasementDoor)
        .field("revolverammo", &PositionApertment::revolverammo)
        .field("sawofammo", &PositionApertment::sawofammo)
        .field("shotgunammo", &PositionApertment::shotgunammo)
        .field("akmammo", &PositionApertment::akmammo)
        .field("m4aammo", &PositionApertment::m4aammo)
        .field("lmgammo", &PositionApertment::lmgammo)
        .handler("ImageFalseIE", &PositionApertment::ImageFalseIE);
}

std::vector<SpawnRow> PositionApertment::rows() {
    return {storyRow(Visit::ApartmentFromBasement, [this] {
        setElements(Lightfalse, {0, 1, 2, 3}, false);
        setElements(LightTrue, {0, 1}, true);
        setElements(ZombiesFalseState5, {0, 1, 2}, false);
        setActive(DeagleBullet, false);
        setActive(Smg45Bullet, false);
        setActive(A3KeycardImage, true);
    })};
}

// This override has to call the base start-up itself, or the spawn placement's own start would not
// run.
void PositionApertment::start() {
    SpawnPlacement::start();
    startRoutine(ImageFalseIE());
}

// The state is read after the wait, not when the routine is started. The lever copy is hidden in
// states 3 and 5, the boxes are put out in state 3 alone, and other states change nothing.
Routine PositionApertment::ImageFalseIE() {
    co_await wait(0.1f);
    const Visit state = currentVisit(scs.get());
    if (state == Visit::ApartmentFromCity) {
        setActive(LeverOfTheBasementDoor, false);
        for (Ref<GameObject>* box : {&revolverammo, &sawofammo, &shotgunammo, &akmammo, &m4aammo, &lmgammo})
            setActive(*box, true);
    }
    if (state == Visit::ApartmentFromBasement) setActive(LeverOfTheBasementDoor, false);
}

}  // namespace mc
