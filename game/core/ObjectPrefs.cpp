/*
 * Checks a stored flag late in each frame and keeps the linked object hidden while it is 1.
 */
#include "game/core/ObjectPrefs.h"

namespace mc {

void ObjectPrefs::describe(Schema<ObjectPrefs>& s) {
    s.field("ObjectGO", &ObjectPrefs::ObjectGO)
        .field("Obkect", &ObjectPrefs::Obkect)
        .handler("Object1Void", &ObjectPrefs::Object1Void);
}

void ObjectPrefs::lateUpdate() {
    PrefMirror::lateUpdate();
    if (Obkect == 1 && ObjectGO) ObjectGO->setActive(false);
}

}  // namespace mc
