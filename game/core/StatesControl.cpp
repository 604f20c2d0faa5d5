#include "game/core/StatesControl.h"

namespace mc {

void StatesControl::describe(Schema<StatesControl>& s) {
    s.field("StateNumber", &StatesControl::StateNumber).field("delete", &StatesControl::Delete);
}

std::vector<PrefMirror::Binding> StatesControl::bindings() {
    return {
        stored("sn", StateNumber, kFirstStoryState),  // a missing key reads as a new story
    };
}

}  // namespace mc
