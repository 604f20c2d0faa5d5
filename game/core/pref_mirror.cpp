/*
 * Moves values between an owner's fields and the preference store through one list of bindings.
 * Until start has filled that list, writeBack has nothing to write, so unloaded fields cannot
 * overwrite saved ones.
 */
#include "game/core/pref_mirror.h"

#include "engine/core/runtime.h"
#include "engine/store/pref_store.h"

namespace mc {

void PrefMirror::start() {
    PrefStore& store = prefs();
    // Wiping comes before the reads, so every field then loads its default.
    if (wipesOnLoad()) store.deleteAll();
    bindings_ = bindings();
    for (const Binding& b : bindings_) {
        if (b.intField)
            *b.intField = store.getInt(b.key, b.intDefault);
        else
            *b.floatField = store.getFloat(b.key, b.floatDefault);
    }
    afterLoad();
}

void PrefMirror::writeBack() {
    PrefStore& store = prefs();
    for (const Binding& b : bindings_) {
        if (b.intField)
            store.setInt(b.key, *b.intField);
        else
            store.setFloat(b.key, *b.floatField);
    }
}

void PrefMirror::update() {
    if (!writesLate()) writeBack();
}

void PrefMirror::lateUpdate() {
    if (writesLate()) writeBack();
}

}  // namespace mc
