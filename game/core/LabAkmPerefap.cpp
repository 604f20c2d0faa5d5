/*
 * Restores the emptied look of a capsule: once the stored flag is loaded as 1, a short routine
 * hides the rifle and opens the door.
 */
#include "game/core/LabAkmPerefap.h"

namespace mc {

void LabAkmPerefap::describe(Schema<LabAkmPerefap>& s) {
    s.field("akmCapsule", &LabAkmPerefap::akmCapsule)
        .field("akmGO", &LabAkmPerefap::akmGO)
        .field("capsuleDoorAnim", &LabAkmPerefap::capsuleDoorAnim)
        .handler("capsuleEmptyIE", &LabAkmPerefap::capsuleEmptyIE);
}

std::vector<PrefMirror::Binding> LabAkmPerefap::bindings() {
    return {
        stored("ac", akmCapsule, 0),
    };
}

void LabAkmPerefap::afterLoad() {
    if (akmCapsule == 1) startRoutine(capsuleEmptyIE());
}

// Changes only the scene objects and leaves akmCapsule as it was; either reference may be unset.
Routine LabAkmPerefap::capsuleEmptyIE() {
    co_await wait(0.1f);
    if (akmGO) akmGO->setActive(false);
    if (capsuleDoorAnim) capsuleDoorAnim->SetBool("CapsulOpen", true);
}

}  // namespace mc
