#pragma once
// Whether the rifle has been taken from the laboratory capsule.
#include "game/core/pref_mirror.h"

namespace mc {

class LabAkmPerefap : public PrefMirror {
    MC_COMPONENT(LabAkmPerefap)
public:
    int32_t akmCapsule = 0;

protected:
    std::vector<Binding> bindings() override;
};

}  // namespace mc
