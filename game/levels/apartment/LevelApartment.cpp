#include "game/levels/apartment/LevelApartment.h"

#include <cstring>

#include "game/levels/apartment/LevelApertmentControl.h"
#include "game/levels/level_mechanics.h"

namespace mc {

void LevelApartment::describe(Schema<LevelApartment>& s) {
    // The loading panel and the story mirror only (the rig's unless the scene names others): the
    // exits commit the story state alone, since the block's other mirrors are not this script's.
    describeStory(s, {.ammoMirror = nullptr, .healthMirror = nullptr, .weaponMirror = nullptr});
    s.field("Hand3", &LevelApartment::Hand3)
        .field("Hand5", &LevelApartment::Hand5)
        .field("PlayerTransform", &LevelApartment::PlayerTransform)
        .handler("hand3void", &LevelApartment::hand3void)
        .handler("hand5void", &LevelApartment::hand5void)
        .handler("scsIE", &LevelApartment::scsIE)
        .handler("scsIE2", &LevelApartment::scsIE2);
}

bool LevelApartment::takesRow(const StoryTransition& row) const {
    return std::strcmp(row.component, LevelApertmentControl::kTypeName) == 0;
}

void LevelApartment::start() {
    const Visit visit = currentVisit(scs.get());
    if (visit != Visit::ApartmentFromCity && visit != Visit::ApartmentFromBasement) return;
    if (const StorySpawnPoint* p = storySpawnPoint(visit, typeName()))
        if (PlayerTransform) PlayerTransform->transform.setPosition(p->position);
    setActive(Hand3, visit == Visit::ApartmentFromCity);
    setActive(Hand5, visit == Visit::ApartmentFromBasement);
}

void LevelApartment::hand3void() { leaveStory(Visit::ApartmentFromCity); }
void LevelApartment::hand5void() { leaveStory(Visit::ApartmentFromBasement); }

Routine LevelApartment::scsIE() { return storySequence(Visit::ApartmentFromCity); }
Routine LevelApartment::scsIE2() { return storySequence(Visit::ApartmentFromBasement); }

}  // namespace mc
