/*
 * Keeps a stored 0/1 switch and its label in step: the handler flips the number, and the next
 * update saves it and rewrites the text.
 */
#include "game/core/deleaq.h"

namespace mc {

void deleaq::describe(Schema<deleaq>& s) {
    s.field("OnOof", &deleaq::OnOof).field("deleteint", &deleaq::deleteint).handler("DeleteVoid", &deleaq::DeleteVoid);
}

void deleaq::update() {
    // The base update does the saving, so it runs even without a label.
    PrefMirror::update();
    if (!OnOof) return;
    if (deleteint == 1)
        OnOof->text = "ON";
    else if (deleteint == 0)
        OnOof->text = "OFF";
}

void deleaq::DeleteVoid() {
    if (deleteint == 0)
        deleteint = 1;
    else if (deleteint == 1)
        deleteint = 0;
}

}  // namespace mc
