#include "game/core/LabAkmPerefap.h"

namespace mc {

void LabAkmPerefap::describe(Schema<LabAkmPerefap>& s) { s.field("akmCapsule", &LabAkmPerefap::akmCapsule); }

std::vector<PrefMirror::Binding> LabAkmPerefap::bindings() {
    return {
        stored("ac", akmCapsule, 0),
    };
}

}  // namespace mc
